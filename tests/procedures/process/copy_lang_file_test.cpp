// PRO:CopyLangFile: the texts of the project's language file copied into a new file without
// their replacements, and what a cancelled or refused copy leaves.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "conversion_fixture.h"
#include "procedures/process/vxsmp.h"

namespace vx::procedures::test {
namespace {

using namespace vxsmf;

class CopyLangFileTest : public ConversionTest {
protected:
    CopyLangFileTest() {
        G_LTFEXT = "typ";
        for (int i = 0; i < 500; ++i)
            source.emplace_back("Text " + std::to_string(1000 + i), i % 3 ? "T" : "",
                                "Texte " + std::to_string(i), i % 3 ? "X" : "",
                                i % 2 ? "Menu" : "String");
        writeLang(file("project.typ"), source);
    }
    // Runs the copy for the project whose language file is project.typ; afterwards what the
    // procedure's thread had open as LANGFILE. The thread's language-file name and open flag
    // are kept in langFileAfter and langFileIsOpenAfter.
    std::string copy() {
        std::string openAfter;
        runToEnd([this, &openAfter] {
            PROJECTS().rec.RESOURCEFILENAME = file("project.typ");
            vxsmp::PRO_CopyLangFile();
            if (LANGFILE().isOpen()) openAfter = LANGFILE().physicalName();
            langFileAfter = G_LANGFILE.clip();
            langFileIsOpenAfter = G_LANGFILEISOPEN;
            LANGFILE().CLOSE();
        });
        return openAfter;
    }
    std::vector<LangEntry> source;
    std::string langFileAfter;
    int langFileIsOpenAfter = -1;
};

TEST_F(CopyLangFileTest, TheNewFileHoldsTheTextsWithBlankReplacements) {
    driver.expectMessage(rtl::BUTTON_OK,
                         "This procedure will create a new Language Translation File (LTF).");
    driver.expectFileDialog(file("french.typ"));
    EXPECT_EQ(copy(), file("project.typ")) << "the project's file is open again";
    EXPECT_EQ(GLOBALRESPONSE, 1);
    ASSERT_EQ(driver.fileDialogs().size(), 1u);
    EXPECT_EQ(driver.fileDialogs()[0].title, "Save File");
    EXPECT_EQ(driver.fileDialogs()[0].file, file("*.typ"));
    const auto& masks = driver.fileDialogs()[0].masks;
    ASSERT_EQ(masks.size(), 2u);
    EXPECT_EQ(masks[0].description + "|" + masks[0].pattern + "|" + masks[1].description + "|" +
                  masks[1].pattern,
              "Language File|*.typ|All|*.*");
    std::vector<LangEntry> expected;
    for (const auto& [text, hot, rep, repHot, type] : source)
        expected.emplace_back(text, hot, "", "", type);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(readLang(file("french.typ")), expected);
    EXPECT_EQ(readLang(file("project.typ")).size(), 500u);
    EXPECT_EQ(langFileAfter, file("project.typ"));
    EXPECT_EQ(langFileIsOpenAfter, 1);
}

TEST_F(CopyLangFileTest, NothingIsWrittenWhenTheUserGivesUp) {
    const std::string before = bytes(file("project.typ"));
    // The confirmation refused, the save dialog cancelled, the project's own file named.
    driver.expectMessage(rtl::BUTTON_CANCEL);
    copy();
    EXPECT_TRUE(driver.fileDialogs().empty());

    driver.expectMessage(rtl::BUTTON_OK);
    driver.expectFileDialog(std::nullopt);
    EXPECT_EQ(copy(), file("project.typ"));
    EXPECT_EQ(langFileIsOpenAfter, 0);

    driver.expectMessage(rtl::BUTTON_OK);
    driver.expectFileDialog(file("project.typ"));
    driver.expectMessage(rtl::BUTTON_OK,
                         "The source and the target are the same file:||" + file("project.typ"));
    driver.expectFileDialog(std::nullopt);
    copy();
    EXPECT_EQ(bytes(file("project.typ")), before);
    EXPECT_EQ(GLOBALRESPONSE, 2);
    for (const auto& f : fs::directory_iterator(work))
        EXPECT_EQ(f.path().filename(), "project.typ") << "no other file made";
}

// A target that cannot be made is told with its error; Retry shows the save dialog again.
TEST_F(CopyLangFileTest, ATargetThatCannotBeMadeOffersRetry) {
    driver.expectMessage(rtl::BUTTON_OK);
    driver.expectFileDialog(file("missing/french.typ"));
    driver.expectMessage(rtl::BUTTON_RETRY);
    driver.expectFileDialog(file("french.typ"));
    EXPECT_EQ(copy(), file("project.typ"));
    EXPECT_EQ(GLOBALRESPONSE, 1);
    ASSERT_EQ(driver.messages().size(), 2u);
    const auto& box = driver.messages()[1];
    EXPECT_EQ(box.caption, "File Open Error");
    EXPECT_EQ(box.text.rfind("An error occured opening this file||", 0), 0u) << box.text;
    std::vector<int> buttons;
    for (const auto& b : box.buttons) buttons.push_back(b.value);
    EXPECT_EQ(buttons, (std::vector<int>{rtl::BUTTON_RETRY, rtl::BUTTON_CANCEL}));
    EXPECT_EQ(box.defaultButton, rtl::BUTTON_RETRY);
    EXPECT_EQ(driver.fileDialogs().size(), 2u);
    EXPECT_EQ(readLang(file("french.typ")).size(), 500u);
}

// The copy written over an existing file by a program, in a child process, that is killed
// (kill -9) while it writes: the file holds its old entries, or every new one; never fewer.
TEST_F(CopyLangFileTest, AKilledCopyLeavesTheFileItReplacesWhole) {
    std::vector<LangEntry> many;
    for (int i = 0; i < 60000; ++i)
        many.emplace_back("Text " + std::to_string(100000 + i), "", "", "", "String");
    writeLang(file("project.typ"), many);
    const std::vector<LangEntry> old = {{"Old", "", "Vieux", "", "String"},
                                        {"Older", "", "Plus vieux", "", "String"}};
    writeLang(file("french.typ"), old);
    struct stat before {};
    ASSERT_EQ(::stat(file("french.typ").c_str(), &before), 0);
    const pid_t child = fork();
    if (child == 0) {
        driver.expectMessage(rtl::BUTTON_OK);
        driver.expectFileDialog(file("french.typ"));
        copy();
        std::_Exit(0);
    }
    ASSERT_GT(child, 0);
    // The kill comes as soon as the file itself changes, or a file beside it is being filled.
    const auto changed = [&] {
        struct stat now {};
        if (::stat(file("french.typ").c_str(), &now) != 0 || now.st_ino != before.st_ino ||
            now.st_size != before.st_size || now.st_mtim.tv_nsec != before.st_mtim.tv_nsec)
            return true;
        for (const auto& e : fs::directory_iterator(work)) {
            std::error_code ignored;
            if (e.path().filename() != "project.typ" && e.path().filename() != "french.typ" &&
                fs::file_size(e.path(), ignored) > 64 * 1024)
                return true;
        }
        return false;
    };
    int status = 0;
    while (!changed() && ::waitpid(child, &status, WNOHANG) == 0)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    const std::vector<LangEntry> after = readLang(file("french.typ"));
    EXPECT_TRUE(after == old || after.size() == many.size()) << after.size() << " entries";
}

TEST_F(CopyLangFileTest, CancelDuringTheReadWritesNothing) {
    driver.expectMessage(rtl::BUTTON_OK);
    start([this] {
        PROJECTS().rec.RESOURCEFILENAME = file("project.typ");
        vxsmp::PRO_CopyLangFile();
    });
    press(driver.window("VXSMP006$PROGRESSWINDOW"), "?Progress:Cancel");
    driver.join();
    EXPECT_TRUE(driver.fileDialogs().empty());
    EXPECT_EQ(GLOBALRESPONSE, 2);
}

} // namespace
} // namespace vx::procedures::test
