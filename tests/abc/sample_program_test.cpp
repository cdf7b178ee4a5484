// The sample browse, form and process driven end to end through the headless driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "platform/rtl/system.h"
#include "platform/ui/testdriver.h"
#include "sample/sample_program.h"

namespace vx::abc::sample {
namespace {

using rtl::ERRORCODE;

// Each test gets a fresh temporary folder holding its own project and item files, with the
// program's shared globals reset first.
class SampleProgramTest : public ::testing::Test {
protected:
    SampleProgramTest() {
        driver.onFailure([](const std::string& message) { ADD_FAILURE() << message; });
        std::string pattern = (std::filesystem::temp_directory_path() / "vxabc-XXXXXX").string();
        // mkdtemp rewrites the XXXXXX in place, so pattern then holds the real folder name; a
        // failure throws before any file is written.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        folder = pattern;
        globals().projectFile = (folder / "projects.tps").string();
        globals().itemFile = (folder / "items.tps").string();
        // The globals outlive each test, so request, response and filter are reset here.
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
            // Items 0 and 1 belong to project 2 (Beta) and the other ten to project 3 (Gamma);
            // Alpha has none, so only Alpha can be deleted freely.
            i.rec.PRJID = n < 2 ? 2 : 3;
            i.rec.FILE = "file" + std::to_string(n);
            data::ADD(i);
        }
        data::CLOSE(i);
    }
    // Managers are killed before the folder is removed; the error_code overload keeps a failed
    // removal from throwing out of the destructor.
    ~SampleProgramTest() override {
        killManagers();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    ui::WindowId openBrowse(int request = 0) {
        // The request is set before the browse starts, since the window takes it during Init.
        globals().request = request;
        driver.start(BrowseProjects);
        browse = driver.window("Browse Projects");
        list = driver.control(browse, "?LIST");
        return browse;
    }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        // Column 1 holds the name; trailing blanks are clipped.
        for (const auto& row : driver.rows(browse, list)) out.emplace_back(rtl::clipped(row.at(1)));
        return out;
    }
    std::string highlighted() {
        // PROP_Selected is a 1-based row; anything outside 1 to the row count gives an empty
        // string.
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
        driver.join();
    }
    // Opens and closes the file itself, so the count reflects what is on disk after the windows
    // have closed.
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

TEST_F(SampleProgramTest, AddWithAutoNumberChangeAndDelete) {
    openBrowse();
    EXPECT_EQ(names(), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(highlighted(), "Alpha");

    // Add: the form opens on a primed record with the next number and the priming hook's note.
    press(browse, "?INSERT");
    ui::WindowId form = driver.window("Project");
    ASSERT_NE(form, 0u);
    EXPECT_EQ(rtl::trimmed(driver.text(form, driver.control(form, "?PRJ:ID"))), "4");
    EXPECT_EQ(rtl::clipped(driver.text(form, driver.control(form, "?PRJ:NOTE"))), "new");
    EXPECT_EQ(rtl::clipped(driver.text(form, driver.control(form, "?ACTION"))), "Adding a Project");
    driver.type(form, driver.control(form, "?PRJ:NAME"), "Delta");
    press(form, "?OK");
    EXPECT_EQ(driver.findWindow("Project"), nullptr);
    // The list is in name order, so Delta lands between Beta and Gamma.
    EXPECT_EQ(names(), (std::vector<std::string>{"Alpha", "Beta", "Delta", "Gamma"}));
    EXPECT_EQ(highlighted(), "Delta") << "the new row is highlighted";

    // Change the highlighted row.
    press(browse, "?CHANGE");
    form = driver.window("Project");
    ASSERT_NE(form, 0u);
    EXPECT_EQ(rtl::clipped(driver.text(form, driver.control(form, "?PRJ:NAME"))), "Delta");
    driver.type(form, driver.control(form, "?PRJ:NAME"), "Epsilon");
    press(form, "?OK");
    EXPECT_EQ(names(), (std::vector<std::string>{"Alpha", "Beta", "Epsilon", "Gamma"}));

    // Delete: confirmed, without the form ever opening.
    driver.selectRow(browse, list, 1);
    driver.expectMessage(rtl::BUTTON_YES,
                         "Are you sure you want to delete the highlighted record?");
    press(browse, "?DELETE");
    EXPECT_EQ(names(), (std::vector<std::string>{"Beta", "Epsilon", "Gamma"}));
    // Answered No: nothing is deleted.
    driver.expectMessage(rtl::BUTTON_NO);
    press(browse, "?DELETE");
    EXPECT_EQ(names().size(), 3u);
    // No UpdateProject window may have opened for either delete.
    for (const auto& w : driver.windows()) EXPECT_NE(w->name, "UpdateProject");
    closeBrowse();
    EXPECT_EQ(globals().response, RequestCancelled);
    // Three at the start, plus Delta (later Epsilon), minus Alpha, gives 3.
    EXPECT_EQ(recordsIn(projectFile()), 3);
}

TEST_F(SampleProgramTest, RestrictedDeleteAndDuplicateKeyAreReportedAndLoseNothing) {
    openBrowse();
    driver.selectRow(browse, list, 2); // Beta has items
    // Two answers are queued: Yes to the confirmation, then OK to the report that items restrict
    // the delete.
    driver.expectMessage(rtl::BUTTON_YES);
    driver.expectMessage(rtl::BUTTON_OK);
    press(browse, "?DELETE");
    ASSERT_EQ(driver.messages().size(), 2u);
    // The second message must name the ITEM file that holds Beta's items.
    EXPECT_NE(driver.messages()[1].text.find("ITEM"), std::string::npos)
        << driver.messages()[1].text;
    EXPECT_EQ(names().size(), 3u);

    // A name that only differs in case is a duplicate: the message, and the form stays open.
    press(browse, "?INSERT");
    ui::WindowId form = driver.window("Project");
    // "gamma" differs from the existing Gamma only in case, so it counts as a duplicate.
    driver.type(form, driver.control(form, "?PRJ:NAME"), "gamma");
    driver.expectMessage(rtl::BUTTON_OK);
    press(form, "?OK");
    ASSERT_EQ(driver.messages().size(), 3u);
    EXPECT_NE(driver.messages()[2].text.find("Project Name"), std::string::npos)
        << driver.messages()[2].text;
    ASSERT_NE(driver.findWindow("Project"), nullptr) << "the form stays open for correction";
    driver.type(form, driver.control(form, "?PRJ:NAME"), "Zeta");
    press(form, "?OK");
    EXPECT_EQ(driver.findWindow("Project"), nullptr);
    // Zeta sorts after Gamma.
    EXPECT_EQ(names(), (std::vector<std::string>{"Alpha", "Beta", "Gamma", "Zeta"}));
    closeBrowse();
    // The refused delete must have left all 12 items in place.
    EXPECT_EQ(recordsIn(itemFile()), 12);
}

TEST_F(SampleProgramTest, FiltersUnderIdsAreMergedAndTheLocatorMovesTheHighlight) {
    // The base filter drops Alpha (ID 1).
    globals().baseFilter = "PRJ:ID > 1"; // filed under "5 Standard"
    openBrowse();
    EXPECT_EQ(names(), (std::vector<std::string>{"Beta", "Gamma"}));
    driver.type(browse, driver.control(browse, "?FILTERTEXT"), "GAM");
    press(browse, "?FILTER");
    // The typed filter "GAM" combines with the base filter, leaving only Gamma.
    EXPECT_EQ(names(), (std::vector<std::string>{"Gamma"})) << "both filters hold";
    driver.type(browse, driver.control(browse, "?FILTERTEXT"), "");
    press(browse, "?FILTER");
    EXPECT_EQ(names(), (std::vector<std::string>{"Beta", "Gamma"}))
        << "an empty filter removes its id";

    // The locator moves the highlight: 'G' finds Gamma; after a backspace clears it, 'B' finds
    // Beta.
    driver.key(browse, list, 'G');
    EXPECT_EQ(highlighted(), "Gamma");
    driver.key(browse, list, ui::BSKey);
    driver.key(browse, list, 'B');
    EXPECT_EQ(highlighted(), "Beta");
    closeBrowse();
}

TEST_F(SampleProgramTest, ViewRequestWritesNothingAndAnswersCancelled) {
    openBrowse(ViewRecord);
    // Add, Edit and Delete do nothing in view mode.
    press(browse, "?INSERT");
    EXPECT_EQ(driver.findWindow("Project"), nullptr);
    closeBrowse();

    // The form itself with a view request: OK closes without writing, the answer is 2.
    driver.start([] {
        auto& p = projectFile();
        globals().accessProject.Open();
        p.rec.NAME = "Beta";
        data::GET(p, p.key(1));
        globals().request = ViewRecord;
        UpdateProject();
        globals().accessProject.Close();
    });
    ui::WindowId form = driver.window("Project");
    ASSERT_NE(form, 0u);
    EXPECT_EQ(rtl::clipped(driver.text(form, driver.control(form, "?ACTION"))), "View Record");
    driver.type(form, driver.control(form, "?PRJ:NAME"), "Changed");
    press(form, "?OK");
    driver.join();
    EXPECT_EQ(globals().response, RequestCancelled);
    auto& p = projectFile();
    data::OPEN(p, 0x42);
    // Looking up "Changed" must fail, which shows the typed name was never written.
    p.rec.NAME = "Changed";
    data::GET(p, p.key(1));
    EXPECT_EQ(ERRORCODE(), rtl::RecordNotFoundErr);
    data::CLOSE(p);
}

TEST_F(SampleProgramTest, ProcessRunsOnTheTimerAndStopsAtCancel) {
    // Five records per cycle: after one clock step, 5 of the 12 items are done, which shows as
    // 41%.
    globals().processCycle = 5;
    driver.start(TagItems);
    ui::WindowId progress = driver.window("Progress...");
    ASSERT_NE(progress, 0u);
    driver.advanceClock(1);
    EXPECT_EQ(driver.text(progress, driver.control(progress, "?PERCENT")), "41% Completed");
    press(progress, "?CANCEL");
    driver.join();
    EXPECT_EQ(globals().response, RequestCancelled);
    auto& i = itemFile();
    data::OPEN(i, 0x42);
    int tagged = 0;
    data::SET(i);
    for (data::NEXT(i); ERRORCODE() == 0; data::NEXT(i)) tagged += i.rec.TAG;
    data::CLOSE(i);
    // Only the five items of the first cycle are tagged when Cancel stops the process.
    EXPECT_EQ(tagged, 5);

    // Run to the end: every item tagged, the answer completed.
    driver.start(TagItems);
    progress = driver.window("Progress...");
    // Ten clock steps are enough cycles to reach all 12 items.
    driver.advanceClock(10);
    driver.join();
    EXPECT_EQ(globals().response, RequestCompleted);
    data::OPEN(i, 0x42);
    tagged = 0;
    data::SET(i);
    for (data::NEXT(i); ERRORCODE() == 0; data::NEXT(i)) tagged += i.rec.TAG;
    data::CLOSE(i);
    EXPECT_EQ(tagged, 12);
}

} // namespace
} // namespace vx::abc::sample
