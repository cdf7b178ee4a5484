#include "engine/translation/missingtexts.h"
#include "engine/translation/translationtable.h"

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
    EXPECT_EQ(t.replacement(*t.find("Open", 2)), "Ouvrir2");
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

namespace {

TEST(TranslationTable, TheLastTranslationOfAKeyWinsThroughGrowthAndLookUpsInBetween) {
    TranslationTable t;
    t.reserve(100, 1000); // far too small: the table grows on the way
    auto text = [](int i) { return "text " + std::to_string(i); };
    for (int i = 0; i < 5000; ++i) {
        t.put(text(i), static_cast<std::uint8_t>(i % 10), "first " + std::to_string(i), 'T', 'F');
        if (i % 3 == 0) // a key put again at once, and again a while later
            t.put(text(i), static_cast<std::uint8_t>(i % 10), "second " + std::to_string(i));
        if (i % 1000 == 999) {
            ASSERT_NE(t.find(text(i - 500), static_cast<std::uint8_t>((i - 500) % 10)), nullptr);
        }
    }
    for (int i = 0; i < 5000; i += 7) t.put(text(i), static_cast<std::uint8_t>(i % 10), "third");
    ASSERT_EQ(t.size(), 5000u);
    for (int i = 0; i < 5000; ++i) {
        const auto* e = t.find(text(i), static_cast<std::uint8_t>(i % 10));
        ASSERT_NE(e, nullptr) << i;
        const std::string expected = i % 7 == 0   ? "third"
                                     : i % 3 == 0 ? "second " + std::to_string(i)
                                                  : "first " + std::to_string(i);
        EXPECT_EQ(t.replacement(*e), expected);
        EXPECT_EQ(e->lookupHotKey, i % 7 == 0 || i % 3 == 0 ? ' ' : 'T');
        EXPECT_EQ(t.key(*e), text(i));
    }
    EXPECT_EQ(t.find(text(1), 2), nullptr) << "same text, another type";
    EXPECT_EQ(t.keys().size(), 5000u);
}

TEST(TranslationTable, AReplacementCanBeGivenAnotherLength) {
    TranslationTable t;
    t.put("Open", 2, "Ouvrir ", 'O', 'O');
    t.put("Close", 2, "Fermer");
    auto* e = t.find("Open", 2);
    ASSERT_NE(e, nullptr);
    t.setReplacement(*e, "&Ouvrir"); // same length: in place
    EXPECT_EQ(t.replacement(*t.find("Open", 2)), "&Ouvrir");
    t.setReplacement(*t.find("Open", 2), "Ouvrir un fichier");
    EXPECT_EQ(t.replacement(*t.find("Open", 2)), "Ouvrir un fichier");
    EXPECT_EQ(t.key(*t.find("Open", 2)), "Open");
    EXPECT_EQ(t.replacement(*t.find("Close", 2)), "Fermer");
    t.clear();
    EXPECT_EQ(t.size(), 0u);
    EXPECT_EQ(t.find("Open", 2), nullptr);
}

} // namespace

namespace {

// An engine keeps its translations and its missing texts side by side: a translation never
// hides a recorded miss, nor a miss a translation, and either can be cleared alone.
TEST(MissingTexts, TranslationsAndMissingTextsStayApart) {
    TranslationTable t;
    MissingTexts m;
    m.add("Gone", 3, "G");
    m.add("Open", 2);
    EXPECT_EQ(t.find("Gone", 3), nullptr) << "a miss is no translation";
    EXPECT_EQ(t.size(), 0u);
    t.put("Open", 2, "Ouvrir"); // translated after it was missed
    m.add("Open", 2, "X");
    ASSERT_NE(t.find("Open", 2), nullptr);
    EXPECT_EQ(t.replacement(*t.find("Open", 2)), "Ouvrir");
    for (int i = 0; i < 500; ++i) t.put("text " + std::to_string(i), 1, "t"); // grows
    EXPECT_EQ(t.size(), 501u);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m.sorted()[0].source, "Gone");
    EXPECT_EQ(m.sorted()[0].hotKey, "G");
    EXPECT_EQ(m.sorted()[1].source, "Open");
    EXPECT_EQ(m.sorted()[1].hotKey, " ") << "the first record of a key stays";

    t.clear(); // the translations go, the misses stay
    EXPECT_EQ(t.size(), 0u);
    EXPECT_EQ(t.find("Open", 2), nullptr);
    EXPECT_TRUE(m.contains("Open", 2));
    EXPECT_TRUE(m.contains("Gone", 3));
    EXPECT_EQ(m.size(), 2u);

    t.put("Close", 2, "Fermer");
    m.clear(); // the misses go, the translations stay
    EXPECT_EQ(m.size(), 0u);
    EXPECT_FALSE(m.contains("Open", 2));
    EXPECT_EQ(t.replacement(*t.find("Close", 2)), "Fermer");
    m.add("Open", 2, "O"); // recorded again after the clear
    EXPECT_EQ(m.sorted()[0].hotKey, "O");
    EXPECT_EQ(t.keys().size(), 1u);
}

} // namespace

namespace {

// The engines record a miss from their look-up: a key met again is compared a batch of misses
// later, and every reader of the missing texts sees them settled.
TEST(MissingTexts, MissesRecordedFromLookUpsAreKeptOnceWithTheirFirstHotKey) {
    TranslationTable t;
    MissingTexts m;
    auto text = [](int i) { return "missing " + std::to_string(i); };
    auto type = [](int i) { return static_cast<std::uint8_t>(i % 10); };
    t.put("Open", 2, "Ouvrir");
    TranslationTable::Miss miss;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 1000; ++i) {
            if (round > 0 && i == 7) continue; // translated after the first round
            ASSERT_EQ(t.lookUp(text(i), type(i), miss), nullptr) << i;
            m.add(miss, text(i), type(i), std::string(1, static_cast<char>('A' + round)));
            if (round == 1 && i % 100 == 0) {
                EXPECT_TRUE(m.contains(text(i), type(i))) << i;
            }
        }
        if (round == 0) t.put(text(7), type(7), "seven"); // translated after it was missed
    }
    const auto sorted = m.sorted();
    ASSERT_EQ(sorted.size(), 1000u);
    for (const auto& s : sorted) EXPECT_EQ(s.hotKey, "A") << s.source << ": the first stays";
    const auto* seven = t.lookUp(text(7), type(7), miss);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(t.replacement(*seven), "seven");
    EXPECT_TRUE(m.contains(text(7), type(7)));
    EXPECT_EQ(t.size(), 2u);

    // A miss looked up before the table grew is recorded under the same key.
    ASSERT_EQ(t.lookUp("late", 1, miss), nullptr);
    for (int i = 0; i < 3000; ++i) t.put("grown " + std::to_string(i), 1, "g");
    m.add(miss, "late", 1, "L");
    EXPECT_TRUE(m.contains("late", 1));
    EXPECT_EQ(m.size(), 1001u);

    t.clear(); // the translations go, the misses stay
    EXPECT_EQ(m.size(), 1001u);
    EXPECT_TRUE(m.contains(text(7), type(7)));
    m.clear();
    EXPECT_EQ(m.size(), 0u);
    EXPECT_EQ(t.lookUp(text(1), type(1), miss), nullptr);
}

} // namespace
