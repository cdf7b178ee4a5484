// The translated sample program on the Qt display, started in a temporary working folder of its
// own (its control file and logs go there), which is removed when the test ends.
#pragma once

#include <QTableView>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "program/translated_sample.h"
#include "qttest.h"
#include "sample/sample.h"

namespace vx::qt::test {

class TranslatedSampleOnQt : public QtDisplayTest {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vxsample-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
        setenv("VX_WORK_DIR", folder_.c_str(), 1);
        ui::sample::registerSampleResources();
        ui::sample::fillItems();
        ui::sample::data().changes = 0;
        start(vx::sample::translatedMain);
    }
    void TearDown() override {
        stop();
        std::filesystem::current_path(previous_);
        unsetenv("VX_WORK_DIR");
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // The language of row `row` chosen in the locale chooser with a double click: the frame,
    // found by its title in that language.
    WindowView* choose(int row, std::string_view frameTitle) {
        WindowView* chooser = window("VXINITPICCT");
        auto* languages = chooser ? qobject_cast<QTableView*>(widget(chooser, "?List")) : nullptr;
        if (!languages) {
            ADD_FAILURE() << "no locale chooser";
            return nullptr;
        }
        systemDoubleClick(languages->viewport(),
                          languages->visualRect(languages->model()->index(row, 0)).center());
        settle();
        return window(frameTitle);
    }
    WindowView* chooseGerman() { return choose(1, "Beispielprogramm"); }

private:
    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

} // namespace vx::qt::test
