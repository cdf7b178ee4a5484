// The environment file: the bytes the writer produces, and what the run-time's own reader
// (LOCALE(file)) makes of them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "envutil/environment_file.h"
#include "platform/rtl/environment.h"
#include "tests/platform/data/temp_folder.h"

namespace vxev {
namespace {

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

ErrorsRecord extra(int env, int number, std::string_view translation) {
    ErrorsRecord r;
    r.ENVID = env;
    r.ERRORNUMBER = number;
    r.TRANSLATION = translation;
    return r;
}

// A full German environment (code page 1252), the one tests/envutil/fixtures/deu_full.env
// was written by hand for.
EnvRecord germanEnvironment() {
    EnvRecord env;
    env.ENVID = 3;
    env.LANGUAGECODE = "deu";
    env.LCID = "1031";
    env.COLLATINGDROP = "Other";
    env.COLLATINGSEQUENCE = "Aa\"\xC4\xE4"
                            "BbCc";
    env.AM = "vorm.";
    env.PM = "nachm.";
    const char* months[] = {"Januar", "Februar", "M\xE4rz",   "April",   "Mai",      "Juni",
                            "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    const char* shorts[] = {"Jan", "Feb", "M\xE4r", "Apr", "Mai", "Jun",
                            "Jul", "Aug", "Sep",    "Okt", "Nov", "Dez"};
    for (int i = 0; i < 12; ++i) {
        env.FULLMONTHNAME[i] = months[i];
        env.SHORTMONTHNAME[i] = shorts[i];
    }
    env.DIGRAPHS = "\xDFss,\xC4"
                   "ae";
    env.UPPERCASE = "\xC4\xD6\xDC";
    env.LOWERCASE = "\xE4\xF6\xFC";
    const char* buttons[] = {"OK",           "&Ja",         "&Nein",     "&Abbrechen",
                             "&Wiederholen", "&Ignorieren", "Abbrechen", "&Hilfe"};
    for (std::size_t i = 0; i < 8; ++i) env.*envButtons()[i].field = buttons[i];
    env.NOFILEERR = "Datei nicht gefunden.";
    env.NOACCESSERR = "Zugriff verweigert.";
    env.NOTOPENERR = "Datei nicht ge\xF6"
                     "ffnet.";
    env.DUPKEYERR = "Erzeugt doppelten Schl\xFC"
                    "ssel.";
    env.INVKEYERROR = "Ung\xFCltige Schl\xFCsseldatei";
    env.NOLOGOUTERR = "Keine Abmeldung aktiv";
    return env;
}

std::vector<ErrorsRecord> germanExtras() {
    return {extra(3, 2, "Datei fehlt"), extra(3, 5, "  Zugriff nicht erlaubt  "),
            extra(3, 7, "   "), // blank: not written
            extra(3, 105, "Hundertf\xFCnf")};
}

TEST(EnvironmentFileTest, BlankEnvironmentWritesOnlyTheEmptyCollatingSequence) {
    EnvRecord env;
    env.LANGUAGECODE = "xyz";
    EXPECT_EQ(environmentFileText(env, {}), "CLACOLSEQ=\"\"\r\n");
}

TEST(EnvironmentFileTest, FullEnvironmentIsTheHandWrittenFileByteForByte) {
    auto extras = germanExtras();
    EXPECT_EQ(environmentFileText(germanEnvironment(), extras),
              readBytes(std::string(VXEV_FIXTURES) + "/deu_full.env"));
}

TEST(EnvironmentFileTest, LinesFollowTheirRules) {
    struct Case {
        const char* what;
        void (*fill)(EnvRecord&);
        const char* expected; // the file after its collating line "CLACOLSEQ=..."
    };
    const Case cases[] = {
        {"Windows collation and case",
         [](EnvRecord& e) {
             e.COLLATINGSEQUENCE = "WINDOWS";
             e.UPPERCASE = "windows";
         },
         "CLACOLSEQ=WINDOWS\r\nCLACASE=WINDOWS\r\n"},
        {"every quote of the sequence doubled",
         [](EnvRecord& e) { e.COLLATINGSEQUENCE = "a\"b\"c  "; }, "CLACOLSEQ=\"a\"\"b\"\"c\"\r\n"},
        {"AM without PM: no line", [](EnvRecord& e) { e.AM = "am"; }, "CLACOLSEQ=\"\"\r\n"},
        {"AM WINDOWS without PM", [](EnvRecord& e) { e.AM = "Windows"; },
         "CLACOLSEQ=\"\"\r\nCLAAMPM=WINDOWS\r\n"},
        {"January blank: no month line", [](EnvRecord& e) { e.FULLMONTHNAME[1] = "Feb"; },
         "CLACOLSEQ=\"\"\r\n"},
        {"a blank later month is an empty pair", [](EnvRecord& e) { e.SHORTMONTHNAME[0] = "J"; },
         "CLACOLSEQ=\"\"\r\nCLAMON=\"J\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
         "\"\"\r\n"},
        {"case pairs upper first",
         [](EnvRecord& e) {
             e.UPPERCASE = "AB";
             e.LOWERCASE = "ab";
         },
         "CLACOLSEQ=\"\"\r\nCLACASE=AB,ab\r\n"},
        {"buttons only with OK; blank Help leaves the last comma",
         [](EnvRecord& e) {
             e.OKBUTTON = "O";
             e.YESBUTTON = "J";
         },
         "CLACOLSEQ=\"\"\r\nCLABUTTON=O,J,,,,,,\r\n"},
        {"a message beginning with a quote is quoted",
         [](EnvRecord& e) { e.NOPATHERR = "\"C:\" missing"; },
         "CLACOLSEQ=\"\"\r\nCLAMSG3=\"\"\"C:\"\" missing\"\r\n"},
    };
    for (const auto& c : cases) {
        EnvRecord env;
        c.fill(env);
        EXPECT_EQ(environmentFileText(env, {}), c.expected) << c.what;
    }
}

TEST(EnvironmentFileTest, ExtraMessagesOfOtherEnvironmentsOrOutsideOneTo999AreLeftOut) {
    EnvRecord env;
    env.ENVID = 4;
    std::vector<ErrorsRecord> rows = {extra(4, -1, "neg"),   extra(4, 0, "zero"),
                                      extra(4, 1, "one"),    extra(5, 2, "other env"),
                                      extra(4, 999, "last"), extra(4, 1000, "too big")};
    EXPECT_EQ(environmentFileText(env, rows),
              "CLACOLSEQ=\"\"\r\nCLAMSG1  =one\r\nCLAMSG999=last\r\n");
}

class EnvironmentRoundTripTest : public ::testing::Test {
protected:
    void SetUp() override { vx::rtl::resetEnvironment(); }
    void TearDown() override { vx::rtl::resetEnvironment(); }
    vx::data::test::TempFolder folder;
};

TEST_F(EnvironmentRoundTripTest, TheRunTimesReaderSetsEveryEntryOfTheFile) {
    std::string path = folder.file("deu.env");
    auto extras = germanExtras();
    std::ofstream(path, std::ios::binary) << environmentFileText(germanEnvironment(), extras);
    ASSERT_TRUE(vx::rtl::LOCALE(std::string_view(path)));

    const auto& e = vx::rtl::environment();
    EXPECT_EQ(e.am, "vorm.");
    EXPECT_EQ(e.pm, "nachm.");
    EXPECT_EQ(e.months[2], "M\xE4rz");
    EXPECT_EQ(e.months[11], "Dezember");
    EXPECT_EQ(e.monthShorts[9], "Okt");
    EXPECT_EQ(e.buttons[1], "&Ja");
    EXPECT_EQ(e.buttons[7], "&Hilfe");
    ASSERT_EQ(e.digraphs.size(), 2u);
    EXPECT_EQ(e.digraphs[0].character, 0xDF);
    EXPECT_EQ(e.upper[0xE4], 0xC4);
    EXPECT_EQ(e.lower[0xDC], 0xFC);
    // The sequence with its quote: A a " Ä ä B b C c.
    const auto& w = e.weights();
    EXPECT_LT(w['A'], w['a']);
    EXPECT_LT(w['a'], w['"']);
    EXPECT_LT(w['"'], w[0xC4]);
    EXPECT_LT(w[0xE4], w['B']);
    // An extra message comes after the field of the same number and wins.
    ASSERT_NE(e.message(2), nullptr);
    EXPECT_EQ(*e.message(2), "Datei fehlt");
    EXPECT_EQ(*e.message(5), "Zugriff nicht erlaubt");
    EXPECT_EQ(*e.message(38), "Ung\xFCltige Schl\xFCsseldatei");
    EXPECT_EQ(*e.message(105), "Hundertf\xFCnf");
    EXPECT_EQ(e.message(7), nullptr);
}

TEST_F(EnvironmentRoundTripTest, AQuotedMessageAndWindowsEntriesReadBackAsTheRecordMeansThem) {
    EnvRecord env;
    env.COLLATINGSEQUENCE = "WINDOWS";
    env.AM = "WINDOWS";
    env.UPPERCASE = "WINDOWS";
    env.NOPATHERR = "\"C:\" missing";
    std::string path = folder.file("q.env");
    std::ofstream(path, std::ios::binary) << environmentFileText(env, {});
    vx::rtl::environment().am = "x";
    ASSERT_TRUE(vx::rtl::LOCALE(std::string_view(path)));
    const auto& e = vx::rtl::environment();
    EXPECT_EQ(e.am, "AM");
    EXPECT_EQ(*e.message(3), "\"C:\" missing");
    vx::rtl::Environment defaults;
    EXPECT_EQ(e.upper, defaults.upper);
}

} // namespace
} // namespace vxev
