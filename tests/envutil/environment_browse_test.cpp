// The environment browse and form driven as the user does: inserting with the locale's
// defaults, writing the file from the browse and from the form, the extra messages.
#include <filesystem>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/data/statements.h"
#include "platform/rtl/ini.h"
#include "vxev_fixture.h"

namespace vxev::test {
namespace {

namespace fs = std::filesystem;
using vx::rtl::BUTTON_CANCEL;
using vx::rtl::BUTTON_OK;
using vx::rtl::BUTTON_YES;

class EnvironmentTest : public VxevTest {
protected:
    void openBrowse() {
        startProgram();
        pressMenu("?ENVIRONMENTFILES");
        browse = driver.window("EnvB");
        ASSERT_NE(browse, 0u);
    }
    vx::ui::WindowId openForm(std::string_view button) {
        press(browse, button);
        return driver.window("EnvF");
    }
    std::vector<std::string> codes() { return column(browse, "?List", 0); }
    // Inserts the default environment of the system locale, or of the locale row named.
    void insertEnvironment(std::string_view country = {}) {
        auto form = openForm("?INSERT");
        if (!country.empty()) chooseLocale(form, country);
        press(form, "?OK");
    }
    void chooseLocale(vx::ui::WindowId form, std::string_view country) {
        auto names = column(form, "?LOCALELIST", 0);
        auto it = std::find(names.begin(), names.end(), country);
        ASSERT_NE(it, names.end()) << country;
        driver.selectRow(form, driver.control(form, "?LOCALELIST"),
                         static_cast<int>(it - names.begin()) + 1);
    }
    void closeAll() {
        if (browse && driver.findWindow("EnvB")) press(browse, "?CLOSE");
        endProgram();
    }
    vx::ui::WindowId browse = 0;
};

TEST_F(EnvironmentTest, InsertProposesTheSystemLocaleAndAChosenLocaleReplacesIt) {
    openBrowse();
    auto form = openForm("?INSERT");
    ASSERT_NE(form, 0u);
    EXPECT_EQ(text(form, "?ENV:LANGUAGECODE"), "ENU");
    EXPECT_EQ(text(form, "?ENV:FULLMONTHNAME[1]"), "January");
    EXPECT_EQ(text(form, "?ENV:SHORTMONTHNAME[12]"), "Dec");
    EXPECT_EQ(text(form, "?ENV:AM"), "AM");
    EXPECT_EQ(text(form, "?ENV:PM"), "PM");
    EXPECT_EQ(text(form, "?ENV:ENVIRONMENTFILE"), inWork("ENU.env"));
    int selected = std::atoi(
        driver.property(form, driver.control(form, "?LOCALELIST"), vx::ui::PROP_Selected).c_str());
    ASSERT_GT(selected, 0);
    EXPECT_EQ(column(form, "?LOCALELIST", 2).at(static_cast<std::size_t>(selected - 1)), "0409");

    chooseLocale(form, "Germany");
    EXPECT_EQ(text(form, "?ENV:LANGUAGECODE"), "DEU");
    EXPECT_EQ(text(form, "?ENV:FULLMONTHNAME[1]"), "Januar");
    EXPECT_EQ(text(form, "?ENV:FULLMONTHNAME[3]"), "M\xE4rz");
    EXPECT_EQ(text(form, "?ENV:ENVIRONMENTFILE"), inWork("DEU.env"));
    press(form, "?OK");
    EXPECT_EQ(codes(), std::vector<std::string>{"DEU"});
    closeAll();
    // The stored record holds the locale id in decimal digits and the native language name.
    vx::data::RecordFile<EnvRecord> env(envLayout(), vx::data::fixedName(inWork("Env.tps")));
    vx::data::OPEN(env, 0x42);
    vx::data::SET(env);
    vx::data::NEXT(env);
    EXPECT_EQ(env.rec.LCID.str(), "1031");
    EXPECT_EQ(env.rec.LANGUAGE.str(), "Deutsch");
    EXPECT_EQ(env.rec.COUNTRY.str(), "Germany");
    vx::data::CLOSE(env);
}

TEST_F(EnvironmentTest, TheBrowsesGrowTheirListWithTheWindowAndKeepTheirMinimumSize) {
    struct Browse {
        const char *menu, *window, *list;
        int width, height; // the minimum size
    };
    startProgram();
    driver.advanceClock(800);
    for (const Browse& b : {Browse{"?ENVIRONMENTFILES", "EnvB", "?List", 417, 204},
                            Browse{"?EDITDICTIONARY", "BrowseDictionary", "?Browse:1", 415, 204}}) {
        SCOPED_TRACE(b.window);
        pressMenu(b.menu);
        auto w = driver.window(b.window);
        ASSERT_NE(w, 0u);
        auto number = [&](std::string_view control, int property) {
            return std::atoi(
                driver.property(w, control.empty() ? 0 : driver.control(w, control), property)
                    .c_str());
        };
        EXPECT_EQ(number({}, vx::ui::PROP_MinWidth), b.width);
        EXPECT_EQ(number({}, vx::ui::PROP_MinHeight), b.height);
        const int listWidth = number(b.list, vx::ui::PROP_Width);
        const int listHeight = number(b.list, vx::ui::PROP_Height);
        const int closeX = number("?CLOSE", vx::ui::PROP_Xpos);
        const int closeY = number("?CLOSE", vx::ui::PROP_Ypos);
        // Maximised on a large screen: the list takes the room, the buttons keep their size
        // and their distance to the lower right corner.
        driver.resize(w, b.width + 400, b.height + 300);
        EXPECT_EQ(number(b.list, vx::ui::PROP_Width), listWidth + 400);
        EXPECT_EQ(number(b.list, vx::ui::PROP_Height), listHeight + 300);
        EXPECT_EQ(number("?CLOSE", vx::ui::PROP_Xpos), closeX + 400);
        EXPECT_EQ(number("?CLOSE", vx::ui::PROP_Ypos), closeY + 300);
        // Smaller than its minimum: it keeps the minimum, and the controls their design places.
        driver.resize(w, 200, 100);
        EXPECT_EQ(number({}, vx::ui::PROP_Width), b.width);
        EXPECT_EQ(number({}, vx::ui::PROP_Height), b.height);
        EXPECT_EQ(number(b.list, vx::ui::PROP_Width), listWidth);
        EXPECT_EQ(number("?CLOSE", vx::ui::PROP_Ypos), closeY);
        press(w, "?CLOSE");
    }
    endProgram();
}

TEST_F(EnvironmentTest, CreateFileFromTheBrowseWritesWhatTheRunTimeReadsBackAndReplacesTheOldFile) {
    openBrowse();
    insertEnvironment("Germany");
    std::ofstream(inWork("DEU.env"), std::ios::binary) << "CLAMSG2=old\r\nCLAMSG3=old\r\n";
    press(browse, "?CREATEFILE");
    runProcess();
    std::string bytes = readFile(inWork("DEU.env"));
    EXPECT_EQ(bytes.find("CLAMSG"), std::string::npos) << "only the second write is left";
    EXPECT_NE(bytes.find("CLAMONTH=\"Januar\",\"Februar\",\"M\xE4rz\""), std::string::npos)
        << bytes;
    vx::rtl::resetEnvironment();
    ASSERT_TRUE(vx::rtl::LOCALE(std::string_view(inWork("DEU.env"))));
    EXPECT_EQ(vx::rtl::environment().months[11], "Dezember");
    EXPECT_EQ(vx::rtl::environment().message(2), nullptr);
    closeAll();
}

// A disk that is full for the file being written: the message says why, and which file; the
// old file stays as it was.
TEST_F(EnvironmentTest, CreateFileOnAFullDiskSaysWhyAndWhichFile) {
    openBrowse();
    insertEnvironment("Germany");
    std::ofstream(inWork("DEU.env"), std::ios::binary) << "CLAMSG2=old\r\n";
    driver.expectMessage(BUTTON_OK);
    press(browse, "?CREATEFILE");
    {
        // No file of the program may grow past a few bytes while the file is written.
        signal(SIGXFSZ, SIG_IGN);
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit full = before;
        full.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &full);
        runProcess();
        setrlimit(RLIMIT_FSIZE, &before);
    }
    ASSERT_EQ(driver.messages().size(), 1u);
    const std::string said = driver.messages().back().text;
    EXPECT_NE(said.find("The environment file could not be written.|" +
                        std::string(vx::rtl::defaultErrorText(vx::rtl::FileSystemErr)) +
                        " (the disk is full)"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find(inWork("DEU.env")), std::string::npos) << said;
    EXPECT_EQ(readFile(inWork("DEU.env")), "CLAMSG2=old\r\n");
    closeAll();
}

TEST_F(EnvironmentTest, CreateFileWritesThroughTheUsersLinkKeepsPermissionsAndRefusesAPipe) {
    auto modeOf = [](const std::string& path) {
        struct stat st {};
        EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
        return st.st_mode;
    };
    struct Umask {
        mode_t saved = ::umask(002);
        ~Umask() { ::umask(saved); }
    } umask;
    openBrowse();
    insertEnvironment("Germany");
    const std::string target = inWork("DEU.env");
    auto createFile = [&] {
        press(browse, "?CREATEFILE");
        runProcess();
    };
    // A new file: what every program gives one under the user's umask.
    createFile();
    EXPECT_EQ(modeOf(target) & 07777, 0664u);

    // The user's own link to a file the team reads: the link stays, the file it names gets
    // the environment and keeps its permissions.
    const std::string shared = (root / "team" / "DEU.env").string();
    fs::create_directories(root / "team");
    std::ofstream(shared, std::ios::binary) << "CLAMSG2=old\r\n";
    ::chmod(shared.c_str(), 0644);
    fs::remove(target);
    fs::create_symlink(shared, target);
    createFile();
    EXPECT_TRUE(fs::is_symlink(target));
    EXPECT_NE(readFile(shared).find("CLAMONTH=\"Januar\""), std::string::npos);
    EXPECT_EQ(readFile(shared).find("CLAMSG2=old"), std::string::npos);
    EXPECT_EQ(modeOf(shared) & 07777, 0644u);

    // A pipe (as a device would be) is no file to replace: said so, and left as it was.
    fs::remove(target);
    ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0);
    driver.expectMessage(BUTTON_OK);
    createFile();
    ASSERT_FALSE(driver.messages().empty());
    const std::string said = driver.messages().back().text;
    EXPECT_NE(said.find("not a file"), std::string::npos) << said;
    EXPECT_NE(said.find(target), std::string::npos) << said;
    EXPECT_TRUE(S_ISFIFO(modeOf(target)));
    fs::remove(target);
    closeAll();
}

TEST_F(EnvironmentTest, CreateFromTheFormSavesTheEditFirstAndADuplicateOrBlankTargetWritesNothing) {
    openBrowse();
    insertEnvironment();
    auto form = openForm("?CHANGE");
    driver.chooseTab(form, driver.control(form, "?SHEET"), driver.control(form, "?TAB:ERRORS1"));
    driver.type(form, driver.control(form, "?ENV:NOFILEERR"), "Nicht da");
    driver.expectMessage(BUTTON_OK, "Create Environment File: " + inWork("ENU.env"));
    press(form, "?CREATEFILE");
    runProcess();
    EXPECT_NE(readFile(inWork("ENU.env")).find("CLAMSG2=Nicht da\r\n"), std::string::npos);
    EXPECT_EQ(text(form, "?ENV:NOFILEERR"), "Nicht da") << "the form keeps what the user typed";
    press(form, "?CANCEL");

    // A second environment with the same code: refused, nothing written.
    form = openForm("?INSERT");
    driver.type(form, driver.control(form, "?ENV:ENVIRONMENTFILE"), inWork("second.env"));
    driver.expectMessage(BUTTON_OK); // the question
    driver.expectMessage(BUTTON_OK); // the duplicate key
    press(form, "?CREATEFILE");
    ASSERT_GE(driver.messages().size(), 3u);
    EXPECT_NE(driver.messages().back().text.find("Language Code Key"), std::string::npos)
        << driver.messages().back().text;
    EXPECT_FALSE(fs::exists(inWork("second.env")));

    // A blank target says so.
    driver.type(form, driver.control(form, "?ENV:ENVIRONMENTFILE"), "");
    driver.expectMessage(BUTTON_OK,
                         "No environment file has been named.  Please enter its path first.");
    press(form, "?CREATEFILE");
    press(form, "?CANCEL");
    EXPECT_EQ(codes(), std::vector<std::string>{"ENU"});
    closeAll();
}

TEST_F(EnvironmentTest, AutoCollatingSequenceAsksOnlyWhenTheLanguageDiffersFromTheSystems) {
    vx::rtl::PUTINI("Intl", "sLanguage", "enu");
    openBrowse();
    auto form = openForm("?INSERT");
    auto drop = driver.control(form, "?ENV:COLLATINGDROP");
    driver.selectRow(form, drop, 3); // Auto, code ENU: no question
    std::string sequence = text(form, "?ENV:COLLATINGSEQUENCE");
    EXPECT_EQ(sequence.size(), 224u) << "the characters 32 to 255 in collating order";
    EXPECT_EQ(driver.property(form, drop, vx::ui::PROP_Selected), "3");

    chooseLocale(form, "Germany");
    driver.expectMessage(BUTTON_CANCEL,
                         "The selected langauge does not match the system "
                         "language: enu The resulting sequency may not be appropriate.");
    driver.selectRow(form, drop, 3);
    EXPECT_EQ(driver.property(form, drop, vx::ui::PROP_Selected), "4") << "Other";
    EXPECT_EQ(text(form, "?ENV:COLLATINGSEQUENCE"), sequence) << "filled all the same";
    EXPECT_EQ(
        driver.property(form, driver.control(form, "?ENV:COLLATINGSEQUENCE"), vx::ui::PROP_Disable),
        "0")
        << "Other lets the user type";

    driver.selectRow(form, drop, 2); // Windows
    EXPECT_EQ(text(form, "?ENV:COLLATINGSEQUENCE"), "WINDOWS");
    driver.selectRow(form, drop, 1); // None
    EXPECT_EQ(text(form, "?ENV:COLLATINGSEQUENCE"), "");
    press(form, "?CANCEL");
    closeAll();
}

TEST_F(EnvironmentTest, CaseFillPairsTheCodePagesLowerCaseLettersWithTheirUpperCase) {
    openBrowse();
    auto form = openForm("?INSERT");
    driver.expectMessage(BUTTON_YES, "Press YES to use API upper and lower case functions.");
    press(form, "?CASEFILL");
    std::string lower = text(form, "?ENV:LOWERCASE");
    std::string upper = text(form, "?ENV:UPPERCASE");
    ASSERT_EQ(lower.size(), upper.size());
    EXPECT_EQ(lower.substr(0, 26), "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(upper.substr(0, 26), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    auto at = lower.find('\xE4');
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(upper[at], '\xC4');
    press(form, "?CANCEL");
    closeAll();
}

} // namespace
} // namespace vxev::test

