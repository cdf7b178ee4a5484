// UT:OpenPicFile: the picture settings it shows, saves and hands back, and what a cancelled
// question or file choice leaves.
#include <algorithm>
#include <fstream>
#include <map>
#include <optional>

#include "language_file_fixture.h"
#include "platform/ui/properties.h"
#include "procedures/utility/vxsmu.h"
#include "utility/hex.h"

namespace vx::procedures::test {
namespace {

using namespace vxsmf;

// The twelve check boxes whose state the window builds from the saved flags.
const std::vector<std::string> kBoxes{
    "?DIGITS2", "?DIGITS4",  "?NODAYNAME", "?DAYNAME",       "?ABBREVDAYNAME", "?MONNAME",
    "?NODAY",   "?NOSYMBOL", "?NOMINUS",   "?ADDCURRPLACES", "?NOSEPARATOR",   "?BLANKX"};
// The INI keys exactly as the window writes them; "Primary  (Hex)" has two spaces and must match
// as written.
const std::vector<std::string> kKeys{"Setup", "Flags", "SourceCurrencySymbol", "Primary  (Hex)",
                                     "Currency (Hex)"};

// What the caller receives.
struct Outcome {
    // Sentinel values: if they are still -1 or 99 after the call, UT_OpenPicFile did not write
    // that argument.
    int result = -1;
    std::string file;
    rtl::ULONG locale = 99, currency = 99, flags = 99;
    std::string symbol;
};

class OpenPicFileTest : public LanguageFileTest {
protected:
    // project.ltf is created with a single Picture entry and marked open, so open() finds a
    // language file and does not ask for one.
    OpenPicFileTest() {
        G_LANGFILE = file("project.ltf");
        writeLanguageFile(file("project.ltf"), {{"@n10.2", "", "", "", "Picture"}});
        G_LANGFILEISOPEN = 1;
    }
    // Opens the window on thread 1; the outcome is there once the window closed.
    ui::WindowId open(BYTE settingsOnly) {
        // The window runs on thread 1; the language-file state is read there after the call
        // returns, because each thread has its own language file.
        start([this, settingsOnly] {
            rtl::String<40> name;
            rtl::String<6> symbol;
            // The name and symbol buffers are passed as spans over 40- and 6-character strings,
            // and the results are copied out once the call returns.
            outcome.result =
                vxsmu::UT_OpenPicFile({name.data(), name.size}, outcome.locale, outcome.currency,
                                      {symbol.data(), symbol.size}, outcome.flags, settingsOnly);
            outcome.file = name.str();
            outcome.symbol = symbol.str();
            langFileOpen = LANGFILE().isOpen();
            langFileAfter = G_LANGFILE.clip();
            langFileIsOpenAfter = G_LANGFILEISOPEN;
        });
        // 0 when the window never opened, e.g. when the call returned before creating it.
        window = driver.window("UT:OpenPicFile");
        return window;
    }
    std::map<std::string, std::string> settings() {
        std::map<std::string, std::string> out;
        // All five keys are read into one map, so a single comparison shows whether anything was
        // written.
        for (const auto& key : kKeys) out[key] = ini("VXSM", key, "VXSM.ini");
        return out;
    }
    // The row of the list showing the locale `id`, 0 when it is not listed.
    int rowOf(std::string_view list, std::string_view id) {
        const auto rows = driver.rows(window, driver.control(window, list));
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rtl::clipped(rows[i].at(2)) == id) return static_cast<int>(i) + 1;
        return 0;
    }
    int marked(std::string_view list) {
        // stoi throws if the list reports no numeric selection.
        return std::stoi(property(window, list, ui::PROP_Selected));
    }
    bool checked(std::string_view box) { return property(window, box, ui::PROP_Checked) == "1"; }

