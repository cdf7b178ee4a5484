#include "utility/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "platform/rtl/path.h"
#include "utility/text.h"

namespace vx::utility {
namespace {

// Runs a test in another current directory and goes back afterwards.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const std::string& folder) : old_(rtl::PATH()) {
        EXPECT_TRUE(rtl::SETPATH(folder));
    }
    ~CurrentDirectory() { rtl::SETPATH(old_); }
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    std::string old_;
};

TEST(Clen, CountsWithoutTrailingBlanks) {
    EXPECT_EQ(CLEN(""), 0);
    EXPECT_EQ(CLEN("    "), 0);
    EXPECT_EQ(CLEN("ab  "), 2);
    EXPECT_EQ(CLEN("  ab"), 4); // leading blanks count
}

TEST(Paths, CurrentPathEndsInOneSeparator) {
    {
        CurrentDirectory root("/");
        EXPECT_EQ(CURRENTPATH(), "/");
    }
    auto folder =
        std::filesystem::temp_directory_path() / ("vx_paths_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        CurrentDirectory inside(folder.string());
        EXPECT_EQ(CURRENTPATH(), rtl::PATH().back() == '/' ? rtl::PATH() : rtl::PATH() + "/");
        EXPECT_EQ(CURRENTPATH().back(), '/');
        EXPECT_NE(CURRENTPATH().substr(0, CURRENTPATH().size() - 1).back(), '/');
    }
    std::filesystem::remove_all(folder);
}

TEST(Paths, FolderAndNameParts) {
    struct Case {
        const char* path;
        const char* folder; // nullptr: the current directory
        const char* name;
    };
    const Case cases[] = {
        {"C:\\DIR\\FILE.TXT", "C:\\DIR\\", "FILE.TXT"},
        {"C:\\DIR\\X", "C:\\DIR\\", "X"},
        {"C:\\DIR\\", "C:\\DIR\\", ""},
        {"/home/u/lang.ltf   ", "/home/u/", "lang.ltf"},
        {"/home/u\\mixed.trn", "/home/u\\", "mixed.trn"},
        {"/", "/", ""},
        {".", ".", ""},
        {"..", "..", ""},
        {"FILE.TXT", nullptr, "FILE.TXT"}, // a bare name is its own name
        {"", nullptr, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EXTRACTPATH(c.path), c.folder ? c.folder : CURRENTPATH()) << c.path;
        EXPECT_EQ(EXTRACTNAME(c.path), c.name) << c.path;
    }
}

TEST(Paths, LongPathsAreNotCut) {
    std::string folder = "/" + std::string(300, 'a') + "/";
    EXPECT_EQ(EXTRACTPATH(folder + "x.ltf"), folder);
    EXPECT_EQ(EXTRACTNAME(folder + std::string(270, 'n')), std::string(270, 'n'));
}

} // namespace
} // namespace vx::utility
