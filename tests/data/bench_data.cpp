// The keyed store's speed: a streamed batch of ADDs, keyed GETs, a key-order scan, OPEN.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/data/statements.h"
#include "platform/rtl/error.h"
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