    Outcome outcome;
    bool langFileOpen = false;
    // The language file of the window's thread (each thread has its own) once it closed.
    std::string langFileAfter;
    int langFileIsOpenAfter = -1;
    ui::WindowId window = 0;
};

TEST_F(OpenPicFileTest, WithoutSavedSettingsTheFirstRowsAreMarkedAndTheBoxesClear) {
    ASSERT_NE(open(0), 0u);
    EXPECT_EQ(marked("?LOCALEQUEUEENTRY"), 1);
    EXPECT_EQ(marked("?CURRENCY"), 1);
    EXPECT_GT(rowOf("?LOCALEQUEUEENTRY", "0407"), 0) << "the installed locales are listed";
    // The currency list offers the same rows as the locale list.
    EXPECT_EQ(driver.rows(window, driver.control(window, "?CURRENCY")),
              driver.rows(window, driver.control(window, "?LOCALEQUEUEENTRY")));
    for (const auto& box : kBoxes) EXPECT_FALSE(checked(box)) << box;
    EXPECT_EQ(text(window, "?SOURCECURRENCYSYMBOL"), "");
    EXPECT_EQ(text(window, "?G:LANGFILE"), file("project.ltf"));
    press(window, "?CANCELBUTTON");
    driver.join();
    EXPECT_EQ(outcome.result, 0);
}

TEST_F(OpenPicFileTest, ConfirmedSettingsAreSavedAndHandedBackAsTheWindowShowsThem) {
    // Bit 20h has no box and is kept; 100h and 200h are dropped; 1h is shown checked.
    rtl::PUTINI("VXSM", "Flags", std::to_string(0x1 | 0x20 | 0x100 | 0x200), "VXSM.ini");
    rtl::PUTINI("VXSM", "Primary  (Hex)", "0409", "VXSM.ini");
    rtl::PUTINI("VXSM", "Currency (Hex)", "7C09", "VXSM.ini"); // no such locale: row 1
    ASSERT_NE(open(0), 0u);
    EXPECT_EQ(marked("?LOCALEQUEUEENTRY"), rowOf("?LOCALEQUEUEENTRY", "0409"));
    EXPECT_EQ(marked("?CURRENCY"), 1);
    EXPECT_TRUE(checked("?DIGITS2"));
    driver.selectRow(window, driver.control(window, "?LOCALEQUEUEENTRY"),
                     rowOf("?LOCALEQUEUEENTRY", "0407"));
    driver.selectRow(window, driver.control(window, "?CURRENCY"), rowOf("?CURRENCY", "0809"));
    press(window, "?DIGITS4");
    press(window, "?MONNAME");
    press(window, "?BLANKX");
    driver.type(window, driver.control(window, "?SOURCECURRENCYSYMBOL"), "DM");
    // Answers the Translate Pictures confirmation that OK raises.
    driver.expectMessage(rtl::BUTTON_OK);
    press(window, "?OKBUTTON");
    driver.join();
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].caption, "Translate Pictures");
    // rfind(prefix, 0) == 0 only checks the start of the text; the locale description after
    // "Locale: " is not compared.
    EXPECT_EQ(driver.messages()[0].text.rfind(
                  "Translate Pictures:||File: " + file("project.ltf") + "|Locale: ", 0),
              0u)
        << driver.messages()[0].text;
    // 0x4063 (16483): the saved 0x321 loses 0x300 and gains 0x4042 from the three boxes pressed
    // above.
    const rtl::ULONG flags = 0x1 | 0x2 | 0x20 | 0x40 | 0x4000;
    EXPECT_EQ(settings(), (std::map<std::string, std::string>{{"Setup", "TRUE"},
                                                              {"Flags", std::to_string(flags)},
                                                              {"SourceCurrencySymbol", "DM"},
                                                              {"Primary  (Hex)", "0407"},
                                                              {"Currency (Hex)", "0809"}}));
    EXPECT_EQ(outcome.result, 1);
    // Both sides are compared clipped, since the name comes back through a fixed 40-character
    // buffer.
    EXPECT_EQ(outcome.file, rtl::CLIP(file("project.ltf")));
    EXPECT_EQ(outcome.locale, 0x407u);
    EXPECT_EQ(outcome.currency, 0x809u);
    EXPECT_EQ(outcome.flags, flags);
    EXPECT_EQ(outcome.symbol, "DM");
}

TEST_F(OpenPicFileTest, CancelAtTheQuestionOrExitSavesNothingAndChangesNoArgument) {
    // A non-empty Flags value gives the comparison below something to detect if it were
    // overwritten.
    rtl::PUTINI("VXSM", "Flags", "8", "VXSM.ini");
    const auto before = settings();
    for (bool atQuestion : {true, false}) {
        SCOPED_TRACE(atQuestion ? "Cancel at the question" : "Exit");
        // Reset on each pass so the 99 checks apply to this pass alone.
        outcome = Outcome{};
        ASSERT_NE(open(0), 0u);
        press(window, "?DIGITS2");
        if (atQuestion) {
            // The confirmation is answered with Cancel, which ends the window like Exit: result 0
            // and no argument or INI key changed.
            driver.expectMessage(rtl::BUTTON_CANCEL);
            press(window, "?OKBUTTON");
        } else {
            press(window, "?CANCELBUTTON");
        }
        driver.join();
        EXPECT_EQ(outcome.result, 0);
        EXPECT_EQ(outcome.locale, 99u);
        EXPECT_EQ(outcome.currency, 99u);
        EXPECT_EQ(outcome.flags, 99u);
        EXPECT_EQ(outcome.file, "");
        EXPECT_EQ(settings(), before);
    }
}