namespace vxev::test {
namespace {

class ExtraMessagesTest : public EnvironmentTest {
protected:
    vx::ui::WindowId openErrors(vx::ui::WindowId form) {
        driver.chooseTab(form, driver.control(form, "?SHEET"),
                         driver.control(form, "?TAB:ERRORS1"));
        press(form, "?MOREERRORS");
        return driver.window("BrowseErrors");
    }
    // Adds message `number` with `translation`; answers whether the form closed.
    bool addMessage(vx::ui::WindowId errors, const std::string& number,
                    const std::string& translation) {
        press(errors, "?INSERT");
        auto form = driver.window("UpdateErrors");
        driver.type(form, driver.control(form, "?ERR:ERRORNUMBER"), number);
        driver.type(form, driver.control(form, "?ERR:TRANSLATION"), translation);
        press(form, "?OK");
        return driver.findWindow("UpdateErrors") == nullptr;
    }
};

TEST_F(ExtraMessagesTest,
       NumbersOutsideOneTo999AndDuplicatesAreRefusedDeletingAnEnvironmentTakesOnlyItsOwn) {
    openBrowse();
    insertEnvironment();
    insertEnvironment("Germany");
    ASSERT_EQ(codes(), (std::vector<std::string>{"DEU", "ENU"}));

    for (int row : {1, 2}) {
        driver.selectRow(browse, driver.control(browse, "?List"), row);
        auto form = openForm("?CHANGE");
        auto errors = openErrors(form);
        ASSERT_NE(errors, 0u);
        for (const char* refused : {"0", "1000"}) {
            driver.expectMessage(BUTTON_OK, "The error number must lie between 1 and 999.");
            EXPECT_FALSE(addMessage(errors, refused, "x")) << refused;
            press(driver.window("UpdateErrors"), "?CANCEL");
        }
        // A negative number becomes 0 (blank under the picture n3B) and keeps the focus.
        press(errors, "?INSERT");
        auto update = driver.window("UpdateErrors");
        auto number = driver.control(update, "?ERR:ERRORNUMBER");
        driver.type(update, number, "-5");
        EXPECT_EQ(vx::rtl::trimmed(driver.text(update, number)), "");
        EXPECT_EQ(driver.focus(update), number);
        press(update, "?CANCEL");

        EXPECT_TRUE(addMessage(errors, "5", row == 1 ? "Zugriff" : "Access"));
        EXPECT_TRUE(addMessage(errors, "105", "Hundertfuenf"));
        driver.expectMessage(BUTTON_OK); // the duplicate key
        EXPECT_FALSE(addMessage(errors, "5", "again"));
        press(driver.window("UpdateErrors"), "?CANCEL");
        EXPECT_EQ(column(errors, "?Browse:1", 0), (std::vector<std::string>{"5", "105"}));
        press(errors, "?CLOSE");
        press(form, "?CANCEL");
    }

    // The German file carries its extra messages after the fixed ones.
    driver.selectRow(browse, driver.control(browse, "?List"), 1);
    press(browse, "?CREATEFILE");
    runProcess();
    std::string bytes = readFile(inWork("DEU.env"));
    EXPECT_NE(bytes.find("CLAMSG5  =Zugriff\r\nCLAMSG105=Hundertfuenf\r\n"), std::string::npos)
        << bytes;

    driver.expectMessage(vx::rtl::BUTTON_YES);
    press(browse, "?DELETE");
    EXPECT_EQ(codes(), std::vector<std::string>{"ENU"});
    auto form = openForm("?CHANGE");
    auto errors = openErrors(form);
    EXPECT_EQ(column(errors, "?Browse:1", 2), (std::vector<std::string>{"Access", "Hundertfuenf"}));
    press(errors, "?CLOSE");
    press(form, "?CANCEL");
    closeAll();
}

TEST_F(ExtraMessagesTest, ACancelledInsertTakesItsExtraMessagesAlong) {
    openBrowse();
    auto form = openForm("?INSERT");
    chooseLocale(form, "Italy");
    auto errors = openErrors(form);
    ASSERT_NE(errors, 0u);
    press(errors, "?INSERT");
    auto update = driver.window("UpdateErrors");
    driver.type(update, driver.control(update, "?ERR:ERRORNUMBER"), "7");
    driver.type(update, driver.control(update, "?ERR:SOURCE"), "Memory corrupted.");
    driver.type(update, driver.control(update, "?ERR:TRANSLATION"), "ORPHAN-TEXT");
    press(update, "?OK");
    EXPECT_EQ(column(errors, "?Browse:1", 2), std::vector<std::string>{"ORPHAN-TEXT"});
    press(errors, "?CLOSE");
    press(form, "?CANCEL");
    EXPECT_TRUE(codes().empty());

    // The next environment starts without them, in the form and in its file.
    form = openForm("?INSERT");
    chooseLocale(form, "Spain");
    errors = openErrors(form);
    EXPECT_TRUE(column(errors, "?Browse:1", 2).empty());
    press(errors, "?CLOSE");
    press(form, "?OK");
    const auto files = column(browse, "?List", 2);
    ASSERT_EQ(files.size(), 1u);
    press(browse, "?CREATEFILE");
    runProcess();
    const std::string spanish = readFile(files.front());
    EXPECT_NE(spanish.find("CLAMONTH="), std::string::npos) << files.front();
    EXPECT_EQ(spanish.find("ORPHAN-TEXT"), std::string::npos) << spanish;
    closeAll();
    vx::data::RecordFile<ErrorsRecord> rows(errorsLayout(),
                                            vx::data::fixedName(inWork("Errors.tps")));
    vx::data::OPEN(rows, 0x42);
    EXPECT_EQ(vx::data::RECORDS(rows), 0) << "no extra message of an environment that is not";
    vx::data::CLOSE(rows);
}

class ButtonTextTest : public EnvironmentTest {
protected:
    void writeDictionary() {
        VxevTest::writeDictionary({{"de_", "Yes", "Y", "Ja", "J"},
                                   {"deu", "No", "N", "Nein", "N"},
                                   {"deu", "Cancel", "", "Abbrechen", "A"},
                                   {"de_", "Help", "H", "Hilfe", "H"},
                                   {"fra", "Help", "H", "Aide", "A"}});
    }
    vx::ui::WindowId openButtons() {
        auto form = openForm("?INSERT");
        chooseLocale(form, "Germany");
        driver.chooseTab(form, driver.control(form, "?SHEET"),
                         driver.control(form, "?TAB:BUTTONS"));
        return form;
    }
};

TEST_F(ButtonTextTest, BlankButtonsAreFilledFromTheDictionaryWithTheirHotKeys) {
    writeDictionary();
    openBrowse();
    auto form = openButtons();
    driver.type(form, driver.control(form, "?ENV:OKBUTTON"), "Gut");
    press(form, "?TRANSLATEBUTTONS");
    EXPECT_EQ(text(form, "?ENV:OKBUTTON"), "Gut") << "a filled text is kept";
    EXPECT_EQ(text(form, "?ENV:YESBUTTON"), "&Ja") << "the language family's row";
    EXPECT_EQ(text(form, "?ENV:NOBUTTON"), "&Nein");
    EXPECT_EQ(text(form, "?ENV:CANCELBUTTON"), "Abbrechen") << "no hot key in the English text";
    EXPECT_EQ(text(form, "?ENV:HELPBUTTON"), "&Hilfe");
    EXPECT_EQ(text(form, "?ENV:ABORTBUTTON"), "");
    press(form, "?CANCEL");
    closeAll();
}

TEST_F(ButtonTextTest, WithoutADictionaryPathEachLookupSaysSoAndButtonsStayBlank) {
    std::filesystem::create_directories(work);
    vx::rtl::PUTINI("Setup", "DictFile", "", "vxev.INI");
    openBrowse();
    auto form = openButtons();
    for (int i = 0; i < 8; ++i)
        driver.expectMessage(BUTTON_OK, "No dictionary file has been specified.  Please select "
                                        "Setup from the File menu");
    press(form, "?TRANSLATEBUTTONS");
    EXPECT_EQ(text(form, "?ENV:YESBUTTON"), "");
    press(form, "?CANCEL");
    closeAll();
}

TEST_F(ButtonTextTest, ButtonTextWithACommaOrMonthWithAQuoteIsRefusedAndNothingIsStored) {
    openBrowse();
    auto form = openButtons();
    driver.type(form, driver.control(form, "?ENV:YESBUTTON"), "Ja, gern");
    driver.expectMessage(BUTTON_OK, "A button text cannot hold a comma: Ja, gern");
    press(form, "?OK");
    ASSERT_NE(driver.findWindow("EnvF"), nullptr);
    driver.type(form, driver.control(form, "?ENV:YESBUTTON"), "&Ja");
    driver.chooseTab(form, driver.control(form, "?SHEET"), driver.control(form, "?TAB:MONTHS"));
    driver.type(form, driver.control(form, "?ENV:FULLMONTHNAME[5]"), "\"Mai\"");
    driver.expectMessage(BUTTON_OK, "A month name cannot hold a double quote: \"Mai\"");
    press(form, "?OK");
    ASSERT_NE(driver.findWindow("EnvF"), nullptr);
    EXPECT_TRUE(codes().empty());
    driver.type(form, driver.control(form, "?ENV:FULLMONTHNAME[5]"), "Mai");
    press(form, "?OK");
    EXPECT_EQ(codes(), std::vector<std::string>{"DEU"});
    closeAll();
}

} // namespace
} // namespace vxev::test
