/*
 * Tests INI handling: the lookup rules of GETINI, the line-keeping rewrite of updateIniText, how
 * parseIni merges sections, where bare names and names with a folder land, and how PUTINI behaves
 * on refused input, a failed write, a read-only folder, planted and own links, two writer
 * processes and a held lock. The IniTest fixture points VX_INI_DIR at a config folder inside a
 * fresh temporary folder, so bare names resolve there. The IniText tests call the text functions
 * directly and touch no files.
 */
#include "platform/rtl/ini.h"

#include "platform/rtl/error.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace vx::rtl;

namespace {

class IniTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vx_ini_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        iniDir = root + "/config";
        ::setenv("VX_INI_DIR", iniDir.c_str(), 1);
        // The working directory is saved because one test moves into its work folder; TearDown
        // moves back before deleting root.
        oldCwd = fs::current_path();
    }
    void TearDown() override {
        fs::current_path(oldCwd);
        ::unsetenv("VX_INI_DIR");
        std::error_code ec;
        // Owner permissions are restored first because one test makes the config folder read-only,
        // which would stop remove_all from deleting its entries.
        fs::permissions(root, fs::perms::owner_all, ec);
        fs::permissions(iniDir, fs::perms::owner_all, ec);
        fs::remove_all(root, ec);
    }
    void write(const std::string& path, const std::string& content) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    std::string root;
    std::string iniDir;
    fs::path oldCwd;
};

// The sample mixes LF and CRLF endings, and holds a comment, a key before any section, padded
// blanks, a commented-out key, the section Main spelt twice, a key spelt Dup and dup, and a last
// line with no newline.
const char* const kSample = "; settings of the tool\n"
                            "orphan=x\r\n"
                            "[Main]\r\n"
                            "Key=Value\n"
                            "Empty=\n"
                            "  Spaced  =  padded value  \r\n"
                            "Dup=first\n"
                            ";Commented=no\n"
                            "[other]\n"
                            "Key=other\n"
                            "[MAIN]\n"
                            "dup=last";

TEST_F(IniTest, GetIniReadsByTheRules) {
    write(iniDir + "/tool.ini", kSample);
    struct Case {
        const char* section;
        const char* key;
        const char* defaultValue;
        const char* expected;
    };
    const Case cases[] = {
        {"Main", "Key", "d", "Value"},
        {"main", "KEY", "d", "Value"},           // case does not count
        {"Main", "Empty", "d", ""},              // present but empty: blank
        {"Main", "Missing", "d", "d"},           // missing: the default
        {"Main", "Spaced", "d", "padded value"}, // blanks around do not count
        {"Main", "Dup", "d", "last"},            // the last value wins, across repeated sections
        {"other", "key", "d", "other"},
        {"Main", ";Commented", "d", "d"},
        {"Nowhere", "Key", "d", "d"},
        {"", "orphan", "d", "d"}, // keys before any section belong to none
    };
    // The Dup case crosses sections: "dup=last" in [MAIN] replaces "Dup=first" in [Main].
    for (const Case& c : cases)
        EXPECT_EQ(GETINI(c.section, c.key, c.defaultValue, "tool.ini"), c.expected)
            << c.section << "/" << c.key;
    // A file that does not exist gives the default, as a missing key does.
    EXPECT_EQ(GETINI("Main", "Key", "none", "missing.ini"), "none");
}

