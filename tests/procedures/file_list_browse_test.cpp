// The file-list browse: tagging by a click on the tag column, the toolbar and the pop-up
// menu, the bulk tag commands under the file's lock, the tag search, and the tagged delete.
#include "file_list_fixture.h"
#include "platform/rtl/system.h"
#include "platform/ui/feedback.h"
#include "procedures/browse/vxsmb.h"

namespace vx::procedures::test {
namespace {

using namespace vxsmf;

// Index of the file name within a shown row of ?LIST. Field 0 holds the tag mark ("*" or empty)
// and field 1 the icon number, as the first test checks.
constexpr int kField = 2; // the file name in a list row (after the tag and its icon)
// The pop-up menu: Insert, Change, Delete, then the tag items (separators not counted).
constexpr int kPopupTagOne = 4;
// These are the item numbers that expectPopup answers the next menu with. If the menu's order
// changed, the same number would choose another command and the tests would still run silently
// against the wrong action.
constexpr int kPopupNextTag = 11;

// Adds window helpers and a lock holder to the two-project fixture. Each test opens one browse on
// its own thread through startFor and must close it, so that join returns before the fixture goes
// away.
class FileListBrowseTest : public FileListTest {
protected:
    // A zero window id fails the test but is still returned. The caller's later presses then act
    // on an unknown window rather than stopping here.
    ui::WindowId open(std::int32_t project = 1) {
        startFor(project, vxsmb::FileListB);
        ui::WindowId w = driver.window("FileListB");
        EXPECT_NE(w, 0u);
        return w;
    }
    // highlightedRow reads ?LIST's PROP_Selected, and shownRow maps that number onto the rows the
    // list holds. With no selection ("0") or a row outside those held, the result is an empty
    // string instead of a throw.
    std::string highlighted(ui::WindowId w) {
        auto row = shownRow(w, highlightedRow(w));
        return row.empty() ? std::string() : row[kField];
    }
    // Unlike highlighted, this uses at(0). A row the list does not hold throws std::out_of_range
    // and fails the test, rather than comparing equal to an untagged "".
    std::string tagShown(ui::WindowId w, std::size_t row) { return shownRow(w, row).at(0); }
    // The join waits for the browse's thread to return. Only after it do reads of the file, such
    // as tagged(2) at the end of a test, see everything the procedure did on closing.
    void close(ui::WindowId w) {
        press(w, "?CLOSE");
        driver.join();
    }
    // Another user holds the file list's lock while it lives.
    struct OtherUsersLock {
        // Opens the same file the browse uses and locks it. ok keeps whether ERRORCODE was zero
        // right after LOCK, so tests assert it before relying on the browse meeting a held lock.
        explicit OtherUsersLock(const std::string& path)
            : file(suitedata::fileListLayout(), data::fixedName(path)) {
            data::OPEN(file, 0x42);
            data::LOCK(file, 0);
            ok = rtl::ERRORCODE() == 0;
        }
        // Unlocks before closing. Tests scope the holder in a block, and the steps after that
        // block check that the browse can take the lock again.
        ~OtherUsersLock() {
            data::UNLOCK(file);
            data::CLOSE(file);
        }
        data::RecordFile<suitedata::FileListRecord> file;
        bool ok = false;
    };
};

// Only a left press in a field of the tag column (column 1) toggles a row's tag. Presses in other
// columns or on the heading move or keep the highlight without writing.
TEST_F(FileListBrowseTest, APressOnTheTagColumnOfARowTagsItAndOtherPressesOnlySelect) {
    addFiles(1, {"a.clw", "b.clw", "c.clw", "d.clw"});
    addFiles(2, {"other.clw"});
    ui::WindowId w = open();
    const int list = driver.control(w, "?LIST");
    EXPECT_EQ(property(w, "?LIST", ui::PROP_Format).substr(0, 4), "11L(")
        << "the tag column is narrowed to an icon column";
    // row 0 with LISTZONE_Header is the heading. column 1 is the tag column and column 2 the name.
    // tagged is the whole expected tag list of project 1 after the press, in key order.
    struct Case {
        int row, column, zone;
        std::vector<std::string> tagged; // afterwards, in the file
        std::string highlight;
    } cases[] = {
        {1, 1, ui::LISTZONE_Field, {"a.clw"}, "b.clw"},          // tags, moves one row down
        {3, 2, ui::LISTZONE_Field, {"a.clw"}, "c.clw"},          // the name column: selects only
        {0, 1, ui::LISTZONE_Header, {"a.clw"}, "c.clw"},         // the heading: nothing
        {4, 1, ui::LISTZONE_Field, {"a.clw", "d.clw"}, "d.clw"}, // the last row stays
        {1, 1, ui::LISTZONE_Field, {"d.clw"}, "b.clw"},          // a second press untags
    };
    // The cases run in order and share state. Case 3 expects c.clw highlighted only because case 2
    // left it there. Case 5 untags a.clw, which case 1 tagged, while d.clw from case 4 stays
    // tagged.
    for (const auto& c : cases) {
        driver.pressMouse(w, list, c.row, c.column, c.zone, ui::MouseLeft);
        EXPECT_EQ(tagged(1), c.tagged) << "press on row " << c.row << " column " << c.column;
        EXPECT_EQ(highlighted(w), c.highlight) << "press on row " << c.row;
    }
    // After the cases row 1 (a.clw) is untagged and row 4 (d.clw) tagged. Tag text and icon must
    // agree with the stored TAG for both.
    EXPECT_EQ(tagShown(w, 1), "");
    EXPECT_EQ(tagShown(w, 4), "*");
    EXPECT_EQ(shownRow(w, 4).at(1), "1") << "the tagged icon";
    EXPECT_EQ(shownRow(w, 1).at(1), "2") << "the untagged icon";
    close(w);
    // Project 2's other.clw was added untagged. Checking it after close shows that no command
    // wrote the other project's rows.
    EXPECT_TRUE(tagged(2).empty()) << "the other project's rows are not shown or touched";
}

TEST_F(FileListBrowseTest, ToolbarAndPopUpTagTheHighlightedRow) {
    addFiles(1, {"a.clw", "b.clw", "c.clw", "d.clw"});
    ui::WindowId w = open();
    const int list = driver.control(w, "?LIST");
    // The browse opens with row 1 (a.clw) highlighted. ?TAGONE tags it and steps to b.clw.
    press(w, "?TAGONE");
    EXPECT_EQ(tagged(1), (std::vector<std::string>{"a.clw"}));
    EXPECT_EQ(highlighted(w), "b.clw") << "the toolbar moves the highlight down";

    // From the pop-up menu the highlight stays on the row.
    driver.expectPopup(kPopupTagOne);
    // The right press on row 3 first highlights c.clw. The pop-up then answers with item 4, the
    // first tag item, so c.clw is tagged where it stands.
    driver.pressMouse(w, list, 3, 2, ui::LISTZONE_Field, ui::MouseRight);
    EXPECT_EQ(tagged(1), (std::vector<std::string>{"a.clw", "c.clw"}));
    EXPECT_EQ(highlighted(w), "c.clw");
    EXPECT_EQ(tagShown(w, 3), "*");

    // Tagging a tagged row writes nothing and still moves on; the toolbar is not taken for
    // the pop-up once the menu's choice is done.
    press(w, "?TAGONE");
    // c.clw was already tagged. The stored list is unchanged, but the highlight still advances to
    // d.clw.
    EXPECT_EQ(tagged(1), (std::vector<std::string>{"a.clw", "c.clw"}));
    EXPECT_EQ(highlighted(w), "d.clw");
    // The flip toggles the highlighted d.clw from untagged to tagged. Row 1 is then selected by
    // hand so that ?UNTAGONE acts on a.clw and moves down to b.clw.
    press(w, "?FLIPONE");
    EXPECT_EQ(tagged(1), (std::vector<std::string>{"a.clw", "c.clw", "d.clw"}));
    driver.selectRow(w, list, 1);
    press(w, "?UNTAGONE");
    EXPECT_EQ(tagged(1), (std::vector<std::string>{"c.clw", "d.clw"}));
    EXPECT_EQ(highlighted(w), "b.clw");
    EXPECT_EQ(tagShown(w, 1), "");
    close(w);
}

// Bulk commands act on the rows the filter lets through. Project 2 is there to show they never
// reach another project.
TEST_F(FileListBrowseTest, BulkTagsChangeOnlyTheRowsShown) {
    // beta.tlf starts tagged. TAGALL therefore has to leave it tagged and add delta.tlf, not
    // toggle it.
    addFiles(1, {"alpha.clw", "beta.tlf", "gamma.clw", "delta.tlf"}, {"beta.tlf"});
    addFiles(2, {"omega.clw"});
    ui::WindowId w = open();
    // The user filter lists the TLF files only.
    press(w, "?FILTERBTN");
    ui::WindowId filter = driver.window("UT:FilterWindow");
    ASSERT_NE(filter, 0u);
    driver.type(filter, driver.control(filter, "?L:FILTER"), ".TLF");
    press(filter, "?OK");
    EXPECT_EQ(column(w, kField), (std::vector<std::string>{"beta.tlf", "delta.tlf"}));
    press(w, "?TAGALL");
    EXPECT_EQ(tagged(1), (std::vector<std::string>{"beta.tlf", "delta.tlf"}));
    // Both shown rows are tagged, so the flip untags both. alpha.clw and gamma.clw, hidden and
    // untagged, are not touched.
    press(w, "?FLIPALL");
    EXPECT_TRUE(tagged(1).empty());
    press(w, "?FILTERBTN"); // off
    EXPECT_EQ(column(w, 0), (std::vector<std::string>{"", "", "", ""}));
    // With the filter off, all four rows are untagged, so the flip tags all of them. tagged()
    // lists them in key order: alpha, beta, delta, gamma.
    press(w, "?FLIPALL");
    EXPECT_EQ(tagged(1),
              (std::vector<std::string>{"alpha.clw", "beta.tlf", "delta.tlf", "gamma.clw"}));
    EXPECT_EQ(column(w, 0), (std::vector<std::string>{"*", "*", "*", "*"}));
    press(w, "?UNTAGALL");
    EXPECT_TRUE(tagged(1).empty());
    // cursors() records every cursor set during the run. The last being "" shows that the cursor
    // set for the bulk command was put back afterwards.
    EXPECT_FALSE(driver.cursors().empty());
    EXPECT_EQ(driver.cursors().back(), "") << "the cursor is restored";
    close(w);
    EXPECT_TRUE(tagged(2).empty());
}

TEST_F(FileListBrowseTest, ABulkTagWithoutTheLockChangesNothingAndSaysSo) {
    addFiles(1, {"a.clw", "b.clw"}, {"b.clw"});
    ui::WindowId w = open();
    {
        // The holder locks the file list named by G_FILELIST, so the browse's own lock attempt for
        // TAGALL meets it.
        OtherUsersLock lock(G_FILELIST.clip().data());
        ASSERT_TRUE(lock.ok);
        driver.expectMessage(rtl::BUTTON_OK);
        press(w, "?TAGALL");
        // Exactly one message: the refusal. Only the pre-existing tag on b.clw remains; a.clw is
        // not written.
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_NE(driver.messages().back().text.find("locked"), std::string::npos);
        EXPECT_EQ(tagged(1), (std::vector<std::string>{"b.clw"}));
        // The cursor is restored on the refused path as well as on success.
        EXPECT_EQ(driver.cursors().back(), "");
    }
    // The browse let go of what it took: the next bulk command works.
    press(w, "?TAGALL");
    EXPECT_EQ(tagged(1), (std::vector<std::string>{"a.clw", "b.clw"}));
    close(w);
}

TEST_F(FileListBrowseTest, AFailedTagWriteIsReportedAndTheRowShowsWhatIsStored) {
    addFiles(1, {"a.clw", "b.clw"});
    ui::WindowId w = open();
    {
        OtherUsersLock lock(G_FILELIST.clip().data());
        ASSERT_TRUE(lock.ok);
        driver.expectMessage(rtl::BUTTON_OK);
        // A single tag write on a.clw meets the other user's lock. The message is the write
        // failure, not the bulk "locked" refusal.
        press(w, "?TAGONE");
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_NE(driver.messages().back().text.find("could not be changed"), std::string::npos);
    }
    EXPECT_TRUE(tagged(1).empty());
    // The row is redrawn from the stored record, so the failed tag does not show as "*". The
    // highlight does not advance either.
    EXPECT_EQ(tagShown(w, 1), "") << "not shown as tagged";
    EXPECT_EQ(highlighted(w), "a.clw") << "the row stays highlighted";
    close(w);
}

// The files are f100 to f159. The tags sit on rows 5 (f104) and 50 (f149), and the list holds only
// a page, so the search has to read the file past the held rows.
TEST_F(FileListBrowseTest, TheTagSearchFindsTaggedRowsBeyondThoseHeldAndSaysWhenThereAreNoMore) {
    std::vector<std::string> files;
    for (int i = 0; i < 60; ++i) files.push_back("f" + std::to_string(100 + i) + ".clw");
    addFiles(1, files, {"f104.clw", "f149.clw"});
    ui::WindowId w = open();
    press(w, "?NEXTTAG");
    EXPECT_EQ(highlighted(w), "f104.clw");
    press(w, "?NEXTTAG");
    EXPECT_EQ(highlighted(w), "f149.clw") << "read from beyond the rows the list held";
    // expectMessage must be armed before the press that raises the message; it is answered with
    // OK.
    driver.expectMessage(rtl::BUTTON_OK, "There are no more tagged records!");
    press(w, "?NEXTTAG");
    EXPECT_EQ(highlighted(w), "f149.clw") << "the highlight stays";
    press(w, "?PREVTAG");
    EXPECT_EQ(highlighted(w), "f104.clw");
    driver.expectMessage(rtl::BUTTON_OK, "There are no more tagged records!");
    press(w, "?PREVTAG");
    EXPECT_EQ(highlighted(w), "f104.clw");
    // The "no more" messages are shown with an empty caption.
    ASSERT_FALSE(driver.messages().empty());
    EXPECT_EQ(driver.messages().back().caption, "");

    // Chosen from the pop-up menu: the found row is highlighted, no second menu opens (an
    // unexpected menu would fail the test).
    driver.expectPopup(kPopupNextTag);
    driver.pressMouse(w, driver.control(w, "?LIST"), highlightedRow(w), 2, ui::LISTZONE_Field,
                      ui::MouseRight);
    EXPECT_EQ(highlighted(w), "f149.clw");
    close(w);
}

// Project 1 has no rows here. Every tag command is disabled, while the filter and the add-files
// buttons, which do not need a row, stay enabled.
TEST_F(FileListBrowseTest, WithoutRowsTheTagButtonsAreDisabled) {
    addFiles(2, {"other.clw"});
    ui::WindowId w = open();
    for (const char* button : {"?TAGONE", "?UNTAGONE", "?FLIPONE", "?PREVTAG", "?TAGALL",
                               "?UNTAGALL", "?FLIPALL", "?NEXTTAG"})
        EXPECT_EQ(property(w, button, ui::PROP_Disable), "1") << button;
    EXPECT_NE(property(w, "?FILTERBTN", ui::PROP_Disable), "1");
    EXPECT_NE(property(w, "?ADDFILES", ui::PROP_Disable), "1");
    close(w);
}

// Answering No to the question must not open the DeleteTaggedFileList progress window or remove a
// row.
TEST_F(FileListBrowseTest, TaggedDeleteAskedNoDeletesNothing) {
    addFiles(1, {"a.clw", "b.clw"}, {"a.clw"});
    ui::WindowId w = open();
    driver.expectMessage(rtl::BUTTON_NO,
                         "This procedure will delete all tagged records.  Continue?");
    press(w, "?DELETETAGGED");
    EXPECT_EQ(driver.findWindow("DeleteTaggedFileList"), nullptr);
    EXPECT_EQ(column(w, kField), (std::vector<std::string>{"a.clw", "b.clw"}));
    close(w);
    EXPECT_EQ(names(1), (std::vector<std::string>{"a.clw", "b.clw"}));
}

// Even i give .tlf and odd i give .clw. Tagging i % 4 < 2 picks 0, 1, 4, 5, …, so 30 of the 60 are
// tagged, 15 of each kind. The filter hides the tagged TLF files, yet they are deleted too.
TEST_F(FileListBrowseTest, TaggedDeleteRemovesEveryTaggedRowOfTheProjectOnly) {
    std::vector<std::string> files, tags;
    for (int i = 0; i < 60; ++i) {
        files.push_back("f" + std::to_string(100 + i) + (i % 2 ? ".clw" : ".tlf"));
        if (i % 4 < 2) tags.push_back(files.back());
    }
    addFiles(1, files, tags);
    addFiles(2, {"kept.clw", "kept2.clw"}, {"kept.clw", "kept2.clw"});
    ui::WindowId w = open();
    // The filter shows the CLW files only: the tagged TLF files go as well.
    press(w, "?FILTERBTN");
    ui::WindowId filter = driver.window("UT:FilterWindow");
    ASSERT_NE(filter, 0u);
    driver.type(filter, driver.control(filter, "?L:FILTER"), ".CLW");
    press(filter, "?OK");
    driver.expectMessage(rtl::BUTTON_YES,
                         "This procedure will delete all tagged records.  Continue?");
    press(w, "?DELETETAGGED");
    ui::WindowId progress = driver.window("DeleteTaggedFileList");
    ASSERT_NE(progress, 0u);
    EXPECT_EQ(property(progress, "", ui::PROP_Text), "Processing Records");
    EXPECT_EQ(text(progress, "?Progress:UserString"), "Delete Tagged Files");
    // One clock tick handles at most 25 of the 30 tagged rows, so the progress window is still
    // there. Ten more ticks finish the run and close it.
    driver.advanceClock(1);
    EXPECT_NE(driver.findWindow("DeleteTaggedFileList"), nullptr) << "25 rows a tick: 30 tagged";
    driver.advanceClock(10);
    EXPECT_EQ(driver.findWindow("DeleteTaggedFileList"), nullptr);
    std::vector<std::string> left;
    for (const auto& f : files)
        if (std::find(tags.begin(), tags.end(), f) == tags.end()) left.push_back(f);
    // files is built in ascending name order, which matches the key order names() returns, so left
    // can be compared directly.
    EXPECT_EQ(names(1), left);
    EXPECT_EQ(names(2), (std::vector<std::string>{"kept.clw", "kept2.clw"}));
    // The browse's filter still works after the delete's own view has gone.
    for (const auto& name : column(w, kField)) EXPECT_NE(name.find(".clw"), std::string::npos);
    // Of the 30 untagged rows, those with i % 4 == 3 are the CLW files: 15 of them, all still
    // passing the browse's filter.
    EXPECT_EQ(column(w, kField).size(), 15u);
    close(w);
}

TEST_F(FileListBrowseTest, ASelectRequestPicksTheHighlightedRow) {
    addFiles(1, {"a.clw", "b.clw"});
    std::string picked;
    int response = 0;
    start([&] {
        auto& p = PROJECTS();
        data::OPEN(p, 0x42);
        p.rec.PROID = 1;
        data::GET(p, p.key(suitedata::PRO_KPROID));
        data::CLOSE(p);
        GLOBALREQUEST = 4;
        vxsmb::FileListB();
        response = GLOBALRESPONSE;
        picked = FILELIST().rec.FILENAME.clip();
    });
    ui::WindowId w = driver.window("FileListB");
    ASSERT_NE(w, 0u);
    // Under this request ?SELECT must not be hidden. Pressing it with row 2 selected ends the
    // browse with response 1 and b.clw left in the record buffer.
    EXPECT_NE(property(w, "?SELECT", ui::PROP_Hide), "1");
    driver.selectRow(w, driver.control(w, "?LIST"), 2);
    press(w, "?SELECT");
    driver.join();
    EXPECT_EQ(response, 1);
    EXPECT_EQ(picked, "b.clw");
}

TEST_F(FileListBrowseTest, AFailedDeleteIsReportedAndEndsTheRun) {
    addFiles(1, {"a.clw", "b.clw"}, {"a.clw", "b.clw"});
    ui::WindowId w = open();
    {
        OtherUsersLock lock(G_FILELIST.clip().data());
        ASSERT_TRUE(lock.ok);
        // The first message is the delete question, answered Yes. The second, armed before the
        // first tick, is the failure report, answered OK.
        driver.expectMessage(rtl::BUTTON_YES,
                             "This procedure will delete all tagged records.  Continue?");
        press(w, "?DELETETAGGED");
        driver.expectMessage(rtl::BUTTON_OK);
        // The first failed delete ends the whole run within one tick. Both tagged rows stay in the
        // file.
        driver.advanceClock(1);
        EXPECT_EQ(driver.findWindow("DeleteTaggedFileList"), nullptr) << "the run ended";
        ASSERT_EQ(driver.messages().size(), 2u);
        EXPECT_NE(driver.messages().back().text.find("could not be deleted"), std::string::npos)
            << driver.messages().back().text;
    }
    EXPECT_EQ(names(1), (std::vector<std::string>{"a.clw", "b.clw"}));
    close(w);
}

} // namespace
} // namespace vx::procedures::test