TEST_F(OpenPicFileTest, SettingsOnlyHidesTheFileAndNeitherOpensNorNeedsIt) {
    // Blank name and not open: in settings-only mode neither matters.
    G_LANGFILE = "";
    G_LANGFILEISOPEN = 0;
    ASSERT_NE(open(1), 0u);
    for (const char* c : {"?LANGFILEPROMPT", "?G:LANGFILE", "?LANGFILEBTN"})
        EXPECT_EQ(property(window, c, ui::PROP_Hide), "1") << c;
    driver.expectMessage(rtl::BUTTON_OK);
    press(window, "?OKBUTTON");
    driver.join();
    // No file dialog was shown, so settings-only never asks for the missing file.
    EXPECT_TRUE(driver.fileDialogs().empty());
    EXPECT_EQ(outcome.result, 1) << "a blank language file does not block OK";
    EXPECT_FALSE(langFileOpen);
    // The settings are still saved; "TRUE" under Setup shows the write happened.
    EXPECT_EQ(ini("VXSM", "Setup", "VXSM.ini"), "TRUE");
}

TEST_F(OpenPicFileTest, WithNoOpenLanguageFileTheFileIsAskedForFirst) {
    G_LANGFILEISOPEN = 0;
    // The expected dialog is answered with a cancel, so the call returns 0 before any window
    // opens.
    driver.expectFileDialog(std::nullopt);
    start([this] {
        rtl::String<40> name;
        rtl::String<6> symbol;
        outcome.result =
            vxsmu::UT_OpenPicFile({name.data(), name.size}, outcome.locale, outcome.currency,
                                  {symbol.data(), symbol.size}, outcome.flags, 0);
        langFileIsOpenAfter = G_LANGFILEISOPEN;
    });
    driver.join();
    EXPECT_EQ(outcome.result, 0) << "no file: no window";
    ASSERT_EQ(driver.fileDialogs().size(), 1u);
    EXPECT_EQ(driver.fileDialogs()[0].title, "Open File");
    // The dialog proposes the bare file name of the current language file, not its full path.
    EXPECT_EQ(driver.fileDialogs()[0].file, "project.ltf");
    EXPECT_EQ(langFileIsOpenAfter, 0);
}

// "..." shows the select-file dialog, then the dialog that opens the file: a cancel in
// either, or a file that will not open, leaves the name as it was.
TEST_F(OpenPicFileTest, ACancelledFileChoiceLeavesTheLanguageFileNameUnchanged) {
    // A plain text file that the open step refuses.
    std::ofstream(file("broken.ltf")) << "not a language file";
    // An empty but valid language file, which the "file chosen" case opens.
    writeLanguageFile(file("other.ltf"), {});
    struct Case {
        const char* name;
        std::vector<std::optional<std::string>> dialogs;
        std::vector<int> messages;
        std::string expected;
    };
    // Each case lists the answers to the file dialogs in the order they appear, and the messages
    // raised along the way; "file refused" answers its error with Cancel.
    const std::vector<Case> cases{
        {"select-file cancelled", {std::nullopt}, {}, file("project.ltf")},
        {"open dialog cancelled", {file("other.ltf"), std::nullopt}, {}, file("project.ltf")},
        {"file refused",
         {file("broken.ltf"), file("broken.ltf")},
         {rtl::BUTTON_CANCEL},
         file("project.ltf")},
        {"file chosen", {file("other.ltf"), file("other.ltf")}, {}, file("other.ltf")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set on the test thread before each pass; the window's thread starts with its starter's
        // file, so this is where the window's file comes from.
        G_LANGFILE = file("project.ltf");
        G_LANGFILEISOPEN = 1;
        ASSERT_NE(open(0), 0u);
        for (const auto& d : c.dialogs) driver.expectFileDialog(d);
        for (int m : c.messages) driver.expectMessage(m);
        press(window, "?LANGFILEBTN");
        EXPECT_EQ(text(window, "?G:LANGFILE"), c.expected);
        driver.expectMessage(rtl::BUTTON_OK);
        press(window, "?OKBUTTON");
        driver.join();
        EXPECT_EQ(outcome.result, 1);
        EXPECT_EQ(rtl::CLIP(outcome.file), c.expected);
        // The file the window closed with is the one its thread keeps as G_LANGFILE, still marked
        // open.
        EXPECT_EQ(langFileAfter, c.expected);
        EXPECT_EQ(langFileIsOpenAfter, 1);
    }
}

} // namespace
} // namespace vx::procedures::test
