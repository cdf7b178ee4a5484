// A browse over more records than it holds: the queue keeps the page around the highlight and
// a page on either side, and moving the highlight anywhere in the view (page keys, top and
// bottom, the user reaching the last row held, a locator, a reset after a change or a delete)
// shows the same records as a browse that held them all.
#include <cstdio>

#include "platform/abc/toolbar.h"
#include "platform/rtl/system.h"
#include "sample/sample_fixture.h"

namespace vx::abc::sample {
namespace {

constexpr int kAdded = 200;

class BrowsePagingTest : public SampleProgramTest {
protected:
    BrowsePagingTest() {
        // After Alpha, Beta and Gamma: N000 to N199, then Zulu.
        auto& p = projectFile();
        data::OPEN(p, 0x42);
        data::STREAM(p);
        for (int i = 0; i <= kAdded; ++i) {
            p.CLEAR();
            p.rec.ID = 10 + i;
            p.rec.NAME = i == kAdded ? std::string("Zulu") : name(i);
            p.rec.NOTE = "more";
            data::ADD(p);
        }
        data::FLUSH(p);
        data::CLOSE(p);
        for (int i = 0; i < kAdded; ++i) all.push_back(name(i));
        all.insert(all.begin(), {"Alpha", "Beta", "Gamma"});
        all.push_back("Zulu");
        globals().toolbar = true;
    }
    static std::string name(int i) {
        char text[8];
        std::snprintf(text, sizeof text, "N%03d", i);
        return text;
    }
    std::size_t heldRows() { return driver.rows(browse, list).size(); }

    std::vector<std::string> all; // the view in key order
};

TEST_F(BrowsePagingTest, PagingThroughTheWholeViewHoldsAFewPagesAtATime) {
    openBrowse();
    EXPECT_EQ(highlighted(), "Alpha");
    EXPECT_EQ(heldRows(), 30u) << "three pages of ten";
    const auto last = static_cast<long long>(all.size()) - 1;
    for (long long at = 0;;) {
        driver.press(browse, Toolbar_PageDown);
        at = std::min(at + 10, last);
        ASSERT_EQ(highlighted(), all[static_cast<std::size_t>(at)]) << "row " << at;
        ASSERT_LE(heldRows(), 30u);
        if (at == last) break;
    }
    driver.press(browse, Toolbar_PageDown);
    EXPECT_EQ(highlighted(), "Zulu") << "the end holds";
    driver.press(browse, Toolbar_Up);
    EXPECT_EQ(highlighted(), all[all.size() - 2]);
    for (int i = 0; i < 3; ++i) driver.press(browse, Toolbar_PageUp);
    EXPECT_EQ(highlighted(), all[all.size() - 32]);
    driver.press(browse, Toolbar_Top);
    EXPECT_EQ(highlighted(), "Alpha");
    driver.press(browse, Toolbar_Up);
    EXPECT_EQ(highlighted(), "Alpha") << "the start holds";
    driver.press(browse, Toolbar_Bottom);
    EXPECT_EQ(highlighted(), "Zulu");
    EXPECT_EQ(names().back(), "Zulu");
    for (int i = 0; i < 25; ++i) driver.press(browse, Toolbar_Up);
    EXPECT_EQ(highlighted(), all[all.size() - 26]);
    closeBrowse();
}

TEST_F(BrowsePagingTest, TheUserReachingTheLastRowHeldBringsTheRowsAfterIt) {
    openBrowse();
    driver.selectRow(browse, list, 30);
    EXPECT_EQ(highlighted(), all[29]);
    auto shown = names();
    auto at = std::find(shown.begin(), shown.end(), all[29]);
    ASSERT_NE(at, shown.end());
    ASSERT_NE(at + 1, shown.end()) << "the rows after the highlight are held";
    EXPECT_EQ(*(at + 1), all[30]);
    EXPECT_EQ(shown.front(), all[19]) << "a page before it";
    closeBrowse();
}

TEST_F(BrowsePagingTest, TheLocatorFindsRecordsBeyondTheRowsHeld) {
    openBrowse();
    driver.key(browse, list, 'N');
    driver.key(browse, list, '1');
    driver.key(browse, list, '5');
    EXPECT_EQ(highlighted(), "N150");
    driver.key(browse, list, ui::BSKey);
    driver.key(browse, list, ui::BSKey);
    driver.key(browse, list, ui::BSKey);
    driver.key(browse, list, 'Z');
    EXPECT_EQ(highlighted(), "Zulu");
    closeBrowse();
}

TEST_F(BrowsePagingTest, AfterAChangeOrADeleteFarDownTheHighlightStaysThere) {
    openBrowse();
    for (int i = 0; i < 12; ++i) driver.press(browse, Toolbar_PageDown);
    ASSERT_EQ(highlighted(), all[120]);
    driver.press(browse, Toolbar_Change);
    ui::WindowId form = driver.window("Project");
    ASSERT_NE(form, 0u);
    driver.type(form, driver.control(form, "?PRJ:NOTE"), "changed");
    press(form, "?OK");
    EXPECT_EQ(highlighted(), all[120]);
    driver.expectMessage(rtl::BUTTON_YES);
    driver.press(browse, Toolbar_Delete);
    EXPECT_EQ(highlighted(), all[121]) << "the record that followed takes the place";
    // At the very end the one before takes it.
    driver.press(browse, Toolbar_Bottom);
    driver.expectMessage(rtl::BUTTON_YES);
    driver.press(browse, Toolbar_Delete);
    EXPECT_EQ(highlighted(), all[all.size() - 2]);
    closeBrowse();
    EXPECT_EQ(recordsIn(projectFile()), static_cast<long long>(all.size()) - 2);
}

} // namespace
} // namespace vx::abc::sample
