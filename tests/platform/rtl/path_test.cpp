/*
 * Exercises the path layer: resolving paths written with backslashes or the wrong case onto the
 * real files, the current-directory calls, splitting and joining, mask matching, directory
 * listings, and remove, rename and copy with the codes they leave in ERRORCODE. Each PathTest case
 * builds its files under a fresh temporary directory. The fixture restores the working directory
 * afterwards because SETPATH changes it for the whole process.
 */
#include "platform/rtl/path.h"

#include "platform/rtl/error.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace vx::rtl;

namespace {

class PathTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the trailing XXXXXX in place, so the string's buffer becomes the new
        // directory's name and no two cases share files.
        std::string pattern = (fs::temp_directory_path() / "vx_path_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // Saved before the test body runs, so TearDown can undo a SETPATH even when an assertion
        // ends the test early.
        oldCwd = fs::current_path();
    }
    void TearDown() override {
        fs::current_path(oldCwd);
        std::error_code ec;
        // Owner permissions are put back first so a directory left unreadable or unwritable can
        // still be emptied; the error_code overloads keep TearDown from throwing.
        fs::permissions(root, fs::perms::owner_all, ec);
        fs::remove_all(root, ec);
    }
    // Creates any missing parent folders, so a nested relative path needs no setup; the content
    // defaults to one byte.
    void write(const std::string& relative, const std::string& content = "x") {
        fs::path p = fs::path(root) / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }
    std::string read(const std::string& relative) {
        std::ifstream in(fs::path(root) / relative, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    std::string root;
    fs::path oldCwd;
};

TEST_F(PathTest, NativePathResolvesCaseAtEveryStepAndKeepsTheRest) {
    write("Data/Sub/MixedCase.TPS");
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"\\Data\\Sub\\MixedCase.TPS", "/Data/Sub/MixedCase.TPS"}, // backslashes
        {"/DATA/sub/mixedcase.tps", "/Data/Sub/MixedCase.TPS"},    // case at each step
        {"/data/SUB/", "/Data/Sub/"},                              // trailing separator kept
        {"/data/./sub/../Sub/MIXEDCASE.tps", "/Data/./Sub/../Sub/MixedCase.TPS"},
        {"/data/missing/MIXEDCASE.TPS", "/Data/missing/MIXEDCASE.TPS"}, // rest as written
        {"/data/*", "/Data/*"}, // never a wildcard expansion
        {"/data/Sub/$(echo x)`id`", "/Data/Sub/$(echo x)`id`"},
    };
    // Input and result are both prefixed with root, which already has its real spelling, so only
    // the tail's case is corrected; once a step such as "missing" does not exist, the rest stays
    // as written.
    for (const Case& c : cases) EXPECT_EQ(nativePath(root + c.in), root + c.out) << c.in;
    EXPECT_EQ(nativePath(""), "");
}

TEST_F(PathTest, ExactNameWinsOverCaseVariant) {
    write("a/File.txt", "upper");
    write("a/file.txt", "lower");
    EXPECT_EQ(nativePath(root + "/a/file.txt"), root + "/a/file.txt");
    // With both spellings present, an exact spelling is kept as given; for "FILE.TXT" the
    // byte-order rule picks "File.txt" because 'F' (0x46) sorts before 'f' (0x66).
    EXPECT_EQ(nativePath(root + "/a/File.txt"), root + "/a/File.txt");
    // Neither spelt exactly: the first in byte order, the same on every run.
    EXPECT_EQ(nativePath(root + "/A/FILE.TXT"), root + "/a/File.txt");
}

TEST_F(PathTest, RelativePathsResolveAgainstTheCurrentDirectory) {
    write("Folder/Name.INI");
    // The folder is given in upper case with a backslash, while PATH afterwards reports the
    // canonical on-disk spelling.
    ASSERT_TRUE(SETPATH(root + "\\FOLDER"));
    EXPECT_EQ(fs::path(PATH()), fs::canonical(fs::path(root) / "Folder"));
    // A relative input stays relative: its "./" prefix is kept, the separator becomes '/', and
    // only the name's case changes.
    EXPECT_EQ(nativePath(".\\name.ini"), "./Name.INI");
    EXPECT_EQ(nativePath("NAME.ini"), "Name.INI");
    EXPECT_TRUE(EXISTS("name.ini"));
}

