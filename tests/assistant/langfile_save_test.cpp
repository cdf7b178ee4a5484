// Saving the language file as translators meet it: another program writing the same file,
// a file moved away or reached through the user's own link, entries the file's key refuses,
// and a file damaged on disk.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <stdexcept>

#include "assistant/langfile_queue.h"
#include "platform/data/statements.h"
#include "tests/assistant/assistant_fixture.h"
#include "tests/platform/data/damaged_file.h"

namespace vxta::test {
namespace {

const std::vector<Entry> kFive = {
    {"Cancel", "Annuler"}, {"Close", "Fermer"},     {"Open", "Ouvrir"},
    {"Print", ""},         {"Save", "Enregistrer"},
};

// Another program writing the language file as a project run does, in a process of its own:
// the file opened read/write, deny none, its entries added in one batch that it writes at
// its end.
class RunWritingTheFile {
public:
    RunWritingTheFile(const std::string& path, int entries) {
        if (pipe(toChild_) != 0 || pipe(fromChild_) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            ::close(toChild_[1]);
            ::close(fromChild_[0]);
            data::RecordFile<TypRecord> f(typLayout(), data::fixedName(path));
            data::OPEN(f, data::mode::ReadWrite | data::mode::DenyNone);
            int failed = rtl::ERRORCODE() != 0;
            waitFor('a');
            data::STREAM(f);
            failed += rtl::ERRORCODE() != 0;
            for (int i = 0; i < entries; ++i) {
                f.CLEAR();
                f.rec.LOOKUP = "Run entry " + std::to_string(i);
                f.rec.ENTRYTYPE = "String";
                data::ADD(f);
                failed += rtl::ERRORCODE() != 0;
            }
            tell('k');
            waitFor('f');
            data::FLUSH(f);
            failed += rtl::ERRORCODE() != 0;
            data::CLOSE(f);
            _exit(failed == 0 ? 0 : 1);
        }
        ::close(toChild_[0]);
        ::close(fromChild_[1]);
    }
    ~RunWritingTheFile() {
        if (pid_ > 0) finish();
    }
    // The run adds its entries; the batch stays open.
    void addEntries() {
        char c = 'a';
        ASSERT_EQ(write(toChild_[1], &c, 1), 1);
        ASSERT_EQ(read(fromChild_[0], &c, 1), 1);
    }
    // The run writes its batch and ends: its exit status, 0 when every step succeeded.
    int finish() {
        char c = 'f';
        if (write(toChild_[1], &c, 1) != 1) return -1;
        ::close(toChild_[1]);
        ::close(fromChild_[0]);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    void waitFor(char wanted) {
        char c = 0;
        while (c != wanted)
            if (read(toChild_[0], &c, 1) != 1) _exit(2);
    }
    void tell(char c) {
        if (write(fromChild_[1], &c, 1) != 1) _exit(2);
    }
    int toChild_[2] = {-1, -1};
    int fromChild_[2] = {-1, -1};
    pid_t pid_ = 0;
};

class LangFileSaveTest : public AssistantTest {
protected:
    std::string path = (workDir.parent_path() / "app.ltf").string();