TEST(IniText, UpdateKeepsEveryOtherLine) {
    struct Case {
        const char* before;
        const char* section;
        const char* key;
        const char* value;
        const char* after;
    };
    // Output always uses CRLF. A new key goes after the section's last key, ahead of its trailing
    // comment and blank line. Of [A] and [a], the later one receives the key. A new section
    // follows a blank line, and a last line with no newline gets one. The value " a=b   " is
    // trimmed to "a=b" and keeps its "=".
    const Case cases[] = {
        {"", "S", "k", "v", "[S]\r\nk=v\r\n"},
        {"; c\n[A]\nx=1\ny=2\n\n[B]\nz=3\n", "a", "Y", "9",
         "; c\r\n[A]\r\nx=1\r\ny=9\r\n\r\n[B]\r\nz=3\r\n"}, // file's spelling of the key kept
        {"; c\n[A]\nx=1\ny=2\n; end of A\n\n[B]\nz=3\n", "A", "new", "n",
         "; c\r\n[A]\r\nx=1\r\ny=2\r\nnew=n\r\n; end of A\r\n\r\n[B]\r\nz=3\r\n"},
        {"[A]\nk=1\nk=2\n", "A", "k", "3", "[A]\r\nk=1\r\nk=3\r\n"}, // the last one changes
        {"[A]\nk=1\n[B]\n[a]\nj=1\n", "A", "n", "", "[A]\r\nk=1\r\n[B]\r\n[a]\r\nj=1\r\nn=\r\n"},
        {"[A]\nx=1", "C", "k", "v", "[A]\r\nx=1\r\n\r\n[C]\r\nk=v\r\n"},
        {"[A]\r\n\r\n", "C", "k", " a=b   ", "[A]\r\n\r\n[C]\r\nk=a=b\r\n"},
    };
    for (const Case& c : cases) {
        std::optional<std::string> after = updateIniText(c.before, c.section, c.key, c.value);
        ASSERT_TRUE(after) << c.before;
        EXPECT_EQ(*after, c.after) << c.before;
    }
}

TEST(IniText, RefusesWhatCannotBeOneLine) {
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    // Refused are a blank section, "]" or a newline in the section, an empty key, "=" in the key,
    // a key starting with "[" or ";", a CR in the key, and a line break in the value. Any of these
    // would produce a line that reads back differently.
    const Case cases[] = {
        {"", "k", "v"},    {" ", "k", "v"},        {"a]b", "k", "v"}, {"a\nb", "k", "v"},
        {"s", "", "v"},    {"s", "a=b", "v"},      {"s", "[k", "v"},  {"s", ";k", "v"},
        {"s", "k\r", "v"}, {"s", "k", "v\r\n[x]"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(updateIniText("[s]\nk=1\n", c.section, c.key, c.value))
            << c.section << "/" << c.key << "/" << c.value;
}

TEST(IniText, ParseMergesRepeatedSectionsAndKeys) {
    // Two sections result: Main and MAIN merge, the orphan key belongs to none, and the commented
    // line is no entry. Main holds Key, Empty, Spaced and Dup, so 4 entries; Dup keeps its first
    // spelling and its last value.
    auto sections = parseIni(kSample);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].name, "Main");
    ASSERT_EQ(sections[0].entries.size(), 4u);
    EXPECT_EQ(sections[0].entries[1].key, "Empty");
    EXPECT_EQ(sections[0].entries[2].value, "padded value");
    EXPECT_EQ(sections[0].entries[3].key, "Dup");
    EXPECT_EQ(sections[0].entries[3].value, "last");
    EXPECT_EQ(sections[1].name, "other");
}

TEST_F(IniTest, BareNamesAndWinIniLiveInTheDefaultFolder) {
    // WIN.INI is folded to lower case, while other names keep the case they were given.
    EXPECT_EQ(iniFolder(), iniDir);
    EXPECT_EQ(iniPath("WIN.INI"), iniDir + "/win.ini");
    EXPECT_EQ(iniPath("Tool.ini"), iniDir + "/Tool.ini");

    // The first write makes the folder and the file.
    ASSERT_TRUE(PUTINI("QZ Polyglint V5", "VXTA5", "/opt/vxta", "WIN.INI"));
    EXPECT_EQ(read(iniDir + "/win.ini"), "[QZ Polyglint V5]\r\nVXTA5=/opt/vxta\r\n");
    EXPECT_EQ(GETINI("qz polyglint v5", "vxta5"), "/opt/vxta"); // win.ini is the default file

    // An existing file spelt in another case is the one used.
    write(iniDir + "/TOOL.INI", "[A]\nk=old\n");
    // The existing TOOL.INI matches case-insensitively and is updated in place, so no second file
    // appears.
    ASSERT_TRUE(PUTINI("A", "k", "new", "tool.ini"));
    EXPECT_EQ(read(iniDir + "/TOOL.INI"), "[A]\r\nk=new\r\n");
    EXPECT_FALSE(fs::exists(iniDir + "/tool.ini"));
}

