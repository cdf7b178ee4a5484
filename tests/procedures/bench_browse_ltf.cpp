// The language-file browse over a project's file of 100,000 entries as the user meets it:
// the window opening with its list, and a page down, each until the program waits for the
// user again. The browse loads pages, so neither reads the whole file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/data/statements.h"
#include "platform/rtl/folders.h"
#include "platform/ui/properties.h"
#include "platform/ui/testdriver.h"
#include "procedures/browse/vxsmb.h"
#include "suitedata/vxsmf.h"

namespace vx::procedures {
namespace {

constexpr int kEntries = 100'000;
constexpr const char* kTypes[] = {"String", "Text", "Menu", "Picture", "ToolTip"};

class LanguageFileWorkload {
public:
    LanguageFileWorkload() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vxltf-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder_ = pattern;
        setenv("VX_WORK_DIR", folder_.c_str(), 1);
        setenv("VX_INI_DIR", folder_.c_str(), 1);
        file_ = (folder_ / "project.ltf").string();
        vxsmf::G_LANGFILE = file_;
        auto& f = vxsmf::LANGFILE();
        data::CREATE(f);
        data::OPEN(f, 0x42);
        data::STREAM(f);
        for (int i = 0; i < kEntries; ++i) {
            char text[32];
            std::snprintf(text, sizeof text, "Text %06d", (i * 7919) % kEntries);
            f.CLEAR();
            f.rec.LOOKUP = text;
            f.rec.REPLACEMENT = i % 3 ? "" : "Ersatz";
            f.rec.ENTRYTYPE = kTypes[i % 5];
            data::ADD(f);
        }
        data::FLUSH(f);
        data::CLOSE(f);
    }
    ~LanguageFileWorkload() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    const std::string& file() const { return file_; }

private:
    std::filesystem::path folder_;
    std::string file_;
};

LanguageFileWorkload& workload() {
    static LanguageFileWorkload w;
    return w;
}

void openBrowse(ui::TestDriver& driver) {
    driver.start([] {
        vxsmf::PROJECTS().rec.RESOURCEFILENAME = workload().file();
        vxsmb::BrowseLTF();
    });
}

void BM_BrowseLtfOpen(benchmark::State& state) {
    workload();
    ui::TestDriver driver;
    for (auto _ : state) {
        openBrowse(driver);
        const ui::WindowId browse = driver.window("BrowseLTF");
        if (!browse) return state.SkipWithError("the browse did not open");
        state.PauseTiming();
        driver.press(browse, driver.control(browse, "?CLOSE"));
        driver.join();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BrowseLtfOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BrowseLtfPageDown(benchmark::State& state) {
    workload();
    ui::TestDriver driver;
    openBrowse(driver);
    const ui::WindowId browse = driver.window("BrowseLTF");
    if (!browse) return state.SkipWithError("the browse did not open");
    const int list = driver.control(browse, "?BROWSE:1");
    driver.selectRow(browse, list, 1);
    // A page down as the display does it: the highlight ten rows on, and the program told.
    const auto selected = [&] {
        return std::stoi(driver.property(browse, list, ui::PROP_Selected));
    };
    for (auto _ : state) {
        const int total = static_cast<int>(driver.rows(browse, list).size());
        driver.selectRow(browse, list, std::min(total, selected() + 10));
    }
    // 50 pages of up to 10 rows (a page stops at the last row held, which loads the next):
    // the highlight is well past the rows read at opening.
    const auto rows = driver.rows(browse, list);
    const auto at = static_cast<std::size_t>(selected());
    const std::string reached = at && at <= rows.size() ? rows[at - 1].at(0) : std::string();
    if (reached.size() < 11 || std::stoi(reached.substr(5, 6)) < 400)
        state.SkipWithError(("the page down stopped at \"" + reached + "\"").c_str());
    driver.press(browse, driver.control(browse, "?CLOSE"));
    driver.join();
}
BENCHMARK(BM_BrowseLtfPageDown)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
} // namespace vx::procedures
