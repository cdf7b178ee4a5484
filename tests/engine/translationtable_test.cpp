#include "engine/translationtable.h"

#include <gtest/gtest.h>

namespace {

using vx::engine::MissingTexts;
using vx::engine::TranslationTable;

TEST(TranslationTable, KeysAreExactButIgnoreTrailingBlanksAndTextBeyond255) {
    TranslationTable t;
    t.put("Open", 2, {"Ouvrir", "O", "O"});
    EXPECT_NE(t.find("Open   ", 2), nullptr);
    EXPECT_EQ(t.find("open", 2), nullptr);  // case counts
    EXPECT_EQ(t.find(" Open", 2), nullptr); // leading blanks count
    EXPECT_EQ(t.find("Open", 1), nullptr);  // so does the type
    std::string longText(255, 'x');
    t.put(longText + "tail", 0, {"long", "", ""});
    EXPECT_NE(t.find(longText, 0), nullptr);
    t.put("Open", 2, {"Ouvrir2", "", ""}); // the second translation wins
    EXPECT_EQ(t.find("Open", 2)->replacement, "Ouvrir2");
    EXPECT_EQ(t.size(), 2u);
    auto keys = t.keys();
    EXPECT_EQ(keys.front().source, "Open");
}

TEST(MissingTexts, OncePerKeyInOrder) {
    MissingTexts m;
    m.add("b", 1);
    m.add("a  ", 6, "F");
    m.add("a", 6, "X");
    m.add("a", 1);
    ASSERT_EQ(m.size(), 3u);
    auto sorted = m.sorted();
    EXPECT_EQ(sorted[0].source, "a");
    EXPECT_EQ(sorted[0].type, 1);
    EXPECT_EQ(sorted[1].hotKey, "F"); // the first record of a key stays
    EXPECT_TRUE(m.contains("b", 1));
}

} // namespace
