// The string engine's file as users' machines share it: several programs exporting into one
// file at once, and a file damaged on disk.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/translation/stringengine.h"
#include "engine/translation/typedengine.h"
#include "tests/engine/engine_files_support.h"
#include "tests/engine/engine_test_folder.h"
#include "tests/platform/data/damaged_file.h"

namespace vx::engine::test {
namespace {

// Waits for a child for up to a minute; false (and the child is killed) when it has not ended.
bool waitForChild(pid_t pid, int& status) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(pid, &status, WNOHANG) == pid) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return false;
}

class SharedLanguageFileTest : public EngineFolderTest {};

TEST_F(SharedLanguageFileTest, ProgramsExportingIntoOneMissingFileAtOnceKeepEveryText) {
    const std::string path = file("shared.str");
    constexpr int kPrograms = 3;
    constexpr int kTexts = 800;
    // The programs wait at a gate, then all start their engines on the missing file at once.
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> programs;
    for (int p = 0; p < kPrograms; ++p) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(gate[1]);
            char c;
            if (read(gate[0], &c, 1) != 0) _exit(2);
            VXSTRCT engine;
            engine.INIT(ENGINE_Export, path);
            for (int i = 0; i < kTexts; ++i)
                engine.TRANSLATESTRING("Program " + std::to_string(p) + " text " +
                                       std::to_string(i));
            engine.KILL();
            _exit(0);
        }
        programs.push_back(pid);
    }
    ::close(gate[0]);
    ::close(gate[1]); // opens the gate
    for (pid_t pid : programs) {
        int status = 0;
        ASSERT_TRUE(waitForChild(pid, status));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    std::set<std::string> texts;
    const auto entries = readStrings(path);
    for (const auto& e : entries) texts.insert(e.source);
    EXPECT_EQ(entries.size(), static_cast<std::size_t>(kPrograms * kTexts));
    EXPECT_EQ(texts.size(), static_cast<std::size_t>(kPrograms * kTexts)) << "each text once";
}

TEST_F(SharedLanguageFileTest, LoadingADamagedFileReportsTheDamageAndReturns) {
    const std::string path = file("damaged.str");
    std::vector<StringEntry> entries;
    for (int i = 0; i < 180; ++i)
        entries.push_back({"Text number " + std::to_string(1000 + i) + std::string(60, '.'),
                           i % 3 ? "Translation " + std::to_string(i) : ""});
    writeStrings(path, entries);
    data::test::Bytes bytes = data::test::readBytes(path);
    ASSERT_GT(data::test::lowerRecordNumbers(bytes), 0u);
    data::test::writeBytes(path, bytes);

    // The engine loads in a child, so that a LOAD going round in circles fails the test.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        VXSTRCT engine;
        engine.INIT(ENGINE_Load, path);
        // Refused whole: not one of its translations is taken.
        const std::string text = "Text number 1001" + std::string(60, '.');
        _exit(engine.TRANSLATESTRING(text) == text ? 0 : 3);
    }
    int status = 0;
    ASSERT_TRUE(waitForChild(pid, status)) << "LOAD did not return";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "nothing loaded: " << status;
    // The error text, and in parentheses what is damaged.
    EXPECT_EQ(
        lastOpen().rfind(path + ": " + std::string(rtl::defaultErrorText(rtl::BadFileErr)), 0), 0u)
        << lastOpen();
}

// As vxta's interface-language file is used: loaded and collecting the texts it lacks. A file
// found damaged is logged as failed and never written into, by either engine.
TEST_F(SharedLanguageFileTest, ADamagedFileIsLoggedAsFailedAndNeverWrittenInto) {
    const std::string padding(60, '.');
    const std::string strings = file("damaged.str");
    std::vector<StringEntry> stringEntries;
    for (int i = 0; i < 180; ++i)
        stringEntries.push_back({"Text number " + std::to_string(1000 + i) + padding,
                                 i % 3 ? "Translation " + std::to_string(i) : ""});
    writeStrings(strings, stringEntries);
    const std::string types = file("damaged.ltf");
    std::vector<TypeEntry> typeEntries;
    for (int i = 0; i < 180; ++i)
        typeEntries.push_back({"Text number " + std::to_string(1000 + i) + padding, "",
                               i % 3 ? "Translation " + std::to_string(i) : "", "", "String"});
    writeTypes(types, typeEntries);
    for (const std::string& path : {strings, types}) {
        data::test::Bytes bytes = data::test::readBytes(path);
        ASSERT_GT(data::test::lowerRecordNumbers(bytes), 0u);
        data::test::writeBytes(path, bytes);
    }
    const data::test::Bytes stringsBefore = data::test::readBytes(strings);
    const data::test::Bytes typesBefore = data::test::readBytes(types);
    const std::string failed = ": " + std::string(rtl::defaultErrorText(rtl::BadFileErr));
    {
        VXSTRCT engine;
        engine.INIT(static_cast<BYTE>(ENGINE_Load | ENGINE_Export), strings);
        engine.TRANSLATESTRING("A text the file lacks");
        engine.KILL();
    }
    EXPECT_TRUE(data::test::readBytes(strings) == stringsBefore) << "written into";
    EXPECT_EQ(lastOpen().rfind(strings + failed, 0), 0u) << lastOpen();
    {
        VXTYPCT engine;
        engine.INIT(static_cast<BYTE>(ENGINE_Load | ENGINE_Export | ENGINE_HotKeys), types);
        engine.TRANSLATESTRING("A text the file lacks");
        engine.KILL();
    }
    EXPECT_TRUE(data::test::readBytes(types) == typesBefore) << "written into";
    EXPECT_EQ(lastOpen().rfind(types + failed, 0), 0u) << lastOpen();

    // The key's index out of order, every record still readable: a look-up would miss every
    // text and the export add each again beside the old one.
    writeTypes(types, typeEntries);
    ASSERT_TRUE(data::test::reverseIndexOrder(types));
    const data::test::Bytes reordered = data::test::readBytes(types);
    {
        VXTYPCT engine;
        engine.INIT(static_cast<BYTE>(ENGINE_Load | ENGINE_Export | ENGINE_HotKeys), types);
        engine.TRANSLATESTRING(typeEntries[1].source);
        engine.KILL();
    }
    EXPECT_TRUE(data::test::readBytes(types) == reordered) << "written into";
    EXPECT_EQ(lastOpen().rfind(types + failed + " (the index of the key", 0), 0u) << lastOpen();
}

} // namespace
} // namespace vx::engine::test
