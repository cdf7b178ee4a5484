// The Environment Utility's interface-language file on the Qt display, the program driven as a
// user drives it: a text the program puts into a window once the window is open shows its
// translation when the file has one and is collected when it lacks one; a message made of a
// fixed text and the user's data collects the fixed text only. The file is read back once the
// program has ended.
#include <algorithm>

#include "platform/rtl/ini.h"
#include "tests/engine/engine_files_support.h"
#include "vxev_on_qt.h"

namespace vx::qt {
namespace {

using engine::test::collectedStartingWith;
using engine::test::TypeEntry;
using test::systemClick;
using test::systemType;

class VxevInterfaceLanguageTest : public test::VxevOnQt {
protected:
    VxevInterfaceLanguageTest() {
        const char* work = std::getenv("VX_WORK_DIR");
        std::filesystem::create_directories(work);
        languageFile = (std::filesystem::path(work) / "de_VXSM.ltf").string();
        rtl::PUTINI("Setup", "VxsmLF", languageFile, "vxev.INI");
    }
    void startProgram(const std::vector<TypeEntry>& translations) {
        engine::test::writeTypes(languageFile, translations);
        ASSERT_NO_FATAL_FAILURE(startToFrame());
        settle();
    }
    // Ends the program from its menu and reads its interface-language file back.
    std::vector<TypeEntry> exitAndReadBack() {
        open(QStringLiteral("E&xit"));
        EXPECT_TRUE(waitFor([&] { return !display.findWindow("Main"); }));
        session->join();
        return engine::test::readTypes(languageFile);
    }
    std::string languageFile;
};

TEST_F(VxevInterfaceLanguageTest, TextsSetOnceAWindowIsOpenAreTranslatedOrCollected) {
    startProgram({{"ZU Ridodiruzaz Izuvavi", "", "ZU Ridodiruzaz Izuvavi (deutsch)", "", "String"},
                  {"Version:", "", "Fassung:", "", "String"},
                  {"Dictionary:", "", "W\xF6rterbuch:", "", "String"}});
    ASSERT_TRUE(waitFor([&] { return display.findWindow("Splash") != nullptr; }));
    WindowView* splash = display.findWindow("Splash");
    EXPECT_EQ(splash->property(splash->control("?TITLE"), ui::PROP_Text),
              "ZU Ridodiruzaz Izuvavi (deutsch)");
    EXPECT_EQ(splash->property(splash->control("?VERSION"), ui::PROP_Text), "Fassung: 5.50  0005");
    splash->topWidget()->close();
    settle();
    EXPECT_EQ(frame->frame()->statusText(2), QStringLiteral("W\u00f6rterbuch: DictFile.ldf"));

    const std::vector<TypeEntry> entries = exitAndReadBack();
    EXPECT_EQ(collectedStartingWith(entries, "Environment files for translated applications"),
              std::vector<std::string>{"Environment files for translated applications (String)"})
        << "the splash's notice";
    EXPECT_EQ(collectedStartingWith(entries, "QZ Environment Utility -"),
              std::vector<std::string>{
                  "QZ Environment Utility - environments for translated applications (String)"})
        << "the frame's title set as it opened";
    EXPECT_EQ(collectedStartingWith(entries, "W\xF6rterbuch"), std::vector<std::string>{})
        << "a translation shown is never looked up again";
    EXPECT_EQ(collectedStartingWith(entries, "Dictionary: "), std::vector<std::string>{})
        << "nor the dictionary's name with it";
}

TEST_F(VxevInterfaceLanguageTest, MessagesCollectTheirFixedTextsAndNeverTheUsersData) {
    startProgram({{"No Records match:", "", "Keine Zeile passt zu:", "", "String"}});
    if (WindowView* splash = display.findWindow("Splash")) {
        splash->topWidget()->close();
        settle();
    }
    open(QStringLiteral("&Edit Dictionary File"));
    WindowView* browse = window("BrowseDictionary");
    ASSERT_NE(browse, nullptr);
    systemClick(toolButton(browse, "?FILTERBTN"));
    settle();
    WindowView* filter = window("UT:FilterWindow");
    ASSERT_NE(filter, nullptr);
    systemType(QStringLiteral("zz"));
    systemClick(widget(filter, "?OK"));
    settle();
    EXPECT_EQ(answerMessageBox(), QStringLiteral("Keine Zeile passt zu: zz"));
    clickButton(browse, "?CLOSE");

    const std::vector<TypeEntry> entries = exitAndReadBack();
    EXPECT_EQ(collectedStartingWith(entries, "Keine Zeile"), std::vector<std::string>{})
        << "the message is not looked up again with the user's text in it";
    EXPECT_EQ(collectedStartingWith(entries, "No Records match:"), std::vector<std::string>{});
    for (const auto& e : entries)
        EXPECT_EQ(e.source.find("zz"), std::string::npos) << "the user's text: " << e.source;
}

} // namespace
} // namespace vx::qt
