// Share modes, LOCK and a killed writer between two processes (fork).
#include <gtest/gtest.h>

#include <signal.h>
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

// A child process that opens the file in a mode, says so through a pipe, and holds it until
// the parent closes its end.
class Holder {
public:
    Holder(const std::string& path, int openMode, bool lock) {
        int ready[2], release[2];
        if (pipe(ready) != 0 || pipe(release) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            std::string name = path;
            RecordFile<StringsRecord> f(stringsLayout(), nameFrom(name));
            OPEN(f, openMode);
            if (ERRORCODE() == 0 && lock) LOCK(f, 0);
            char code = static_cast<char>(ERRORCODE());
            if (write(ready[1], &code, 1) != 1) _exit(2);
            char c;
            while (read(release[0], &c, 1) > 0) {
            }
            _exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        releaseFd_ = release[1];
        char code = -1;
        if (read(ready[0], &code, 1) != 1) code = -1;
        ::close(ready[0]);
        childError_ = code;
    }
    ~Holder() {
        ::close(releaseFd_);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    int childError() const { return childError_; }

private:
    pid_t pid_ = -1;
    int releaseFd_ = -1;
    int childError_ = 0;
};

class TwoProcessTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string name = folder.file("shared.str");
    RecordFile<StringsRecord> file{stringsLayout(), nameFrom(name)};
    void SetUp() override {
        CREATE(file);
        ASSERT_EQ(ERRORCODE(), 0);
    }
};

TEST_F(TwoProcessTest, ShareModesAgainstAnotherProcess) {
    struct Case {
        int held;
        int wanted;
        int expected;
    };
    const Case cases[] = {
        {0x42, 0x42, 0},                // both deny none
        {0x22, 0x42, rtl::NoAccessErr}, // the holder denies write
        {0x22, 0x40, 0},                // reading is still allowed
        {0x42, 0x22, rtl::NoAccessErr}, // cannot deny write to a writer
        {0x40, 0x22, 0},                // can deny write to a reader
        {0x12, 0x40, rtl::NoAccessErr}, // deny all
        {0x40, 0x12, rtl::NoAccessErr},
        {0x02, 0x40, rtl::NoAccessErr}, // compatibility mode is exclusive
        {0x30, 0x41, 0},                // deny read lets a writer in
        {0x30, 0x40, rtl::NoAccessErr},
    };
    for (const auto& c : cases) {
        Holder holder(name, c.held, false);
        ASSERT_EQ(holder.childError(), 0);
        OPEN(file, c.wanted);
        EXPECT_EQ(ERRORCODE(), c.expected) << std::hex << c.held << " then " << c.wanted;
        CLOSE(file);
    }
    // A closed holder leaves nothing behind.
    OPEN(file, 0x12);
    EXPECT_EQ(ERRORCODE(), 0);
}

TEST_F(TwoProcessTest, LockWaitsThenFailsAndStopsWriters) {
    Holder holder(name, 0x42, true);
    ASSERT_EQ(holder.childError(), 0);
    OPEN(file, 0x42);
    ASSERT_EQ(ERRORCODE(), 0);
    LOCK(file, 1);
    EXPECT_EQ(ERRORCODE(), rtl::IsLockedErr);
    file.rec.SOURCE = "x";
    ADD(file);
    EXPECT_EQ(ERRORCODE(), rtl::IsLockedErr);
    EXPECT_EQ(RECORDS(file), 0);
}

TEST_F(TwoProcessTest, KilledWriterLeavesExactlyWhatWasFlushed) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t pid = fork();
    if (pid == 0) {
        ::close(ready[0]);
        RecordFile<StringsRecord> f(stringsLayout(), nameFrom(name));
        OPEN(f, 0x42);
        STREAM(f);
        for (int i = 0; i < 500; ++i) {
            f.rec.SOURCE = "flushed " + std::to_string(i);
            ADD(f);
        }
        FLUSH(f);
        STREAM(f);
        for (int i = 0; i < 500; ++i) {
            f.rec.SOURCE = "lost " + std::to_string(i);
            ADD(f);
        }
        char c = static_cast<char>(ERRORCODE());
        if (write(ready[1], &c, 1) != 1) _exit(2);
        for (;;) pause();
    }
    ::close(ready[1]);
    char c = -1;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(c, 0);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);

    OPEN(file, 0x42);
    ASSERT_EQ(ERRORCODE(), 0);
    EXPECT_EQ(RECORDS(file), 500);
    file.rec.SOURCE = "lost 0";
    GET(file, file.key(0));
    EXPECT_EQ(ERRORCODE(), rtl::RecordNotFoundErr);
    file.rec.SOURCE = "flushed 499";
    GET(file, file.key(0));
    EXPECT_EQ(ERRORCODE(), 0);
    // The file is whole and writable again.
    file.rec.SOURCE = "after";
    ADD(file);
    EXPECT_EQ(ERRORCODE(), 0);
}

} // namespace
} // namespace vx::data::test
