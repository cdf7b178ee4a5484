// The sample program as a translated application, played on the headless display: German
// chosen at start, browses opened from the frame, the control property editor opened with F2
// on a browse while other windows open and close on other threads.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/controls/control_file.h"
#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "platform/ui/properties.h"
#include "platform/ui/testdriver.h"
#include "program/translated_sample.h"
#include "sample/sample.h"
#include "tests/engine/engine_test_folder.h"

namespace vx::engine {
namespace {

using namespace vx::ui;

class TranslatedSampleEditorTest : public test::EngineFolderTest {
protected:
    TranslatedSampleEditorTest() {
        // Driver failures become non-fatal test failures, so one bad step is reported and the rest
        // of the test still runs.
        driver.onFailure([](const std::string& message) { ADD_FAILURE() << message; });
        ui::sample::registerSampleResources();
        ui::sample::fillItems();
        driver.start(vx::sample::translatedMain);
        const WindowId chooser = driver.window("VXINITPICCT");
        driver.selectRow(chooser, driver.control(chooser, "?List"), 2); // Deutsch
        driver.press(chooser, driver.control(chooser, "?Select"));
        // The frame is looked up by its German title, so this only succeeds once the language
        // chosen in the chooser has taken effect.
        frame = driver.window("Beispielprogramm");
    }
    // A browse started from the frame's toolbar, on a thread of its own.
    WindowId openBrowse() {
        // Counting windows before and after the press checks that exactly one window opened; the
        // new browse is then taken to be the last snapshot.
        const std::size_t before = driver.windows().size();
        driver.press(frame, driver.control(frame, "Bl\xE4ttern"));
        EXPECT_EQ(driver.windows().size(), before + 1);
        return driver.windows().back()->id;
    }
    WindowId openEditor(WindowId on) {
        driver.key(on, 0, vx::sample::kEditKey);
        // The newest window is taken as the editor, and its procedure name confirms that the key
        // press really opened the property editor.
        const WindowSnapshot* editor = driver.windows().back();
        EXPECT_EQ(editor->procedure, "VXCTLEDITCT");
        return editor->id;
    }
    // Returns the 1-based row whose first column, after clipping, is the equate and whose third
    // column is "Text". Returns 0 when no row matches, which edit treats as a failure.
    int rowOf(WindowId editor, std::string_view equate) {
        const auto rows = driver.rows(editor, driver.control(editor, "?List"));
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rtl::clipped(rows[i][0]) == equate && rtl::clipped(rows[i][2]) == "Text")
                return static_cast<int>(i + 1);
        return 0;
    }
    // Double-clicks the value of a row, types and presses Enter.
    void edit(WindowId editor, std::string_view equate, std::string_view value) {
        const int row = rowOf(editor, equate);
        // ASSERT_NE inside a void helper only returns from edit, so the calling test goes on
        // without the row having been edited.
        ASSERT_NE(row, 0) << equate;
        // Column 4 is the value column; the double-click opens the inline text field that the next
        // lines type into.
        driver.doubleClick(editor, driver.control(editor, "?List"), row, 4);
        const int text = driver.control(editor, "?EditText");
        driver.type(editor, text, value, false);
        driver.key(editor, text, EnterKey);
    }
    // Closes what is still open, the frame last, and waits for the program's end.
    void finish() {
        while (driver.windows().size() > 1) driver.close(driver.windows().back()->id);
        driver.close(frame);
        // Both tests call germanRecords only after this, so they read the control file once the
        // program has ended.
        driver.join();
    }
    // The German records of the control file, as "procedure equate property value".
    std::set<std::string> germanRecords() {
        std::set<std::string> out;
        data::RecordFile<ControlFileRecord> f(controlFileLayout(), data::fixedName("VX_Ctl.tps"),
                                              data::fixedName(" "));
        data::OPEN(f);
        // An unopenable file gives an empty set, which fails the count and equality checks that
        // follow.
        if (rtl::ERRORCODE() != 0) return out;
        data::SET(f);
        for (;;) {
            // Records are read in file order until NEXT sets an error code; the set drops
            // duplicate lines.
            data::NEXT(f);
            if (rtl::ERRORCODE() != 0) break;
            // Only German records are kept, so records for other languages in the same file cannot
            // affect the expectations.
            if (f.rec.LANGUAGE.clip() == "ger")
                out.insert(f.rec.PROCNAME.str() + " " + f.rec.EQUATENAME.str() + " " +
                           std::to_string(f.rec.PROPERTY) + " " + f.rec.REPLACEMENT.str());
        }
        data::CLOSE(f);
        return out;
    }
    // Checks whether a window id is still among the driver's current snapshots, for example after
    // Exit.
    bool isOpen(WindowId id) const {
        for (const WindowSnapshot* w : driver.windows())
            if (w->id == id) return true;
        return false;
    }
    static std::string clipped(std::string s) { return std::string(rtl::clipped(s)); }

