// The language file at 100,000 entries: reading it into the queue, writing the queue back,
// and opening the editor over it (the filter copy, the sort and the list).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "assistant/globals.h"
#include "assistant/langfile_queue.h"
#include "assistant/procedures.h"
#include "data/temp_folder.h"
#include "platform/data/file.h"
#include "platform/ui/testdriver.h"
#include "resources/vxta/vxta_resources.h"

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
    ReadLangFile();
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

} // namespace
