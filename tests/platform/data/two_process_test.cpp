// Share modes, LOCK, a killed writer, foreign locks and appends between two processes (fork).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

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
    // Two pipes link parent and child: ready carries one byte with the child's error code back,
    // and release is only ever read by the child, which blocks on it until the parent closes the
    // write end. The constructor returns only after that byte arrives, so the file is already held
    // when the test's own OPEN runs.
    Holder(const std::string& path, int openMode, bool lock) {
        int ready[2], release[2];
        if (pipe(ready) != 0 || pipe(release) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        // Each side closes the ends it does not use; if the child kept release[1], its read below
        // would never reach end of file.
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            std::string name = path;
            RecordFile<StringsRecord> f(stringsLayout(), nameFrom(name));
            OPEN(f, openMode);
            // LOCK runs only after a successful OPEN, so the byte sent back is the error of
            // whichever of the two ran last.
            if (ERRORCODE() == 0 && lock) LOCK(f, 0);
            char code = static_cast<char>(ERRORCODE());
            if (write(ready[1], &code, 1) != 1) _exit(2);
            char c;
            // Blocks, with the file held, until read returns 0 once the parent closes release[1];
            // _exit then ends the child without running the static destructors or stdio flushes it
            // shares with the parent's copy.
            while (read(release[0], &c, 1) > 0) {
            }
            _exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        releaseFd_ = release[1];
        char code = -1;
        // If the child dies before writing, read returns 0 and code stays -1, so childError() is
        // nonzero and the caller's ASSERT fails instead of the test going on unheld.
        if (read(ready[0], &code, 1) != 1) code = -1;
        ::close(ready[0]);
        childError_ = code;
    }
    // Closing the release end lets the child exit; waitpid reaps it, so its open is gone before
    // the next case's Holder starts or the test ends.
    ~Holder() {
        ::close(releaseFd_);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    int childError() const { return childError_; }

private:
    pid_t pid_ = -1;
    int releaseFd_ = -1;
    // Zero when the child opened (and locked, if asked); -1 when no byte came back.
    int childError_ = 0;
};

// Each test gets its own folder with shared.str created but not opened; `file` is the parent's
// handle on it.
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

// Each case: a Holder process opens with `held`, then the parent opens with `wanted` and must get
// `expected`.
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
        // A new Holder per case, destroyed at the end of the iteration after the parent's CLOSE,
        // so no case sees another case's open.
        Holder holder(name, c.held, false);
        ASSERT_EQ(holder.childError(), 0);
        OPEN(file, c.wanted);
        EXPECT_EQ(ERRORCODE(), c.expected) << std::hex << c.held << " then " << c.wanted;
        // Closed whether or not OPEN succeeded, so every case starts with the parent's handle
        // closed.
        CLOSE(file);
    }
    // A closed holder leaves nothing behind.
    OPEN(file, 0x12);
    EXPECT_EQ(ERRORCODE(), 0);
}

TEST_F(TwoProcessTest, LockWaitsThenFailsAndStopsWriters) {
    // The holder opens and takes LOCK before reporting back.
    Holder holder(name, 0x42, true);
    ASSERT_EQ(holder.childError(), 0);
    OPEN(file, 0x42);
    ASSERT_EQ(ERRORCODE(), 0);
    // Against the holder's lock the parent's LOCK ends in IsLockedErr.
    LOCK(file, 1);
    EXPECT_EQ(ERRORCODE(), rtl::IsLockedErr);
    file.rec.SOURCE = "x";
    // The foreign lock also refuses this process's ADD, and nothing was written: RECORDS stays 0.
    ADD(file);
    EXPECT_EQ(ERRORCODE(), rtl::IsLockedErr);
    EXPECT_EQ(RECORDS(file), 0);
}

