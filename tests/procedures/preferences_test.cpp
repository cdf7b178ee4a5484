// The preferences, the database paths and the log-on count.
#include <thread>

#include "platform/data/statements.h"
#include "platform/rtl/path.h"
#include "procedures/utility/vxsmu.h"
#include "source_manager_fixture.h"

namespace vx::procedures::test {
namespace {

using namespace vxsmf;

class PreferencesTest : public SourceManagerTest {
protected:
    void put(std::string_view key, std::string_view value) {
        rtl::PUTINI("Setup", key, value, "VXSM.INI");
    }
    std::string programIni() { return (programFolder / "VXSM.ini").string(); }
};

// Each case starts from no VXSM.INI, writes at most one key, loads the preferences and runs its
// check. The case with no value checks every default with no file present. The other cases show
// how a single key is read: "x" for Locale and "yes" for Hot Keys both read as 0, so text that is
// not a number gives zero rather than the default of 1.
TEST_F(PreferencesTest, MissingKeysGiveTheDefaultsAndNonNumbersReadAsZero) {
    struct Case {
        const char* key;
        const char* value; // nullptr: no INI file at all
        std::function<void()> check;
    };
    // The current folder is taken once, before any case runs. The default dictionary path is
    // expected to be this folder, then a single '/', then DictFile.ldf.
    const std::string folder = rtl::PATH();
    const std::vector<Case> cases{
        {"", nullptr,
         [&] {
             EXPECT_EQ(G_USERLANGUAGE.clip(), "enu");
             EXPECT_EQ(G_LOCALE, 0u);
             EXPECT_EQ(G_SLANGUAGE.clip(), "enu");
             EXPECT_EQ(G_VXSMLF.clip(), (programFolder / "en_VXSM.ltf").string());
             EXPECT_EQ(G_EXTRACTHOTKEYS, 1);
             EXPECT_EQ(G_LTFEXT.clip(), "ltf");
             EXPECT_EQ(G_DCT.clip(), folder + "/DictFile.ldf") << "one separator";
         }},
        {"Locale", "x", [] { EXPECT_EQ(G_LOCALE, 0u); }},
        {"Locale", "2057", [] { EXPECT_EQ(G_LOCALE, 2057u); }},
        {"Hot Keys", "0", [] { EXPECT_EQ(G_EXTRACTHOTKEYS, 0); }},
        {"Hot Keys", "yes", [] { EXPECT_EQ(G_EXTRACTHOTKEYS, 0); }},
        // A key present but empty reads as blank, not as the default.
        {"LtfExt", "", [] { EXPECT_EQ(G_LTFEXT.clip(), ""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + (c.value ? c.value : "(no file)"));
        // The file is removed on every pass, so a key written by an earlier case cannot leak into
        // a later one.
        fs::remove(rtl::iniPath("VXSM.INI"));
        // Only cases with a value write a key. The first case leaves no file at all.
        if (c.value) put(c.key, c.value);
        // The check runs after the load, against the globals that UT_GetPreferences filled.
        vxsmu::UT_GetPreferences();
        c.check();
    }
}

// The language decides the file and the locale. "enu" gives 1033 and "eng" gives 2057, and both
// give en_VXSM.LTF. An unknown code such as "OTH" keeps the seeded locale 7 and /own/file.ltf. So
// does "ENU", which shows the match is case-sensitive.
TEST_F(PreferencesTest, TheInterfaceLanguageDecidesTheLanguageFileAndTheLocale) {
    struct Case {
        const char* language;
        const char* file; // under the program folder; blank: unchanged
        unsigned long locale;
    };
    const Case cases[] = {
        {"enu", "en_VXSM.LTF", 1033},
        {"eng", "en_VXSM.LTF", 2057},
        {"fra", "fr_VXSM.LTF", 1036},
        {"deu", "de_VXSM.LTF", 1031},
        {"OTH", "", 7},
        {"ENU", "", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Every global is seeded with a value unlike its default. The INI checks below can then
        // prove that SetPreferences writes DictFile, Hot Keys and LtfExt as they stand, and
        // replaces only the file and the locale.
        G_USERLANGUAGE = c.language;
        G_VXSMLF = "/own/file.ltf";
        G_LOCALE = 7;
        G_DCT = "/dictionaries/main.ldf";
        G_EXTRACTHOTKEYS = 0;
        G_LTFEXT = "typ";
        vxsmu::UT_SetPreferences();
        // The expected file is the program folder joined with the case's name. A blank name means
        // the seeded path is kept.
        const std::string file =
            *c.file ? (programFolder / c.file).string() : std::string("/own/file.ltf");
        EXPECT_EQ(G_VXSMLF.clip(), file);
        EXPECT_EQ(G_LOCALE, c.locale);
        EXPECT_EQ(ini("Setup", "UserLanguage", "VXSM.INI"), c.language);
        EXPECT_EQ(ini("Setup", "Locale", "VXSM.INI"), std::to_string(c.locale));
        EXPECT_EQ(ini("Setup", "VxsmLF", "VXSM.INI"), file);
        EXPECT_EQ(ini("Setup", "DictFile", "VXSM.INI"), "/dictionaries/main.ldf");
        EXPECT_EQ(ini("Setup", "Hot Keys", "VXSM.INI"), "0");
        EXPECT_EQ(ini("Setup", "LtfExt", "VXSM.INI"), "typ");
        EXPECT_EQ(ini("Setup", "sLanguage", "VXSM.INI"), "<missing>");
    }
}

// UT_SetFilePaths fills the data-file paths from the single control record. With an empty control
// file it first creates that record, holding the current folder.
TEST_F(PreferencesTest, FilePathsComeFromTheControlRecordWithOneSeparator) {
    // An empty control file: one record holding the current folder.
    vxsmu::UT_SetFilePaths();
    const std::string folder = rtl::PATH();
    EXPECT_EQ(G_PROJECTS.clip(), folder + "/Projects.tps");
    auto& ctl = CTL();
    data::OPEN(ctl, 0x42);
    EXPECT_EQ(data::RECORDS(ctl), 1);
    // SET followed by NEXT reads the first and only record into ctl.rec.
    ctl.SET();
    data::NEXT(ctl);
    EXPECT_EQ(ctl.rec.PATHTOFILES.clip(), folder);
    // A stored folder with a trailing backslash gives one separator.
    ctl.rec.PATHTOFILES = "C:\\DATA\\";
    // The changed folder is written back, and the file is closed before UT_SetFilePaths opens it
    // again.
    data::PUT(ctl);
    data::CLOSE(ctl);
    vxsmu::UT_SetFilePaths();
    // "C:\\DATA\\" loses its trailing backslash and gains one '/', so the path never carries two
    // separators.
    EXPECT_EQ(G_PROJECTS.clip(), "C:\\DATA/Projects.tps");
    EXPECT_EQ(G_FILELIST.clip(), "C:\\DATA/Filelist.tps");
    EXPECT_EQ(G_COD.clip(), "C:\\DATA/Codes.tps");
    EXPECT_EQ(G_LABELS.clip(), "C:\\DATA/Labels.tps");
    data::OPEN(ctl, 0x42);
    // A second call reuses the existing record rather than appending another.
    EXPECT_EQ(data::RECORDS(ctl), 1) << "nothing added";
    data::CLOSE(ctl);
}

// The count wraps as a byte upwards, but never goes below 0: a log-off that finds the file
// removed or the count at 0 (another program reset it) leaves 0.
TEST_F(PreferencesTest, TheLogOnCountWrapsAsAByteButNeverGoesBelowZero) {
    // Starting at 255, one log-on wraps the byte: 255 + 1 = 256, stored as 0.
    rtl::PUTINI("Users", "No", "255", programIni());
    EXPECT_EQ(vxsmu::UT_Logon(), 1);
    EXPECT_EQ(ini("Users", "No", programIni()), "0");
    // A log-off that finds 0 leaves 0 instead of writing 255 or -1.
    vxsmu::UT_Logoff();
    EXPECT_EQ(ini("Users", "No", programIni()), "0");
    // With the file gone, a log-off still writes 0. A log-on after that returns 1, and the log-off
    // that follows brings the count back to 0.
    std::filesystem::remove(rtl::iniPath(programIni()));
    vxsmu::UT_Logoff();
    EXPECT_EQ(ini("Users", "No", programIni()), "0");
    EXPECT_EQ(vxsmu::UT_Logon(), 1);
    vxsmu::UT_Logoff();
    EXPECT_EQ(ini("Users", "No", programIni()), "0");
}

// Four threads each log on 20 times. All 80 increments must land, and 80 stays under 256, so no
// wrap hides a lost update.
TEST_F(PreferencesTest, ProgramsLoggingOnTogetherCountEveryOne) {
    // Without the lock, two read-change-writes at once lose one of the counts.
    constexpr int kThreads = 4, kEach = 20;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < kEach; ++i) vxsmu::UT_Logon();
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(ini("Users", "No", programIni()), std::to_string(kThreads * kEach));
}

} // namespace
} // namespace vx::procedures::test
