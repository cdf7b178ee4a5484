// The source manager's tests: a folder of their own holding the working folder, the INI
// folder and the program folder, the suite's globals set as the host sets them, and helpers
// that drive the windows as the user does.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "platform/rtl/folders.h"
#include "platform/rtl/ini.h"
#include "platform/rtl/path.h"
#include "platform/rtl/text.h"
#include "platform/ui/testdriver.h"
#include "suite_rows.h"
#include "suitedata/vxsmf.h"

namespace vx::procedures::test {

namespace fs = std::filesystem;

class SourceManagerTest : public ::testing::Test {
protected:
    SourceManagerTest() {
        driver.onFailure([](const std::string& message) { ADD_FAILURE() << message; });
        std::string pattern = (fs::temp_directory_path() / "vxsm-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        root = pattern;
        startedIn = fs::current_path();
        work = root / "work";
        programFolder = root / "program";
        fs::create_directories(work);
        fs::create_directories(programFolder);
        fs::create_directories(root / "ini");
        setenv("VX_WORK_DIR", work.c_str(), 1);
        setenv("VX_INI_DIR", (root / "ini").c_str(), 1);
        rtl::setProgramFolder(programFolder.string());
        fs::current_path(work);
        using namespace vxsmf;
        G_PROGRAMPATH = programFolder.string();
        G_INSERTMESSAGE = "Record Will Be Added";
        G_CHANGEMESSAGE = "Record Will Be Changed";
        G_COD = file("Codes.tps");
        G_LABELS = file("Labels.tps");
        G_PROJECTS = file("Projects.tps");
        G_FILELIST = file("Filelist.tps");
        G_DCT = file("DictFile.ldf");
        GLOBALREQUEST = GLOBALRESPONSE = 0;
        G_RESTART = 1;
    }
    ~SourceManagerTest() override {
        fs::current_path(startedIn);
        rtl::setProgramFolder("");
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    std::string file(const std::string& name) const { return (work / name).string(); }
    std::string ini(std::string_view section, std::string_view key, std::string_view file) {
        return rtl::GETINI(section, key, "<missing>", file);
    }

    // Runs a procedure as platform thread 1 and waits until it is idle.
    void start(std::function<void()> procedure) { driver.start(std::move(procedure)); }
    void press(ui::WindowId w, std::string_view control) {
        driver.press(w, driver.control(w, control));
    }
    std::string text(ui::WindowId w, std::string_view control) {
        return std::string(rtl::clipped(driver.text(w, driver.control(w, control))));
    }
    std::string property(ui::WindowId w, std::string_view control, int property) {
        return driver.property(w, control.empty() ? 0 : driver.control(w, control), property);
    }
    std::vector<std::string> column(ui::WindowId w, int field) {
        std::vector<std::string> out;
        for (const auto& row : driver.rows(w, driver.control(w, "?LIST")))
            out.emplace_back(rtl::clipped(row.at(static_cast<std::size_t>(field))));
        return out;
    }

    fs::path root, work, programFolder, startedIn;
    ui::TestDriver driver;
};

} // namespace vx::procedures::test