TEST_F(TwoProcessTest, KilledWriterLeavesExactlyWhatWasFlushed) {
    // One pipe, child to parent: the child reports after the second batch's ADDs and then sits in
    // pause until killed, so that batch is never flushed.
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
        // FLUSH commits the first 500 rows; the STREAM after it opens a batch that is never
        // flushed.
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
    // SIGKILL gives the child no chance to flush, close or release anything.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);

    OPEN(file, 0x42);
    ASSERT_EQ(ERRORCODE(), 0);
    // 500, not 1000: only the flushed batch survived; "lost 0" is absent and "flushed 499"
    // present, and the ADD below shows the killed process left no lock behind.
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

// A batch another program streams is invisible here until its FLUSH, and whole after it;
// reading goes on meanwhile (the batch holds no lock that keeps readers out).
TEST_F(TwoProcessTest, AStreamedBatchIsSeenByAnotherProgramOnceFlushed) {
    constexpr int kBatch = 2000;
    // toParent carries two bytes, one after the ADDs and one after FLUSH; toChild carries the
    // single byte that lets the child flush, so the parent's checks fall between the two.
    int toParent[2], toChild[2];
    ASSERT_EQ(pipe(toParent), 0);
    ASSERT_EQ(pipe(toChild), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(toParent[0]);
        ::close(toChild[1]);
        RecordFile<StringsRecord> f(stringsLayout(), nameFrom(name));
        OPEN(f, mode::ReadWrite | mode::DenyNone);
        STREAM(f);
        // Stops at the first failing ADD, so the byte sent reports that error.
        for (int i = 0; i < kBatch && ERRORCODE() == 0; ++i) {
            f.rec.SOURCE = "streamed " + std::to_string(i);
            ADD(f);
        }
        char c = static_cast<char>(ERRORCODE());
        if (write(toParent[1], &c, 1) != 1) _exit(2);
        if (read(toChild[0], &c, 1) != 1) _exit(2);
        FLUSH(f);
        c = static_cast<char>(ERRORCODE());
        if (write(toParent[1], &c, 1) != 1) _exit(2);
        _exit(0);
    }
    ::close(toParent[1]);
    ::close(toChild[0]);
    char c = -1;
    ASSERT_EQ(read(toParent[0], &c, 1), 1);
    EXPECT_EQ(c, 0) << "the batch was added";
    // Opening while the child's batch is open succeeds, and RECORDS 0 shows none of its 2000 rows
    // yet.
    OPEN(file, mode::ReadOnly | mode::DenyNone);
    ASSERT_EQ(ERRORCODE(), 0);
    EXPECT_EQ(RECORDS(file), 0) << "not flushed yet";
    // Only now may the child flush; after its second byte all 2000 rows, including the last one
    // added, are visible.
    ASSERT_EQ(write(toChild[1], "f", 1), 1);
    ASSERT_EQ(read(toParent[0], &c, 1), 1);
    EXPECT_EQ(c, 0) << "the batch was flushed";
    EXPECT_EQ(RECORDS(file), kBatch);
    file.rec.SOURCE = "streamed " + std::to_string(kBatch - 1);
    GET(file, file.key(0));
    EXPECT_EQ(ERRORCODE(), 0);
    ::close(toParent[0]);
    ::close(toChild[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Another program that may only read the file holds a shared lock on all of it until the
// parent closes its end of the pipe.
class WholeFileReader {
public:
    // Locks outside the data library: a plain open and an fcntl F_RDLCK with start and length 0,
    // covering the whole file. F_SETLK does not wait, so the byte is 0 when open fails or a
    // conflicting lock exists.
    explicit WholeFileReader(const std::string& path) {
        int ready[2], release[2];
        if (pipe(ready) != 0 || pipe(release) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            int fd = ::open(path.c_str(), O_RDONLY);
            struct flock fl {};
            fl.l_type = F_RDLCK;
            fl.l_whence = SEEK_SET; // l_start = l_len = 0: the whole file
            char ok = fd >= 0 && fcntl(fd, F_SETLK, &fl) == 0 ? 1 : 0;
            if (write(ready[1], &ok, 1) != 1) _exit(2);
            char c;
            while (read(release[0], &c, 1) > 0) {
            }
            _exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        releaseFd_ = release[1];
        char ok = 0;
        if (read(ready[0], &ok, 1) != 1) ok = 0;
        ::close(ready[0]);
        // True only when the child's byte was 1; a dead child leaves ok at 0.
        locked_ = ok == 1;
    }
    ~WholeFileReader() {
        ::close(releaseFd_);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    bool locked() const { return locked_; }

private:
    pid_t pid_ = -1;
    int releaseFd_ = -1;
    bool locked_ = false;
};

TEST_F(TwoProcessTest, OpenGivesUpOnAWholeFileLockOfAnotherProgram) {
    WholeFileReader reader(name);
    ASSERT_TRUE(reader.locked());
    // With another program's whole-file read lock held, OPEN returns NoAccessErr.
    OPEN(file, 0x42); // waited without end before
    EXPECT_EQ(ERRORCODE(), rtl::NoAccessErr);
}

TEST(TwoProcessAppendTest, AppendsOfTwoProgramsKeepEveryLineWhole) {
    constexpr int kLines = 2000;
    struct Case {
        const char* what;
        int batch; // lines a FLUSH under STREAM; 0: one ADD at a time
    };
    // Each case runs in its own folder, so the two runs share no file.
    for (const Case& c : {Case{"one at a time", 0}, Case{"streamed", 100}}) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        std::string name = folder.file("shared.log");
        RecordFile<SourceFileRecord> log(sourceFileLayout(), nameFrom(name));
        CREATE(log);
        ASSERT_EQ(ERRORCODE(), 0);
        pid_t children[2];
        for (int p = 0; p < 2; ++p) {
            children[p] = fork();
            ASSERT_GE(children[p], 0);
            if (children[p] == 0) {
                RecordFile<SourceFileRecord> f(sourceFileLayout(), nameFrom(name));
                OPEN(f, 0x42);
                bool ok = ERRORCODE() == 0;
                // The loop stops at the first failure, and the child's exit code reports it.
                for (int i = 0; i < kLines && ok; ++i) {
                    // With batch 100, STREAM starts at i = 0, 100, … and FLUSH ends at i = 99,
                    // 199, …, 1999: twenty whole batches per program.
                    if (c.batch && i % c.batch == 0) STREAM(f);
                    f.rec.STR = "program " + std::to_string(p) + " line " + std::to_string(i);
                    ADD(f);
                    ok = ERRORCODE() == 0;
                    if (c.batch && (i + 1) % c.batch == 0) {
                        FLUSH(f);
                        ok = ok && ERRORCODE() == 0;
                    }
                }
                CLOSE(f);
                _exit(ok ? 0 : 1);
            }
        }
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        OPEN(log, 0x40);
        ASSERT_EQ(ERRORCODE(), 0);
        std::set<std::string> lines;
        long long count = 0;
        SET(log);
        // Both programs wrote distinct lines, so the expected set holds 4000; count 4000 and equal
        // sets together mean every line appears once, whole, with none lost or repeated.
        for (NEXT(log); ERRORCODE() == 0; NEXT(log), ++count) lines.insert(log.rec.STR.str());
        EXPECT_EQ(count, 2 * kLines);
        std::set<std::string> expected;
        for (int p = 0; p < 2; ++p)
            for (int i = 0; i < kLines; ++i)
                expected.insert("program " + std::to_string(p) + " line " + std::to_string(i));
        EXPECT_TRUE(lines == expected) << lines.size() << " different lines";
    }
}

// Two programs write 10,000 records each, in batches with a record written on its own between
// them: a writer that waits for the other's write gets its turn even while the other keeps
// committing, so no write of either ends in "locked" (32).
TEST_F(TwoProcessTest, TwoWritersTakeTurnsAndEveryWriteSucceeds) {
    // 200 rounds of 49 batched rows plus one single ADD make 10,000 rows per writer, 20,000 in
    // all, checked below.
    constexpr int kRounds = 200, kBatch = 49; // 50 records a round
    // In the parent the lambda returns the child's pid; the child never returns from it, ending in
    // _exit with 1 if any step failed.
    auto writer = [this](char tag) {
        const pid_t pid = fork();
        if (pid != 0) return pid;
        RecordFile<StringsRecord> f(stringsLayout(), nameFrom(name));
        OPEN(f, mode::ReadWrite | mode::DenyNone);
        int failures = ERRORCODE() ? 1 : 0;
        int n = 0;
        auto add = [&] {
            f.rec.SOURCE = std::string(1, tag) + std::to_string(n++);
            ADD(f);
            if (ERRORCODE()) ++failures;
        };
        for (int round = 0; round < kRounds; ++round) {
            STREAM(f);
            if (ERRORCODE()) ++failures;
            for (int i = 0; i < kBatch; ++i) add();
            FLUSH(f);
            if (ERRORCODE()) ++failures;
            add();
        }
        CLOSE(f);
        _exit(failures == 0 ? 0 : 1);
    };
    const pid_t a = writer('a'), b = writer('b');
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    // Bounded: a writer that has not ended after two minutes is killed and fails the test.
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    int statusA = -1, statusB = -1;
    for (;;) {
        // WNOHANG makes waitpid return 0 while the child runs; status is then set back to -1,
        // which marks "not yet ended".
        if (statusA == -1 && waitpid(a, &statusA, WNOHANG) == 0) statusA = -1;
        if (statusB == -1 && waitpid(b, &statusB, WNOHANG) == 0) statusB = -1;
        if (statusA != -1 && statusB != -1) break;
        // Past the deadline both children are killed and reaped before FAIL, so none outlives the
        // test.
        if (std::chrono::steady_clock::now() > until) {
            kill(a, SIGKILL);
            kill(b, SIGKILL);
            waitpid(a, nullptr, 0);
            waitpid(b, nullptr, 0);
            FAIL() << "the writers did not end within two minutes";
        }
        // Polls every 20 ms rather than blocking on one child while the other might hang.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(WIFEXITED(statusA) && WEXITSTATUS(statusA) == 0);
    EXPECT_TRUE(WIFEXITED(statusB) && WEXITSTATUS(statusB) == 0);
    OPEN(file, mode::ReadOnly | mode::DenyNone);
    EXPECT_EQ(RECORDS(file), 2 * kRounds * (kBatch + 1));
    CLOSE(file);
}

} // namespace
} // namespace vx::data::test
