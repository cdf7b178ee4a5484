// The typed engine: entry types, hot keys taken apart and put back, and the export of
// untranslated texts with their type and hot key.
#include "engine/translation/typedengine.h"

#include <gtest/gtest.h>

#include "engine/locale/picture_locale.h"
#include "engine/translation/pictureengines.h"
#include "tests/engine/engine_files_support.h"
#include "tests/engine/engine_test_folder.h"

namespace vx::engine::test {
namespace {

using Types = std::vector<TypeEntry>;

class TypedEngineTest : public EngineFolderTest {
protected:
    // A language file and an engine bound to it with `flags`.
    void bind(BYTE flags, const Types& entries) {
        path = file("app.ltf");
        writeTypes(path, entries);
        engine.INIT(flags, path);
    }
    std::string path;
    VXTYPPICCT engine;
};

TEST_F(TypedEngineTest, EntryTypesByNameAreExactAndByNumberFallBackToString) {
    engine.INIT(0);
    EXPECT_EQ(engine.GETTYPE(std::string_view("ToolTip")), TYPE_ToolTip);
    EXPECT_EQ(engine.GETTYPE(std::string_view("ToolTip  ")), TYPE_ToolTip);
    EXPECT_EQ(engine.GETTYPE(std::string_view("tooltip")), TYPE_String);
    EXPECT_EQ(engine.GETTYPE(std::string_view("")), TYPE_String);
    EXPECT_EQ(engine.GETTYPE(std::string_view("MenuItemX")), TYPE_MenuItem) << "8 characters";
    EXPECT_EQ(engine.GETTYPE(BYTE{6}), "MenuItem");
    EXPECT_EQ(engine.GETTYPE(BYTE{10}), "Picture ");
    EXPECT_EQ(engine.GETTYPE(BYTE{11}), "String  ");
    EXPECT_EQ(engine.GETTYPE(BYTE{0}), "String  ");
}

TEST_F(TypedEngineTest, HotKeysAreTakenOutForTheLookupAndPutBackOnce) {
    bind(ENGINE_Load | ENGINE_Export | ENGINE_HotKeys,
         {{"Open File", "O", "Datei öffnen", "t", "Text"},
          {"Close", " ", "Schließen", "S", "Text"},
          {"&Both", "&", "Beides", "B", "Text"},
          {"Exit", "x", "Beenden", "n", "MenuItem"},
          {"Exit", " ", "Ende", " ", "String"}});
    struct Case {
        std::string text;
        BYTE type;
        std::string expected;
    };
    const Case cases[] = {
        {"&Open File", TYPE_Text, "Da&tei öffnen"},
        {"&Open File", TYPE_Text, "Da&tei öffnen"}, // a second window: the same text
        {"Open &File", TYPE_Text, "Da&tei öffnen"}, // the marker's place does not count
        {"&Close", TYPE_Text, "Schließen "},        // no lookup hot key: the spare blank stays
        {"&&Both", TYPE_Text, "&Beides"},           // "&&": one "&" less, hot key "&"
        {"E&xit", TYPE_MenuItem, "Bee&nden"},
        {"E&xit", TYPE_Menu, "E&xit"},             // another type, another key
        {"Exit", TYPE_String, "Ende "},            // loaded: with its spare blank
        {"&Open File", TYPE_String, "&Open File"}, // type 1 keeps "&" in its key
        {"Salt & Pepper", TYPE_Text, "Salt & Pepper"},
        {"End&", TYPE_Text, "End&"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine.TRANSLATESTRING(c.text, c.type), c.expected)
            << c.text << " " << int(c.type);
}

TEST_F(TypedEngineTest, WithoutTheHotKeyFlagTheMarkerIsPartOfTheKey) {
    bind(ENGINE_Load, {{"Open File", "O", "Datei öffnen", "t", "Text"},
                       {"&Save", " ", "&Sichern", " ", "Text"}});
    EXPECT_EQ(engine.TRANSLATESTRING("&Open File", TYPE_Text), "&Open File");
    EXPECT_EQ(engine.TRANSLATESTRING("Open File", TYPE_Text), "Datei öffnen ");
    EXPECT_EQ(engine.TRANSLATESTRING("&Save", TYPE_Text), "&Sichern ");
}

TEST_F(TypedEngineTest, UntranslatedTextsAreExportedWithTypeAndHotKey) {
    bind(ENGINE_Load | ENGINE_Export | ENGINE_HotKeys,
         {{"Open", "O", "Öffnen", "f", "MenuItem"}, {"Print", "P", "", " ", "MenuItem"}});
    engine.TRANSLATESTRING("&Save", TYPE_MenuItem);
    engine.TRANSLATESTRING("&Save", TYPE_MenuItem);  // once
    engine.TRANSLATESTRING("&Save", TYPE_Text);      // another type: another record
    engine.TRANSLATESTRING("&Print", TYPE_MenuItem); // untranslated in the file: not again
    engine.TRANSLATESTRING("Odd &type", 11);         // not a type of the table: no hot key
    engine.TRANSLATESTRING("Save the file", TYPE_ToolTip);
    engine.TRANSLATESTRING("   ", TYPE_Text);
    engine.TRANSLATESTRING("&Open", TYPE_MenuItem); // found
    engine.KILL();
    EXPECT_EQ(readTypes(path), (Types{{"Odd &type", "", "", "", "String"},
                                      {"Open", "O", "Öffnen", "f", "MenuItem"},
                                      {"Print", "P", "", "", "MenuItem"},
                                      {"Save", "S", "", "", "MenuItem"},
                                      {"Save", "S", "", "", "Text"},
                                      {"Save the file", "", "", "", "ToolTip"}}));
    // The collected texts are not kept for the next INIT.
    engine.INIT(ENGINE_Export, path);
    EXPECT_EQ(engine.NFQ->size(), 0u);
}

TEST_F(TypedEngineTest, UnknownEntryTypeNamesLoadAsString) {
    bind(ENGINE_Load, {{"Hello", " ", "Hallo", " ", "Greeting"}, {"Bye", " ", "", " ", "Text"}});
    EXPECT_EQ(engine.TRANSLATESTRING("Hello", TYPE_String), "Hallo ");
    EXPECT_EQ(engine.TRANSLATESTRING("Bye", TYPE_Text), "Bye");
    EXPECT_EQ(engine.REPLQ->size(), 1u);
}

TEST_F(TypedEngineTest, TheDefaultTypeFileIsCreatedAndTheLanguageFileLoadedAfterwards) {
    // The programs' way: flags 7 on the default file, then SETFILE, FREE, LOAD.
    writeTypes(file("lang.ltf"), {{"Open", "O", "Öffnen", "f", "Menu"}});
    engine.INIT(ENGINE_Load | ENGINE_Export | ENGINE_HotKeys);
    EXPECT_TRUE(exists("QZVX_.typ"));
    engine.SETFILE(file("lang.ltf"));
    engine.FREE();
    engine.LOAD();
    EXPECT_EQ(engine.TRANSLATESTRING("&Open", TYPE_Menu), "Ö&ffnen");
    EXPECT_EQ(lastOpen(), "None: " + file("lang.ltf"));
    engine.TRANSLATESTRING("&Window", TYPE_Menu);
    engine.KILL();
    EXPECT_EQ(readTypes(file("lang.ltf")),
              (Types{{"Open", "O", "Öffnen", "f", "Menu"}, {"Window", "W", "", "", "Menu"}}));
}

TEST_F(TypedEngineTest, AnEngineBoundWithFlagsZeroLoadsThePathItIsGiven) {
    writeTypes(file("suite.ltf"), {{"Browse", " ", "Durchsuchen", " ", "WinTitle"}});
    engine.INIT(0);
    EXPECT_EQ(engine.TRANSLATESTRING("Browse", TYPE_WinTitle), "Browse");
    engine.SETFILE(file("suite.ltf"));
    engine.FREE();
    engine.LOAD();
    EXPECT_EQ(engine.TRANSLATESTRING("Browse", TYPE_WinTitle), "Durchsuchen ");
    EXPECT_EQ(engine.TRANSLATESTRING("Browse  "), "Browse") << "type 1 is another key";
}

TEST_F(TypedEngineTest, BindsToACallersLanguageFile) {
    path = file("caller.ltf");
    writeTypes(path, {{"Yes", "Y", "Ja", "J", "Text"}});
    data::RecordFile<TypeFileRecord> f(typeFileLayout(), data::fixedName(path));
    data::View view(f);
    engine.INIT(view, f, f.rec.SOURCE, f.rec.LUHOTKEY, f.rec.REPLACEMENT, f.rec.REPHOTKEY,
                f.rec.TYPE, ENGINE_Load | ENGINE_Export | ENGINE_HotKeys);
    EXPECT_EQ(engine.TRANSLATESTRING("&Yes", TYPE_Text), "&Ja");
    EXPECT_EQ(engine.TRANSLATESTRING("&No", TYPE_Text), "&No");
    engine.KILL();
    EXPECT_EQ(readTypes(path),
              (Types{{"No", "N", "", "", "Text"}, {"Yes", "Y", "Ja", "J", "Text"}}));
}

} // namespace
} // namespace vx::engine::test

namespace vx::engine::test {
namespace {

TEST_F(TypedEngineTest, PicturesTheFileLacksBecomeTheLocalesAndAreNotRecorded) {
    bind(ENGINE_Export, {});
    // Without a locale object a picture is an ordinary text.
    EXPECT_EQ(engine.TRANSLATESTRING("@D2", TYPE_Picture), "@D2");
    VXPICCT german;
    ASSERT_EQ(german.INIT(0x0407, 0, 0), 1);
    engine.SETPICTURECLASS(german);
    EXPECT_EQ(engine.TRANSLATESTRING("@D2", TYPE_Picture), "@D6.");
    EXPECT_EQ(engine.TRANSLATESTRING("@d2", TYPE_Picture), "@D6.");
    EXPECT_EQ(engine.TRANSLATESTRING("@s20", TYPE_Picture), "@s20"); // not a locale picture
    EXPECT_TRUE(engine.NFQ->contains("@D2", TYPE_Picture));          // recorded before the locale
    EXPECT_FALSE(engine.NFQ->contains("@d2", TYPE_Picture));         // a picture is never recorded
    EXPECT_TRUE(engine.NFQ->contains("@s20", TYPE_Picture));
}

} // namespace
} // namespace vx::engine::test
