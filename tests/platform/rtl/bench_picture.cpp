// FORMAT, DEFORMAT and pictureWidth through each kind of picture, and the date functions.
// Every benchmark's name begins with "BM_Picture" (run them with --benchmark_filter=BM_Picture).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/rtl/date.h"
#include "platform/rtl/environment.h"
#include "platform/rtl/picture.h"

using namespace vx::rtl;

namespace {

const long kDate = 74545;   // 1 February 2005
// The value equals 17*360000 + 30*6000 + 45*100 + 1, a count of hundredths of a second that starts
// at 1.
const long kTime = 6304501; // 17:30:45

void BM_PictureFormat(benchmark::State& state, const char* picture, Value value) {
    for (auto _ : state) benchmark::DoNotOptimize(FORMAT(value, picture));
}

void BM_PictureDeformat(benchmark::State& state, const char* picture, Value value) {
    // Formatting once before the loop gives a text the picture accepts, so the loop times DEFORMAT
    // alone.
    const std::string text = FORMAT(value, picture);
    for (auto _ : state) benchmark::DoNotOptimize(DEFORMAT(text, picture));
}

void BM_PictureRoundTrip(benchmark::State& state, const char* picture, Value value) {
    for (auto _ : state) benchmark::DoNotOptimize(DEFORMAT(FORMAT(value, picture), picture));
}

// The second argument of each capture becomes the suffix of the benchmark name. The picture and
// value that follow are handed to the function on every run.
BENCHMARK_CAPTURE(BM_PictureFormat, D2, "@D2", Value(kDate));
BENCHMARK_CAPTURE(BM_PictureFormat, D4, "@D4", Value(kDate));
BENCHMARK_CAPTURE(BM_PictureFormat, d12, "d12", Value(kDate));
BENCHMARK_CAPTURE(BM_PictureFormat, D18, "@D18", Value(kDate));
BENCHMARK_CAPTURE(BM_PictureFormat, T6, "@T6", Value(kTime));
BENCHMARK_CAPTURE(BM_PictureFormat, t7, "t7", Value(kTime));
BENCHMARK_CAPTURE(BM_PictureFormat, n10_2, "@n10.2", Value(1234.5));
// A negative value makes the picture produce its negative form.
BENCHMARK_CAPTURE(BM_PictureFormat, N_paren_currency, "@N$(11.2)", Value(-2347.25));
BENCHMARK_CAPTURE(BM_PictureFormat, n_3, "n_3", Value(5));
BENCHMARK_CAPTURE(BM_PictureFormat, s20, "@s20", Value("Translation"));
BENCHMARK_CAPTURE(BM_PictureFormat, P_phone, "@P(###)###-####P", Value(6175551234.0));

BENCHMARK_CAPTURE(BM_PictureDeformat, D2, "@D2", Value(kDate));
BENCHMARK_CAPTURE(BM_PictureDeformat, D4, "@D4", Value(kDate));
BENCHMARK_CAPTURE(BM_PictureDeformat, d12, "d12", Value(kDate));
BENCHMARK_CAPTURE(BM_PictureDeformat, D18, "@D18", Value(kDate));
BENCHMARK_CAPTURE(BM_PictureDeformat, T6, "@T6", Value(kTime));
BENCHMARK_CAPTURE(BM_PictureDeformat, t7, "t7", Value(kTime));
BENCHMARK_CAPTURE(BM_PictureDeformat, n10_2, "@n10.2", Value(1234.5));
BENCHMARK_CAPTURE(BM_PictureDeformat, N_paren_currency, "@N$(11.2)", Value(-2347.25));
BENCHMARK_CAPTURE(BM_PictureDeformat, P_phone, "@P(###)###-####P", Value(6175551234.0));

BENCHMARK_CAPTURE(BM_PictureRoundTrip, D6, "@D6", Value(kDate));
BENCHMARK_CAPTURE(BM_PictureRoundTrip, N_12_comma, "@N-12.`2", Value(-1234567.89));

void BM_PictureWidth(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(pictureWidth("@n10.2"));
        benchmark::DoNotOptimize(pictureWidth("@D4"));
        benchmark::DoNotOptimize(pictureWidth("@T6"));
        benchmark::DoNotOptimize(pictureWidth("@s255"));
    }
    // Each iteration formats four pictures, so items are counted four per iteration.
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_PictureWidth);

// A list of 1000 rows of a date, a time and an amount, as a browse shows them.
void BM_PictureListOf1000Rows(benchmark::State& state) {
    for (auto _ : state) {
        for (long i = 0; i < 1000; ++i) {
            // Each row moves the date on by one day, the time by 100 hundredths (one second) and
            // the amount by 12.5. With three FORMAT calls per row, that gives the 3000 items
            // counted per iteration.
            benchmark::DoNotOptimize(FORMAT(kDate + i, "@D6"));
            benchmark::DoNotOptimize(FORMAT(kTime + i * 100, "@T4"));
            benchmark::DoNotOptimize(FORMAT(i * 12.5, "@N-12.2"));
        }
    }
    state.SetItemsProcessed(state.iterations() * 3000);
}
BENCHMARK(BM_PictureListOf1000Rows);

void BM_PictureDateFunctions(benchmark::State& state) {
    long d = 4;
    for (auto _ : state) {
        // Each value depends on the previous one, so the loop cannot be folded away, and the
        // modulo keeps d from growing without bound.
        d = d % kLastDate + 997;
        benchmark::DoNotOptimize(DATE(MONTH(d), DAY(d), YEAR(d)));
    }
}
BENCHMARK(BM_PictureDateFunctions);

} // namespace
