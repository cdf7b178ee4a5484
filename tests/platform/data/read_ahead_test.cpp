// Sequential reads that read ahead in pages give what one query a record gave: writes through
// any handle between two reads are seen, the reading handle's own writes neither skip nor
// repeat rows, and a reader and a writer in two processes both finish.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/data/statements.h"
#include "platform/data/view.h"
#include "platform/rtl/error.h"
#include "platform/rtl/read_epoch.h"
#include "suite_records.h"
#include "temp_folder.h"

namespace vx::data::test {
namespace {

using rtl::ERRORCODE;

// More rows than the largest page, so that a scan crosses pages.
constexpr int kRows = 1500;

std::string source(int i) {
    char text[16];
    std::snprintf(text, sizeof text, "row %05d", i);
    return text;
}

class ReadAheadTest : public ::testing::Test {
protected:
    ReadAheadTest() : name(folder.file("strings.str")) {
        CREATE(reader);
        OPEN(reader, mode::ReadWrite | mode::DenyNone);
        STREAM(reader);
        // Added out of key order: physical and key order differ.
        for (int i = 0; i < kRows; ++i) {
            reader.rec.SOURCE = source((i * 7) % kRows);
            reader.rec.REPLACEMENT = "";
            ADD(reader);
        }
        FLUSH(reader);
        OPEN(writer, mode::ReadWrite | mode::DenyNone);
    }

    std::string next(File& f) {
        NEXT(f);
        return ERRORCODE() ? std::string("<") + std::to_string(ERRORCODE()) + ">"
                           : std::string(rtl::clipped(reader.rec.SOURCE.view()));
    }

