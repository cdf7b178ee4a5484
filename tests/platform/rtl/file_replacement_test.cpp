// Every way the layer replaces a file whole (the replacement file, REPLACE, an INI write) puts
// the user's file in place as the user means it: through the user's own link, with the old
// file's permissions and group, a new file with the umask's, never over a device, a pipe or
// a folder.
#include "platform/rtl/error.h"
#include "platform/rtl/ini.h"
#include "platform/rtl/path.h"
#include "platform/rtl/replacementfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace vx::rtl;

namespace {

// One way of replacing a file whole, run by every parameterised test below; `name` labels the test
// and its printout, `write` does the replacing, and `written` is what the replaced file must end
// in.
struct Writer {
    const char* name;
    // Writes "new" into the file at `path`; what the writer answered.
    std::function<bool(const std::string& path)> write;
    // The text the written file ends in (an INI write keeps what the file held).
    const char* written;
};

// gtest finds this overload by argument-dependent lookup and prints the writer's name in failure
// messages instead of dumping the struct's bytes.
void PrintTo(const Writer& writer, std::ostream* out) {
    *out << writer.name;
}

// Each test of the suite runs once for each of these three writers. For PUTINI the expected text
// is only a suffix, because an INI write keeps the lines the file already held; an existing file
// holding "old" still ends in the section and key after the write.
const Writer kWriters[] = {
    {"ReplacementFile",
     [](const std::string& path) {
         ReplacementFile file(path, path);
         file.write("new");
         // The writer's answer is commit's result, and the tests print ERROR() when it is false.
         return file.commit(-1, true);
     },
     "new"},
    {"REPLACE",
     [](const std::string& path) {
         // Made beside the name the caller gave, as the programs make theirs.
         const std::string temporary = path + ".tmp~";
         std::ofstream(temporary, std::ios::binary) << "new";
         const bool replaced = REPLACE(temporary, path);
         // Only a refused replace leaves the temporary behind to be removed; after a success the
         // link test finds no ".tmp" name in the folder.
         if (!replaced) fs::remove(temporary);
         return replaced;
     },
     "new"},
    {"PUTINI", [](const std::string& path) { return PUTINI("S", "K", "new", path); },
     "[S]\r\nK=new\r\n"},
};

// Gives each test its own temporary folder and a known umask of 022, and restores the umask before
// removing the folder.
class FileReplacementTest : public ::testing::TestWithParam<Writer> {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vx_replace_XXXXXX").string();
        // mkdtemp rewrites the XXXXXX in the string's own buffer, so `pattern` then names the
        // folder it made; a failed ASSERT here stops the test before it runs.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // A fixed umask keeps the expected modes the same on every machine; a test that needs
        // another umask sets it itself, and TearDown restores the one saved here.
        savedUmask = ::umask(022);
    }
    void TearDown() override {
        ::umask(savedUmask);
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        fs::remove_all(root, ec);
    }
    std::string at(const std::string& name) const { return root + "/" + name; }
    // A file that cannot be opened reads as the empty string.
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    static void write(const std::string& path, const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // lstat rather than stat, so a link's own mode is seen and not its target's; a failed lstat
    // records a test failure and yields a zeroed mode.
    static mode_t modeOf(const std::string& path) {
        struct stat st {};
        EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
        return st.st_mode;
    }
    bool writeWith(const std::string& path) { return GetParam().write(path); }
    static bool holdsWrite(const std::string& text) {
        return std::string_view(text).ends_with(GetParam().written);
    }

    std::string root;
    mode_t savedUmask = 022;
};

// The link is absolute and its target sits in a subfolder, so the write has to reach a file
// outside the folder the caller named.
TEST_P(FileReplacementTest, TheUsersOwnLinkStaysALinkAndTheFileItNamesGetsTheText) {
    const std::string shared = at("shared/real.txt");
    write(shared, "old");
    ::chmod(shared.c_str(), 0664);
    fs::create_symlink(shared, at("mine.txt"));
    ASSERT_TRUE(writeWith(at("mine.txt"))) << ERROR();
    EXPECT_TRUE(fs::is_symlink(at("mine.txt")));
    EXPECT_EQ(fs::read_symlink(at("mine.txt")), shared);
    EXPECT_TRUE(holdsWrite(read(shared))) << read(shared);
    EXPECT_EQ(modeOf(shared) & 07777, 0664u);
    // A link relative to its own folder, in a chain of two.
    fs::create_symlink("mine.txt", at("again.txt"));
    ASSERT_TRUE(writeWith(at("again.txt"))) << ERROR();
    EXPECT_TRUE(fs::is_symlink(at("again.txt")));
    EXPECT_TRUE(holdsWrite(read(shared))) << read(shared);
    // Only the top-level entries of root are scanned. REPLACE's ".tmp~" temporary, or any other
    // name containing ".tmp", fails the test.
    for (const auto& entry : fs::directory_iterator(root))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
            << "nothing left beside it: " << entry.path();
}

// A rename cannot move a file between file systems, so this checks a write whose target lies on a
// different device from the link.
TEST_P(FileReplacementTest, TheUsersLinkMayLeadToAnotherFileSystem) {
    std::string pattern = "/dev/shm/vx_replace_XXXXXX";
    struct stat here {
    }, there{};
    // The test is skipped when /dev/shm is missing, when it shares a device with the temporary
    // folder, or when no folder can be made there. Short-circuiting means mkdtemp only runs once
    // the devices are known to differ.
    if (::stat("/dev/shm", &there) != 0 || ::stat(root.c_str(), &here) != 0 ||
        here.st_dev == there.st_dev || !::mkdtemp(pattern.data()))
        GTEST_SKIP() << "no second file system to link to";
    const std::string elsewhere = pattern + "/real.txt";
    write(elsewhere, "old");
    ::chmod(elsewhere.c_str(), 0664);
    fs::create_symlink(elsewhere, at("mine.txt"));
    const bool written = writeWith(at("mine.txt"));
    // The results are read and the /dev/shm folder is removed before any ASSERT, because TearDown
    // removes only root and a failed ASSERT would otherwise leave that folder behind.
    const std::string text = read(elsewhere);
    const mode_t mode = modeOf(elsewhere);
    std::error_code ec;
    fs::remove_all(pattern, ec);
    ASSERT_TRUE(written) << ERROR();
    EXPECT_TRUE(fs::is_symlink(at("mine.txt")));
    EXPECT_TRUE(holdsWrite(text)) << text;
    EXPECT_EQ(mode & 07777, 0664u);
}

TEST_P(FileReplacementTest, AnExistingFileKeepsItsPermissionsAndGroup) {
    const std::string file = at("team.txt");
    write(file, "old");
    ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
    const bool asRoot = ::geteuid() == 0; // only root may give the file another group
    if (asRoot) {
        // An owner of -1 leaves the owner unchanged, so only the group moves.
        ASSERT_EQ(::chown(file.c_str(), static_cast<uid_t>(-1), 65534), 0);
    }
    ASSERT_TRUE(writeWith(file)) << ERROR();
    EXPECT_TRUE(holdsWrite(read(file))) << read(file);
    EXPECT_EQ(modeOf(file) & 07777, 0664u) << "others' programs can still read it";
    if (asRoot) {
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_gid, 65534u) << "the team's group";
    }
    // The second pass narrows the mode to 0640. Together with the first pass, a writer that
    // widened or narrowed the mode would be caught.
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_TRUE(writeWith(file)) << ERROR();
    EXPECT_EQ(modeOf(file) & 07777, 0640u) << "nor can more people than before";
}

