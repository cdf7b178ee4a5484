// The Translation Assistant under the headless driver: a folder of its own for the working
// folder and the INI files, helpers that write and read language files, and the program
// started as the user starts it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "assistant/globals.h"
#include "assistant/procedures.h"
#include "platform/rtl/ini.h"
#include "platform/ui/program.h"
#include "platform/ui/resource.h"
#include "platform/ui/testdriver.h"
#include "tests/platform/data/temp_folder.h"

namespace vxta::test {

namespace fs = std::filesystem;

// One entry of a language file as stored.
struct Entry {
    Entry(std::string l, std::string r, std::string t = "String", std::string lu = {},
          std::string rep = {})
        : lookup(std::move(l)), replacement(std::move(r)), type(std::move(t)),
          luHotKey(std::move(lu)), repHotKey(std::move(rep)) {}
    std::string lookup;
    std::string replacement;
    std::string type;
    std::string luHotKey;
    std::string repHotKey;
    friend bool operator==(const Entry&, const Entry&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Entry& e) {
        return out << "{" << e.lookup << "|" << e.replacement << "|" << e.type << "|" << e.luHotKey
                   << "|" << e.repHotKey << "}";
    }
};

void writeTypeFile(const std::string& path, const std::vector<Entry>& entries);
void writeStringFile(const std::string& path, const std::vector<Entry>& entries);
void writeDictionary(const std::string& path, const std::vector<DctRecord>& records);
// The entries in key order (text, then type).
std::vector<Entry> readTypeFile(const std::string& path);
std::vector<Entry> readStringFile(const std::string& path);
std::string fileBytes(const std::string& path);

class AssistantTest : public ::testing::Test {
protected:
    AssistantTest();
    ~AssistantTest() override;

    // Starts the program; the About window it shows first is closed by a click unless
    // `closeAbout` is false.
    void start(bool closeAbout = true);
    // Ends it through File > Exit and waits for it; answers its exit status.
    int exitProgram();
    void closeAbout();
    // The frame, the editor, a window by title.
    ui::WindowId frame();
    ui::WindowId editor();
    void pressMenu(std::string_view item) { driver.press(frame(), driver.control(frame(), item)); }
    std::string setting(std::string_view key, std::string_view section = "Setup");
    void putSetting(std::string_view key, std::string_view value,
                    std::string_view section = "Setup");
    std::string work(const std::string& name) const { return (workDir / name).string(); }
    // Opens a language file through the menu, answering the file dialog with `path`.
    void openLanguageFile(const std::string& path);
    // Writes `entries` as app.ltf beside the working folder, starts the program and opens the
    // file in the editor; answers the file's path.
    std::string startEditing(const std::vector<Entry>& entries);
    // The list filter of `window` switched on with `text` through the filter window.
    void filterOn(ui::WindowId window, const std::string& text);
    // The text of the filter button of `window`, which tells whether the filter is on.
    std::string filterButton(ui::WindowId window);
    std::string zone(int number);
    // The frame's timer fires: its commands follow what other threads changed.
    void tick() { driver.advanceClock(300); }

    vx::data::test::TempFolder folder;
    fs::path workDir, iniDir, startDir;
    ui::TestDriver driver;
    int status = -1;
    bool running = false;

private:
    fs::path oldCurrent_;
};

} // namespace vxta::test
