/*
 * Exercises the hot-key helpers on blank-padded, fixed-width strings: getHotKey takes the marked
 * character out, and addHotKey puts a marker in. It also tests mergePlaceholders, which fills
 * numbered placeholders from up to four optional values. Finally it checks the sizes and leading
 * bytes of the built-in tables. Each case pads its input and its expected result to the same
 * width, so the string's length must never change.
 */
#include "engine/translation/hotkey.h"

#include <gtest/gtest.h>

#include "engine/translation/builtin_tables.h"
#include "platform/rtl/text.h"

namespace {

using vx::engine::addHotKey;
using vx::engine::getHotKey;
using vx::rtl::padded;

// getHotKey returns 1 with the character after the first "&" and removes that "&". Otherwise it
// returns 0 with a blank key and leaves the text alone. For example, "Save &As" gives "A" and
// "Save As".
TEST(HotKey, GetHotKeyCases) {
    struct Case {
        const char* text;
        int found;
        const char* key;
        const char* rest;
    };
    const Case cases[] = {
        {"&File", 1, "F", "File"},
        {"Save &As", 1, "A", "Save As"},
        {"&&Both", 1, "&", "&Both"},                  // a doubled "&" is not an escape
        {"Salt & &Pepper", 0, " ", "Salt & &Pepper"}, // first "&" followed by a blank
        {"End&", 0, " ", "End&"},                     // "&" is the last character
        {"End&   ", 0, " ", "End&   "},               // trailing blanks do not count
        {"None", 0, " ", "None"},
        {"", 0, " ", ""},
    };
    for (const auto& c : cases) {
        std::string text = padded(c.text, 20);
        std::string key;
        EXPECT_EQ(getHotKey(text, key), c.found) << c.text;
        EXPECT_EQ(key, c.key) << c.text;
        // Re-padding the expected text shows that removing the "&" shifts the tail left and a
        // blank fills the end.
        EXPECT_EQ(text, padded(c.rest, 20)) << c.text; // keeps its declared length
    }
}

// addHotKey puts "&" before the first occurrence of the key in any case and returns 0. It returns
// 1 and changes nothing when the key is blank or absent, or when there is no trailing blank to
// absorb the marker. "Datei" at width 6 has exactly one spare blank, giving "Dat&ei".
TEST(HotKey, AddHotKeyCases) {
    struct Case {
        const char* text;
        std::size_t width;
        const char* key;
        int result;
        const char* marked;
    };
    const Case cases[] = {
        {"Fichier", 10, "c", 0, "Fi&chier"},
        {"Fichier", 10, "C", 0, "Fi&chier"}, // case-insensitive
        {"Fichier", 7, "c", 1, "Fichier"},   // no room for the marker
        {"Fichier", 10, " ", 1, "Fichier"},
        {"Fichier", 10, "z", 1, "Fichier"},
        {"Datei", 6, "e", 0, "Dat&ei"}, // exactly one spare character
    };
    for (const auto& c : cases) {
        std::string text = padded(c.text, c.width);
        EXPECT_EQ(addHotKey(text, c.key), c.result) << c.text << " " << c.key;
        EXPECT_EQ(text, padded(c.marked, c.width)) << c.text << " " << c.key;
    }
}

// Each placeholder is filled once, by its value with trailing blanks dropped; a null value fills
// it with nothing. "%3" brought in by b's value is filled later from c, giving "twothree". A
// second "%1" stays, since each number is used only once.
TEST(Merge, PlaceholdersFilledOnceEachInOrder) {
    const std::string a = "one  ", b = "two%3", c = "three";
    const std::string* all[4] = {&a, &b, &c, nullptr};
    const std::string* none[4] = {nullptr, nullptr, nullptr, nullptr};
    EXPECT_EQ(vx::engine::mergePlaceholders("File %1 has %2 rows", all),
              "File one has twothree rows");
    EXPECT_EQ(vx::engine::mergePlaceholders("File %1 has %2 rows", none), "File  has  rows");
    EXPECT_EQ(vx::engine::mergePlaceholders("%1 and %1", all), "one and %1");
    EXPECT_EQ(vx::engine::mergePlaceholders("%4%", all), "%");
}

TEST(BuiltinTables, SizesAndFirstRows) {
    using namespace vx::engine;
    EXPECT_EQ(kControlPropertyTable.size(), 180u);
    EXPECT_EQ(kTextPropertyTable.size(), 120u);
    EXPECT_EQ(kEntryTypeTable.size(), 100u);
    EXPECT_EQ(kTextTypeTable.size(), 45u);
    EXPECT_EQ(kPropertyTypeTable.size(), 12u);
    // Compared as string_views with explicit lengths, so that embedded zero bytes count.
    EXPECT_EQ(kEntryTypeTable.substr(10, 10), std::string_view("Text    \x02\x01", 10));
    EXPECT_EQ(kControlPropertyTable.substr(0, 4), std::string_view("\x09\x00\x00\x7C", 4));
    EXPECT_EQ(kTextPropertyTable.substr(116, 4), std::string_view("\x06\x7C\x00\x00", 4));
}

} // namespace