TEST_P(FileReplacementTest, ANewFileGetsTheUmasksPermissions) {
    struct Case {
        mode_t umask;
        mode_t mode;
    };
    // Each expected mode is 0666 with the umask's bits cleared: 0666 & ~002 = 0664, 0666 & ~022 =
    // 0644, and 0666 & ~077 = 0600.
    for (const Case c : {Case{002, 0664}, Case{022, 0644}, Case{077, 0600}}) {
        // The umask is printed in decimal (002 gives "2", 022 gives "18", 077 gives "63"), so each
        // case writes its own new file.
        const std::string file = at("new" + std::to_string(c.umask) + ".txt");
        ::umask(c.umask);
        ASSERT_TRUE(writeWith(file)) << ERROR();
        EXPECT_TRUE(holdsWrite(read(file))) << read(file);
        EXPECT_EQ(modeOf(file) & 07777, c.mode) << "umask " << std::oct << c.umask;
    }
}

TEST_P(FileReplacementTest, ADevicePipeOrFolderIsRefusedAndStaysWhatItWas) {
    ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0644), 0);
    fs::create_directories(at("folder"));
    std::vector<std::string> targets = {at("pipe"), at("folder")};
    // A device node of our own (the null device's numbers): only root may make one, and it
    // is never opened here.
    if (::mknod(at("device").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        targets.push_back(at("device"));
    for (const std::string& target : targets) {
        // The whole mode is compared, type bits included, so a pipe turned into a regular file
        // would fail here.
        const mode_t before = modeOf(target);
        EXPECT_FALSE(writeWith(target)) << target;
        // Every refusal must report NoAccessErr with a message containing "not a file", whatever
        // the kind of target.
        EXPECT_EQ(ERRORCODE(), NoAccessErr) << target;
        EXPECT_NE(ERROR().find("not a file"), std::string::npos) << ERROR();
        EXPECT_EQ(modeOf(target), before) << target << " is what it was";
    }
    // Nor through the user's own link to one.
    fs::create_symlink(at("pipe"), at("to-pipe"));
    // The link belongs to the user, yet the pipe it names is still refused; the pipe stays a pipe
    // and the link stays a link.
    EXPECT_FALSE(writeWith(at("to-pipe")));
    EXPECT_TRUE(S_ISFIFO(modeOf(at("pipe"))));
    EXPECT_TRUE(fs::is_symlink(at("to-pipe")));
}

TEST_P(FileReplacementTest, ALinkSomeoneElsePlantedIsNotFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
    const std::string victim = at("victim.txt");
    write(victim, "precious");
    ASSERT_EQ(::symlink(victim.c_str(), at("planted.txt").c_str()), 0);
    // lchown changes the owner of the link itself and not of the file it names.
    ASSERT_EQ(::lchown(at("planted.txt").c_str(), 65534, 65534), 0);
    EXPECT_FALSE(writeWith(at("planted.txt")));
    EXPECT_EQ(ERRORCODE(), NoAccessErr);
    EXPECT_EQ(read(victim), "precious");
    EXPECT_TRUE(fs::is_symlink(at("planted.txt")));
}

// The name generator appends each writer's name to the test name, so a failure shows which writer
// it came from.
INSTANTIATE_TEST_SUITE_P(Writers, FileReplacementTest, ::testing::ValuesIn(kWriters),
                         [](const auto& writer) { return std::string(writer.param.name); });

} // namespace
