// The stored form of the program's own files.
#include <gtest/gtest.h>

#include "envutil/env_records.h"

namespace vxev {
namespace {

TEST(EnvRecordsTest, RecordsHaveTheirStoredSizesAndMonthsAreDimensioned) {
    EXPECT_EQ(envLayout().packedSize(), 2531u);
    EXPECT_EQ(errorsLayout().packedSize(), 518u);
    EXPECT_TRUE(envLayout().fieldIndex("ENV:FULLMONTHNAME[12]"));
    EXPECT_TRUE(envLayout().fieldIndex("ENV:SHORTMONTHNAME[1]"));
    EXPECT_TRUE(envLayout().fieldIndex("ENV:NOLOGOUTERR"));
    EXPECT_EQ(envMessages().size(), 36u);
    EXPECT_EQ(envButtons().size(), 8u);
}

} // namespace
} // namespace vxev
