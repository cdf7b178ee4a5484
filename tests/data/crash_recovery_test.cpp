// A writer killed in the middle of a write, then programs that only read the file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "suite_records.h"
#include "temp_folder.h"

namespace vx::data::test {
namespace {

using rtl::ERRORCODE;

constexpr int kCommitted = 300;

class CrashRecoveryTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string name = folder.file("crashed.str");
    RecordFile<StringsRecord> file{stringsLayout(), nameFrom(name)};

    void SetUp() override {
        CREATE(file);
        OPEN(file, mode::ReadWrite | mode::DenyNone);
        ASSERT_EQ(ERRORCODE(), 0) << rtl::ERROR();
        STREAM(file);
        for (int i = 0; i < kCommitted; ++i) {
            file.rec.SOURCE = "committed " + std::to_string(i);
            ADD(file);
        }
        FLUSH(file);
        ASSERT_EQ(ERRORCODE(), 0) << rtl::ERROR();
        CLOSE(file);
    }

    // A child adds a batch too large for its cache, so that part of it reaches the file, and
    // is killed before the batch ends: the file is left with an interrupted write.
    void killWriterInTheMiddleOfABatch() {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[0]);
            RecordFile<StringsRecord> f(stringsLayout(), nameFrom(name));
            OPEN(f, mode::ReadWrite | mode::DenyNone);
            STREAM(f);
            for (int i = 0; i < 6000 && ERRORCODE() == 0; ++i) {
                f.rec.SOURCE = "uncommitted " + std::to_string(i) + std::string(200, '-');
                f.rec.REPLACEMENT = std::string(200, 'x');
                ADD(f);
            }
            char code = static_cast<char>(ERRORCODE());
            if (write(ready[1], &code, 1) != 1) _exit(2);
            for (;;) pause();
        }
        ::close(ready[1]);
        char code = -1;
        ASSERT_EQ(read(ready[0], &code, 1), 1);
        ::close(ready[0]);
        ASSERT_EQ(code, 0);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(std::filesystem::exists(name + "-journal")) << "the write was interrupted";
    }

    int recordsInKeyOrder() {
        int count = 0;
        SET(file.key(0));
        for (NEXT(file); ERRORCODE() == 0; NEXT(file)) ++count;
        return count;
    }
};

TEST_F(CrashRecoveryTest, AReadOnlyOpenAfterAKilledWriterReadsTheCommittedRecords) {
    killWriterInTheMiddleOfABatch();
    OPEN(file, mode::ReadOnly | mode::DenyNone);
    ASSERT_EQ(ERRORCODE(), 0) << rtl::ERROR();
    EXPECT_EQ(RECORDS(file), kCommitted);
    EXPECT_EQ(recordsInKeyOrder(), kCommitted);
    file.rec.SOURCE = "uncommitted 0";
    GET(file, file.key(0));
    EXPECT_EQ(ERRORCODE(), rtl::RecordNotFoundErr);
    CLOSE(file);
    // The writers that come next find the file as it was committed.
    OPEN(file, mode::ReadWrite | mode::DenyNone);
    ASSERT_EQ(ERRORCODE(), 0) << rtl::ERROR();
    EXPECT_EQ(RECORDS(file), kCommitted);
}

TEST_F(CrashRecoveryTest, AReaderThatCannotRollTheWriteBackIsToldTheFileNeedsRecovery) {
    killWriterInTheMiddleOfABatch();
    const auto folderPath = std::filesystem::path(name).parent_path();
    ASSERT_EQ(chmod(folderPath.c_str(), 0555), 0);
    // The reader runs in a process of its own; as root it becomes an ordinary user first, for
    // whom the folder is read-only.
    int answer[2];
    ASSERT_EQ(pipe(answer), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(answer[0]);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        RecordFile<StringsRecord> f(stringsLayout(), nameFrom(name));
        OPEN(f, mode::ReadOnly | mode::DenyNone);
        std::string reply = std::to_string(ERRORCODE()) + " " + rtl::ERROR();
        if (write(answer[1], reply.data(), reply.size()) < 0) _exit(3);
        _exit(0);
    }
    ::close(answer[1]);
    std::string reply;
    char buffer[256];
    for (ssize_t n; (n = read(answer[0], buffer, sizeof buffer)) > 0;) reply.append(buffer, n);
    ::close(answer[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    chmod(folderPath.c_str(), 0700);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(reply.substr(0, reply.find(' ')), std::to_string(rtl::BadFileErr)) << reply;
    EXPECT_NE(reply.find("recover"), std::string::npos) << reply;
    // Nothing was lost: where the file can be written, the next opener rolls the write back.
    OPEN(file, mode::ReadOnly | mode::DenyNone);
    ASSERT_EQ(ERRORCODE(), 0) << rtl::ERROR();
    EXPECT_EQ(recordsInKeyOrder(), kCommitted);
}

} // namespace
} // namespace vx::data::test
