// The sample program driven end to end: both threads run, events cross threads, the
// answers of dialogs arrive, and closing the frame ends the browse's thread.
#include "platform/rtl/picture.h"
#include "platform/rtl/system.h"
#include "sample/sample.h"
#include "uitest.h"

namespace vx::ui {
namespace {

class SampleProgramTest : public test::DriverTest {
protected:
    void SetUp() override {
        sample::registerSampleResources();
        sample::fillItems();
        sample::data().changes = 0;
    }
};

TEST_F(SampleProgramTest, BrowseFormMessageAndTimerAcrossThreads) {
    driver.setClock(80000, 360000 * 9 + 1);
    driver.start(sample::sampleMain);
    WindowId frame = driver.window("Sample Frame");
    driver.press(frame, driver.control(frame, "&Browse"));

    WindowId browse = driver.window("BrowseItems");
    ASSERT_NE(browse, 0u);
    EXPECT_EQ(driver.findWindow("BrowseItems")->thread, 2);
    int list = driver.control(browse, "?LIST");
    auto rows = driver.rows(browse, list);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][1], "5");
    EXPECT_EQ(driver.property(browse, list, PROP_Selected), "1");

    // A form on the browse's thread; its answer goes back into the queue.
    driver.selectRow(browse, list, 2);
    driver.press(browse, driver.control(browse, "?CHANGE"));
    WindowId form = driver.window("Change Item");
    ASSERT_NE(form, 0u);
    EXPECT_EQ(rtl::clipped(driver.text(form, driver.control(form, "?NAME"))), "Pears");
    driver.type(form, driver.control(form, "?NAME"), "Quinces");
    driver.type(form, driver.control(form, "?QTY"), "12");
    driver.press(form, driver.control(form, "?OK"));
    EXPECT_EQ(driver.findWindow("Change Item"), nullptr);
    rows = driver.rows(browse, list);
    EXPECT_EQ(rtl::clipped(rows[1][0]), "Quinces");
    EXPECT_EQ(rows[1][1], "12");
    // The browse's thread told the frame's thread.
    EXPECT_EQ(driver.property(frame, 0, PROP_StatusText, 1), "Changes: 1");

    // The message box: No keeps the row, Yes deletes it.
    driver.expectMessage(rtl::BUTTON_NO, "Delete Apples?|Sure?");
    driver.selectRow(browse, list, 1);
    driver.press(browse, driver.control(browse, "?DELETE"));
    EXPECT_EQ(driver.rows(browse, list).size(), 3u);
    driver.expectMessage(rtl::BUTTON_YES);
    driver.press(browse, driver.control(browse, "?DELETE"));
    EXPECT_EQ(driver.rows(browse, list).size(), 2u);
    EXPECT_EQ(driver.property(frame, 0, PROP_StatusText, 1), "Changes: 2");

    // The frame's timer runs on the virtual clock.
    driver.advanceClock(150);
    EXPECT_EQ(driver.property(frame, 0, PROP_StatusText, 2), rtl::FORMAT(360000 * 9 + 101, "@t4"));

    // Closing the frame closes the browse first, and both threads end.
    driver.close(frame);
    EXPECT_TRUE(driver.windows().empty());
    driver.join();
}

TEST_F(SampleProgramTest, TheFrameCanOpenSeveralBrowsesAndExitFromItsMenu) {
    driver.start(sample::sampleMain);
    WindowId frame = driver.window("Sample Frame");
    driver.press(frame, driver.control(frame, "Browse")); // the toolbar button
    driver.press(frame, driver.control(frame, "&Browse"));
    EXPECT_EQ(driver.windows().size(), 3u);
    driver.press(frame, driver.control(frame, "E&xit"));
    EXPECT_TRUE(driver.windows().empty());
    driver.join();
}

} // namespace
} // namespace vx::ui
