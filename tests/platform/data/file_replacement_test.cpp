// CREATE and the files written whole before they replace another: what stands in the file's
// place (a pipe, a device, a file with its own permissions), and what is left when the new
// file is not put in place.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/data/file_replacement.h"
#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "suite_records.h"
#include "temp_folder.h"

namespace vx::data::test {
namespace {

namespace fs = std::filesystem;
using rtl::ERRORCODE;

// The two kinds of file CREATE makes: a keyed file (a language file) and a text file (the
// group text file a conversion writes).
struct Kind {
    const char* what;
    // shared_ptr: it deletes the RecordFile it made (File has no virtual destructor).
    std::function<std::shared_ptr<File>(const std::string& name)> make;
};

std::string nameOf(const File& f, const std::string& name) {
    return f.layout().driver() == DriverKind::KeyedStore ? name + ".ltf" : name + ".trn";
}

const Kind kKinds[] = {
    {"keyed file",
     [](const std::string& name) -> std::shared_ptr<File> {
         return std::make_shared<RecordFile<LangFileRecord>>(langFileLayout(), fixedName(name));
     }},
    {"text file",
     [](const std::string& name) -> std::shared_ptr<File> {
         return std::make_shared<RecordFile<SourceFileRecord>>(sourceFileLayout(), fixedName(name));
     }},
};

unsigned modeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class FileReplacementTest : public ::testing::Test {
protected:
    TempFolder folder;
    // Entries of the folder besides the ones named: the temporary files left behind.
    std::size_t entries() const {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(fs::path(folder.file(""))))
            ++n;
        return n;
    }
};

// A pipe, and a socket for the other kinds that are no file (a device is one too; none is
// made here, as a failing test would replace it for the whole machine).
TEST_F(FileReplacementTest, CreateNeverPutsAFileInThePlaceOfAPipeOrASocket) {
    const std::string pipe = folder.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string socketName = folder.file("socket");
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketName.size(), sizeof address.sun_path);
    std::copy(socketName.begin(), socketName.end(), address.sun_path);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The user's own link to the pipe: followed, and the pipe is refused.
    const std::string link = folder.file("link");
    fs::create_symlink(pipe, link);
    for (const Kind& kind : kKinds) {
        for (const auto& [path, detail] :
             {std::pair{pipe, "a pipe"}, {socketName, "a socket"}, {link, "a pipe"}}) {
            SCOPED_TRACE(std::string(kind.what) + " on " + path);
            auto file = kind.make(path);
            file->CREATE();
            EXPECT_EQ(ERRORCODE(), rtl::NoAccessErr);
            EXPECT_NE(rtl::ERROR().find(detail), std::string::npos) << rtl::ERROR();
            // Opened, it is refused at once instead of blocking the first read.
            file->OPEN(mode::ReadWrite | mode::DenyNone);
            EXPECT_EQ(ERRORCODE(), rtl::NoAccessErr);
            EXPECT_FALSE(file->isOpen());
        }
        EXPECT_TRUE(fs::is_fifo(pipe));
        EXPECT_TRUE(fs::is_socket(socketName));
        EXPECT_TRUE(fs::is_symlink(link));
    }
    ::close(listener);
    EXPECT_EQ(entries(), 3u);
}

TEST_F(FileReplacementTest, CreateKeepsTheReplacedFilesPermissionsAndANewFileFollowsTheUmask) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.what);
        auto probe = kind.make("");
        const std::string replaced = nameOf(*probe, folder.file("replaced"));
        const std::string made = nameOf(*probe, folder.file("made"));
        auto file = kind.make(replaced);
        file->CREATE();
        ASSERT_EQ(ERRORCODE(), 0) << rtl::ERROR();
        ASSERT_EQ(::chmod(replaced.c_str(), 0604), 0);
        file->CREATE();
        ASSERT_EQ(ERRORCODE(), 0) << rtl::ERROR();
        EXPECT_EQ(modeOf(replaced), 0604u);

        const mode_t old = ::umask(002);
        auto fresh = kind.make(made);
        fresh->CREATE();
        ::umask(old);
        ASSERT_EQ(ERRORCODE(), 0) << rtl::ERROR();
        EXPECT_EQ(modeOf(made), 0664u);
    }
}

TEST_F(FileReplacementTest, ATextFileIsCreatedAnewNotEmptiedInPlace) {
    // A second name for the old file (a backup the user made by a hard link) keeps its bytes.
    const std::string name = folder.file("group.trn");
    std::ofstream(name) << "  PSTRING('Open')\r\n";
    const std::string backup = folder.file("backup.trn");
    fs::create_hard_link(name, backup);
    RecordFile<SourceFileRecord> sou(sourceFileLayout(), fixedName(name));
    CREATE(sou);
    ASSERT_EQ(ERRORCODE(), 0) << rtl::ERROR();
    EXPECT_EQ(fs::file_size(name), 0u);
    EXPECT_EQ(fs::file_size(backup), 19u);
}

TEST_F(FileReplacementTest, TheOldFileStaysUntilTheNewOneIsPutInPlace) {
    const std::string name = folder.file("app.ltf");
    RecordFile<LangFileRecord> ltf(langFileLayout(), fixedName(name));
    CREATE(ltf);
    OPEN(ltf);
    ltf.rec.LOOKUP = "Old";
    ltf.rec.ENTRYTYPE = "String";
    ADD(ltf);
    CLOSE(ltf);
    const auto write = [](const std::string& path, const char* text) {
        RecordFile<LangFileRecord> f(langFileLayout(), fixedName(path));
        CREATE(f);
        OPEN(f);
        f.rec.LOOKUP = text;
        f.rec.ENTRYTYPE = "String";
        ADD(f);
        CLOSE(f);
        return ERRORCODE();
    };
    const auto only = [&] {
        OPEN(ltf, mode::ReadOnly | mode::DenyNone);
        SET(ltf);
        NEXT(ltf);
        std::string text(ltf.rec.LOOKUP.clip());
        const long long count = RECORDS(ltf);
        CLOSE(ltf);
        return count == 1 ? text : std::to_string(count) + " entries";
    };
    {
        // Abandoned (cancelled, or the program ended): the old file as it was, nothing left.
        FileReplacement replacement;
        ASSERT_EQ(replacement.begin(name), 0) << rtl::ERROR();
        ASSERT_EQ(write(replacement.temporary(), "New"), 0) << rtl::ERROR();
        EXPECT_EQ(only(), "Old");
    }
    EXPECT_EQ(only(), "Old");
    EXPECT_EQ(entries(), 1u);
    {
        // Another program holds the file open: it would go on writing into the file put
        // aside, so the new one waits.
        FileReplacement replacement;
        ASSERT_EQ(replacement.begin(name), 0) << rtl::ERROR();
        ASSERT_EQ(write(replacement.temporary(), "New"), 0) << rtl::ERROR();
        RecordFile<LangFileRecord> other(langFileLayout(), fixedName(name));
        OPEN(other, mode::ReadWrite | mode::DenyNone);
        EXPECT_EQ(replacement.putInPlace(), rtl::NoAccessErr);
        EXPECT_EQ(rtl::ERRORFILE(), name);
        CLOSE(other);
        EXPECT_EQ(only(), "Old");
        EXPECT_EQ(replacement.putInPlace(), 0) << rtl::ERROR();
    }
    EXPECT_EQ(only(), "New");
    EXPECT_EQ(entries(), 1u);
}

} // namespace
} // namespace vx::data::test