TEST_F(IniTest, DefaultFolderFallsBackToXdgThenHome) {
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    const std::string savedXdg = oldXdg ? oldXdg : "";
    ::unsetenv("VX_INI_DIR");
    ::setenv("XDG_CONFIG_HOME", "/xdg", 1);
    EXPECT_EQ(iniFolder(), "/xdg/vx");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(iniFolder(), std::string(std::getenv("HOME")) + "/.config/vx");
    if (oldXdg) ::setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
}

TEST_F(IniTest, NamesWithAFolderAreThatPath) {
    fs::create_directories(root + "/work/Program");
    fs::current_path(root + "/work");
    // Backslashes count as separators and "." is the working directory, so the second put replaces
    // Line in root/work/QZSM.LOG.
    ASSERT_TRUE(PUTINI("QZSM", "Line", "1", ".\\QZSM.LOG"));
    ASSERT_TRUE(PUTINI("QZSM", "Line", "2", ".\\QZSM.LOG"));
    EXPECT_EQ(read(root + "/work/QZSM.LOG"), "[QZSM]\r\nLine=2\r\n");
    // The lower-case name still finds QZSM.LOG.
    EXPECT_EQ(GETINI("QZSM", "Line", "", ".\\qzsm.log"), "2");

    // "program" matches the existing folder "Program", and the config folder is never made.
    ASSERT_TRUE(PUTINI("Files", "Lang", "x.tlf", root + "\\work\\program\\VXSM.ini"));
    EXPECT_TRUE(fs::exists(root + "/work/Program/VXSM.ini"));
    EXPECT_FALSE(fs::exists(iniDir));

    EXPECT_FALSE(PUTINI("S", "k", "v", root + "\\nowhere\\x.ini"));
    EXPECT_EQ(ERRORCODE(), NoPathErr);
}

TEST_F(IniTest, RefusedPutLeavesTheFileAsItWas) {
    write(iniDir + "/tool.ini", kSample);
    // The value carries a line break, so it is refused with BadNameErr before the file is touched.
    EXPECT_FALSE(PUTINI("Main", "Key", "a\r\n[Injected]\r\nx=1", "tool.ini"));
    EXPECT_EQ(ERRORCODE(), BadNameErr);
    EXPECT_EQ(read(iniDir + "/tool.ini"), kSample);
}

TEST_F(IniTest, FailedWriteLeavesTheOldFileWhole) {
    write(iniDir + "/tool.ini", kSample);
    // A file-size limit fails the write as a full disk would (and holds for root too).
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // With SIGXFSZ ignored, going over the limit makes the write fail instead of killing the
    // process.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // 64 bytes is less than the sample itself, so the rewritten file cannot be completed.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool written = PUTINI("Main", "Key", std::string(200, 'v'), "tool.ini");
    // The error code is taken before the limit and the handler are restored, and the checks run
    // only after that, so gtest's own output is not capped.
    int code = ERRORCODE();
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_NE(code, NoError);
    EXPECT_EQ(read(iniDir + "/tool.ini"), kSample);
    EXPECT_EQ(std::distance(fs::directory_iterator(iniDir), {}), 1); // no temporary left
}

TEST_F(IniTest, ReadOnlyFolderRefusesTheWrite) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    write(iniDir + "/tool.ini", kSample);
    fs::permissions(iniDir, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(PUTINI("Main", "Key", "new", "tool.ini"));
    EXPECT_EQ(ERRORCODE(), NoAccessErr);
    EXPECT_EQ(read(iniDir + "/tool.ini"), kSample);
}

