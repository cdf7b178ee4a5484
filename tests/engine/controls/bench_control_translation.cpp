// Translation per control on a window of 200 controls (prompts, entries with pictures,
// buttons with tool tips, check boxes, lists of three columns), a third of them with
// overrides in the control file (texts, list headers, a position): the time of one window
// translation once the window's defaults are recorded, as each opening of the window pays it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/controls/control_translation.h"
#include "engine/locale/picture_locale.h"
#include "platform/abc/error_class.h"
#include "platform/data/statements.h"
#include "platform/ui/resource.h"
#include "platform/ui/testdriver.h"

namespace {

using namespace vx;
using namespace vx::engine;
using namespace vx::ui;

constexpr int kControls = 200;

WindowSpec bigWindow() {
    std::vector<ControlSpec> controls;
    for (int i = 0; i < kControls; ++i) {
        const std::string n = std::to_string(i);
        switch (i % 5) {
        case 0:
            controls.push_back(prompt("&Field " + n + ":").equate("?P" + n));
            break;
        case 1:
            controls.push_back(entry(i % 3 ? "@n9.2" : "@s20").equate("?E" + n));
            break;
        case 2:
            controls.push_back(button("Button " + n).equate("?B" + n).tip("Does " + n));
            break;
        case 3:
            controls.push_back(check("Option " + n).equate("?C" + n));
            break;
        default:
            controls.push_back(
                list("60L~Name~@s20@40R~Amount~@n9.2@40L~Day~@d6@").equate("?L" + n));
        }
    }
    return window("BIGWINDOW", "Big Window").controls(std::move(controls));
}

void BM_TranslateWindowWithOverrides(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vxbench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(pattern);
    TestDriver driver;
    driver.start([&] {
        abc::ErrorClass errors;
        errors.SetProcedureName("BigWindow");
        VXPICCT pic;
        VXCTLCT ctl;
        ctl.INIT("ger", "enu", &errors, nullptr, nullptr, pic, 0);
        ctl.SETLANGUAGE("ger");
        for (int i = 0; i < kControls; ++i) {
            const std::string n = std::to_string(i);
            ctl.VXSTRCT::ADDTRANSLATION("&Field " + n + ":", "&Feld " + n + ":");
            ctl.VXSTRCT::ADDTRANSLATION("Button " + n, "Knopf " + n);
        }
        ctl.openControlFile();
        data::File& f = ctl.controlFile();
        data::STREAM(f);
        for (int i = 0; i < kControls; i += 3) {
            const std::string n = std::to_string(i);
            f.CLEAR();
            switch (i % 5) {
            case 4:
                ctl.writeControlRecord(
                    {"ger", "BigWindow", "?L" + n, "Bezeichnung", 0, PROPLIST_Header, 1});
                break;
            case 2:
                ctl.writeControlRecord({"ger", "BigWindow", "?B" + n, "120", 0, PROP_Xpos, 0});
                break;
            default:
                ctl.writeControlRecord({"ger", "BigWindow", "", "", 0, PROP_Text, 0});
                ctl.writeControlRecord({"ger", "BigWindow", i % 5 == 1 ? "?E" + n : "?P" + n,
                                        i % 5 == 1 ? "@n_9.2" : "Text " + n, 0, PROP_Text, 0});
            }
            data::ADD(f);
        }
        data::FLUSH(f);
        Window w = bigWindow().build();
        ctl.ADDEQUATE("", 0);
        for (int c : w.controls()) ctl.ADDEQUATE(w.property(c, PROP_Equate).text(), c);
        ctl.INITPROCEDURE();
        ctl.TRANSLATE(w); // records the defaults once
        for (auto _ : state) {
            state.PauseTiming();
            Window fresh = bigWindow().build();
            state.ResumeTiming();
            ctl.TRANSLATE(fresh);
        }
        ctl.KILLPROCEDURE();
        ctl.KILL();
    });
    driver.join();
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_TranslateWindowWithOverrides)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
