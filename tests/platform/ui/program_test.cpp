/*
 * Tests that runProgram runs a program's module init, then main, then term, all inside the folder
 * named by VX_WORK_DIR, and that a work folder that cannot be made raises one message, returns 1
 * and skips main. Each test changes the process's current directory and environment, so the
 * fixture makes a fresh temporary root with mkdtemp, records the old VX_WORK_DIR and starting
 * directory, and restores both in its destructor before deleting the root.
 */
#include "platform/ui/program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/rtl/path.h"
#include "uitest.h"

namespace fs = std::filesystem;

namespace vx::ui::test {
namespace {

class ProgramTest : public DriverTest {
protected:
    ProgramTest() {
        // mkdtemp rewrites the trailing XXXXXX in place, so the pattern must sit in a writable
        // buffer; the string's data() gives one.
        std::string pattern = (fs::temp_directory_path() / "vxprogram-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        root = pattern;
        if (const char* old = std::getenv("VX_WORK_DIR")) oldWork = old;
        startedIn = fs::current_path();
    }
    ~ProgramTest() override {
        // The directory goes back before the root is removed, so the next test does not start
        // inside a deleted folder.
        fs::current_path(startedIn);
        if (oldWork.empty())
            unsetenv("VX_WORK_DIR");
        else
            setenv("VX_WORK_DIR", oldWork.c_str(), 1);
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root, startedIn;
    std::string oldWork;
};

TEST_F(ProgramTest, RunsInTheWorkFolderSoBareNamesNeverLandWhereItWasStarted) {
    fs::create_directories(root / "started");
    fs::current_path(root / "started");
    setenv("VX_WORK_DIR", (root / "work").c_str(), 1);
    std::vector<std::string> steps;
    // One module entry whose init and term record their calls around main, so the order init,
    // main, term can be checked.
    Program program{"probe",
                    {{5, [&] { steps.push_back("init"); }, [&] { steps.push_back("term"); }, "m"}},
                    [&] {
                        steps.push_back("main in " + rtl::PATH());
                        // A bare relative name: it must land in the work folder and leave the
                        // starting folder empty.
                        std::ofstream("LOG.TXT") << "x";
                        return 3;
                    }};
    int status = -1;
    onPlatform([&] { status = runProgram(program); });
    EXPECT_EQ(status, 3);
    const std::string work = (root / "work").string();
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0], "init");
    // rfind at position 0 is a prefix test: only the start of PATH() must be the work folder.
    EXPECT_EQ(steps[1].rfind("main in " + work, 0), 0u) << steps[1];
    EXPECT_EQ(steps[2], "term");
    EXPECT_TRUE(fs::exists(root / "work" / "LOG.TXT"));
    EXPECT_TRUE(fs::is_empty(root / "started"));
}

TEST_F(ProgramTest, AWorkFolderThatCannotBeMadeIsReportedAndNothingRuns) {
    // A regular file named "file" makes the folder "file/below" impossible to create.
    std::ofstream(root / "file") << "x";
    setenv("VX_WORK_DIR", (root / "file" / "below").c_str(), 1);
    bool ran = false;
    Program program{"probe", {}, [&] {
                        ran = true;
                        return 0;
                    }};
    // Arms the driver for the single message the failure raises.
    driver.expectMessage(1);
    int status = -1;
    onPlatform([&] { status = runProgram(program); });
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(ran);
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_NE(driver.messages()[0].text.find("VX_WORK_DIR"), std::string::npos);
}

} // namespace
} // namespace vx::ui::test