TEST_F(IniTest, ManyKeysWrittenOneAtATimeAllReadBack) {
    // Keys i go to section S(i mod 7). S0 gets i = 0, 7, …, 294, which is 43 keys, and as the
    // first section written it is parsed first.
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(PUTINI("S" + std::to_string(i % 7), "K" + std::to_string(i),
                           std::to_string(i * 3), "many.ini"));
    // Every 37th key is read back using lower-case section and key names.
    for (int i = 0; i < 300; i += 37)
        EXPECT_EQ(GETINI("s" + std::to_string(i % 7), "k" + std::to_string(i), "", "many.ini"),
                  std::to_string(i * 3));
    auto sections = parseIni(read(iniDir + "/many.ini"));
    ASSERT_EQ(sections.size(), 7u);
    EXPECT_EQ(sections[0].entries.size(), 43u);
}

// A symbolic link someone else planted in a shared folder: only root can give a link away.
void plantForeignLink(const std::string& target, const std::string& link) {
    // An ASSERT in a void helper returns only from the helper; the failure is recorded and the
    // calling test continues.
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0);
}

TEST_F(IniTest, AWriteNeverFollowsALinkSomeoneElsePlanted) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
    const std::string victim = root + "/victim.txt";
    write(victim, "precious\n");
    fs::create_directories(iniDir);
    plantForeignLink(victim, iniDir + "/tool.ini");
    EXPECT_FALSE(PUTINI("Main", "Key", "v", "tool.ini"));
    EXPECT_EQ(ERRORCODE(), NoAccessErr);
    EXPECT_EQ(read(victim), "precious\n");
    EXPECT_TRUE(fs::is_symlink(iniDir + "/tool.ini"));
}

TEST_F(IniTest, AWriteGoesThroughTheUsersOwnLink) {
    const std::string shared = root + "/shared/tool.ini";
    write(shared, "[Main]\r\nOld=1\r\n");
    fs::create_directories(iniDir);
    fs::create_symlink(shared, iniDir + "/tool.ini");
    EXPECT_TRUE(PUTINI("Main", "Key", "v", "tool.ini"));
    // The key is added to the link's target after its existing line, and the link itself stays in
    // place.
    EXPECT_EQ(read(shared), "[Main]\r\nOld=1\r\nKey=v\r\n");
    EXPECT_TRUE(fs::is_symlink(iniDir + "/tool.ini"));
}

TEST_F(IniTest, TwoProcessesWritingOneFileKeepEveryKey) {
    constexpr int kKeys = 200;
    pid_t children[2];
    // Two forked children each write 200 keys into their own section of the same file; 400 entries
    // afterwards means neither child's write lost the other's.
    for (int p = 0; p < 2; ++p) {
        children[p] = ::fork();
        ASSERT_GE(children[p], 0);
        if (children[p] == 0) {
            bool ok = true;
            for (int i = 0; i < kKeys; ++i)
                ok = PUTINI("Program" + std::to_string(p), "Key" + std::to_string(i),
                            std::to_string(i), "shared.ini") &&
                     ok;
            ::_exit(ok ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "every write succeeded";
    }
    auto sections = parseIni(read(iniDir + "/shared.ini"));
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].entries.size() + sections[1].entries.size(), 2u * kKeys);
    EXPECT_EQ(std::distance(fs::directory_iterator(iniDir), {}), 1); // nothing left beside it
}

TEST_F(IniTest, AWriteThatWaitedInVainWritesNothing) {
    write(iniDir + "/tool.ini", kSample);
    // Another writer holds the file (flock: another open file conflicts even in this process).
    int held = ::open((iniDir + "/tool.ini").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // The write must give up with IsLockedErr while the lock is held; the descriptor is closed
    // only after that check, and the file keeps its old text.
    EXPECT_FALSE(PUTINI("Main", "Key", "stale", "tool.ini"));
    EXPECT_EQ(ERRORCODE(), IsLockedErr);
    ::close(held);
    EXPECT_EQ(read(iniDir + "/tool.ini"), kSample);
}

} // namespace
