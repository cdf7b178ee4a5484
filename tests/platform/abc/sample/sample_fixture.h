// The sample program's fixture: fresh files of three projects (the second with two items,
// the third with ten) in a folder of their own, the managers set up, and helpers that read
// the browse as the user sees it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "platform/rtl/system.h"
#include "platform/ui/testdriver.h"
#include "sample/sample_program.h"

namespace vx::abc::sample {

// Each test gets a fresh instance. The constructor points the sample's global file names at a new
// temporary folder, resets request, response and base filter, registers the windows and sets up
// the managers. It then writes three projects and twelve items. The destructor kills the managers,
// switches the global flags back and deletes the folder.
class SampleProgramTest : public ::testing::Test {
protected:
    SampleProgramTest() {
        // Driver failures are reported as non-fatal test failures rather than stopping the test.
        driver.onFailure([](const std::string& message) { ADD_FAILURE() << message; });
        std::string pattern = (std::filesystem::temp_directory_path() / "vxabc-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place, so afterwards pattern holds the created
        // folder's name. If it fails, the test ends with an exception.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        folder = pattern;
        globals().projectFile = (folder / "projects.tps").string();
        globals().itemFile = (folder / "items.tps").string();
        // globals() outlives each test, and the browse and form managers read request in Init.
        // Clearing it keeps one test's leftover from steering the next window.
        globals().request = globals().response = 0;
        globals().baseFilter.clear();
        registerSampleResources();
        initManagers();
        // Three projects, the second with two items.
        auto& p = projectFile();
        data::CREATE(p);
        data::OPEN(p, 0x42);
        for (auto [id, name, note] :
             {std::tuple{1, "Alpha", "first"}, {2, "Beta", "keep"}, {3, "Gamma", "keep"}}) {
            p.CLEAR();
            p.rec.ID = id;
            p.rec.NAME = name;
            p.rec.NOTE = note;
            data::ADD(p);
        }
        data::CLOSE(p);
        auto& i = itemFile();
        data::CREATE(i);
        data::OPEN(i, 0x42);
        for (int n = 0; n < 12; ++n) {
            i.CLEAR();
            // The first two items, n = 0 and 1, belong to project 2. The other ten, n = 2 to 11,
            // belong to project 3.
            i.rec.PRJID = n < 2 ? 2 : 3;
            i.rec.FILE = "file" + std::to_string(n);
            data::ADD(i);
        }
        data::CLOSE(i);
    }
    ~SampleProgramTest() override {
        killManagers();
        // These switches live in the shared globals, so a test that turns them on must not leave
        // them on for the next.
        globals().toolbar = globals().icons = false;
        globals().ini = nullptr;
        globals().printed = false;
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    ui::WindowId openBrowse(int request = 0) {
        globals().request = request;
        driver.start(BrowseProjects);
        browse = driver.window("Browse Projects");
        list = driver.control(browse, "?LIST");
        return browse;
    }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        // Column 1 of a row is the name; column 0 is the id.
        for (const auto& row : driver.rows(browse, list)) out.emplace_back(rtl::clipped(row.at(1)));
        return out;
    }
    std::string highlighted() {
        // PROP_Selected is a 1-based row number given as text. Any value outside 1 to the row
        // count, such as 0, gives an empty string.
        int row = std::atoi(driver.property(browse, list, ui::PROP_Selected).c_str());
        auto rows = driver.rows(browse, list);
        return row >= 1 && row <= static_cast<int>(rows.size())
                   ? std::string(rtl::clipped(rows[static_cast<std::size_t>(row - 1)][1]))
                   : std::string();
    }
    void press(ui::WindowId w, std::string_view control) {
        driver.press(w, driver.control(w, control));
    }
    void closeBrowse() {
        press(browse, "?CLOSE");
        // join waits for the browse procedure to return.
        driver.join();
    }
    // Opens the file only to count its records and closes it again, so the file is left closed.
    long long recordsIn(data::File& f) {
        data::OPEN(f, 0x42);
        long long n = data::RECORDS(f);
        data::CLOSE(f);
        return n;
    }

    std::filesystem::path folder;
    ui::TestDriver driver;
    ui::WindowId browse = 0;
    int list = 0;
};

} // namespace vx::abc::sample
