// Window translation over model windows: titles, the listed properties of each control
// type, list formats, entry pictures, the control-number rule, application frames.
#include <gtest/gtest.h>

#include "engine/translation/listformattranslation.h"
#include "engine/translation/typedengine.h"
#include "platform/ui/resource.h"
#include "platform/ui/testdriver.h"

namespace vx::engine {
namespace {

using namespace vx::ui;

// Each test builds its windows inside a body that the driver runs, so the window calls and the
// expectations about them all happen inside that body.
class WindowTranslationTest : public ::testing::Test {
protected:
    // Each failure message the driver reports is turned into ADD_FAILURE, which marks the running
    // test failed but lets it go on.
    WindowTranslationTest() {
        driver.onFailure([](const std::string& message) { ADD_FAILURE() << message; });
    }
    // The body is started on the driver and then joined, so every expectation inside it has
    // finished before the test ends.
    void onPlatform(std::function<void()> body) {
        driver.start(std::move(body));
        driver.join();
    }
    // Reads any property as text, defaulting to PROP_Text; control 0 is the window itself, whose
    // text is its title.
    static std::string text(Window& w, int control, int property = PROP_Text) {
        return w.property(control, property).text();
    }
    TestDriver driver;
};

WindowSpec projectFormSpec() {
    return window("P1$FORM", "Project Form")
        .controls({
            prompt("&Name:"),
            entry("@s20").equate("?NAME").msg("Name of the project"),
            entry("@d6").equate("?DAY").tip("Date added"),
            button("&OK").equate("?OK").tip("Save the record"),
            image("LOGO.ICO"),
            line(),
            list("80L~Name~@s20@40R~Rows~@n7@").equate("?LIST"),
            check("&Tagged"),
        });
}

TEST_F(WindowTranslationTest, StringEngineTranslatesTitlePromptsButtonsFormatsAndPictures) {
    onPlatform([] {
        VXSTRCT engine;
        engine.INIT(0);
        // Pairs are added untyped; "@D6" is in upper case while the entry's picture is "@d6", so
        // the match shows the lookup upper-cases the picture's letter.
        for (auto [from, to] : {std::pair{"Project Form", "Projektformular"},
                                {"&Name:", "&Name:"},
                                {"Name of the project", "Name des Projekts"},
                                {"Date added", "Hinzugefügt am"},
                                {"&OK", "&Gut"},
                                {"Save the record", "Satz sichern"},
                                {"Name", "Bezeichnung"},
                                {"Rows", "Zeilen"},
                                {"@n7", "@n_7"},
                                {"@D6", "@D6."},
                                {"&Tagged", "&Markiert"}})
            engine.ADDTRANSLATION(from, to);
        Window w = projectFormSpec().build();
        // The icon is read before TRANSLATE so the value after it can be compared with the
        // original.
        const std::string image = text(w, 5, PROP_Icon);
        engine.TRANSLATE(w);
        EXPECT_EQ(text(w, 0), "Projektformular");
        EXPECT_EQ(text(w, w.feq("?NAME")), "@s20") << "a string picture stays";
        EXPECT_EQ(text(w, w.feq("?NAME"), PROP_Msg), "Name des Projekts");
        EXPECT_EQ(text(w, w.feq("?DAY")), "@D6.") << "looked up with its letter upper-cased";
        EXPECT_EQ(text(w, w.feq("?DAY"), PROP_Tip), "Hinzugefügt am");
        EXPECT_EQ(text(w, w.feq("?OK")), "&Gut");
        EXPECT_EQ(text(w, w.feq("?OK"), PROP_Tip), "Satz sichern");
        EXPECT_EQ(text(w, w.feq("?LIST"), PROP_Format), "80L~Bezeichnung~@s20@40R~Zeilen~@n_7@");
        EXPECT_EQ(text(w, 8), "&Markiert");
        EXPECT_EQ(text(w, 5, PROP_Icon), image) << "images are not translated";
    });
}

// With no INIT the title is untouched, yet TRANSLATEFORMAT still returns the format without its
// trailing blanks.
TEST_F(WindowTranslationTest, AnEngineNotInitialisedLeavesTheWindowAlone) {
    onPlatform([] {
        VXSTRCT engine;
        Window w = projectFormSpec().build();
        engine.TRANSLATE(w);
        EXPECT_EQ(text(w, 0), "Project Form");
        EXPECT_EQ(engine.TRANSLATEFORMAT("80L~Name~  "), "80L~Name~");
    });
}

// Control 3000 is created after the window is built and keeps "Go" even though "Go" has a
// translation; control 1 from the spec is translated.
TEST_F(WindowTranslationTest, StringEngineTranslatesOnlyBodyControlsOutsideAFrame) {
    onPlatform([] {
        VXSTRCT engine;
        engine.INIT(0);
        engine.ADDTRANSLATION("Go", "Los");
        engine.ADDTRANSLATION("A|B", "X|Y");
        Window w = window("P1$W", "W").controls({button("Go"), button("Go")}).build();
        ASSERT_EQ(w.CREATE(3000, CREATE_Button), 3000);
        w.setProperty(3000, PROP_Text, "Go");
        engine.TRANSLATE(w);
        EXPECT_EQ(text(w, 1), "Los");
        EXPECT_EQ(text(w, 3000), "Go");
        // A literal item list is translated whole, and only when it has separators.
        w.setProperty(2, PROP_From, "A|B");
        engine.TRANSLATEPROPERTY(w, 2, PROP_From);
        EXPECT_EQ(text(w, 2, PROP_From), "X|Y");
        engine.ADDTRANSLATION("Single", "Einzeln");
        w.setProperty(2, PROP_From, "Single");
        engine.TRANSLATEPROPERTY(w, 2, PROP_From);
        // "Single" has a translation but holds no "|", so the list stays as it was.
        EXPECT_EQ(text(w, 2, PROP_From), "Single");

        // In the frame, the menu, its item and the toolbar button take -1, -2 and -3 in that
        // order.
        Window frame = application("P1$FRAME", "Main")
                           .menubar({menu("&File", {item("E&xit").msg("Leave")})})
                           .toolbar({button("Go")})
                           .build();
        engine.ADDTRANSLATION("&File", "&Datei");
        engine.ADDTRANSLATION("E&xit", "&Beenden");
        engine.TRANSLATE(frame);
        EXPECT_EQ(text(frame, -1), "&Datei") << "menus of a frame are numbered below 0";
        EXPECT_EQ(text(frame, -2), "&Beenden");
        EXPECT_EQ(text(frame, -3), "Los");
    });
}

// ADDTRANSLATION takes the type name, source, lookup hot key, replacement and replacement hot key.
// For example, "E&xit" as MenuItem loses its marker, is found as "Exit" with hot key "x", and
// comes back as "Bee&nden" with the marker before "n". A replacement whose hot key is " " keeps a
// trailing blank, as in "Hauptfenster ".
TEST_F(WindowTranslationTest, TypedEngineLooksEachPropertyUpAsItsEntryType) {
    onPlatform([] {
        VXTYPCT engine;
        engine.INIT(ENGINE_HotKeys);
        engine.SETFLAGS(ENGINE_HotKeys);
        engine.ADDTRANSLATION("WinTitle", "Main", " ", "Hauptfenster", " ");
        engine.ADDTRANSLATION("Menu", "File", "F", "Datei", "D");
        engine.ADDTRANSLATION("MenuItem", "Exit", "x", "Beenden", "n");
        engine.ADDTRANSLATION("Message", "Leave", " ", "Verlassen", " ");
        engine.ADDTRANSLATION("Text", "Go", "G", "Los", "L");
        engine.ADDTRANSLATION("ToolTip", "Go", " ", "Losgehen", " ");
        engine.ADDTRANSLATION("LBoxFmt", "Name", " ", "Bezeichnung", " ");
        engine.ADDTRANSLATION("Picture", "@d6", " ", "@d6.", " ");
        // The button text is looked up as Text, so this String entry for "Go" must not be used;
        // "&Los" below confirms it.
        engine.ADDTRANSLATION("String", "Go", " ", "Falsch", " ");
        Window frame = application("P1$FRAME", "Main")
                           .menubar({menu("&File", {item("E&xit").msg("Leave")})})
                           .toolbar({button("&Go").tip("Go")})
                           .controls({list("80L~Name~@s20@"), sstring("@d6")})
                           .build();
        engine.TRANSLATE(frame);
        EXPECT_EQ(text(frame, 0), "Hauptfenster ");
        EXPECT_EQ(text(frame, -1), "&Datei");
        EXPECT_EQ(text(frame, -2), "Bee&nden");
        EXPECT_EQ(text(frame, -2, PROP_Msg), "Verlassen ");
        EXPECT_EQ(text(frame, -3), "&Los");
        EXPECT_EQ(text(frame, -3, PROP_Tip), "Losgehen ");
        EXPECT_EQ(text(frame, 1, PROP_Format), "80L~Bezeichnung ~@s20@");
        EXPECT_EQ(text(frame, 2), "@d6. ");
        // A list's text property is typed String, and the help of control 0 is typed HelpItem.
        EXPECT_EQ(engine.GETTYPE(frame, 1, PROP_Text), TYPE_String) << "a list is no text type";
        EXPECT_EQ(engine.GETTYPE(frame, 0, PROP_Hlp), TYPE_HelpItem);
    });
}

// translateListFormat passes each header between "~" to the first function and each non-string
// picture to the second; "@s" pictures and column widths and alignments are copied as they are.
TEST(ListFormatTranslation, OnlyHeadersAndNonStringPicturesChange) {
    auto header = [](std::string_view h) { return "<" + std::string(h) + ">"; };
    auto picture = [](std::string_view p) { return std::string(p) + "x"; };
    struct Case {
        const char* format;
        const char* expected;
    };
    // In "60R~Amount~@n_7~ DU~@" the picture runs to its closing "@" despite the "~" inside it, so
    // "x" is added just before that "@".
    const Case cases[] = {
        {"80L~Name~@s20@40R~Rows~@n7@", "80L~<Name>~@s20@40R~<Rows>~@n7x@"},
        {"80L~Name~", "80L~<Name>~"},
        // A "~" inside a picture and an "@" inside a header are what they are.
        {"60R~Amount~@n_7~ DU~@", "60R~<Amount>~@n_7~ DU~x@"},
        {"60L~E@mail~@s30@", "60L~<E@mail>~@s30@"},
        // Group headers too.
        {"[40L~A~30L~B~]~Both~", "[40L~<A>~30L~<B>~]~<Both>~"},
        // A format the parser refuses falls back to pairing the delimiters.
        {"80Q~Name~@n5@", "80Q~<Name>~@n5x@"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(translateListFormat(c.format, header, picture), c.expected) << c.format;
    // A translation that would break the format is not used.
    auto tilde = [](std::string_view) { return std::string("a~b"); };
    // A header translation that contains "~" would change how the format splits, so the original
    // "80L~Name~" is returned.
    EXPECT_EQ(translateListFormat("80L~Name~", tilde, picture), "80L~Name~");
    auto at = [](std::string_view) { return std::string("@n@"); };
    // Likewise a picture translation containing "@" is refused and the format comes back
    // unchanged.
    EXPECT_EQ(translateListFormat("80L@n5@", header, at), "80L@n5@");
}

} // namespace
} // namespace vx::engine
