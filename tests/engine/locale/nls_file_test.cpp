// NLS files: the locale record written into section "Intl" and read back.
#include "engine/locale/picture_locale.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/rtl/date.h"
#include "platform/rtl/ini.h"

namespace vx::engine {
namespace {

// A folder of its own for each test, removed afterwards.
class NlsFileTest : public ::testing::Test {
protected:
    NlsFileTest() {
        // Combining the process id with a counter shared by every test gives each test object its
        // own folder, even when processes run in parallel.
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 ("vx_nls_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(folder);
    }
    // remove_all deletes the folder together with every file the test wrote into it.
    ~NlsFileTest() override { std::filesystem::remove_all(folder); }
    std::string file(const char* name) const { return (folder / name).string(); }
    // The file is read in binary so its bytes come back as they were written.
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::filesystem::path folder;
};

TEST_F(NlsFileTest, RoundTripOfTenLocales) {
    for (ULONG lcid : {0x0409u, 0x0809u, 0x0407u, 0x040Cu, 0x0C0Au, 0x0410u, 0x0413u, 0x0416u,
                       0x0411u, 0x0419u}) {
        SCOPED_TRACE(std::to_string(lcid));
        VXPICCT written;
        // The flags, a separate currency locale and a source currency are set so that each of them
        // goes through the file.
        ASSERT_EQ(written.INIT(lcid, 0x80042, 0x0407, "$"), 1);
        const std::string path = file(("locale" + std::to_string(lcid) + ".nls").c_str());
        written.CREATENLS(path);
        EXPECT_EQ(written.LASTERRORCODE, 0);

        VXPICCT read;
        // Reading a file leaves CURRENTLCID at 0 and records the path in CURRENTNLSFILE instead.
        EXPECT_EQ(read.INIT(path), 1);
        EXPECT_EQ(read.LASTERRORCODE, 0);
        EXPECT_EQ(read.CURRENTLCID, 0u);
        EXPECT_EQ(read.CURRENTNLSFILE, path);
        NLSGT expected = written.IG;
        expected.SOURCECURRENCY.clear(); // not stored
        EXPECT_TRUE(read.IG == expected);
        EXPECT_EQ(read.IG.ILANGUAGE.str(), written.IG.ILANGUAGE.str()); // hexadecimal text
        EXPECT_EQ(read.IG.ENTRYFLAGS, 0x80042u);
        EXPECT_EQ(read.IG.CURRLCID, 0x0407u);
        // Pictures built from the file are those built from the layer.
        for (const char* token : {"@D6", "@D8", "@T4", "@N-12.2", "@N$12.2"})
            EXPECT_EQ(read.TRANSLATEPICTURE(token), written.TRANSLATEPICTURE(token)) << token;
        EXPECT_EQ(read.GETLONGDATE(rtl::DATE(2, 1, 2005)),
                  written.GETLONGDATE(rtl::DATE(2, 1, 2005)));
    }
}

TEST_F(NlsFileTest, KeysWrittenInOrderAsText) {
    VXPICCT p;
    ASSERT_EQ(p.INIT(0x0C0A, 0, 0), 1);
    const std::string path = file("spain.nls");
    // The entries written beforehand must survive, which shows that CREATENLS adds its keys to the
    // file instead of replacing it.
    ASSERT_TRUE(rtl::PUTINI("Other", "keep", "me", path));
    ASSERT_TRUE(rtl::PUTINI("Intl", "sExtra", "stays", path));
    p.CREATENLS(path);
    const std::string text = read(path);
    const char* keys[] = {"iLanguage",       "sAbbrevLangName", "sEngLanguage", "sLanguage",
                          "sNativeLangName", "iCountry",        "sEngCountry",  "sCountry",
                          "sNativeCtryName", "sList",           "iMeasure",     "sDecimal",
                          "sThousand",       "iDigits",         "ilZero",       "iNegNumber",
                          "sCurrency",       "iCurrDigits",     "iCurrency",    "iNegCurrency",
                          "sDate",           "sTime",           "sShortDate",   "sLongDate",
                          "iDate",           "iTime",           "iTLZero",      "s1159",
                          "s2359",           "MonthStr",        "MonStr",       "DayStr",
                          "AbbrevDayStr",    "EntryFlags",      "DisplayFlags", "CurrLCID"};
    // Each key is searched for after the previous match, so the keys must appear in the listed
    // order. A key that is not found does not move the search position.
    std::size_t last = text.find("[Intl]");
    ASSERT_NE(last, std::string::npos);
    for (const char* key : keys) {
        std::size_t at = text.find(std::string("\n") + key + "=", last);
        EXPECT_NE(at, std::string::npos) << key;
        if (at != std::string::npos) last = at;
    }
    // iLanguage is written as four hex digits, while CurrLCID is written in decimal: 0x0C0A is
    // 3082.
    EXPECT_NE(text.find("iLanguage=0C0A"), std::string::npos);
    EXPECT_NE(text.find("sAbbrevLangName=ESN"), std::string::npos);
    EXPECT_NE(text.find("CurrLCID=3082"), std::string::npos);
    // Each name takes a 13-character slot: "enero" plus 8 blanks, then "febrero" plus 6, for 26
    // characters.
    EXPECT_EQ(rtl::GETINI("Intl", "MonthStr", "", path).substr(0, 26),
              "enero        febrero      ");
    EXPECT_EQ(rtl::GETINI("Other", "keep", "", path), "me"); // the file is not emptied
    EXPECT_EQ(rtl::GETINI("Intl", "sExtra", "", path), "stays");
}

TEST_F(NlsFileTest, LongValuesComeBackWhole) {
    VXPICCT p;
    ASSERT_EQ(p.INIT(0x0409, 0, 0), 1);
    NLSGT g = p.IG;
    g.SLONGDATE = "dddd', the 'd' day of 'MMMM', 'yyyy"; // 36 characters
    p.SETNLSGROUP(g);
    const std::string path = file("long.nls");
    p.CREATENLS(path);
    VXPICCT q;
    ASSERT_EQ(q.INIT(path), 1);
    EXPECT_EQ(q.IG.SLONGDATE.str(), "dddd', the 'd' day of 'MMMM', 'yyyy");
}

TEST_F(NlsFileTest, FailuresAndTheirCodes) {
    VXPICCT never;
    const std::string path = file("never.nls");
    // With no data there is nothing to write, so no file is created.
    never.CREATENLS(path);
    EXPECT_EQ(never.LASTERRORCODE, LOCERR_NOTINITIALIZED);
    EXPECT_FALSE(std::filesystem::exists(path));

    VXPICCT p;
    // A file that does not exist gives 0 and LOCERR_NOTINITIALIZED.
    EXPECT_EQ(p.INIT(file("missing.nls")), 0);
    EXPECT_EQ(p.LASTERRORCODE, LOCERR_NOTINITIALIZED);

    // A file without "sAbbrevLangName" holds no locale: nothing of it is taken and the object
    // stays without data (no pictures from blank separators).
    const std::string empty = file("empty.nls");
    ASSERT_TRUE(rtl::PUTINI("Intl", "sDate", ".", empty));
    EXPECT_EQ(p.INIT(empty), 0);
    EXPECT_EQ(p.LASTERRORCODE, LOCERR_NOABBREVIATION);
    EXPECT_TRUE(p.IG.SDATE.blank());
    // The object has no data, so the token keeps its '@' and is not translated.
    EXPECT_EQ(p.TRANSLATEPICTURE("@D6"), "@D6");

    // An initialised object keeps its data when such a file is read into it.
    ASSERT_EQ(p.INIT(0x0407, 0, 0), 1);
    const NLSGT before = p.IG;
    // An existing record is kept when the file holds no abbreviation, but the error code is still
    // set.
    p.SETLOCALE(empty);
    EXPECT_EQ(p.LASTERRORCODE, LOCERR_NOABBREVIATION);
    EXPECT_TRUE(p.IG == before);
    // The code is cleared by hand to show that the next call sets none.
    p.LASTERRORCODE = 0;
    p.SETLOCALE(file("missing.nls")); // no file: nothing happens, no code
    EXPECT_EQ(p.LASTERRORCODE, 0);

    // A file that cannot be written is reported.
    p.CREATENLS((folder / "no" / "such" / "folder.nls").string());
    EXPECT_NE(p.LASTERRORCODE, 0);
}

TEST_F(NlsFileTest, ANumberBeyondEveryFieldIsBadDataAndNothingIsTaken) {
    VXPICCT p;
    ASSERT_EQ(p.INIT(0x0407, 0, 0), 1);
    const std::string path = file("huge.nls");
    p.CREATENLS(path);
    ASSERT_EQ(p.LASTERRORCODE, 0);
    // Changing sDate in the file means that any partial read would show up in the record.
    ASSERT_TRUE(rtl::PUTINI("Intl", "sDate", "-", path));
    const NLSGT before = p.IG;
    for (const char* huge : {"99999999999999999999", "-99999999999999999999"}) {
        SCOPED_TRACE(huge);
        ASSERT_TRUE(rtl::PUTINI("Intl", "iCountry", huge, path));
        // The group is read straight into p.IG. A value too large in either sign fails the whole
        // read with LOCERR_BADDATABASE and leaves every field, sDate included, as it was.
        EXPECT_EQ(p.GETNLSGROUP(p.IG, path), LOCERR_BADDATABASE);
        EXPECT_TRUE(p.IG == before);
    }
    // A number the field cannot hold, but a 64-bit integer can, keeps its low bytes.
    ASSERT_TRUE(rtl::PUTINI("Intl", "iDigits", "258", path));
    ASSERT_TRUE(rtl::PUTINI("Intl", "iCountry", "49", path));
    EXPECT_EQ(p.GETNLSGROUP(p.IG, path), 0);
    EXPECT_EQ(p.IG.IDIGITS, 2);
}

TEST_F(NlsFileTest, MissingNameListsTakeTheLocalesNames) {
    const std::string path = file("short.nls");
    // The file holds only the language, the abbreviation, the date separator and the date order.
    ASSERT_TRUE(rtl::PUTINI("Intl", "iLanguage", "0407", path));
    ASSERT_TRUE(rtl::PUTINI("Intl", "sAbbrevLangName", "DEU", path));
    ASSERT_TRUE(rtl::PUTINI("Intl", "sDate", ".", path));
    ASSERT_TRUE(rtl::PUTINI("Intl", "iDate", "1", path));
    VXPICCT p;
    ASSERT_EQ(p.INIT(path), 1);
    // The name lists are filled from the locale given by iLanguage, 0407.
    EXPECT_EQ(rtl::CLIP(p.IG.MONTHARRAY(1)), "Januar");
    EXPECT_EQ(rtl::CLIP(p.IG.MONARRAY(1)), "Jan");      // the first three characters
    EXPECT_EQ(rtl::CLIP(p.IG.DAYARRAY(1)), "Sonntag");  // full names, Sunday first
    EXPECT_EQ(rtl::CLIP(p.IG.ABBREVDAYARRAY(2)), "Mo"); // the first two characters
    // The file's iDate of 1 and '.' separator are enough to translate "@D2" into "@D6.".
    EXPECT_EQ(p.TRANSLATEPICTURE("@D2"), "@D6.");

    // A list that is there is taken as it stands.
    ASSERT_TRUE(rtl::PUTINI("Intl", "MonStr", "J1           J2", path));
    ASSERT_EQ(p.INIT(path), 1);
    EXPECT_EQ(rtl::CLIP(p.IG.MONARRAY(2)), "J2");
    EXPECT_EQ(rtl::CLIP(p.IG.MONARRAY(3)), "");
}

} // namespace
} // namespace vx::engine