    // Changes the replacement of the editor's row `row` through its form.
    void changeReplacement(int row, const std::string& text) {
        ui::WindowId e = editor();
        driver.selectRow(e, driver.control(e, "?LIST"), row);
        driver.press(e, driver.control(e, "&Change"));
        ui::WindowId form = driver.window("ChangeLangEntry");
        driver.type(form, driver.control(form, "?LFQ:REPLACEMENT"), text);
        driver.press(form, driver.control(form, "OK"));
    }
    void apply() { driver.press(editor(), driver.control(editor(), "&Apply")); }
    std::string lastMessage() {
        return driver.messages().empty() ? std::string() : driver.messages().back().text;
    }
};

TEST_F(LangFileSaveTest, ASaveNeverReplacesEntriesAnotherProgramWritesWithoutAsking) {
    writeTypeFile(path, kFive);
    RunWritingTheFile run(path, 50);
    start();
    openLanguageFile(path);
    changeReplacement(4, "Imprimer");
    // The run holds the file open for writing: the save says so and keeps the change.
    run.addEntries();
    driver.expectMessage(rtl::BUTTON_OK);
    apply();
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_NE(lastMessage().find("Another program has the language file open"), std::string::npos)
        << lastMessage();
    EXPECT_EQ(G_LANGCHANGED, 1);
    EXPECT_EQ(run.finish(), 0);
    EXPECT_EQ(readTypeFile(path).size(), 55u);
    // The run's entries came after the file was read: replacing them needs the user's word.
    driver.expectMessage(rtl::BUTTON_NO);
    apply();
    ASSERT_EQ(driver.messages().size(), 2u);
    EXPECT_NE(lastMessage().find("changed by another program"), std::string::npos) << lastMessage();
    EXPECT_EQ(readTypeFile(path).size(), 55u);
    EXPECT_EQ(G_LANGCHANGED, 1);
    driver.expectMessage(rtl::BUTTON_YES);
    apply();
    std::vector<Entry> expected = kFive;
    expected[3].replacement = "Imprimer";
    EXPECT_EQ(readTypeFile(path), expected);
    EXPECT_EQ(G_LANGCHANGED, 0);
    // A run after the user's own save: its entries are not replaced without asking either.
    {
        RunWritingTheFile again(path, 20);
        again.addEntries();
        EXPECT_EQ(again.finish(), 0);
    }
    changeReplacement(1, "Annuler!");
    driver.expectMessage(rtl::BUTTON_NO);
    apply();
    EXPECT_NE(lastMessage().find("changed by another program"), std::string::npos) << lastMessage();
    EXPECT_EQ(readTypeFile(path).size(), 25u);
    driver.close(editor());
    driver.expectMessage(rtl::BUTTON_NO); // the change is not kept
    EXPECT_EQ(exitProgram(), 0);
}

TEST_F(LangFileSaveTest, ASaveThroughTheUsersLinkWritesTheFileItNamesWithItsPermissions) {
    const fs::path shared = workDir.parent_path() / "shared";
    fs::create_directories(shared);
    const std::string target = (shared / "app.ltf").string();
    writeTypeFile(target, kFive);
    ::chmod(target.c_str(), 0660);
    const std::string link = (workDir.parent_path() / "mine.ltf").string();
    fs::create_symlink(target, link);
    start();
    openLanguageFile(link);
    changeReplacement(4, "Imprimer");
    apply();
    EXPECT_TRUE(driver.messages().empty()) << lastMessage();
    EXPECT_TRUE(fs::is_symlink(link));
    std::vector<Entry> expected = kFive;
    expected[3].replacement = "Imprimer";
    EXPECT_EQ(readTypeFile(target), expected);
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0660u);
    driver.close(editor());
    EXPECT_EQ(exitProgram(), 0);
}

TEST_F(LangFileSaveTest, AFileMovedAwayIsCreatedAgainAtItsName) {
    writeTypeFile(path, kFive);
    start();
    openLanguageFile(path);
    changeReplacement(4, "Imprimer");
    fs::rename(path, path + ".moved");
    apply();
    EXPECT_TRUE(driver.messages().empty()) << lastMessage();
    EXPECT_EQ(G_LANGCHANGED, 0);
    std::vector<Entry> expected = kFive;
    expected[3].replacement = "Imprimer";
    EXPECT_EQ(readTypeFile(path), expected);
    EXPECT_EQ(readTypeFile(path + ".moved"), kFive);
    driver.close(editor());
    EXPECT_EQ(exitProgram(), 0);
}

TEST_F(LangFileSaveTest, AnEntryTheKeyRefusesIsNamedAndTheRestIsWritten) {
    // Both load as String: the second can no longer be stored.
    writeTypeFile(path, {{"Hello", "Salut", "Bogus"}, {"Hello", "Bonjour"}, {"World", "Monde"}});
    start();
    openLanguageFile(path);
    changeReplacement(3, "Univers");
    driver.expectMessage(rtl::BUTTON_OK);
    apply();
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_NE(lastMessage().find("Hello"), std::string::npos) << lastMessage();
    EXPECT_NE(lastMessage().find("File: " + path), std::string::npos) << lastMessage();
    EXPECT_EQ(readTypeFile(path), (std::vector<Entry>{{"Hello", "Salut"}, {"World", "Univers"}}));
    EXPECT_EQ(G_LANGCHANGED, 0);
    driver.close(editor());
    EXPECT_EQ(exitProgram(), 0);
}

// A file-size limit (ulimit -f) met by the save: the write fails as on a full disk, the
// message says so, the file stays as it was and the change stays in the editor, unsaved,
// instead of the program being ended with it. The program runs in a child process of its own,
// which the limit binds.
TEST_F(LangFileSaveTest, AFileSizeLimitFailsTheSaveAndKeepsTheChange) {
    std::vector<Entry> entries;
    for (int i = 0; i < 200; ++i)
        entries.push_back(
            {"Text number " + std::to_string(1000 + i), "Texte " + std::to_string(i)});
    writeTypeFile(path, entries);
    const auto size = fs::file_size(path);
    EXPECT_EXIT(
        {
            start();
            openLanguageFile(path);
            // No file may grow past the language file's size now: the longer replacement
            // cannot be written.
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = static_cast<rlim_t>(size);
            setrlimit(RLIMIT_FSIZE, &limit);
            for (int row = 1; row <= 20; ++row) changeReplacement(row, std::string(250, 'x'));
            driver.expectMessage(rtl::BUTTON_OK);
            apply();
            const bool reported = driver.messages().size() == 1 &&
                                  lastMessage().find(rtl::defaultErrorText(rtl::FileSystemErr)) !=
                                      std::string::npos &&
                                  lastMessage().find("File: " + path) != std::string::npos;
            const bool kept = G_LANGCHANGED == 1 && driver.findWindow("EditLangFile") != nullptr;
            std::cerr << "message: " << lastMessage() << "; changed: " << int(G_LANGCHANGED)
                      << "\n";
            std::_Exit(reported && kept && readTypeFile(path) == entries ? 0 : 1);
        },
        testing::ExitedWithCode(0), "File System Error");
    EXPECT_EQ(readTypeFile(path), entries);
}

// Damage as a failing disk or a broken index leaves it, in a type file and in a string file:
// the file is refused as damaged when it is opened, nothing of it is loaded or written.
TEST_F(LangFileSaveTest, ADamagedFileIsReportedAndNothingOfItIsLoaded) {
    namespace damage = vx::data::test;
    struct Case {
        const char* what;
        bool typed;
        std::function<bool(const std::string&)> apply;
    };
    const auto onBytes = [](std::function<bool(damage::Bytes&)> change) {
        return [change](const std::string& file) {
            damage::Bytes bytes = damage::readBytes(file);
            const bool done = change(bytes);
            damage::writeBytes(file, bytes);
            return done;
        };
    };
    const Case cases[] = {
        {"record numbers lowered in a page", true,
         onBytes([](damage::Bytes& b) { return damage::lowerRecordNumbers(b) > 0; })},
        {"the last byte lost", true, onBytes([](damage::Bytes& b) {
             damage::cutOneByte(b);
             return true;
         })},
        {"the key's index out of order, every entry readable", true, damage::reverseIndexOrder},
        {"a string file's index out of order", false, damage::reverseIndexOrder},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = path + (c.typed ? "" : ".str");
        std::vector<Entry> entries;
        for (int i = 0; i < 300; ++i)
            entries.push_back({"Text number " + std::to_string(1000 + i) + std::string(60, '.'),
                               i % 3 ? "Texte " + std::to_string(i) : ""});
        c.typed ? writeTypeFile(file, entries) : writeStringFile(file, entries);
        ASSERT_TRUE(c.apply(file));
        const std::string before = fileBytes(file);
        const std::size_t messages = driver.messages().size();
        driver.expectFileDialog(file);
        driver.expectMessage(rtl::BUTTON_OK);
        pressMenu("&Open Language File");
        ASSERT_EQ(driver.messages().size(), messages + 1);
        EXPECT_NE(lastMessage().find(rtl::defaultErrorText(rtl::BadFileErr)), std::string::npos)
            << lastMessage();
        EXPECT_EQ(driver.findWindow("EditLangFile"), nullptr);
        EXPECT_EQ(zone(2), "No Language File Loaded");
        EXPECT_EQ(LangFileQueue().RECORDS(), 0u);
        EXPECT_EQ(fileBytes(file), before);
    }
    EXPECT_EQ(exitProgram(), 0);
}

} // namespace
} // namespace vxta::test