    TestDriver driver;
    WindowId frame = 0;
};

TEST_F(TranslatedSampleEditorTest, SaveReachesTheFileAndTheEditedWindowWhateverOpenedMeanwhile) {
    // The second pass opens and cancels a change form on the other browse before saving; the save
    // must still reach browse a and the file.
    for (bool formOpenedAndCancelled : {false, true}) {
        const WindowId a = openBrowse();
        const WindowId editor = openEditor(a);
        // Browse b opens after the editor, so the editor is no longer the newest window when the
        // edit is saved.
        const WindowId b = openBrowse();
        if (formOpenedAndCancelled) {
            driver.press(b, driver.control(b, "?CHANGE"));
            const WindowId form = driver.window("ChangeItem");
            driver.press(form, driver.control(form, "?CANCEL"));
            ASSERT_EQ(driver.findWindow("ChangeItem"), nullptr);
        }
        // Each pass uses a different value, so the file check can tell which save was written
        // last.
        const std::string value = formOpenedAndCancelled ? "Zu" : "Fertig";
        edit(editor, "?CLOSE", value);
        driver.press(editor, driver.control(editor, "?SaveChanges"));
        EXPECT_EQ(driver.findWindow("VXCTLEDITCT"), nullptr) << formOpenedAndCancelled;
        EXPECT_EQ(driver.text(a, driver.control(a, "?CLOSE")), value)
            << "the edited browse shows the value at once; form: " << formOpenedAndCancelled;
        // Both browses close at the end of each pass, so the next openBrowse counts its new window
        // from the frame alone.
        driver.close(b);
        driver.close(a);
    }
    finish();
    const auto records = germanRecords();
    // Both passes save the same procedure, equate and property, so the second save must replace
    // the first record rather than add a second one.
    EXPECT_EQ(records.count("BrowseItems ?CLOSE 31744 Fertig"), 0u) << "replaced by the second";
    EXPECT_EQ(records.count("BrowseItems ?CLOSE 31744 Zu"), 1u);
}

TEST_F(TranslatedSampleEditorTest, TwoEditorsAtOnceKeepTheirOwnRows) {
    const WindowId a = openBrowse();
    const WindowId editorA = openEditor(a);
    const WindowId b = openBrowse();
    const WindowId editorB = openEditor(b);
    const int listA = driver.control(editorA, "?List");
    const std::size_t rowsA = driver.rows(editorA, listA).size();
    // More than five rows are required so that an unchanged row count below is a meaningful check.
    ASSERT_GT(rowsA, 5u);
    edit(editorB, "?DELETE", "Weg");
    // The No answer is queued before Exit, so the message that Exit raises is answered No and B's
    // edit is not saved.
    driver.expectMessage(rtl::BUTTON_NO);
    driver.press(editorB, driver.control(editorB, "?Exit"));
    ASSERT_FALSE(isOpen(editorB));
    EXPECT_EQ(driver.rows(editorA, listA).size(), rowsA) << "A's list is A's";
    edit(editorA, "?CLOSE", "Zu");
    // A lookup control that is not disabled shows that closing B's editor did not close the
    // dictionary that A uses.
    EXPECT_NE(driver.property(editorA, driver.control(editorA, "?Lookup"), PROP_Disable), "1")
        << "A's dictionary is still open";
    driver.press(editorA, driver.control(editorA, "?SaveChanges"));
    EXPECT_EQ(driver.text(a, driver.control(a, "?CLOSE")), "Zu");
    EXPECT_EQ(clipped(driver.text(b, driver.control(b, "?DELETE"))), "&L\xF6schen")
        << "B's editor saved nothing";
    finish();
    // Exactly one German record, A's, proves that B's discarded edit never reached the file.
    EXPECT_EQ(germanRecords(), (std::set<std::string>{"BrowseItems ?CLOSE 31744 Zu"}));
}

} // namespace
} // namespace vx::engine
