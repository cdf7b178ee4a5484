// The keyed store's speed: a streamed batch of ADDs, keyed GETs, a key-order scan, OPEN.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/data/statements.h"
#include "platform/data/view.h"
#include "platform/rtl/error.h"
#include "platform/rtl/expression.h"
#include "suite_records.h"
#include "temp_folder.h"

namespace vx::data::test {
namespace {

constexpr int kRecords = 100000;

std::string text(int i) {
    return "Source text number " + std::to_string(i * 7919 % kRecords);
}

// One file of kRecords language-file records, made once for the read benchmarks.
const std::string& filledFile() {
    static TempFolder folder;
    static std::string name = [] {
        std::string path = folder.file("bench.ltf");
        RecordFile<LangFileRecord> f(langFileLayout(), nameFrom(path));
        CREATE(f);
        OPEN(f, 0x42);
        STREAM(f);
        for (int i = 0; i < kRecords; ++i) {
            f.rec.LOOKUP = text(i);
            f.rec.ENTRYTYPE = "String";
            ADD(f);
        }
        FLUSH(f);
        return path;
    }();
    return name;
}

void BM_StreamedAdds(benchmark::State& state) {
    TempFolder folder;
    std::string name = folder.file("adds.ltf");
    for (auto _ : state) {
        RecordFile<LangFileRecord> f(langFileLayout(), nameFrom(name));
        CREATE(f);
        OPEN(f, 0x42);
        STREAM(f);
        for (int i = 0; i < kRecords; ++i) {
            f.rec.LOOKUP = text(i);
            f.rec.ENTRYTYPE = "String";
            ADD(f);
        }
        FLUSH(f);
        CLOSE(f);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_StreamedAdds)->Unit(benchmark::kMillisecond)->Iterations(2);

// The ADDs and the FLUSH alone, without creating and opening the file.
void BM_StreamedAddsOnly(benchmark::State& state) {
    TempFolder folder;
    std::string name = folder.file("adds.ltf");
    for (auto _ : state) {
        state.PauseTiming();
        RecordFile<LangFileRecord> f(langFileLayout(), nameFrom(name));
        CREATE(f);
        OPEN(f, 0x42);
        state.ResumeTiming();
        STREAM(f);
        for (int i = 0; i < kRecords; ++i) {
            f.rec.LOOKUP = text(i);
            f.rec.ENTRYTYPE = "String";
            ADD(f);
        }
        FLUSH(f);
        state.PauseTiming();
        CLOSE(f);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_StreamedAddsOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_KeyedGet(benchmark::State& state) {
    std::string name = filledFile();
    RecordFile<LangFileRecord> f(langFileLayout(), nameFrom(name));
    OPEN(f, 0x40);
    int i = 0;
    for (auto _ : state) {
        f.rec.LOOKUP = text(i++ % kRecords);
        f.rec.ENTRYTYPE = "String";
        GET(f, f.key(0));
        benchmark::DoNotOptimize(f.rec.REPLACEMENT);
    }
}
BENCHMARK(BM_KeyedGet);

void BM_KeyOrderScan(benchmark::State& state) {
    std::string name = filledFile();
    RecordFile<LangFileRecord> f(langFileLayout(), nameFrom(name));
    OPEN(f, 0x40);
    for (auto _ : state) {
        int n = 0;
        SET(f.key(0));
        for (NEXT(f); rtl::ERRORCODE() == 0; NEXT(f)) ++n;
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_KeyOrderScan)->Unit(benchmark::kMillisecond);

// A view in key order whose filter takes one record in ten (the filter the user types in a
// browse), read to its end.
void BM_FilteredView(benchmark::State& state) {
    std::string name = filledFile();
    RecordFile<LangFileRecord> f(langFileLayout(), nameFrom(name));
    OPEN(f, 0x40);
    View view(f, &f.key(0));
    rtl::BIND("LTF:LOOKUP", [&f] { return f.field(0); });
    view.setFilter("SUB(CLIP(LTF:LOOKUP), -1, 1) = '7'");
    int n = 0;
    for (auto _ : state) {
        n = 0;
        OPEN(view);
        for (NEXT(view); rtl::ERRORCODE() == 0; NEXT(view)) ++n;
        CLOSE(view);
        benchmark::DoNotOptimize(n);
    }
    rtl::UNBIND("LTF:LOOKUP");
    if (n != kRecords / 10) state.SkipWithError("the filter took another count");
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_FilteredView)->Unit(benchmark::kMillisecond);

void BM_Open(benchmark::State& state) {
    std::string name = filledFile();
    RecordFile<LangFileRecord> f(langFileLayout(), nameFrom(name));
    for (auto _ : state) {
        OPEN(f, 0x42);
        CLOSE(f);
    }
}
BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vx::data::test
