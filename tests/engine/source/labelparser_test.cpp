#include "engine/source/labelparser.h"

#include <gtest/gtest.h>

using vx::engine::LABELPARSERCT;

namespace {

struct Found {
    std::string label;
    std::vector<std::string> literals;
    bool operator==(const Found&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Found& f) {
    os << f.label << "(";
    for (const auto& l : f.literals) os << "[" << l << "]";
    return os << ")";
}

class LabelParserTest : public ::testing::Test {
protected:
    void SetUp() override {
        p.INIT(0);
        p.SETDELIMITER(" .=&,;");
        p.ADDLABEL("Message", "Message");
        p.ADDLABEL("TRANSLATESTRING", "String");
        p.ADDLABEL("PROMPT", "Text");
    }
    std::vector<Found> scan(std::string_view line) {
        p.SETSTRING(line);
        std::vector<Found> out;
        for (int i = 1; i <= p.GETLABELCOUNT(); ++i) {
            Found f{p.GETLABEL(i), {}};
            for (int j = 1; j <= p.GETLABELTOKENCOUNT(); ++j)
                f.literals.push_back(p.GETLABELTOKEN(j));
            if (!f.literals.empty()) out.push_back(f);
        }
        return out;
    }
    LABELPARSERCT p;
};

TEST_F(LabelParserTest, CollectsTheLiteralsOfRegisteredCalls) {
    using V = std::vector<Found>;
    struct Case {
        const char* line;
        V expected;
    };
    const Case cases[] = {
        {"  MESSAGE('Hello','Title')", {{"MESSAGE", {"Hello", "Title"}}}},
        {"  message('It''s here')", {{"MESSAGE", {"It''s here"}}}}, // doubled quote kept
        {"  MESSAGE'x'", {}},                                       // no blank or "(": no call
        {"  MESSAGE ('a', 'b')", {{"MESSAGE", {"a", "b"}}}},        // blank before "("
        {"  MESSAGE(CLIP('a') & 'b')", {{"MESSAGE", {"a", "b"}}}},  // nested call counts
        {"  MESSAGE('a'), X = 'not this'", {{"MESSAGE", {"a"}}}},   // call closed
        {"  MESSAGE ('a'); Y = 'nor this'", {{"MESSAGE", {"a"}}}},
        {"  MESSAGE('''hi''')", {{"MESSAGE", {"''hi''"}}}},    // quote opens a literal
        {"  X = 'MESSAGE(''no'')'", {}},                       // a label inside a literal
        {"  MESSAGE(''), MESSAGE('z')", {{"MESSAGE", {"z"}}}}, // empty literal skipped
        {"  PROMPT('&Name'),AT(1,2)", {{"PROMPT", {"&Name"}}}},
    };
    for (const auto& c : cases) EXPECT_EQ(scan(c.line), c.expected) << c.line;
}

TEST_F(LabelParserTest, CallsAfterABlankBeforeTheParenthesisClose) {
    // With "(" counted twice the first call would stay open and swallow the second literal.
    EXPECT_EQ(scan("  A = TRANSLATESTRING ('one') & 'two'"),
              (std::vector<Found>{{"TRANSLATESTRING", {"one"}}}));
}

TEST_F(LabelParserTest, LabelAtTheEndOfALongLineStillOpensItsCall) {
    std::string line(260, ' ');
    line += "MESSAGE('far')";
    EXPECT_EQ(scan(line), (std::vector<Found>{{"MESSAGE", {"far"}}}));
}

TEST_F(LabelParserTest, LabelTableMaintenance) {
    // Packed table: count 2; "HELP" "HelpItem"; "X" given with length 1 stands for empty.
    std::string map("\x03\x00", 2);
    map += "\x04HELP\x08HelpItem";
    map += "\x01Z\x04Text"; // empty label
    map += "\x03TIP\x07ToolTip";
    p.ADDLABELS(map);
    EXPECT_EQ(p.GETLABELCOUNT(), 6); // 3 + HELP + "" + TIP
    p.ADDLABEL("help", "Other");     // already there: keeps its first type
    int help = 0;
    for (int i = 1; i <= p.GETLABELCOUNT(); ++i)
        if (p.GETLABEL(i) == "HELP") help = i;
    ASSERT_NE(help, 0);
    EXPECT_EQ(p.GETLABELTYPE(help), "HelpItem");
    p.DELETETYPE("helpitem");
    p.DELETELABEL("tip");
    EXPECT_EQ(p.GETLABELCOUNT(), 4);
    EXPECT_EQ(p.GETLABEL(99), "");
    EXPECT_EQ(p.GETLABELTOKENCOUNT(), 0);
    p.ADDLABELS(std::string("\x05\x00\x04HE", 6)); // cut short: read as far as it goes
    EXPECT_EQ(p.GETLABELCOUNT(), 4);
}

} // namespace
