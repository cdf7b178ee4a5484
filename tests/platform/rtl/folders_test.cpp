/*
 * Tests how the work folder and the program folder are found. The work folder comes from
 * VX_WORK_DIR, then XDG_DATA_HOME followed by "vx", then HOME followed by ".local/share/vx", and
 * it is created on the way. Bare names are placed inside it, while names that carry a folder are
 * kept as given. Each test gets a fresh temporary folder from the fixture, and ScopedEnv changes a
 * variable only for one scope, then restores or unsets it.
 */
#include "platform/rtl/folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/rtl/error.h"

namespace fs = std::filesystem;
using namespace vx::rtl;

namespace {

// Sets or clears an environment variable for the length of a test.
class ScopedEnv {
public:
    // The old value is captured before anything changes, so the destructor can put it back, or
    // unset the variable if it was absent.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    // nullopt means the variable was unset before this scope.
    std::optional<std::string> old_;
};

class FoldersTest : public ::testing::Test {
protected:
    FoldersTest() {
        std::string pattern = (fs::temp_directory_path() / "vxfolders-XXXXXX").string();
        // ASSERT cannot report from here, so a failed mkdtemp throws, and gtest counts that as a
        // failure of the test.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        root = pattern;
    }
    ~FoldersTest() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
};

TEST_F(FoldersTest, WorkFolderFollowsItsSettingsInOrderAndIsCreated) {
    struct Case {
        std::optional<std::string> work, dataHome, home;
        std::string expected; // relative to root
    };
    const Case cases[] = {
        {"w/x/", "d", "h", "w/x"}, // the trailing separator goes
        {std::nullopt, "d", "h", "d/vx"},
        {"", "d", "h", "d/vx"}, // a blank setting counts as none
        {std::nullopt, std::nullopt, "h", "h/.local/share/vx"},
    };
    for (const Case& c : cases) {
        // Moves a relative setting under root. Unset and blank settings pass through untouched, so
        // the blank case really tests blank counted as none.
        auto under = [&](const std::optional<std::string>& v) -> std::optional<std::string> {
            if (!v || v->empty()) return v;
            return (root / *v).string();
        };
        // The three guards are destroyed in reverse order at the end of each iteration, so every
        // case starts from the original environment.
        ScopedEnv work("VX_WORK_DIR", under(c.work));
        ScopedEnv data("XDG_DATA_HOME", under(c.dataHome));
        ScopedEnv home("HOME", under(c.home));
        std::string folder = workFolder();
        EXPECT_EQ(folder, (root / c.expected).string());
        EXPECT_TRUE(fs::is_directory(folder)) << folder;
    }
}

TEST_F(FoldersTest, BareNamesGoIntoTheWorkFolderAndNamesWithAFolderStay) {
    ScopedEnv work("VX_WORK_DIR", (root / "work").string());
    const std::string folder = (root / "work").string();
    EXPECT_EQ(inWorkFolder("CTL"), folder + "/CTL");
    EXPECT_EQ(inWorkFolder("QZSM.LOG"), folder + "/QZSM.LOG");
    // Names with either separator, a drive, or no text at all come back exactly as given.
    for (const char* kept : {"/data/x.ltf", "sub/x.ltf", "C:\\x.ltf", "..\\x.ltf", ""})
        EXPECT_EQ(inWorkFolder(kept), kept);
}

TEST_F(FoldersTest, AWorkFolderThatCannotBeMadeAnswersBlankWithTheError) {
    // "file" is a regular file, so no folder can be made at "file/below".
    std::ofstream(root / "file") << "x";
    ScopedEnv work("VX_WORK_DIR", (root / "file" / "below").string());
    EXPECT_EQ(workFolder(), "");
    EXPECT_NE(ERRORCODE(), 0);
    // With no work folder, a bare name is returned unchanged.
    EXPECT_EQ(inWorkFolder("CTL"), "CTL");
}

TEST_F(FoldersTest, ProgramFolderIsTheExecutablesUnlessSet) {
    // /proc/self/exe links to the running test binary. A set folder loses its trailing separator,
    // and setting "" returns to the default.
    EXPECT_EQ(programFolder(), fs::read_symlink("/proc/self/exe").parent_path().string());
    setProgramFolder((root / "prog/").string());
    EXPECT_EQ(programFolder(), (root / "prog").string());
    setProgramFolder("");
    EXPECT_EQ(programFolder(), fs::read_symlink("/proc/self/exe").parent_path().string());
}

} // namespace
