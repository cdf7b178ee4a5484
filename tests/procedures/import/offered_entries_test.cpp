// The import's memory of the entries it has offered to its target.
#include <gtest/gtest.h>

#include <string>

#include "procedures/import/offered_entries.h"

namespace vxsmp {
namespace {

TEST(OfferedEntriesTest, EachEntryIsFirstOnceByTypeAndText) {
    struct Offer {
        std::string type, text;
        bool first;
    };
    const Offer offers[] = {
        {"Text", "Save", true},
        {"Text", "Save", false},
        {"Menu", "Save", true},  // another type is another entry
        {"Text", "save", true},  // case counts
        {"Text", "Save ", true}, // the file's key decides about trailing blanks
        {"", "TextSave", true},  // type and text never run together
        {"TextSave", "", true},
        {"Text", std::string("a\0b", 3), true}, // a 0 byte is text
        {"Text", std::string("a\0c", 3), true},
        {"Text", std::string("a\0b", 3), false},
        {"Menu", "Save", false},
    };
    OfferedEntries offered;
    for (const Offer& o : offers)
        EXPECT_EQ(offered.firstOffer(o.type, o.text), o.first) << o.type << "/" << o.text;
}

TEST(OfferedEntriesTest, GrowsWithoutLosingEntriesAndStartsAgainWhenFull) {
    OfferedEntries offered;
    const auto text = [](std::size_t i) { return "Text number " + std::to_string(i); };
    for (std::size_t i = 0; i < 5000; ++i) ASSERT_TRUE(offered.firstOffer("String", text(i)));
    for (std::size_t i = 0; i < 5000; ++i) ASSERT_FALSE(offered.firstOffer("String", text(i)));
    EXPECT_EQ(offered.size(), 5000u);
    for (std::size_t i = 5000; i < OfferedEntries::kMostEntries; ++i)
        offered.firstOffer("String", text(i));
    EXPECT_EQ(offered.size(), OfferedEntries::kMostEntries);
    // Full: the next new entry empties it, and what it held is offered again (the file's key
    // refuses it then).
    EXPECT_TRUE(offered.firstOffer("String", "one more"));
    EXPECT_EQ(offered.size(), 1u);
    EXPECT_TRUE(offered.firstOffer("String", text(0)));
}

} // namespace
} // namespace vxsmp
