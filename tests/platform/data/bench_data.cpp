// The keyed store's speed: a streamed batch of ADDs, keyed GETs, a key-order scan, OPEN, and
// what OPEN's check for damage costs on a large language file, part by part, beside SQLite's
// full integrity check.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <string>

#include "platform/data/key_collation.h"
#include "platform/data/keyed_store_check.h"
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

// Every record of the file read in key order, as a browse or the assistant loads a file.
void scanInKeyOrder(benchmark::State& state, const std::string& name, int records) {
    RecordFile<LangFileRecord> f(langFileLayout(), nameFrom(name));
    OPEN(f, 0x40);
    for (auto _ : state) {
        int n = 0;
        SET(f.key(0));
        for (NEXT(f); rtl::ERRORCODE() == 0; NEXT(f)) ++n;
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * records);
}

void BM_KeyOrderScan(benchmark::State& state) {
    scanInKeyOrder(state, filledFile(), kRecords);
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

// A language file as large as the largest a user reported: 229,601 entries, texts of 10 to 70
// characters, two in three translated.
constexpr int kLargeEntries = 229601;

const std::string& largeFile() {
    static TempFolder folder;
    static std::string name = [] {
        std::string path = folder.file("large.ltf");
        RecordFile<LangFileRecord> f(langFileLayout(), nameFrom(path));
        CREATE(f);
        OPEN(f, 0x42);
        STREAM(f);
        static const char* const kTypes[] = {"String", "Text", "Message", "MenuItem", "ToolTip"};
        for (int i = 0; i < kLargeEntries; ++i) {
            const std::string words(static_cast<std::size_t>(i * 37 % 60), 'w');
            f.rec.LOOKUP = "Entry " + std::to_string(i * 7919 % kLargeEntries) + " " + words;
            f.rec.REPLACEMENT = i % 3 ? "Eintrag " + std::to_string(i) + " " + words : "";
            f.rec.ENTRYTYPE = kTypes[i % 5];
            ADD(f);
        }
        FLUSH(f);
        return path;
    }();
    return name;
}

// A file seen for the first time: its modification time moved, so that OPEN checks it again.
void touch(const std::string& path) {
    static long long second = 1;
    const timespec times[2] = {{second, 0}, {second, 0}};
    ++second;
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

void BM_OpenLargeFileChecked(benchmark::State& state) {
    const std::string& name = largeFile();
    RecordFile<LangFileRecord> f(langFileLayout(), nameFrom(name));
    for (auto _ : state) {
        state.PauseTiming();
        touch(name);
        state.ResumeTiming();
        OPEN(f, 0x42);
        if (rtl::ERRORCODE()) state.SkipWithError("the file did not open");
        CLOSE(f);
    }
}
BENCHMARK(BM_OpenLargeFileChecked)->Unit(benchmark::kMillisecond);

// The same file opened again unchanged: found sound before, it is not checked again.
void BM_OpenLargeFileAgain(benchmark::State& state) {
    const std::string& name = largeFile();
    RecordFile<LangFileRecord> f(langFileLayout(), nameFrom(name));
    for (auto _ : state) {
        OPEN(f, 0x42);
        CLOSE(f);
    }
}
BENCHMARK(BM_OpenLargeFileAgain)->Unit(benchmark::kMicrosecond);

// The large file read whole: the check's cost beside it.
void BM_ReadLargeFileInKeyOrder(benchmark::State& state) {
    scanInKeyOrder(state, largeFile(), kLargeEntries);
}
BENCHMARK(BM_ReadLargeFileInKeyOrder)->Unit(benchmark::kMillisecond);

// Each check on a connection of its own (the page cache warm, as after the first read).
template <class Check> void runCheck(benchmark::State& state, Check check) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(largeFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    registerKeyCollations(db);
    for (auto _ : state) {
        std::string detail;
        if (check(db, detail) != 0) state.SkipWithError(detail.c_str());
    }
    sqlite3_close(db);
}

void BM_CheckFileSize(benchmark::State& state) {
    runCheck(state, [](sqlite3* db, std::string& d) { return checkFileSize(db, largeFile(), d); });
}
BENCHMARK(BM_CheckFileSize)->Unit(benchmark::kMicrosecond);

void BM_CheckPages(benchmark::State& state) {
    runCheck(state, [](sqlite3* db, std::string& d) { return checkPages(db, d); });
}
BENCHMARK(BM_CheckPages)->Unit(benchmark::kMillisecond);

void BM_CheckKeyOrder(benchmark::State& state) {
    runCheck(state,
             [](sqlite3* db, std::string& d) { return checkKeyOrder(db, langFileLayout(), d); });
}
BENCHMARK(BM_CheckKeyOrder)->Unit(benchmark::kMillisecond);

// SQLite's full check, which also looks every record up in every index.
void BM_SqliteIntegrityCheck(benchmark::State& state) {
    runCheck(state, [](sqlite3* db, std::string& d) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &s, nullptr);
        const bool ok =
            sqlite3_step(s) == SQLITE_ROW &&
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) == "ok";
        sqlite3_finalize(s);
        d = "not ok";
        return ok ? 0 : 1;
    });
}
BENCHMARK(BM_SqliteIntegrityCheck)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vx::data::test
