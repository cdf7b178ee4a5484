// The environment writers: translated entries pushed into the run-time, observed through the
// run-time itself (FORMAT, UPPER, sorting, message-box buttons, error texts).
#include "engine/locale/environment_writer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

#include "engine/locale/picture_locale.h"
#include "engine/translation/stringengine.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/date.h"
#include "platform/rtl/environment.h"
#include "platform/rtl/error.h"
#include "platform/rtl/picture.h"
#include "platform/rtl/text.h"
#include "platform/ui/messagebox.h"

namespace vx::engine {
namespace {

// An engine with translations in memory, and the run-time's environment reset around it.
class EnvironmentWriterTest : public ::testing::Test {
protected:
    EnvironmentWriterTest() {
        // The environment is reset both before INIT and in the destructor, so values pushed by one
        // test never reach another.
        rtl::resetEnvironment();
        engine.INIT();
    }
    ~EnvironmentWriterTest() override { rtl::resetEnvironment(); }
    void translate(std::string_view text, std::string_view translation) {
        // ASSERT_EQ inside a void helper ends only translate, so a failed add is reported while
        // the test goes on.
        ASSERT_EQ(engine.ADDTRANSLATION(text, translation), 0);
    }
    static std::vector<std::string> buttonTexts() {
        rtl::MessageRequest request;
        // Requests the buttons that "255" asks for; the test's expected lists have eight texts,
        // each taken from the writer's current button list.
        request.buttons = "255";
        std::vector<std::string> texts;
        for (const auto& b : ui::messageButtons(request)) texts.push_back(b.text);
        return texts;
    }
    VXSTRCT engine;
    const long feb1 = rtl::DATE(2, 1, 2005);
};

TEST_F(EnvironmentWriterTest, ProgramFlagsPushWhatTheLanguageFileHas) {
    translate("CLAMONTH", "Januar,Februar,März,April,Mai,Juni,Juli,August,September,Oktober,"
                          "November,Dezember");
    translate("CLAMSG2", "Datei nicht gefunden.");
    translate(kDefaultButtons, "OK,&Ja,&Nein,&Abbrechen,&Wiederholen,&Ignorieren,Abbruch,&Hilfe");
    // A custom case table is set first, so the "WINDOWS" case pushed by SETENV can be seen
    // replacing it.
    rtl::environment().setCase("A", "b"); // something to be put back by "WINDOWS"
    VXENVCT writer;
    writer.INIT(engine, 0x11FF);
    writer.SETENV();

    EXPECT_EQ(rtl::FORMAT(feb1, "@D4"), "Februar 1, 2005");
    // Only the long month names were translated, so @D3 keeps the untranslated short names.
    EXPECT_EQ(rtl::FORMAT(feb1, "@D3"), "Feb  1,2005"); // short names untouched
    ASSERT_NE(rtl::environment().message(2), nullptr);
    EXPECT_EQ(*rtl::environment().message(2), "Datei nicht gefunden.");
    // Only message 2 was translated, so message 3 has no replacement at all, not an empty one.
    EXPECT_EQ(rtl::environment().message(3), nullptr);
    rtl::setError(2);
    EXPECT_EQ(rtl::ERROR(), "Datei nicht gefunden.");
    // The error is cleared so it does not carry over into the checks that follow.
    rtl::clearError();
    EXPECT_EQ(rtl::UPPER("b"), "B"); // case "WINDOWS"
    EXPECT_EQ(rtl::environment().am, "AM");
    EXPECT_EQ(rtl::environment().charset, "WINDOWS");
    EXPECT_EQ(buttonTexts(),
              (std::vector<std::string>{"OK", "&Ja", "&Nein", "&Abbrechen", "&Wiederholen",
                                        "&Ignorieren", "Abbruch", "&Hilfe"}));
}

TEST_F(EnvironmentWriterTest, TranslatedEntriesAndModifierBits) {
    translate("CLACASE", "X,y");
    translate("CLAAMPM", "vm,nm");
    translate("CLAMON", "jan,feb,mrt,apr,mei,jun,jul,aug,sep,okt,nov,dec");
    translate("CLACHARSET", "OEM");
    translate("CLABUTTON", "Okay,Yep,Nope,Abort,Retry,Ignore,Cancel,Help");
    VXENVCT writer;
    writer.INIT(engine, 0xFF);
    // BUTTONS holds the translated list as soon as INIT runs, before SETENV has pushed anything.
    EXPECT_EQ(writer.BUTTONS, "Okay,Yep,Nope,Abort,Retry,Ignore,Cancel,Help");
    writer.SETENV();
    // The translated case table "X,y" makes y the lower-case form of X, so UPPER("y") gives "X".
    EXPECT_EQ(rtl::UPPER("y"), "X"); // the pushed case table
    EXPECT_EQ(rtl::FORMAT(feb1, "@D3"), "feb  1,2005");
    // 17 * 360000 + 30 * 6000 + 1 is 17:30 in the run-time's time count, so @T3 prints 5:30 with
    // the second translated designator.
    EXPECT_EQ(rtl::FORMAT(17 * 360000 + 30 * 6000 + 1, "@T3"), " 5:30nm");
    EXPECT_EQ(rtl::environment().charset, "OEM");
    EXPECT_EQ(buttonTexts()[2], "Nope");

    // SETFLAGS replaces the flags, and the WINDOWS charset and case variants put back the
    // defaults, undoing the translated case table.
    writer.SETFLAGS(ENV_CHARSET | ENV_WINDOWSCHARSET | ENV_CASE | ENV_WINDOWSCASE);
    writer.SETENV();
    EXPECT_EQ(rtl::environment().charset, "WINDOWS");
    EXPECT_EQ(rtl::UPPER("y"), "Y");
    writer.SETFLAGS(ENV_CHARSET | ENV_CHARSETOEM);
    writer.SETENV();
    EXPECT_EQ(rtl::environment().charset, "OEM");
}

TEST_F(EnvironmentWriterTest, ButtonsOneByOne) {
    VXENVCT writer;
    writer.INIT(engine, 0);
    EXPECT_EQ(writer.BUTTONS, kDefaultButtons); // nothing translated: the default list
    struct Case {
        rtl::SHORT code;
        const char* text;
        const char* list;
    };
    // Codes 1, 2, 4 and so on up to 128 pick items one to eight. Texts are clipped, and a code
    // that is not a single item or a text containing a comma leaves the list as it was.
    const Case cases[] = {
        {4, "Nein  ", "OK,&Yes,Nein,&Abort,&Retry,&Ignore,Cancel,&Help"},
        {1, "Gut", "Gut,&Yes,Nein,&Abort,&Retry,&Ignore,Cancel,&Help"},
        {128, "Hilfe", "Gut,&Yes,Nein,&Abort,&Retry,&Ignore,Cancel,Hilfe"},
        {3, "x", "Gut,&Yes,Nein,&Abort,&Retry,&Ignore,Cancel,Hilfe"},    // not a button code
        {64, "a,b", "Gut,&Yes,Nein,&Abort,&Retry,&Ignore,Cancel,Hilfe"}, // holds a comma
        {64, "Abbruch", "Gut,&Yes,Nein,&Abort,&Retry,&Ignore,Abbruch,Hilfe"},
    };
    for (const Case& c : cases) {
        writer.SETBUTTON(c.code, c.text);
        EXPECT_EQ(writer.BUTTONS, c.list) << c.code;
    }
    // SETBUTTON also pushes the list to the run-time, since the message buttons show the new
    // seventh text without SETENV.
    EXPECT_EQ(buttonTexts()[6], "Abbruch");

    writer.SETBUTTONS("A,B,C");
    EXPECT_EQ(buttonTexts()[1], "B");
    writer.SETBUTTON(2, "Yes!"); // changes the list just pushed
    EXPECT_EQ(writer.BUTTONS, "A,Yes!,C");
    writer.SETBUTTON(128, "H"); // the list has no eighth item
    EXPECT_EQ(writer.BUTTONS, "A,Yes!,C");
    writer.SETBUTTON(4, "N"); // the third item has no comma after it
    EXPECT_EQ(writer.BUTTONS, "A,Yes!,C");
}

TEST_F(EnvironmentWriterTest, CaseTableOfTheCodePage) {
    VXENVCT writer;
    // GETCASE returns the code page's upper-case letters, a comma, then their lower-case forms at
    // the same positions.
    std::string pairs = writer.GETCASE();
    std::size_t comma = pairs.find(',');
    ASSERT_NE(comma, std::string::npos);
    std::string upper = pairs.substr(0, comma), lower = pairs.substr(comma + 1);
    ASSERT_EQ(upper.size(), lower.size());
    EXPECT_LE(lower.size(), 65u);
    EXPECT_EQ(upper.substr(0, 26), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(lower.substr(0, 26), "abcdefghijklmnopqrstuvwxyz");
    std::size_t e = lower.find('\xE9'); // é
    ASSERT_NE(e, std::string::npos);
    EXPECT_EQ(upper[e], '\xC9'); // É
    // Lower-case letters come in byte order, so a letter's position in the lower half finds its
    // upper-case form in the other half.
    EXPECT_TRUE(std::is_sorted(lower.begin(), lower.end(),
                               [](char a, char b) { return (unsigned char)a < (unsigned char)b; }));

    // COMPUTEDCASE pushes the code page's own table over the custom one set just before, so
    // accented letters are upper-cased again.
    writer.SETFLAGS(ENV_CASE | ENV_COMPUTEDCASE);
    rtl::environment().setCase("A", "b");
    writer.SETENV();
    EXPECT_EQ(rtl::UPPER("b\xE9"), "B\xC9");
}

TEST_F(EnvironmentWriterTest, CollatingSequenceOfTheUsersLocale) {
    VXENVCT writer;
    std::string sequence = writer.GETCOLSEQ();
    // 224 distinct characters, starting with the blank, with lower case before upper case and é
    // between e and f.
    ASSERT_EQ(sequence.size(), 224u);
    EXPECT_EQ(sequence[0], ' ');
    std::set<unsigned char> seen(sequence.begin(), sequence.end());
    EXPECT_EQ(seen.size(), 224u);
    auto at = [&](char c) { return sequence.find(c); };
    EXPECT_LT(at('a'), at('B'));
    EXPECT_LT(at('B'), at('c'));
    EXPECT_LT(at('a'), at('A')); // lower case before upper case
    EXPECT_LT(at('e'), at('\xE9'));
    EXPECT_LT(at('\xE9'), at('f'));

    // Before the sequence is pushed, byte order puts B before a; after SETENV, a sorts first.
    EXPECT_LT(rtl::collate("B", "a"), 0); // byte order until the sequence is pushed
    writer.SETFLAGS(ENV_COLSEQ | ENV_WINDOWSCHARSET);
    writer.SETENV();
    EXPECT_GT(rtl::collate("B", "a"), 0);
    EXPECT_LT(rtl::collate("\xE9t\xE9", "f"), 0);
}

TEST_F(EnvironmentWriterTest, EnvironmentFileByName) {
    static std::atomic<int> counter{0};
    auto path = std::filesystem::temp_directory_path() /
                ("vx_env_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + ".env");
    {
        std::ofstream out(path, std::ios::binary);
        out << "CLAMON=\"a1\",\"a2\",\"a3\",\"a4\",\"a5\",\"a6\",\"a7\",\"a8\",\"a9\",\"a10\","
               "\"a11\",\"a12\"\r\nCLAMSG5=Zugriff verweigert.\r\n";
    }
    VXENVCT writer;
    writer.INIT(engine, 0);
    writer.LOCALE(path.string());
    // The file is removed right after LOCALE, so its entries must already be read and pushed by
    // then.
    std::filesystem::remove(path);
    // February takes the second quoted short name from the file.
    EXPECT_EQ(rtl::FORMAT(feb1, "@D3"), "a2  1,2005");
    ASSERT_NE(rtl::environment().message(5), nullptr);
    EXPECT_EQ(*rtl::environment().message(5), "Zugriff verweigert.");
}

TEST_F(EnvironmentWriterTest, LocaleObjectGivesMonthsAndDesignators) {
    VXPICCT french;
    // INIT returns 1 on success; the locale's NLS group is copied, its time designators are
    // replaced, and the group is set back.
    ASSERT_EQ(french.INIT(0x040C, 0, 0), 1);
    NLSGT g = french.IG;
    g.S1159 = "am";
    g.S2359 = "pm";
    french.SETNLSGROUP(g);
    VXENVPICCT writer;
    writer.INIT(engine, 0x11FF, french);
    writer.SETENV();
    // FORMAT returns text in the code page, so it is converted to UTF-8 before being compared with
    // a UTF-8 literal.
    EXPECT_EQ(rtl::codePage().toUtf8(rtl::FORMAT(feb1, "@D4")), "février 1, 2005");
    EXPECT_EQ(rtl::codePage().toUtf8(rtl::FORMAT(feb1, "@D3")), "févr.  1,2005");
    EXPECT_EQ(rtl::FORMAT(17 * 360000 + 30 * 6000 + 1, "@T3"), " 5:30pm");
}

TEST_F(EnvironmentWriterTest, BlankLocaleObjectFallsBackToTheLanguageFile) {
    translate("CLAMONTH", "M1,M2,M3,M4,M5,M6,M7,M8,M9,M10,M11,M12");
    translate("CLAMON", "m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12");
    translate("CLAAMPM", "V,N");
    // Blank names in the locale object fall back to the language file's translations for months,
    // short months and designators.
    VXPICCT blank; // never initialised: every name blank
    VXENVPICCT writer;
    writer.INIT(engine, ENV_MONTH | ENV_MON | ENV_AMPM, blank);
    writer.SETENV();
    EXPECT_EQ(rtl::FORMAT(feb1, "@D4"), "M2 1, 2005");
    EXPECT_EQ(rtl::FORMAT(feb1, "@D3"), "m2  1,2005");
    EXPECT_EQ(rtl::FORMAT(17 * 360000 + 30 * 6000 + 1, "@T3"), " 5:30N");

    VXENVPICCT unbound; // no locale object at all
    // The environment is reset first, so the M2 result below can only come from the unbound
    // writer's own SETENV.
    rtl::resetEnvironment();
    unbound.INIT(engine, ENV_MONTH);
    unbound.SETENV();
    EXPECT_EQ(rtl::FORMAT(feb1, "@D4"), "M2 1, 2005");
}

} // namespace
} // namespace vx::engine
