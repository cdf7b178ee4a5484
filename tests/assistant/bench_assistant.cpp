// The language file at 100,000 entries: reading it into the queue, writing the queue back,
// and opening the editor over it (the filter copy, the sort and the list); and the import of
// 100,000 TRANSLATESTRING literals into a string file and into a type file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "assistant/globals.h"
#include "assistant/langfile_queue.h"
#include "assistant/procedures.h"
#include "platform/data/file.h"
#include "platform/ui/testdriver.h"
#include "resources/vxta/vxta_resources.h"
#include "tests/platform/data/temp_folder.h"

namespace {

using namespace vxta;

constexpr int kEntries = 100000;
const char* const kTypes[] = {"String",  "Menu",     "MenuItem", "Message",  "Text",
                              "ToolTip", "WinTitle", "LBoxFmt",  "HelpItem", "Picture"};

struct Fixture {
    vx::data::test::TempFolder folder;
    std::string path = folder.file("big.ltf");
    Fixture() {
        setenv("VX_INI_DIR", folder.file("ini").c_str(), 1);
        registerVxtaResources();
        vx::data::RecordFile<TypRecord> f(typLayout(), vx::data::fixedName(path));
        f.CREATE();
        f.OPEN();
        f.STREAM();
        for (int i = 0; i < kEntries; ++i) {
            f.CLEAR();
            f.rec.LOOKUP = "Text number " + std::to_string(i * 7919 % kEntries);
            f.rec.REPLACEMENT = i % 2 ? "Texte numero " + std::to_string(i) : std::string();
            f.rec.ENTRYTYPE = kTypes[i % 10];
            f.ADD();
        }
        f.FLUSH();
        f.CLOSE();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// Runs `body` as the program's thread 1 under the headless display.
template <class Body> void onPlatform(Body body) {
    vx::ui::TestDriver driver;
    driver.start(body);
    driver.join();
}

void loadQueue() {
    G_TYPFILE = fixture().path;
    bindLangFile(KIND_Type);
    TYP().OPEN(kOpenShared);
    G_LANGLOADED = 1;
    if (!ReadLangFile()) std::abort();
    TYP().CLOSE();
}

void BM_ReadLangFile(benchmark::State& state) {
    fixture();
    for (auto _ : state) {
        onPlatform(loadQueue);
        benchmark::DoNotOptimize(LangFileQueue().RECORDS());
    }
    state.counters["entries"] = static_cast<double>(LangFileQueue().RECORDS());
}
BENCHMARK(BM_ReadLangFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WriteLangFile(benchmark::State& state) {
    fixture();
    onPlatform(loadQueue);
    for (auto _ : state) {
        G_LANGCHANGED = 1;
        bool written = false;
        onPlatform([&] { written = WriteLangFile(); });
        if (!written) state.SkipWithError("not written");
    }
}
BENCHMARK(BM_WriteLangFile)->Unit(benchmark::kMillisecond)->Iterations(3);

// From the editor's start to its first idle moment, list shown.
void BM_EditorOpen(benchmark::State& state) {
    fixture();
    onPlatform(loadQueue);
    for (auto _ : state) {
        vx::ui::TestDriver driver;
        driver.start([] {
            G_LANGEDITING = 1;
            vx::ui::START(EditLangFile, 25000);
        });
        state.PauseTiming();
        driver.close(driver.window("EditLangFile"));
        driver.join();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditorOpen)->Unit(benchmark::kMillisecond)->Iterations(3);

// A source of `literals` calls, one a line, the texts in no order.
const std::string& sourceOf(int literals) {
    static std::map<int, std::string> sources;
    std::string& path = sources[literals];
    if (path.empty()) {
        path = fixture().folder.file("source" + std::to_string(literals) + ".clw");
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < literals; ++i)
            out << "  MESSAGE(TRANSLATESTRING('Literal number "
                << (static_cast<long long>(i) * 7919 % literals) << "'))\r\n";
    }
    return path;
}

// Every literal of the source into an empty language file of `kind` loaded in the queue.
void importLiterals(benchmark::State& state, LangFileKind kind) {
    const int literals = static_cast<int>(state.range(0));
    const std::string& source = sourceOf(literals);
    for (auto _ : state) {
        state.PauseTiming();
        LangFileQueue().FREE();
        bindLangFile(kind);
        G_LANGLOADED = 1;
        vx::ui::TestDriver driver;
        driver.expectFileDialog(source);
        state.ResumeTiming();
        driver.start(ImportSourceStrings);
        driver.join();
    }
    if (LangFileQueue().RECORDS() != static_cast<std::size_t>(literals))
        state.SkipWithError("not every literal was added");
    state.counters["literals"] = static_cast<double>(literals);
}

void BM_ImportIntoStringFile(benchmark::State& state) {
    importLiterals(state, KIND_String);
}
BENCHMARK(BM_ImportIntoStringFile)
    ->Arg(10000)
    ->Arg(kEntries)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_ImportIntoTypeFile(benchmark::State& state) {
    importLiterals(state, KIND_Type);
}
BENCHMARK(BM_ImportIntoTypeFile)
    ->Arg(10000)
    ->Arg(kEntries)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
