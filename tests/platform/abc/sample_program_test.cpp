// The sample browse, form and process driven end to end through the headless driver.
#include "sample/sample_fixture.h"

namespace vx::abc::sample {
namespace {

using rtl::ERRORCODE;

// The browse opens on three projects listed in name order with the first one highlighted; each
// later step checks the list again after the form or the delete has finished.
TEST_F(SampleProgramTest, AddWithAutoNumberChangeAndDelete) {
    openBrowse();
    EXPECT_EQ(names(), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(highlighted(), "Alpha");

    // Add: the form opens on a primed record with the next number and the priming hook's note.
    press(browse, "?INSERT");
    // driver.window finds a window by its title and gives 0 when none is open, so the ASSERT stops
    // the test before any control lookup on a missing form.
    ui::WindowId form = driver.window("Project");
    ASSERT_NE(form, 0u);
    // The primed number is the next one after the highest in the file, which is 4 here.
    EXPECT_EQ(rtl::trimmed(driver.text(form, driver.control(form, "?PRJ:ID"))), "4");
    EXPECT_EQ(rtl::clipped(driver.text(form, driver.control(form, "?PRJ:NOTE"))), "new");
    EXPECT_EQ(rtl::clipped(driver.text(form, driver.control(form, "?ACTION"))), "Adding a Project");
    driver.type(form, driver.control(form, "?PRJ:NAME"), "Delta");
    press(form, "?OK");
    EXPECT_EQ(driver.findWindow("Project"), nullptr);
    // Delta lands between Beta and Gamma, so names() follows the browse's name order and not the
    // order of insertion.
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
    for (const auto& w : driver.windows()) EXPECT_NE(w->name, "UpdateProject");
    closeBrowse();
    // Closing the browse leaves RequestCancelled in the response even after the rows were added,
    // changed and deleted.
    EXPECT_EQ(globals().response, RequestCancelled);
    // recordsIn reads the file itself, so the adds and deletes were written and are not only shown
    // in the list.
    EXPECT_EQ(recordsIn(projectFile()), 3);
}

TEST_F(SampleProgramTest, AnInsertsNumberIsTheFormsWhileItIsOpenAndCancelLeavesNothing) {
    openBrowse();
    press(browse, "?INSERT");
    ui::WindowId form = driver.window("Project");
    ASSERT_NE(form, 0u);
    EXPECT_EQ(rtl::trimmed(driver.text(form, driver.control(form, "?PRJ:ID"))), "4");
    // Another program adds a project meanwhile: the form's number is taken.
    auto& other = projectFile();
    data::OPEN(other, 0x42);
    other.CLEAR();
    other.rec.NAME = "Other";
    data::ADD(other);
    ASSERT_EQ(ERRORCODE(), 0);
    // The other program gets 5 and not 4, so the form's number stays held in the file for as long
    // as the form is open.
    EXPECT_EQ(other.rec.ID, 5);
    data::CLOSE(other);
    press(form, "?CANCEL");
    EXPECT_EQ(driver.findWindow("Project"), nullptr);
    closeBrowse();
    EXPECT_EQ(globals().response, RequestCancelled);
    // There are four records: the three seeded ones plus the other program's 5. The cancelled
    // form's number 4 leaves no record behind.
    EXPECT_EQ(recordsIn(projectFile()), 4) << "the three, and the other program's";
}

TEST_F(SampleProgramTest, RestrictedDeleteAndDuplicateKeyAreReportedAndLoseNothing) {
    openBrowse();
    // Rows count from 1, so row 2 is the second name in the list.
    driver.selectRow(browse, list, 2); // Beta has items
    // There are two answers, in order: Yes to the delete confirmation and OK to the message that
    // reports the restriction.
    driver.expectMessage(rtl::BUTTON_YES);
    driver.expectMessage(rtl::BUTTON_OK);
    press(browse, "?DELETE");
    ASSERT_EQ(driver.messages().size(), 2u);
    // The second message names the child file whose records block the delete.
    EXPECT_NE(driver.messages()[1].text.find("ITEM"), std::string::npos)
        << driver.messages()[1].text;
    EXPECT_EQ(names().size(), 3u);

    // A name that only differs in case is a duplicate: the message, and the form stays open.
    press(browse, "?INSERT");
    ui::WindowId form = driver.window("Project");
    // gamma collides with Gamma, so the name key ignores case.
    driver.type(form, driver.control(form, "?PRJ:NAME"), "gamma");
    driver.expectMessage(rtl::BUTTON_OK);
    press(form, "?OK");
    ASSERT_EQ(driver.messages().size(), 3u);
    // The third message, at index 2, names the key that was duplicated.
    EXPECT_NE(driver.messages()[2].text.find("Project Name"), std::string::npos)
        << driver.messages()[2].text;
    ASSERT_NE(driver.findWindow("Project"), nullptr) << "the form stays open for correction";
    driver.type(form, driver.control(form, "?PRJ:NAME"), "Zeta");
    press(form, "?OK");
    EXPECT_EQ(driver.findWindow("Project"), nullptr);
    EXPECT_EQ(names(), (std::vector<std::string>{"Alpha", "Beta", "Gamma", "Zeta"}));
    closeBrowse();
    // The child file still holds all 12 items after the refused delete.
    EXPECT_EQ(recordsIn(itemFile()), 12);
}

TEST_F(SampleProgramTest, FiltersUnderIdsAreMergedAndTheLocatorMovesTheHighlight) {
    globals().baseFilter = "PRJ:ID > 1"; // filed under "5 Standard"
    openBrowse();
    EXPECT_EQ(names(), (std::vector<std::string>{"Beta", "Gamma"}));
    // The typed filter is added beside the base filter: the base one drops Alpha and the typed one
    // leaves only Gamma.
    driver.type(browse, driver.control(browse, "?FILTERTEXT"), "GAM");
    press(browse, "?FILTER");
    EXPECT_EQ(names(), (std::vector<std::string>{"Gamma"})) << "both filters hold";
    // An empty text and a press take out only the typed filter, and the base filter stays.
    driver.type(browse, driver.control(browse, "?FILTERTEXT"), "");
    press(browse, "?FILTER");
    EXPECT_EQ(names(), (std::vector<std::string>{"Beta", "Gamma"}))
        << "an empty filter removes its id";

    // Typed keys go to the locator: G moves to the first name starting with G, backspace clears
    // it, and B then finds Beta.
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
        // The record is fetched by the key at index 1 using the name set on the line above.
        // UpdateProject works on this loaded record.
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
    // Looking up the typed name gives RecordNotFoundErr, so the form in view mode wrote nothing
    // even after its text was edited.
    data::OPEN(p, 0x42);
    p.rec.NAME = "Changed";
    data::GET(p, p.key(1));
    EXPECT_EQ(ERRORCODE(), rtl::RecordNotFoundErr);
    data::CLOSE(p);
}

TEST_F(SampleProgramTest, ProcessRunsOnTheTimerAndStopsAtCancel) {
    // Five records are handled on each timer tick.
    globals().processCycle = 5;
    driver.start(TagItems);
    ui::WindowId progress = driver.window("Progress...");
    ASSERT_NE(progress, 0u);
    driver.advanceClock(1);
    // After one tick, 5 of the 12 items are done: 5/12 is 41.7%, and it is shown as 41.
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
    // The cancel stopped the process after the first tick and left those five tags in place.
    EXPECT_EQ(tagged, 5);

    // Run to the end: every item tagged, the answer completed.
    driver.start(TagItems);
    progress = driver.window("Progress...");
    // Ten ticks are more than the 12 items need at 5 a tick.
    driver.advanceClock(10);
    driver.join();
    EXPECT_EQ(globals().response, RequestCompleted);
    data::OPEN(i, 0x42);
    tagged = 0;
    data::SET(i);
    for (data::NEXT(i); ERRORCODE() == 0; data::NEXT(i)) tagged += i.rec.TAG;
    data::CLOSE(i);
    // A sum of 12 over 12 items means each item ends with TAG 1.
    EXPECT_EQ(tagged, 12);
}

} // namespace
} // namespace vx::abc::sample
