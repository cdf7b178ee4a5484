// A fixture for the tests that start from a keyed file already written: a strings file in a
// temporary folder, `count` records added in one batch by `fill` (the record and its number),
// closed again before each test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "suite_records.h"
#include "temp_folder.h"

namespace vx::data::test {

class WrittenStringsFileTest : public ::testing::Test {
protected:
    using Fill = std::function<void(StringsRecord& rec, int number)>;

    WrittenStringsFileTest(const std::string& fileName, int count, Fill fill)
        : name(folder.file(fileName)), count_(count), fill_(std::move(fill)) {}

    void SetUp() override {
        CREATE(file);
        OPEN(file, mode::ReadWrite | mode::DenyNone);
        ASSERT_EQ(rtl::ERRORCODE(), 0) << rtl::ERROR();
        STREAM(file);
        for (int i = 0; i < count_; ++i) {
            fill_(file.rec, i);
            ADD(file);
            ASSERT_EQ(rtl::ERRORCODE(), 0) << rtl::ERROR();
        }
        FLUSH(file);
        ASSERT_EQ(rtl::ERRORCODE(), 0) << rtl::ERROR();
        CLOSE(file);
    }

    TempFolder folder;
    std::string name;
    RecordFile<StringsRecord> file{stringsLayout(), nameFrom(name)};

private:
    int count_;
    Fill fill_;
};

} // namespace vx::data::test
