// The Environment Utility run whole under the headless driver, in a folder of its own: the
// working folder (VX_WORK_DIR) and the INI folder (VX_INI_DIR) inside it, the system locale
// 0409h. Helpers read windows as the user sees them.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "envutil/data_module.h"
#include "envutil/program.h"
#include "platform/data/dictionary_owner.h"
#include "platform/data/statements.h"
#include "platform/nls/locale.h"
#include "platform/rtl/environment.h"
#include "platform/rtl/system.h"
#include "platform/ui/testdriver.h"
#include "suitedata/records.h"

namespace vxev::test {

class VxevTest : public ::testing::Test {
protected:
    VxevTest() {
        driver.onFailure([](const std::string& message) { ADD_FAILURE() << message; });
        std::string pattern = (std::filesystem::temp_directory_path() / "vxev-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        root = pattern;
        work = (root / "work").string();
        std::filesystem::create_directories(root / "ini");
        saveEnv("VX_WORK_DIR", work);
        saveEnv("VX_INI_DIR", (root / "ini").string());
        startedIn = std::filesystem::current_path();
        vx::nls::setSystemDefaultLCID(0x0409);
        G_LOCALE = 0;
    }
    ~VxevTest() override {
        std::filesystem::current_path(startedIn);
        for (auto& [name, value] : saved) {
            if (value.empty())
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), value.c_str(), 1);
        }
        vx::nls::setSystemDefaultLCID(0);
        vx::rtl::resetEnvironment();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // Starts the program; the frame and the splash open.
    void startProgram() {
        driver.start([] { vx::ui::runProgram(vxevProgram()); });
        frame = driver.window("Main");
    }
    // Closes whatever is open and waits for the program to end.
    void endProgram() {
        while (auto* w = driver.findWindow("Splash")) driver.close(w->id);
        driver.close(frame);
        driver.join();
    }
    void pressMenu(std::string_view equate) { driver.press(frame, driver.control(frame, equate)); }
    void press(vx::ui::WindowId w, std::string_view control) {
        driver.press(w, driver.control(w, control));
    }
    std::string text(vx::ui::WindowId w, std::string_view control) {
        return std::string(vx::rtl::clipped(driver.text(w, driver.control(w, control))));
    }
    // Runs a progress window's timer until it has closed.
    void runProcess(std::string_view title = "Progress...") {
        for (int i = 0; i < 20 && driver.findWindow(title); ++i) driver.advanceClock(10);
    }
    std::vector<std::string> column(vx::ui::WindowId w, std::string_view list, std::size_t c) {
        std::vector<std::string> out;
        for (const auto& row : driver.rows(w, driver.control(w, list)))
            out.emplace_back(vx::rtl::clipped(row.at(c)));
        return out;
    }
    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string inWork(std::string_view name) const { return work + "/" + std::string(name); }

    struct DictionaryRow {
        const char *language, *lookup, *luHotKey, *replacement, *repHotKey;
    };
    // The dictionary the program opens, DictFile.ldf in the working folder, made afresh with
    // `rows`.
    void writeDictionary(std::initializer_list<DictionaryRow> rows) {
        std::filesystem::create_directories(work);
        vx::data::RecordFile<vx::suitedata::DictFileRecord> dict(
            vx::suitedata::dictFileLayout(), vx::data::fixedName(inWork("DictFile.ldf")),
            [] { return vx::data::dictionaryOwner(); });
        vx::data::CREATE(dict);
        vx::data::OPEN(dict, 0x42);
        for (const DictionaryRow& r : rows) {
            dict.CLEAR();
            dict.rec.LANGUAGE = r.language;
            dict.rec.LOOKUP = r.lookup;
            dict.rec.LUHOTKEY = r.luHotKey;
            dict.rec.REPLACEMENT = r.replacement;
            dict.rec.REPHOTKEY = r.repHotKey;
            vx::data::ADD(dict);
        }
        vx::data::CLOSE(dict);
    }

    vx::ui::TestDriver driver;
    std::filesystem::path root;
    std::string work;
    vx::ui::WindowId frame = 0;

private:
    void saveEnv(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        saved.emplace_back(name, old ? old : "");
        setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<std::pair<std::string, std::string>> saved;
    std::filesystem::path startedIn;
};

} // namespace vxev::test
