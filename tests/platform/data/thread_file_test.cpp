// A thread_local file: each thread has its own record buffer, position and connection.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "suite_records.h"
#include "temp_folder.h"

namespace vx::data::test {
namespace {

// A plain global, not thread_local: every thread's STRINGS is built by nameFrom on this one
// string, so the name the test sets here is the file that both threads open.
std::string gStrings; // the name variable, shared by all threads
// Each thread gets its own object, so record buffer, position and open state are never shared.
thread_local RecordFile<StringsRecord> STRINGS(stringsLayout(), nameFrom(gStrings));

TEST(ThreadFileTest, EachThreadReadsWithItsOwnBufferAndPosition) {
    TempFolder folder;
    gStrings = folder.file("threads.str");
    CREATE(STRINGS);
    OPEN(STRINGS, 0x42);
    for (const char* t : {"a", "b", "c", "d"}) {
        STRINGS.rec.SOURCE = t;
        ADD(STRINGS);
    }
    SET(STRINGS.key(0));
    NEXT(STRINGS);
    ASSERT_EQ(STRINGS.rec.SOURCE.str(), "a");

    std::vector<std::string> other;
    std::thread worker([&] {
        // This thread's STRINGS is a fresh object, closed even though the main thread's is open,
        // so it must OPEN and SET before reading.
        EXPECT_FALSE(STRINGS.isOpen());
        OPEN(STRINGS, 0x42);
        EXPECT_EQ(rtl::ERRORCODE(), 0);
        SET(STRINGS.key(0));
        for (PREVIOUS(STRINGS); rtl::ERRORCODE() == 0; PREVIOUS(STRINGS))
            other.push_back(STRINGS.rec.SOURCE.str());
        CLOSE(STRINGS);
    });
    worker.join();
    EXPECT_EQ(other, (std::vector<std::string>{"d", "c", "b", "a"}));
    // The worker read all four rows backwards and closed its copy, yet the main thread's buffer
    // still holds "a" and its position still follows "a", so NEXT gives "b".
    EXPECT_EQ(STRINGS.rec.SOURCE.str(), "a");
    NEXT(STRINGS);
    EXPECT_EQ(STRINGS.rec.SOURCE.str(), "b");
    CLOSE(STRINGS);
}

} // namespace
} // namespace vx::data::test
