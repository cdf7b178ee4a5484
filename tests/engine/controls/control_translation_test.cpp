// Translation per control: overrides of the control file over the string engine, users over
// the defaults of user 0, defaults recorded once, pictures, item lists and list columns, and
// the registration count of a procedure.
#include <gtest/gtest.h>

#include <set>

#include "engine/controls/control_translation.h"
#include "engine/locale/picture_locale.h"
#include "platform/abc/error_class.h"
#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "platform/ui/resource.h"
#include "platform/ui/testdriver.h"
#include "tests/engine/engine_test_folder.h"

namespace vx::engine {
namespace {

using namespace vx::ui;

constexpr std::string_view kProc = "UpdateProject";

// Seven controls, each feeding one translation path: a prompt's text, three entry pictures
// (string, numeric, date), two list formats (two columns and one) and a button with a tip. The
// coordinates are the source positions and widths, so ?NAME's source width is 80 and ?SAVE's is
// 40.
WindowSpec formSpec() {
    return window("P1$FORM", "Project Form")
        .controls({
            prompt("&File").equate("?FILEPROMPT").at(4, 4, 40, 10),
            entry("@S20").equate("?NAME").at(50, 4, 80, 10),
            entry("@N9.2").equate("?AMOUNT").at(50, 20, 60, 10),
            entry("@D6").equate("?DAY").at(50, 36, 60, 10),
            list("80L~Name~@s20@40R~Rows~@n7@").equate("?LIST").at(4, 50, 120, 40),
            list("60L~Kind~@s10@").equate("?KINDS").at(4, 100, 60, 20),
            button("Save").equate("?SAVE").at(140, 4, 40, 14),
        });
}

// Builds a new, untranslated window on each call, so every round of a test starts from the source
// texts. The item list "A|B" has a separator and "Single" has none; the item-list test relies on
// that difference.
Window formWindow() {
    Window w = formSpec().build();
    w.setProperty(w.feq("?LIST"), PROP_From, "A|B");
    w.setProperty(w.feq("?KINDS"), PROP_From, "Single");
    w.setProperty(w.feq("?SAVE"), PROP_Tip, "Save the record");
    return w;
}

// Registers every control of the window (the window itself as 0) under kProc.
void registerControls(VXCTLCT& ctl, Window& w) {
    // The empty equate with number 0 stands for the window, so a record with an empty equate
    // overrides the title ("Mein Formular" for user 5). One window entry plus the seven controls
    // gives the 8 equates the last test counts.
    ctl.ADDEQUATE("", 0, kProc);
    for (int c : w.controls()) ctl.ADDEQUATE(w.property(c, PROP_Equate).text(), c, kProc);
}

// One control-file row as the tests write it. Rows without a language are "ger"; the first test
// shows they apply after SETLANGUAGE("GER").
struct Override {
    const char* equate;
    LONG property;
    LONG index;
    LONG user;
    const char* value;
    const char* language = "ger";
};

// An ASSERT failure here ends only this helper, not the caller. CLEAR runs before each row so that
// no field from the previous row is carried into the next ADD. The field order given to
// writeControlRecord is language, procedure, equate, value, user, property, index, which differs
// from the order of Override.
void writeOverrides(VXCTLCT& ctl, const std::vector<Override>& rows) {
    ASSERT_EQ(ctl.openControlFile(), 0);
    for (const auto& o : rows) {
        ctl.controlFile().CLEAR();
        ctl.writeControlRecord(
            {o.language, std::string(kProc), o.equate, o.value, o.user, o.property, o.index});
        data::ADD(ctl.controlFile());
        ASSERT_EQ(rtl::ERRORCODE(), 0) << rtl::ERROR();
    }
}

// Every record of the control file, as "language proc user equate property index value".
std::multiset<std::string> records(VXCTLCT& ctl) {
    std::multiset<std::string> out;
    if (ctl.openControlFile() != 0) return out;
    data::File& f = ctl.controlFile();
    data::SET(f);
    for (;;) {
        data::NEXT(f);
        if (rtl::ERRORCODE() != 0) break;
        const auto r = ctl.readControlRecord();
        out.insert(r.language + " " + r.procedure + " " + std::to_string(r.user) + " " + r.equate +
                   " " + std::to_string(r.property) + " " + std::to_string(r.index) + " " +
                   r.replacement);
    }
    return out;
}

class ControlTranslationTest : public test::EngineFolderTest {
protected:
    ControlTranslationTest() {
        // Failures the driver reports while driving the platform thread become gtest failures of
        // the running test.
        driver.onFailure([](const std::string& message) { ADD_FAILURE() << message; });
    }
    void onPlatform(std::function<void()> body) {
        // join waits for the body to finish, so locals the body captures by reference stay valid
        // and can be checked afterwards.
        driver.start(std::move(body));
        driver.join();
    }
    // A translator on the built-in control file with a few string translations; the error
    // object names the running procedure.
    void init(VXCTLCT& ctl) {
        errors.SetProcedureName(kProc);
        ctl.INIT("enu", "enu", &errors, nullptr, nullptr, pic, 0);
        // The window shows German; its source texts are English.
        ctl.SETLANGUAGE("GER");
        // "@N9.2" and "@n7" get marked replacements so the tests can see when a picture, or a list
        // column's picture, went through the engine. "@S20" and "@s20" get none, so they must stay
        // unchanged.
        for (auto [from, to] : {std::pair{"Project Form", "Projektformular"},
                                {"&File", "&Datei"},
                                {"Save", "Sichern"},
                                {"Save the record", "Satz sichern"},
                                {"Name", "Bezeichnung"},
                                {"Rows", "Zeilen"},
                                {"Kind", "Art"},
                                {"A", "Ah"},
                                {"B", "Be"},
                                {"@N9.2", "@N9`2"},
                                {"@n7", "@n_7"}})
            ctl.VXSTRCT::ADDTRANSLATION(from, to);
    }
    static std::string text(Window& w, std::string_view equate, int property = PROP_Text,
                            int index = 0) {
        // An empty equate reads the window itself (control 0); the index selects a list column for
        // the column properties.
        return w.property(equate.empty() ? 0 : w.feq(equate), property, index).text();
    }
    TestDriver driver;
    VXPICCT pic;
    abc::ErrorClass errors;
};

TEST_F(ControlTranslationTest, AUsersValueWinsOverTheDefaultAndTheDefaultOverTheEngine) {
    struct Case {
        const char* user;
        const char* prompt;
        const char* title;
    };
    // User 5 has its own prompt and title. User 0 has the prompt default and "Speichern", but no
    // title record, so the title comes from the engine. User 7 has no records and gets user 0's.
    const std::vector<Case> cases = {
        {"5", "&Meine Datei", "Mein Formular"},       // user 5's own values
        {"0", "&Datei (Vorgabe)", "Projektformular"}, // user 0's; the title from the engine
        {"7", "&Datei (Vorgabe)", "Projektformular"}, // user 7 has none: the defaults
    };
    onPlatform([&] {
        VXCTLCT ctl;
        init(ctl);
        // The German ?SAVE row is user 0's, so every user gets "Speichern". The "fre" row must not
        // apply while the language is German.
        writeOverrides(ctl, {{"?FILEPROMPT", PROP_Text, 0, 0, "&Datei (Vorgabe)"},
                             {"?FILEPROMPT", PROP_Text, 0, 5, "&Meine Datei"},
                             {"", PROP_Text, 0, 5, "Mein Formular"},
                             {"?SAVE", PROP_Text, 0, 0, "Speichern"},
                             {"?SAVE", PROP_Text, 0, 0,
                              "en fran\xE7"
                              "ais",
                              "fre"}});
        for (const auto& c : cases) {
            // Each case registers a new window and pairs INITPROCEDURE with KILLPROCEDURE; the
            // user id is set before INITPROCEDURE.
            Window w = formWindow();
            registerControls(ctl, w);
            ctl.SETUSERID(c.user);
            ctl.INITPROCEDURE(kProc);
            ctl.TRANSLATE(w);
            EXPECT_EQ(text(w, "?FILEPROMPT"), c.prompt) << "user " << c.user;
            EXPECT_EQ(text(w, ""), c.title) << "user " << c.user;
            EXPECT_EQ(text(w, "?SAVE"), "Speichern") << "user " << c.user;
            EXPECT_EQ(text(w, "?SAVE", PROP_Tip), "Satz sichern") << "no override: the engine";
            ctl.KILLPROCEDURE(kProc);
        }
        // A reset after the user changed: the user's values go, the defaults come back.
        Window w = formWindow();
        registerControls(ctl, w);
        // The procedure is initialised under user 5 and reset under user 0. The check below passes
        // only if the reset reads the records again for the current user.
        ctl.SETUSERID("5");
        ctl.INITPROCEDURE(kProc);
        ctl.SETUSERID("0");
        ctl.RESETPROCEDURE(w, kProc);
        EXPECT_EQ(text(w, "?FILEPROMPT"), "&Datei (Vorgabe)");
        // Another language's records apply in that language only.
        ctl.RESETPROCEDURE(w, kProc, "FRE");
        EXPECT_EQ(text(w, "?SAVE"), "en fran\xE7"
                                    "ais");
        ctl.KILLPROCEDURE(kProc);
        ctl.KILL();
    });
}

TEST_F(ControlTranslationTest, TheFirstTranslationRecordsEachTextOnceAndNoNumberReachesTheEngine) {
    std::multiset<std::string> first;
    std::multiset<std::string> second;
    std::vector<std::string> missing;
    onPlatform([&] {
        VXCTLCT ctl;
        init(ctl);
        // The export flag collects the texts the engine could not translate into NOTFOUNDQ, which
        // is read after both rounds.
        ctl.SETFLAGS(ENGINE_Export); // untranslated texts are collected
        for (int round = 0; round < 2; ++round) {
            Window w = formWindow();
            registerControls(ctl, w);
            ctl.INITPROCEDURE(kProc);
            ctl.TRANSLATE(w);
            (round == 0 ? first : second) = records(ctl);
            ctl.KILLPROCEDURE(kProc);
        }
        // The sources are read before the flags are cleared and the translator is killed.
        for (const auto& m : ctl.NOTFOUNDQ->sorted()) missing.push_back(m.source);
        ctl.SETFLAGS(0);
        ctl.KILL();
    });
    // Every record is user 0's, in the source language "enu", and holds the source text, not the
    // translation. A list records its whole format and then each column's header, picture and
    // width, indexed from 1. Only ?SAVE has a tip, so no other tip record appears.
    const std::multiset<std::string> expected = {
        "enu UpdateProject 0  31744 0 Project Form",
        "enu UpdateProject 0 ?FILEPROMPT 31744 0 &File",
        "enu UpdateProject 0 ?NAME 31744 0 @S20",
        "enu UpdateProject 0 ?AMOUNT 31744 0 @N9.2",
        "enu UpdateProject 0 ?DAY 31744 0 @D6",
        "enu UpdateProject 0 ?LIST 31877 0 80L~Name~@s20@40R~Rows~@n7@",
        "enu UpdateProject 0 ?LIST 32259 1 Name", // the headers by field number
        "enu UpdateProject 0 ?LIST 32259 2 Rows",
        "enu UpdateProject 0 ?LIST 32261 1 @s20", // and the pictures
        "enu UpdateProject 0 ?LIST 32261 2 @n7",
        "enu UpdateProject 0 ?LIST 32260 1 80", // the column widths
        "enu UpdateProject 0 ?LIST 32260 2 40",
        "enu UpdateProject 0 ?KINDS 31877 0 60L~Kind~@s10@",
        "enu UpdateProject 0 ?KINDS 32259 1 Kind",
        "enu UpdateProject 0 ?KINDS 32261 1 @s10",
        "enu UpdateProject 0 ?KINDS 32260 1 60",
        "enu UpdateProject 0 ?SAVE 31744 0 Save",
        "enu UpdateProject 0 ?SAVE 31904 0 Save the record",
    };
    EXPECT_EQ(first, expected);
    EXPECT_EQ(second, expected) << "a second translation adds and changes nothing";
    for (const auto& m : missing)
        EXPECT_EQ(m.find_first_not_of("0123456789 "), 0u) << "a number was looked up: " << m;
}

TEST_F(ControlTranslationTest, PicturesAndItemListsAreKeptLocalisedOrOverridden) {
    onPlatform([&] {
        VXCTLCT ctl;
        init(ctl);
        // The date picture is replaced outright, and the position and width get override values,
        // so each can be told apart from its source.
        writeOverrides(ctl, {{"?DAY", PROP_Text, 0, 0, "@D17"},
                             {"?SAVE", PROP_Xpos, 0, 0, "150"},
                             {"?SAVE", PROP_Width, 0, 0, "55"}});
        Window w = formWindow();
        registerControls(ctl, w);
        ctl.INITPROCEDURE(kProc);
        ctl.TRANSLATE(w);
        // Item lists are not in the control-property table: a caller translates them.
        ctl.TRANSLATEPROPERTY(w, w.feq("?LIST"), PROP_From);
        ctl.TRANSLATEPROPERTY(w, w.feq("?KINDS"), PROP_From);
        EXPECT_EQ(text(w, "?NAME"), "@S20") << "a string picture is kept";
        EXPECT_EQ(text(w, "?AMOUNT"), "@N9`2") << "through the engine's picture translation";
        EXPECT_EQ(text(w, "?DAY"), "@D17") << "the control file's picture first";
        EXPECT_EQ(text(w, "?LIST", PROP_From), "Ah|Be") << "item by item";
        EXPECT_EQ(text(w, "?KINDS", PROP_From), "Single") << "no \"|\": left as it is";
        EXPECT_EQ(text(w, "?SAVE", PROP_Xpos), "150");
        EXPECT_EQ(text(w, "?SAVE", PROP_Width), "55");
        // 80 is the width from formSpec.
        EXPECT_EQ(text(w, "?NAME", PROP_Width), "80") << "no override: the width stays";
        ctl.KILLPROCEDURE(kProc);
        ctl.KILL();
    });
}

TEST_F(ControlTranslationTest, ListColumnsTakeOverridesByFieldNumberAndTheEngineForTheRest) {
    onPlatform([&] {
        VXCTLCT ctl;
        init(ctl);
        // Column 1 of ?LIST gets a header override and column 2 a width override; the rest comes
        // from the engine. ?KINDS gets a whole-format override and a column-1 picture override.
        writeOverrides(ctl, {{"?LIST", PROPLIST_Header, 1, 0, "Projekt"},
                             {"?LIST", PROPLIST_Width, 2, 0, "55"},
                             {"?KINDS", PROP_Format, 0, 0, "70R~Sorte~@s12@"},
                             {"?KINDS", PROPLIST_Picture, 1, 0, "@s8"}});
        Window w = formWindow();
        registerControls(ctl, w);
        ctl.INITPROCEDURE(kProc);
        ctl.TRANSLATE(w);
        // Traced: header 1 "Projekt" beats the engine's "Bezeichnung", picture 1 "@s20" has no
        // translation and stays, width 2 becomes 55 in place of 40, header 2 "Zeilen" and picture
        // 2 "@n_7" come from the engine.
        EXPECT_EQ(text(w, "?LIST", PROP_Format), "80L~Projekt~@s20@55R~Zeilen~@n_7@");
        // A whole-format override, then the column's own override on top of it.
        EXPECT_EQ(text(w, "?KINDS", PROP_Format), "70R~Sorte~@s8@");
        ctl.KILLPROCEDURE(kProc);
        ctl.KILL();
    });
}

// A control file of the caller's own, without an index field.
struct OwnControlRecord {
    rtl::String<3> LANG;
    rtl::String<40> PROC;
    std::int32_t USER = 0;
    rtl::String<40> EQUATE;
    std::int32_t PROP = 0;
    rtl::String<255> VALUE;
};

const data::Layout& ownControlLayout() {
    // Built once on first use; the key covers every field but VALUE and ignores case.
    static const data::Layout l =
        data::Layout("OWN")
            .field("OWN:LANG", &OwnControlRecord::LANG)
            .field("OWN:PROC", &OwnControlRecord::PROC)
            .field("OWN:USER", &OwnControlRecord::USER)
            .field("OWN:EQUATE", &OwnControlRecord::EQUATE)
            .field("OWN:PROP", &OwnControlRecord::PROP)
            .field("OWN:VALUE", &OwnControlRecord::VALUE)
            .key("OWN:KEY", {"OWN:LANG", "OWN:PROC", "OWN:USER", "OWN:EQUATE", "OWN:PROP"},
                 {.caseInsensitive = true, .optional = true});
    return l;
}

TEST_F(ControlTranslationTest, ACallersControlFileWithoutIndexFieldReadsIndexZero) {
    onPlatform([&] {
        data::RecordFile<OwnControlRecord> own(ownControlLayout(), data::fixedName("own.tps"));
        VXCTLGT group;
        group.FILENAME = "own.tps";
        group.LANGUAGE = "GER";
        group.FILE = &own;
        group.KEY = &own.key(0);
        group.LANGFLD = 0;
        group.PROCFLD = 1;
        group.USERFLD = 2;
        group.EQUATEFLD = 3;
        group.PROPERTYFLD = 4;
        group.REPLACEMENTFLD = 5;
        VXCTLCT ctl;
        errors.SetProcedureName(kProc);
        // The language argument is empty, so the translator takes the group's "GER"; the check
        // below expects it lowercased.
        ctl.INIT("", "enu", &errors, nullptr, &group, pic, 0);
        EXPECT_EQ(ctl.LANGUAGE, "ger");
        writeOverrides(ctl, {{"?SAVE", PROP_Text, 0, 0, "Sichern!", "ger"},
                             {"?KINDS", PROP_Format, 0, 0, "70R~Sorte~@s12@", "ger"}});
        Window w = formWindow();
        registerControls(ctl, w);
        ctl.INITPROCEDURE(kProc);
        ctl.TRANSLATE(w);
        EXPECT_EQ(text(w, "?SAVE"), "Sichern!");
        EXPECT_EQ(text(w, "?KINDS", PROP_Format), "70R~Sorte~@s12@");
        ctl.KILLPROCEDURE(kProc);
        ctl.KILL();
        // The record file belongs to the test, so it is closed only after the translator is done
        // with it.
        data::CLOSE(own);
    });
}

TEST_F(ControlTranslationTest, AProcedureStaysRegisteredUntilKilledAsOftenAsInitialised) {
    onPlatform([&] {
        VXCTLCT ctl;
        init(ctl);
        Window w = formWindow();
        registerControls(ctl, w);
        // Two initialisations (the second by an upper-case name) and one reset make three
        // registrations against the same single entry.
        ctl.INITPROCEDURE(kProc);
        ctl.INITPROCEDURE("UPDATEPROJECT"); // names compare without regard to case
        ctl.RESETPROCEDURE(kProc);          // a reset counts as a registration too
        ctl.KILLPROCEDURE(kProc);
        ctl.KILLPROCEDURE(kProc);
        // After two of the three kills the entry is still there with USED at 1, so its equates are
        // not yet released.
        ASSERT_EQ(ctl.PROCQ.size(), 1u);
        EXPECT_EQ(ctl.PROCQ.begin()->second.USED, 1);
        EXPECT_EQ(ctl.PROCQ.begin()->second.EQUATEQ.size(), 8u) << "the equates stay";
        ctl.KILLPROCEDURE(kProc);
        EXPECT_TRUE(ctl.PROCQ.empty());
        // With the procedure gone, no override value is found for the control, and GETPROPERTY
        // returns 0.
        EXPECT_EQ(ctl.GETPROPERTY(w.feq("?SAVE"), PROP_Text, 0), 0);
        ctl.KILL();
    });
}

} // namespace
} // namespace vx::engine