    TempFolder folder;
    std::string name;
    RecordFile<StringsRecord> reader{stringsLayout(), nameFrom(name)};
    RecordFile<StringsRecord> writer{stringsLayout(), nameFrom(name)};
};

TEST_F(ReadAheadTest, AKeyOrderScanReadsEveryRowOnceEitherWay) {
    for (int direction : {+1, -1}) {
        SET(reader.key(STR_KSOURCE));
        std::vector<std::string> seen;
        for (;;) {
            direction > 0 ? NEXT(reader) : PREVIOUS(reader);
            if (ERRORCODE()) break;
            seen.emplace_back(rtl::clipped(reader.rec.SOURCE.view()));
        }
        EXPECT_EQ(ERRORCODE(), rtl::NoRecErr);
        ASSERT_EQ(seen.size(), static_cast<std::size_t>(kRows));
        for (int i = 0; i < kRows; ++i)
            ASSERT_EQ(seen[static_cast<std::size_t>(i)], source(direction > 0 ? i : kRows - 1 - i));
    }
}

TEST_F(ReadAheadTest, TurningBackReadsTheRowsBeforeTheLastOneRead) {
    SET(reader.key(STR_KSOURCE));
    for (int i = 0; i < 700; ++i) NEXT(reader);
    ASSERT_EQ(rtl::clipped(reader.rec.SOURCE.view()), source(699));
    PREVIOUS(reader);
    EXPECT_EQ(rtl::clipped(reader.rec.SOURCE.view()), source(698));
    EXPECT_EQ(next(reader), source(699));
    EXPECT_EQ(next(reader), source(700));
    // A new position in between drops what was read ahead.
    reader.rec.SOURCE = source(100);
    SET(reader.key(STR_KSOURCE), reader.key(STR_KSOURCE));
    EXPECT_EQ(next(reader), source(100));
    RESET(reader.key(STR_KSOURCE), POSITION(reader));
    EXPECT_EQ(next(reader), source(100));
    EXPECT_EQ(next(reader), source(101));
}

TEST_F(ReadAheadTest, WritesThroughAnotherHandleBetweenTwoReadsAreSeen) {
    SET(reader.key(STR_KSOURCE));
    EXPECT_EQ(next(reader), source(0));
    EXPECT_EQ(next(reader), source(1));

    // A row added just after the position.
    writer.rec.SOURCE = source(1) + "a";
    ADD(writer);
    ASSERT_EQ(ERRORCODE(), 0);
    EXPECT_EQ(next(reader), source(1) + "a");

    // The next row deleted, the one after it changed.
    writer.rec.SOURCE = source(2);
    GET(writer, writer.key(STR_KSOURCE));
    DELETE(writer);
    writer.rec.SOURCE = source(3);
    GET(writer, writer.key(STR_KSOURCE));
    writer.rec.REPLACEMENT = "changed";
    PUT(writer);
    ASSERT_EQ(ERRORCODE(), 0);
    EXPECT_EQ(next(reader), source(3));
    EXPECT_EQ(rtl::clipped(reader.rec.REPLACEMENT.view()), "changed");

    // A batch of another handle is seen once it is flushed.
    STREAM(writer);
    writer.rec.SOURCE = source(3) + "a";
    writer.rec.REPLACEMENT = "";
    ADD(writer);
    EXPECT_EQ(next(reader), source(4)) << "not flushed yet";
    FLUSH(writer);
    PREVIOUS(reader);
    EXPECT_EQ(rtl::clipped(reader.rec.SOURCE.view()), source(3) + "a");

    // At the end: a row added after the last is found by the next read.
    reader.rec.SOURCE = source(kRows - 1);
    SET(reader.key(STR_KSOURCE), reader.key(STR_KSOURCE));
    EXPECT_EQ(next(reader), source(kRows - 1));
    EXPECT_EQ(next(reader), "<" + std::to_string(rtl::NoRecErr) + ">");
    writer.rec.SOURCE = "zzz";
    ADD(writer);
    EXPECT_EQ(next(reader), "zzz");
}

TEST_F(ReadAheadTest, PutsDuringAScanNeitherSkipNorRepeatRows) {
    for (bool batch : {false, true}) {
        SET(reader.key(STR_KSOURCE));
        if (batch) STREAM(reader);
        int read = 0;
        // Each PUT outside a batch is a transaction of its own: fewer rows, still past a
        // few pages.
        const int rows = batch ? kRows : 600;
        for (NEXT(reader); ERRORCODE() == 0 && read < rows; NEXT(reader)) {
            ASSERT_EQ(rtl::clipped(reader.rec.SOURCE.view()), source(read)) << "batch " << batch;
            reader.rec.REPLACEMENT = "pass " + std::to_string(batch) + " of " + source(read);
            PUT(reader);
            ASSERT_EQ(ERRORCODE(), 0);
            ++read;
        }
        if (batch) FLUSH(reader);
        EXPECT_EQ(read, rows);
    }
    writer.rec.SOURCE = source(1234);
    GET(writer, writer.key(STR_KSOURCE));
    EXPECT_EQ(rtl::clipped(writer.rec.REPLACEMENT.view()), "pass 1 of " + source(1234));
}

TEST_F(ReadAheadTest, DeletingTheRowsReadOnTheWayLeavesNothingAndSkipsNothing) {
    View view(reader, &reader.key(STR_KSOURCE));
    view.setFilter([this] { return reader.rec.SOURCE.view()[8] % 2 == 0; }); // even rows
    OPEN(view);
    STREAM(reader);
    int deleted = 0;
    for (NEXT(view); ERRORCODE() == 0; NEXT(view)) {
        ASSERT_EQ(rtl::clipped(reader.rec.SOURCE.view()), source(deleted * 2));
        DELETE(reader);
        ++deleted;
    }
    FLUSH(reader);
    EXPECT_EQ(deleted, kRows / 2);
    EXPECT_EQ(RECORDS(reader), kRows / 2);
}

TEST_F(ReadAheadTest, AnotherProgramsWriteIsSeenOnceTheReaderHasWaited) {
    SET(reader.key(STR_KSOURCE));
    EXPECT_EQ(next(reader), source(0));
    pid_t pid = fork();
    if (pid == 0) {
        RecordFile<StringsRecord> other(stringsLayout(), nameFrom(name));
        OPEN(other, mode::ReadWrite | mode::DenyNone);
        other.rec.SOURCE = source(0) + "a";
        ADD(other);
        _exit(ERRORCODE());
    }
    int status = -1;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    rtl::advanceReadEpoch(); // what ACCEPT or YIELD does while the thread waits
    EXPECT_EQ(next(reader), source(0) + "a");
}

TEST_F(ReadAheadTest, AReaderAndAWriterInTwoProcessesBothFinish) {
    constexpr int kAdded = 300;
    pid_t pid = fork();
    if (pid == 0) {
        RecordFile<StringsRecord> other(stringsLayout(), nameFrom(name));
        OPEN(other, mode::ReadWrite | mode::DenyNone);
        int failed = 0;
        // Batches of ten: a commit (and its wait for the disk) every ten rows.
        for (int i = 0; i < kAdded; ++i) {
            if (i % 10 == 0) STREAM(other);
            other.rec.SOURCE = source(i) + "+";
            ADD(other);
            if (ERRORCODE()) ++failed;
            if (i % 10 == 9) FLUSH(other);
            if (ERRORCODE()) ++failed;
        }
        _exit(failed ? 1 : 0);
    }
    // Whole scans while the other process adds, each in key order without repeats. On a
    // busy machine a read may wait out its time for the writer's commits: the scan starts
    // again, as a program would.
    int scans = 0, lastCount = 0;
    for (;;) {
        std::string last;
        int count = 0;
        SET(reader.key(STR_KSOURCE));
        for (NEXT(reader); ERRORCODE() == 0; NEXT(reader)) {
            std::string now(rtl::clipped(reader.rec.SOURCE.view()));
            ASSERT_LT(last, now);
            last = now;
            ++count;
        }
        ++scans;
        ASSERT_LT(scans, 10000) << "the writer never finished";
        if (ERRORCODE() == rtl::IsLockedErr) continue;
        ASSERT_EQ(ERRORCODE(), rtl::NoRecErr);
        lastCount = count;
        if (count == kRows + kAdded) break;
    }
    int status = -1;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the writer was refused";
    EXPECT_EQ(lastCount, kRows + kAdded);
}

} // namespace
} // namespace vx::data::test
