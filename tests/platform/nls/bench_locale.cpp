#include "platform/nls/date_format.h"
#include "platform/nls/locale_info.h"
#include "platform/nls/string_compare.h"

#include <benchmark/benchmark.h>

namespace vx::nls {
namespace {

// A value of a locale already built: the cost every call after the first pays.
void BM_GetLocaleInfoCached(benchmark::State& state) {
    char buffer[64];
    GetLocaleInfoA(0x0407, LOCALE_SLONGDATE, buffer, sizeof buffer);
    for (auto _ : state)
        benchmark::DoNotOptimize(GetLocaleInfoA(0x0407, LOCALE_SLONGDATE, buffer, sizeof buffer));
}
BENCHMARK(BM_GetLocaleInfoCached);

// A value none of whose letters the code page holds (Russian in 1252): each character looks
// for its stand-in before it becomes "?".
void BM_GetLocaleInfoCharactersThePageLacks(benchmark::State& state) {
    char buffer[64];
    GetLocaleInfoA(0x0419, LOCALE_SDAYNAME7, buffer, sizeof buffer);
    for (auto _ : state)
        benchmark::DoNotOptimize(GetLocaleInfoA(0x0419, LOCALE_SDAYNAME7, buffer, sizeof buffer));
}
BENCHMARK(BM_GetLocaleInfoCharactersThePageLacks);

// Every value the locale record reads, for one locale, as the engine fills it.
void BM_FillLocaleRecord(benchmark::State& state) {
    char buffer[64];
    for (auto _ : state) {
        for (LCTYPE t = LOCALE_ILANGUAGE; t <= LOCALE_SABBREVMONTHNAME12; ++t)
            GetLocaleInfoA(0x040C, t, buffer, sizeof buffer);
    }
}
BENCHMARK(BM_FillLocaleRecord);

void BM_GetDateFormatLong(benchmark::State& state) {
    SYSTEMTIME t;
    t.wYear = 2024;
    t.wMonth = 3;
    t.wDay = 5;
    char buffer[64];
    for (auto _ : state)
        benchmark::DoNotOptimize(GetDateFormatA(0x0409, DATE_LONGDATE, &t, nullptr, buffer, 64));
}
BENCHMARK(BM_GetDateFormatLong);

// The collating sequence of 224 characters compares one character pair at a time.
void BM_LstrcmpOneCharacter(benchmark::State& state) {
    char a[2] = {'a', 0}, b[2] = {'B', 0};
    for (auto _ : state) benchmark::DoNotOptimize(lstrcmpA(a, b));
}
BENCHMARK(BM_LstrcmpOneCharacter);

} // namespace
} // namespace vx::nls