TEST_F(PathTest, ExistsAndFolder) {
    write("D/f.txt");
    EXPECT_TRUE(EXISTS(root + "\\d\\F.TXT"));
    EXPECT_FALSE(isFolder(root + "\\d\\F.TXT"));
    EXPECT_TRUE(isFolder(root + "\\d"));
    EXPECT_FALSE(EXISTS(root + "/d/none"));
    EXPECT_FALSE(EXISTS(""));
}

TEST_F(PathTest, SetPathFailureSetsPathNotFound) {
    const std::string before = PATH();
    // A failed SETPATH sets NoPathErr and leaves the current directory as it was.
    EXPECT_FALSE(SETPATH(root + "/nowhere"));
    EXPECT_EQ(ERRORCODE(), NoPathErr);
    EXPECT_EQ(PATH(), before);
}

TEST(PathSplit, FolderAndNameParts) {
    struct Case {
        std::string path, folder, name;
    };
    // A trailing separator is dropped from the folder part unless it is the root itself, as "/b"
    // shows, and the input's separator style is kept.
    const Case cases[] = {
        {"C:\\DIR\\FILE.TXT", "C:\\DIR", "FILE.TXT"},
        {"C:\\DIR\\", "C:\\DIR", ""},
        {"/a/b", "/a", "b"},
        {"/b", "/", "b"},
        {"FILE.TXT", "", "FILE.TXT"},
        {".\\QZSM.LOG", ".", "QZSM.LOG"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(folderPart(c.path), c.folder) << c.path;
        EXPECT_EQ(namePart(c.path), c.name) << c.path;
    }
    // joinPath adds "/" only when the left part does not already end in a separator, and an empty
    // left part yields the right part alone.
    EXPECT_EQ(joinPath("a", "b"), "a/b");
    EXPECT_EQ(joinPath("a\\", "b"), "a\\b");
    EXPECT_EQ(joinPath("", "b"), "b");
    EXPECT_EQ(joinPath("/", "b"), "/b");
}

TEST(PathMask, MatchesWithoutCase) {
    struct Case {
        const char* name;
        const char* mask;
        bool match;
    };
    // "*.*" matches "README", and "abc.*" matches "abc", so the dot and the extension after it are
    // optional.
    const Case cases[] = {
        {"main.clw", "*.CLW", true},
        {"MAIN.CLW", "*.clw", true},
        {"main.clw.bak", "*.CLW", false},
        {"README", "*.*", true},
        {"a.b.c", "*.*", true},
        {"abc", "abc.*", true},
        {"ab.txt", "a?.TXT", true},
        {"abc.txt", "a?.TXT", false},
        {"x", "*", true},
        {"aaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*c", false},
        {"\xC9T\xC9.txt", "\xE9t\xE9.*", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesMask(c.name, c.mask), c.match) << c.name << " " << c.mask;
}

TEST_F(PathTest, DirectoryListsMatchingFilesSortedWithoutCase) {
    write("src/b.CLW", "12345");
    write("src/A.clw");
    write("src/c.inc");
    write("src/d.txt");
    fs::create_directories(fs::path(root) / "src" / "Sub.clw");
    // Two masks separated by "; ", with the folder spelt in upper case and with a backslash.
    auto entries = DIRECTORY(root + "\\SRC", "*.CLW; *.INC");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "A.clw");
    EXPECT_EQ(entries[1].name, "b.CLW");
    EXPECT_EQ(entries[2].name, "c.inc");
    EXPECT_EQ(entries[1].size, 5);
    EXPECT_FALSE(entries[1].folder);
    // Today's file: its day number is within a day of now (day 4 is 1 January 1801).
    long today = static_cast<long>(::time(nullptr) / 86400) + 61730;
    // 86400 seconds make a day, and 1 January 1970 is day 61730 here (day 4 plus the 61726 days
    // from 1801), so the sum is today's day number; the tolerance allows one day either way.
    EXPECT_NEAR(entries[0].date, today, 1);
    // Times count hundredths since midnight plus one, so a valid time lies in 1 through 8640000.
    EXPECT_GE(entries[0].time, 1);
    EXPECT_LE(entries[0].time, 8640000);

    auto withFolders = DIRECTORY(root + "/src", "*.clw", true);
    ASSERT_EQ(withFolders.size(), 3u);
    // In byte order "Sub.clw" would precede "b.CLW", since 'S' is 0x53 and 'b' 0x62; sorted
    // without case it comes after both files, so the folder is the third entry.
    EXPECT_TRUE(withFolders[2].folder);

    // A missing folder gives an empty list, with NoPathErr to tell it from a folder that holds no
    // match.
    EXPECT_TRUE(DIRECTORY(root + "/none", "*.*").empty());
    EXPECT_EQ(ERRORCODE(), NoPathErr);
}

TEST_F(PathTest, RemoveRenameCopyAndTheirErrors) {
    write("f/One.txt", "one");
    write("f/two.txt", "two");
    const std::string f = root + "/f/";

    // The target differs from the source only in case yet names another existing file, so RENAME
    // refuses and two.txt keeps its text.
    EXPECT_FALSE(RENAME(f + "one.txt", f + "TWO.TXT")); // never replaces another file
    EXPECT_EQ(ERRORCODE(), NoAccessErr);
    EXPECT_EQ(read("f/two.txt"), "two");

    // Here the case-variant target resolves to the source itself, so the rename only changes the
    // spelling on disk.
    EXPECT_TRUE(RENAME(f + "one.txt", f + "ONE.TXT")); // same file: changes the case
    EXPECT_EQ(read("f/ONE.TXT"), "one");
    // The source is still found by its old lower-case spelling after the case change.
    EXPECT_TRUE(RENAME(f + "one.txt", root + "\\F\\three.txt"));
    EXPECT_EQ(read("f/three.txt"), "one");

    EXPECT_TRUE(COPY(f + "THREE.TXT", f + "two.txt")); // COPY replaces the target whole
    EXPECT_EQ(read("f/two.txt"), "one");
    EXPECT_TRUE(COPY(f + "two.txt", f + "new.txt"));
    EXPECT_EQ(read("f/new.txt"), "one");

    EXPECT_TRUE(REMOVE(f + "NEW.TXT"));
    EXPECT_FALSE(EXISTS(f + "new.txt"));
    // Removing the same file twice: the second call fails with NoFileErr; a missing folder gives
    // NoPathErr and a folder itself NoAccessErr.
    EXPECT_FALSE(REMOVE(f + "new.txt"));
    EXPECT_EQ(ERRORCODE(), NoFileErr);
    EXPECT_FALSE(REMOVE(root + "/nofolder/x.txt"));
    EXPECT_EQ(ERRORCODE(), NoPathErr);
    EXPECT_FALSE(REMOVE(root + "/f"));
    EXPECT_EQ(ERRORCODE(), NoAccessErr);
    EXPECT_FALSE(COPY(f + "missing", f + "x"));
    EXPECT_EQ(ERRORCODE(), NoFileErr);
    // A failed COPY leaves no target behind.
    EXPECT_FALSE(EXISTS(f + "x"));
}

TEST_F(PathTest, CopyThatCannotBeWrittenLeavesTheOldTarget) {
    write("src.txt", std::string(4096, 'n'));
    write("keep.txt", "old");
    // A file-size limit makes the copy's writes fail, as a full disk would (root included).
    struct rlimit before {};
    // The limit is restored right after the COPY, before any assertion could end the test with it
    // still in force.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // SIGXFSZ is ignored so a write past the limit fails with an error instead of ending the test
    // process.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // 100 bytes is less than the 4096-byte source, so the copy's writes fail partway.
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool copied = COPY(root + "/src.txt", root + "/keep.txt");
    int code = ERRORCODE();
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(copied);
    EXPECT_NE(code, NoError);
    EXPECT_EQ(read("keep.txt"), "old");
    // Only src.txt and keep.txt remain, and keep.txt still holds "old", so the failed copy touched
    // neither.
    EXPECT_EQ(std::distance(fs::directory_iterator(root), {}), 2); // no temporary left
}

} // namespace
