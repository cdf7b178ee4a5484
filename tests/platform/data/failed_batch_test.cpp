// A STREAM batch that fails for want of space, and what the file answers afterwards.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "suite_records.h"
#include "temp_folder.h"

namespace vx::data::test {
namespace {

using rtl::ERRORCODE;

// What the writer was told, in the order it asked.
struct Answers {
    int batchError = 0; // the first error of the batch (its ADDs or its FLUSH)
    int adds[3] = {-1, -1, -1};
    int flush = -1;
};

TEST(FailedBatchTest, AfterAFailedBatchEveryAnswerMatchesTheFile) {
    TempFolder folder;
    std::string name = folder.file("full.str");
    RecordFile<StringsRecord> file(stringsLayout(), nameFrom(name));
    CREATE(file);
    ASSERT_EQ(ERRORCODE(), 0) << rtl::ERROR();

    // The writer runs in a child whose files may not grow past a limit: the disk is full for
    // it until it lifts the limit again.
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(pipeFds[0]);
        signal(SIGXFSZ, SIG_IGN);
        Answers a;
        RecordFile<StringsRecord> f(stringsLayout(), nameFrom(name));
        OPEN(f, mode::ReadWrite | mode::DenyNone);
        struct stat st {};
        stat(name.c_str(), &st);
        rlimit unlimited{};
        getrlimit(RLIMIT_FSIZE, &unlimited);
        rlimit full = unlimited;
        full.rlim_cur = static_cast<rlim_t>(st.st_size) + 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &full);
        STREAM(f);
        for (int i = 0; i < 5000 && a.batchError == 0; ++i) {
            f.rec.SOURCE = "batch " + std::to_string(i) + std::string(200, '-');
            ADD(f);
            a.batchError = ERRORCODE();
        }
        if (a.batchError == 0) {
            FLUSH(f);
            a.batchError = ERRORCODE();
        }
        setrlimit(RLIMIT_FSIZE, &unlimited);
        for (int i = 0; i < 3; ++i) {
            f.rec.SOURCE = "after " + std::to_string(i);
            ADD(f);
            a.adds[i] = ERRORCODE();
        }
        FLUSH(f);
        a.flush = ERRORCODE();
        CLOSE(f);
        if (write(pipeFds[1], &a, sizeof a) != sizeof a) _exit(2);
        _exit(0);
    }
    ::close(pipeFds[1]);
    Answers a;
    ASSERT_EQ(read(pipeFds[0], &a, sizeof a), static_cast<ssize_t>(sizeof a));
    ::close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);

    ASSERT_NE(a.batchError, 0) << "the batch must have failed";
    OPEN(file, mode::ReadOnly | mode::DenyNone);
    ASSERT_EQ(ERRORCODE(), 0) << rtl::ERROR();
    // The failed batch is gone; the three ADDs after it said they were written, were written,
    // and the FLUSH that followed had nothing left to fail on.
    int batchRecords = 0, afterRecords = 0;
    SET(file);
    for (NEXT(file); ERRORCODE() == 0; NEXT(file)) {
        const std::string source = file.rec.SOURCE.str();
        (source.rfind("batch ", 0) == 0 ? batchRecords : afterRecords) += 1;
    }
    EXPECT_EQ(batchRecords, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a.adds[i], 0) << "ADD " << i;
    EXPECT_EQ(afterRecords, 3);
    EXPECT_EQ(a.flush, 0);
}

} // namespace
} // namespace vx::data::test
