// A writer killed in the middle of a write, then programs that only read the file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "written_strings_file.h"

namespace vx::data::test {
namespace {

using rtl::ERRORCODE;

constexpr int kCommitted = 300;

class CrashRecoveryTest : public WrittenStringsFileTest {
protected:
    CrashRecoveryTest()
        : WrittenStringsFileTest("crashed.str", kCommitted, [](StringsRecord& rec, int i) {
              rec.SOURCE = "committed " + std::to_string(i);
          }) {}

    // A child writes and is killed before its write ends, with part of the write already in
    // the file: the file is left with an interrupted write. The store's own cache would hold
    // a batch of any size a test can make, so the child writes through SQLite with a cache of
    // one page, which sends the changed pages to the file as it goes.
    void killWriterInTheMiddleOfAWrite() {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[0]);
            sqlite3* db = nullptr;
            int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
            if (rc == SQLITE_OK)
                rc = sqlite3_exec(db,
                                  "PRAGMA cache_size=1; BEGIN IMMEDIATE;"
                                  "UPDATE vx_meta SET v = v || '';"
                                  "CREATE TABLE interrupted(x);"
                                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                                  " WHERE i < 5000) INSERT INTO interrupted SELECT zeroblob(300)"
                                  " FROM n",
                                  nullptr, nullptr, nullptr);
            char code = static_cast<char>(rc);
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
    killWriterInTheMiddleOfAWrite();
    OPEN(file, mode::ReadOnly | mode::DenyNone);
    ASSERT_EQ(ERRORCODE(), 0) << rtl::ERROR();
    EXPECT_EQ(RECORDS(file), kCommitted);
    EXPECT_EQ(recordsInKeyOrder(), kCommitted);
    CLOSE(file);
    // The writers that come next find the file as it was committed.
    OPEN(file, mode::ReadWrite | mode::DenyNone);
    ASSERT_EQ(ERRORCODE(), 0) << rtl::ERROR();
    EXPECT_EQ(RECORDS(file), kCommitted);
}

TEST_F(CrashRecoveryTest, AReaderThatCannotRollTheWriteBackIsToldTheFileNeedsRecovery) {
    killWriterInTheMiddleOfAWrite();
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
