// A browse over 100,000 records as the user meets it: the window opening with its list, a page
// down through the toolbar, the jump to the last record and back to the first, the thumb
// dragged to the middle, and a filter that takes nothing, each until the program waits for
// the user again.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/abc/toolbar.h"
#include "platform/data/statements.h"
#include "platform/ui/testdriver.h"
#include "sample/sample_program.h"

namespace vx::abc::sample {
namespace {

constexpr int kProjects = 100'000;

class BrowseWorkload {
public:
    BrowseWorkload() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vxbrowse-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder_ = pattern;
        globals().projectFile = (folder_ / "projects.tps").string();
        globals().itemFile = (folder_ / "items.tps").string();
        globals().toolbar = true;
        registerSampleResources();
        initManagers();
        auto& p = projectFile();
        data::CREATE(p);
        data::OPEN(p, 0x42);
        data::STREAM(p);
        for (int i = 0; i < kProjects; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "P%06d", (i * 7919) % kProjects);
            p.CLEAR();
            p.rec.ID = i + 1;
            p.rec.NAME = name;
            p.rec.NOTE = "keep";
            data::ADD(p);
        }
        data::FLUSH(p);
        data::CLOSE(p);
        data::CREATE(itemFile());
    }
    ~BrowseWorkload() {
        killManagers();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

private:
    std::filesystem::path folder_;
};

BrowseWorkload& workload() {
    static BrowseWorkload w;
    return w;
}

// The browse opened over the workload for the length of a benchmark, closed at its end.
class OpenBrowse {
public:
    OpenBrowse() {
        workload();
        globals().request = 0;
        driver.start(BrowseProjects);
        browse = driver.window("Browse Projects");
        list = browse ? driver.control(browse, "?LIST") : 0;
    }
    ~OpenBrowse() {
        if (browse) driver.press(browse, driver.control(browse, "?CLOSE"));
        driver.join();
    }
    ui::TestDriver driver;
    ui::WindowId browse = 0;
    int list = 0;
};

void BM_BrowseOpen(benchmark::State& state) {
    workload();
    ui::TestDriver driver;
    for (auto _ : state) {
        globals().request = 0;
        driver.start(BrowseProjects);
        const ui::WindowId browse = driver.window("Browse Projects");
        if (!browse) return state.SkipWithError("the browse did not open");
        state.PauseTiming();
        driver.press(browse, driver.control(browse, "?CLOSE"));
        driver.join();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BrowseOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BrowsePageDown(benchmark::State& state) {
    OpenBrowse open;
    auto& [driver, browse, list] = open;
    if (!browse) return state.SkipWithError("the browse did not open");
    for (auto _ : state) driver.press(browse, Toolbar_PageDown);
}
BENCHMARK(BM_BrowsePageDown)->Unit(benchmark::kMillisecond)->Iterations(50);

// The last record and then the first, as Ctrl+End and Ctrl+Home (or the toolbar's Bottom and
// Top) ask for them: each reads the page at that end, never the records between.
void BM_BrowseBottomAndTop(benchmark::State& state) {
    OpenBrowse open;
    auto& [driver, browse, list] = open;
    if (!browse) return state.SkipWithError("the browse did not open");
    for (auto _ : state) {
        driver.press(browse, Toolbar_Bottom);
        driver.press(browse, Toolbar_Top);
    }
}
BENCHMARK(BM_BrowseBottomAndTop)->Unit(benchmark::kMillisecond)->Iterations(20);

// The thumb dragged to the middle of the list: the display shows rows 50,000.. and the browse
// reads the rows there, from the record the key finds at that row, until the program waits
// for the user again with the rows in the list.
void BM_BrowseThumbToMiddle(benchmark::State& state) {
    OpenBrowse open;
    auto& [driver, browse, list] = open;
    if (!browse) return state.SkipWithError("the browse did not open");
    for (auto _ : state) {
        state.PauseTiming();
        driver.showRows(browse, list, 1, 30);
        state.ResumeTiming();
        driver.showRows(browse, list, kProjects / 2, 30);
    }
    if (driver.firstRow(browse, list) > static_cast<std::size_t>(kProjects / 2))
        state.SkipWithError("the rows of the middle did not come");
}
BENCHMARK(BM_BrowseThumbToMiddle)->Unit(benchmark::kMillisecond)->Iterations(20);

// A filter that takes no record, set while a record in the middle of the list is highlighted:
// the browse finds none of the records it held in the view, and learns that it is empty.
void BM_BrowseFilterTakingNothing(benchmark::State& state) {
    OpenBrowse open;
    auto& [driver, browse, list] = open;
    if (!browse) return state.SkipWithError("the browse did not open");
    const int text = driver.control(browse, "?FILTERTEXT");
    const int filter = driver.control(browse, "?FILTER");
    for (auto _ : state) {
        state.PauseTiming();
        driver.type(browse, text, "");
        driver.press(browse, filter);
        driver.showRows(browse, list, kProjects / 2, 30);
        driver.selectRow(browse, list, 15);
        driver.type(browse, text, "no such project");
        state.ResumeTiming();
        driver.press(browse, filter);
    }
    if (!driver.rows(browse, list).empty()) state.SkipWithError("the filter took records");
}
BENCHMARK(BM_BrowseFilterTakingNothing)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace vx::abc::sample
