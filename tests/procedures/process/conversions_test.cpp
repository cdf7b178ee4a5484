// PRO:TypTo, PRO:StrTo and PRO:GrpTo: every mode, the group text file's layout byte for byte,
// merges with and without removing duplicates, the dictionary copy and the refusals.
#include "conversion_fixture.h"
#include "procedures/process/conversion.h"
#include "procedures/process/vxsmp.h"

namespace vx::procedures::test {
namespace {

using namespace vxsmf;

class ConversionsTest : public ConversionTest {
protected:
    ConversionsTest() {
        G_LANGFILE = file("source.typ");
        G_STRINGS = file("strings.str");
        G_SOU = file("group.trn");
    }
};

TEST_F(ConversionsTest, TypToStringsAddsTheHotKeyVariantOfEachEntry) {
    writeLang(file("source.typ"), {entry("Save", "Enregistrer", "String", "S", "E"),
                                   entry("Open", "Ouvrir", "Text", "O"), entry("Total", "Somme")});
    runToEnd([] { vxsmp::PRO_TypTo(2); });
    EXPECT_EQ(GLOBALRESPONSE, 1);
    EXPECT_EQ(readStrings(file("strings.str")), (std::vector<StrEntry>{{"&Open", "Ouvrir"},
                                                                       {"&Save", "&Enregistrer"},
                                                                       {"Open", "Ouvrir"},
                                                                       {"Save", "Enregistrer"},
                                                                       {"Total", "Somme"}}))
        << "the replacement takes its hot key only when it has one";
}

TEST_F(ConversionsTest, TypToGroupWritesTheLayoutByteForByte) {
    writeLang(file("source.typ"), {entry("Open", "Ouvrir"), entry("Save", "", "String", "S"),
                                   entry("Don't <go> {x}", "N'y allez pas")});
    runToEnd([] { vxsmp::PRO_TypTo(3, "MyGroup"); });
    // Written by hand from the layout: the name padded to 19, GROUP in column 21, USHORT in
    // column 23, PSTRING lines indented by 22, a missing replacement noted from column 61,
    // END in column 21; entries in descending text order, texts in source form.
    const std::string b22(22, ' ');
    const std::string expected =
        "MyGroup             GROUP\r\n"
        "Items                 USHORT(4)\r\n" +
        b22 + "PSTRING('Save')\r\n" + b22 + "PSTRING('')" + std::string(60 - 33, ' ') +
        " ! *** No replacement\r\n" + b22 + "PSTRING('Open')\r\n" + b22 + "PSTRING('Ouvrir')\r\n" +
        b22 + "PSTRING('Don''t <<go> {{x}')\r\n" + b22 + "PSTRING('N''y allez pas')\r\n" + b22 +
        "PSTRING('&Save')\r\n" + b22 + "PSTRING('')" + std::string(60 - 33, ' ') +
        " ! *** No replacement\r\n" + std::string(20, ' ') + "END\r\n";
    EXPECT_EQ(bytes(file("group.trn")), expected);
}

TEST_F(ConversionsTest, AnEmptySourceWritesNoGroupAtAll) {
    writeLang(file("source.typ"), {});
    runToEnd([] { vxsmp::PRO_TypTo(3, "Empty"); });
    EXPECT_EQ(bytes(file("group.trn")), "");
}

TEST_F(ConversionsTest, StrToGroupWritesAscendingAndStrToTypTypesPictures) {
    writeStrings(file("strings.str"), {{"Zoom", "Zoom"}, {"@n10.2", ""}, {"Total", "Somme"}});
    runToEnd([] { vxsmp::PRO_StrTo(3, "G"); });
    const std::string b22(22, ' ');
    EXPECT_EQ(bytes(file("group.trn")),
              "G                   GROUP\r\nItems                 USHORT(3)\r\n" + b22 +
                  "PSTRING('@n10.2')\r\n" + b22 + "PSTRING('')" + std::string(27, ' ') +
                  " ! *** No replacement\r\n" + b22 + "PSTRING('Total')\r\n" + b22 +
                  "PSTRING('Somme')\r\n" + b22 + "PSTRING('Zoom')\r\n" + b22 +
                  "PSTRING('Zoom')\r\n" + std::string(20, ' ') + "END\r\n");

    writeLang(file("source.typ"), {});
    runToEnd([] { vxsmp::PRO_StrTo(1); });
    EXPECT_EQ(readLang(file("source.typ")),
              (std::vector<LangEntry>{entry("@n10.2", "", "Picture"), entry("Total", "Somme"),
                                      entry("Zoom", "Zoom")}));
}

struct MergeCase {
    const char* name;
    bool removeDuplicates;
    std::vector<LangEntry> sourceAfter, targetAfter;
};

TEST_F(ConversionsTest, TypMergeKeepsWhatTheTargetHeldAndRemovesDuplicatesWhenAsked) {
    const std::vector<LangEntry> source = {entry("Open", "Ouvrir"), entry("Save", "Sauver"),
                                           entry("New", "Nouveau")};
    const std::vector<LangEntry> target = {entry("Save", "Enregistrer"), entry("Open", "", "Text")};
    const std::vector<MergeCase> cases = {
        {"kept",
         false,
         source,
         {entry("New", "Nouveau"), entry("Open", "Ouvrir"), entry("Open", "", "Text"),
          entry("Save", "Enregistrer")}},
        // "Save" is in the target already and leaves the source; "Open" differs in its type.
        {"removed",
         true,
         {entry("New", "Nouveau"), entry("Open", "Ouvrir")},
         {entry("New", "Nouveau"), entry("Open", "Ouvrir"), entry("Open", "", "Text"),
          entry("Save", "Enregistrer")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeLang(file("source.typ"), source);
        writeLang(file("target.typ"), target);
        G_LANGFILE = file("source.typ");
        driver.expectMessage(c.removeDuplicates ? rtl::BUTTON_YES : rtl::BUTTON_NO,
                             "Would you like to remove duplicates from the source file");
        std::string langFileAfter;
        runToEnd([this, &langFileAfter] {
            vxsmp::PRO_TypTo(1, file("target.typ"));
            langFileAfter = G_LANGFILE.clip();
        });
        std::vector<LangEntry> sourceSorted = c.sourceAfter;
        std::sort(sourceSorted.begin(), sourceSorted.end());
        EXPECT_EQ(readLang(file("source.typ")), sourceSorted);
        EXPECT_EQ(readLang(file("target.typ")), c.targetAfter);
        EXPECT_EQ(langFileAfter, file(c.removeDuplicates ? "source.typ" : "target.typ"));
    }
}

TEST_F(ConversionsTest, StrMergeKeepsWhatTheTargetHeld) {
    writeStrings(file("strings.str"), {{"Open", "Ouvrir"}, {"SAVE", "Sauver"}});
    writeStrings(file("other.str"), {{"Save", "Enregistrer"}});
    runToEnd([this] { vxsmp::PRO_StrTo(2, file("other.str")); });
    EXPECT_EQ(readStrings(file("other.str")),
              (std::vector<StrEntry>{{"Open", "Ouvrir"}, {"Save", "Enregistrer"}}))
        << "the string file's key ignores case";
    EXPECT_EQ(readStrings(file("strings.str")).size(), 2u);
    EXPECT_EQ(G_STRINGS.clip(), file("other.str"));
}

TEST_F(ConversionsTest, MergingAFileIntoItselfIsRefused) {
    writeLang(file("source.typ"), {entry("Open", "Ouvrir")});
    writeStrings(file("strings.str"), {{"Open", "Ouvrir"}});
    writeBytes(file("group.trn"), "  PSTRING('Open')\r\n");
    const std::string before = bytes(file("source.typ"));
    driver.expectMessage(rtl::BUTTON_OK);
    driver.expectMessage(rtl::BUTTON_OK);
    driver.expectMessage(rtl::BUTTON_OK);
    start([this] {
        vxsmp::PRO_TypTo(1, "./" + std::string("source.typ"));
        vxsmp::PRO_StrTo(2, file("strings.str"));
        vxsmp::PRO_GrpTo(3, 1, "FRA", file("group.trn"));
    });
    driver.join();
    ASSERT_EQ(driver.messages().size(), 3u);
    for (const auto& m : driver.messages()) EXPECT_EQ(m.caption, "File Error");
    EXPECT_EQ(bytes(file("source.typ")), before);
    EXPECT_EQ(readStrings(file("strings.str")), (std::vector<StrEntry>{{"Open", "Ouvrir"}}));
    EXPECT_EQ(bytes(file("group.trn")), "  PSTRING('Open')\r\n");
    EXPECT_EQ(GLOBALRESPONSE, 2);
}

TEST_F(ConversionsTest, GroupEntriesSingleOrInPairsAcrossLines) {
    writeBytes(file("group.trn"), "Menu  GROUP\r\n"
                                  "  PSTRING('Open')  ! the verb\r\n"
                                  "  PSTRING('Ouvrir')\r\n"
                                  "Pic  PSTRING('@n10.2'), PSTRING('@n_10.2')\r\n"
                                  "Count EQUATE('It''s') \r\n"
                                  "  END\r\n");
    writeLang(file("source.typ"), {});
    runToEnd([] { vxsmp::PRO_GrpTo(1, 2); });
    EXPECT_EQ(
        readLang(file("source.typ")),
        (std::vector<LangEntry>{entry("@n10.2", "@n_10.2", "Picture"), entry("It's", "", "String"),
                                entry("Open", "Ouvrir", "String")}))
        << "an EQUATE literal is one entry a literal";

    writeStrings(file("strings.str"), {});
    runToEnd([] { vxsmp::PRO_GrpTo(2, 1); });
    EXPECT_EQ(readStrings(file("strings.str")),
              (std::vector<StrEntry>{
                  {"@n10.2", ""}, {"@n_10.2", ""}, {"It's", ""}, {"Open", ""}, {"Ouvrir", ""}}));
}

TEST_F(ConversionsTest, TheTranslatedCopyGoesThroughTheDictionary) {
    addDictionary("FRA", "Open", "Ouvrir");
    addDictionary("DEU", "Save", "Speichern");
    const std::string longText(2100, 'x');
    addDictionary("FRA", longText.substr(0, 255), "");
    writeBytes(file("group.trn"), "Menu                GROUP\r\n"
                                  "  ! only a comment\r\n"
                                  "\r\n"
                                  "Total PSTRING(20)\r\n"
                                  "  PSTRING('Open') ! the verb\r\n"
                                  "  PSTRING('Save')\r\n"
                                  "  PSTRING('" +
                                      std::string(200, 'a') +
                                      "' & |\r\n"
                                      "  '" +
                                      std::string(200, 'b') +
                                      "')\r\n"
                                      "  END\r\n");
    runToEnd([this] { vxsmp::PRO_GrpTo(3, 1, "FRA", file("copy.trn")); });
    EXPECT_EQ(GLOBALRESPONSE, 1);
    const std::string notFound = " ! *** Replacement not found";
    EXPECT_EQ(bytes(file("copy.trn")), "Menu                GROUP\r\n"
                                       "  PSTRING('Ouvrir')\r\n"
                                       "  PSTRING('Save')" +
                                           notFound +
                                           "\r\n"
                                           "  PSTRING('" +
                                           std::string(200, 'a') + std::string(200, 'b') + "')" +
                                           notFound +
                                           "\r\n"
                                           "  END\r\n");
    EXPECT_EQ(G_SOU.clip(), file("copy.trn"));

    // Pairs: each line, then its translated copy; a line longer than the text-line field
    // is written whole.
    addDictionary("FRA", "Long", longText);
    G_SOU = file("group.trn");
    writeBytes(file("group.trn"), "  PSTRING('Open')\r\n  PSTRING('Long')\r\n");
    runToEnd([this] { vxsmp::PRO_GrpTo(3, 2, "FRA", file("pairs.trn")); });
    EXPECT_EQ(bytes(file("pairs.trn")),
              "  PSTRING('Open')\r\n  PSTRING('Ouvrir')\r\n  PSTRING('Long')\r\n  PSTRING('" +
                  std::string(255, 'x') + "')\r\n")
        << "the dictionary holds 255 characters a replacement";
}

TEST_F(ConversionsTest, ALineOfTwoThousandCharactersIsCopiedWhole) {
    addDictionary("FRA", "Open", "Ouvrir");
    std::string source = "  PSTRING('Open') &";
    std::string expected = "  PSTRING('Ouvrir') &";
    // Continued lines of 250 characters each join to more than 2,000.
    std::string body;
    for (int i = 0; i < 8; ++i) body += " |\r\n  " + std::string(240, 'c') + " &";
    writeBytes(file("group.trn"), source + body + " |\r\n  'end'\r\n");
    runToEnd([this] { vxsmp::PRO_GrpTo(3, 1, "FRA", file("copy.trn")); });
    const std::string copy = bytes(file("copy.trn"));
    EXPECT_GT(copy.size(), 1900u);
    EXPECT_EQ(copy.substr(0, expected.size()), expected);
    EXPECT_EQ(copy.find('\n'), copy.size() - 1) << "one line";
}

TEST_F(ConversionsTest, AMissingTargetIsToldAndNothingIsRead) {
    writeBytes(file("group.trn"), "  PSTRING('Open')\r\n");
    driver.expectMessage(rtl::BUTTON_OK, "Target file path omitted");
    start([] { vxsmp::PRO_GrpTo(3, 1, "FRA", ""); });
    driver.join();
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].caption, "File Error");
    EXPECT_EQ(driver.findWindow("VXSMP006$PROGRESSWINDOW"), nullptr);
}

TEST_F(ConversionsTest, TextsRoundTripThroughAGroupFile) {
    const std::vector<std::string> texts = {"It's",       "a <b> c",   "{x}{3}",
                                            "one\r\ntwo", "tab\there", "<13,10>"};
    std::vector<LangEntry> entries;
    for (const auto& t : texts) entries.push_back(entry(t, t + " fr"));
    writeLang(file("source.typ"), entries);
    runToEnd([] { vxsmp::PRO_TypTo(3, "RoundTrip"); });
    G_LANGFILE = file("back.typ");
    writeLang(file("back.typ"), {});
    runToEnd([] { vxsmp::PRO_GrpTo(1, 2); });
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(readLang(file("back.typ")), entries);
}

// Texts as long as their field, in lines far longer than a text-line record: what the suite
// writes it reads back whole, and a translated copy keeps every literal closed.
TEST_F(ConversionsTest, LongTextsComeBackWholeThroughAGroupFile) {
    const std::vector<std::string> texts = {
        std::string(250, 'a'),                          // a 284-character line
        std::string(100, '\'') + std::string(155, 'q'), // quotes doubled: 355 characters
        std::string(60, '\r') + std::string(195, 'r'),  // "<13>" groups: 435 characters
        std::string(254, 'z') + "<",                    // "<" doubled at the very end
    };
    std::vector<LangEntry> entries;
    for (const auto& t : texts) entries.push_back(entry(t, std::string(255, 'R')));
    writeLang(file("source.typ"), entries);
    runToEnd([] { vxsmp::PRO_TypTo(3, "Long"); });
    G_LANGFILE = file("back.typ");
    writeLang(file("back.typ"), {});
    runToEnd([] { vxsmp::PRO_GrpTo(1, 2); });
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(readLang(file("back.typ")), entries);

    // A translated copy of a 433-character line.
    const std::string text(400, 't');
    addDictionary("FRA", text.substr(0, 255), "traduit");
    G_SOU = file("long.trn");
    writeBytes(file("long.trn"), std::string(22, ' ') + "PSTRING('" + text + "')\r\n");
    runToEnd([this] { vxsmp::PRO_GrpTo(3, 1, "FRA", file("copy.trn")); });
    EXPECT_EQ(bytes(file("copy.trn")), std::string(22, ' ') + "PSTRING('traduit')\r\n")
        << "looked up by its first 255 characters, replaced between its quotes";
}

TEST_F(ConversionsTest, CancelDuringTheReadWritesNothing) {
    std::vector<LangEntry> entries;
    for (int i = 0; i < 1200; ++i) entries.push_back(entry("Text " + std::to_string(i)));
    writeLang(file("source.typ"), entries);
    writeLang(file("target.typ"), {});
    driver.expectMessage(rtl::BUTTON_YES);
    start([this] { vxsmp::PRO_TypTo(1, file("target.typ")); });
    const auto progress = driver.window("VXSMP006$PROGRESSWINDOW");
    driver.advanceClock(1);
    press(progress, "?Progress:Cancel");
    driver.join();
    EXPECT_EQ(readLang(file("target.typ")).size(), 0u);
    EXPECT_EQ(readLang(file("source.typ")).size(), 1200u);
    EXPECT_EQ(GLOBALRESPONSE, 2);
}

} // namespace
} // namespace vx::procedures::test
