#include "engine/source/group_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/source/source_literals.h"

namespace vx::engine {
namespace {

using Lines = std::vector<std::string>;

TEST(GroupFile, WritesTheGroupColumnByColumn) {
    // Written by hand: GROUP from column 21, USHORT from 23, PSTRING from 23, END from 21,
    // the no-replacement comment (with its leading blank) from column 61.
    const Lines expected = {
        "MyGroup             GROUP",
        "Items                 USHORT(2)",
        "                      PSTRING('Save')",
        "                      PSTRING('Enregistrer')",
        "                      PSTRING('Open')",
        "                      PSTRING('')                            ! *** No replacement",
        "                    END",
    };
    EXPECT_EQ(groupFileLines("MyGroup", {{"Save", "Enregistrer"}, {"Open  ", "   "}}), expected);
    EXPECT_EQ(expected[5].substr(60), " ! *** No replacement");
    EXPECT_EQ(groupFileLines("AVeryLongGroupNameIndeed", {{"a", "b"}})[0],
              "AVeryLongGroupNameIndeed GROUP");
    EXPECT_TRUE(groupFileLines("Empty", {}).empty());
}

TEST(GroupFile, TextsReadBackAsTheyWereWritten) {
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"Don't", "N'est pas"},
        {"a<b>c {x} <13>", "{{"},
        {"Line\r\nnext\tcol", ""},
        {"x{3}", "'"},
    };
    Lines lines = groupFileLines("RoundTrip", entries);
    std::vector<std::string> read;
    for (std::string line : lines) {
        JoinSourceLine([](std::string&) { return false; }, line, 2000);
        for (const auto& literal : groupLiterals(line, "PSTRING")) read.push_back(literal.text);
    }
    std::vector<std::string> written;
    for (const auto& [text, replacement] : entries) {
        written.push_back(text);
        written.push_back(replacement);
    }
    EXPECT_EQ(read, written);
}

TEST(GroupFile, LiteralsFollowTheirKeywordUpToItsClosingParenthesis) {
    struct Case {
        const char* line;
        const char* keyword;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"  PSTRING('Open')", "PSTRING", {"Open"}},
        {"  pstring('Open')", "PSTRING", {"Open"}},
        {"Total PSTRING(20)", "PSTRING", {}},
        {"Save EQUATE('Save the file')", "EQUATE", {"Save the file"}},
        {"PSTRING('a'),PSTRING('b')", "PSTRING", {"a", "b"}},
        {"PSTRING('')", "PSTRING", {""}},
        {"PSTRING('It''s (here)')", "PSTRING", {"It's (here)"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> texts;
        for (const auto& l : groupLiterals(c.line, c.keyword)) texts.push_back(l.text);
        EXPECT_EQ(texts, c.texts) << c.line;
    }
}

TEST(GroupFile, ATranslatedCopyReplacesTheLiteralInSourceForm) {
    const std::string line = "                      PSTRING('Open')";
    auto literals = groupLiterals(line, "PSTRING");
    ASSERT_EQ(literals.size(), 1u);
    EXPECT_EQ(replaceLiteral(line, literals[0], "Ouvrir  "),
              "                      PSTRING('Ouvrir')");
    EXPECT_EQ(replaceLiteral(line, literals[0], "L'ouvrir"),
              "                      PSTRING('L''ouvrir')");
    EXPECT_EQ(replaceLiteral(line, literals[0], ""), "                      PSTRING('')");
}

} // namespace
} // namespace vx::engine
