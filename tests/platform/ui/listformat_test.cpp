/*
 * Checks the list FORMAT parser and writer. parseListFormat turns a format string into columns and
 * groups, or into an error with a byte position. formatString writes a model back, replaceHeaders
 * rewrites only the header texts, and cellText shows a row's field through a column's picture.
 * Most tests run the same table, suiteFormats, through parse, write and parse again, comparing
 * columns by their one-line describe text. A round trip must therefore keep every field number,
 * flag and header.
 */
#include "platform/ui/listformat.h"

#include <gtest/gtest.h>

#include "platform/rtl/picture.h"

#include <string>
#include <vector>

namespace vx::ui {
namespace {

// One line a column, so a table of expected columns reads like the format itself:
// width, justification, indent, flags, header, picture, fields.
std::string describe(const ListColumn& c) {
    // describe reads the justify value as an index into "LRCD" to get its letter.
    std::string s = std::to_string(c.width) + "LRCD"[static_cast<int>(c.justify)];
    // The effective indent is shown, so a column given no indent reads (0).
    s += "(" + std::to_string(c.effectiveIndent()) + ")";
    if (c.rightBorder) s += '|';
    if (c.underline) s += '_';
    if (c.resizable) s += 'M';
    if (c.fixed) s += 'F';
    if (c.colour) s += '*';
    if (c.icon) s += c.transparentIcon ? 'J' : 'I';
    if (c.tree) s += 'T';
    if (c.style) s += 'Y';
    if (c.tip) s += 'P';
    if (c.hasHeader) {
        s += " ~" + c.header + "~";
        // A header's justification and indent default to the column's, so "60R(2)|M~Total~" shows
        // ~Total~R(2).
        s += "LRCD"[static_cast<int>(c.effectiveHeaderJustify())];
        s += "(" + std::to_string(c.effectiveHeaderIndent()) + ")";
    }
    if (!c.picture.empty()) s += " " + c.picture;
    // Field numbers here count from 0, while #n# in a format counts from 1, so "10L#3#" shows f2
    // and the next column continues at f0 after "#1#".
    s += " f" + std::to_string(c.field);
    // Extra fields follow the column's own. The table shows * taking four fields:
    // "10C(1)*IT(LR)YP" gives colour 1, icon 5, level 6, style 7 and tip 8, and the next column
    // gets f9.
    if (c.colourField) s += " colour" + std::to_string(*c.colourField);
    if (c.iconField) s += " icon" + std::to_string(*c.iconField);
    if (c.treeField) s += " level" + std::to_string(*c.treeField);
    if (c.styleField) s += " style" + std::to_string(*c.styleField);
    if (c.tipField) s += " tip" + std::to_string(*c.tipField);
    if (c.group) s += " g" + std::to_string(*c.group);
    return s;
}

struct FormatCase {
    const char* format;
    std::vector<std::string> columns;
    std::size_t fieldCount;
};

// Each case gives the format, its columns as describe writes them, and the total number of fields.
// The total includes extra fields for icons, trees and colours: "400L(2)T@s250@" uses 2 because of
// its tree level. Tildes inside a picture such as "@n_7~ DU~@" stay part of the picture.
const std::vector<FormatCase> suiteFormats = {
    {"87L(2)|M~Project Name~@s20@160L(2)|M~Resource File Name~@s64@",
     {"87L(2)|M ~Project Name~L(2) @s20 f0", "160L(2)|M ~Resource File Name~L(2) @s64 f1"},
     2},
    {"40L(4)|M@s10@241L(4)|M~File Name~@s64@240L(4)M~Description~@s60@",
     {"40L(4)|M @s10 f0", "241L(4)|M ~File Name~L(4) @s64 f1",
      "240L(4)M ~Description~L(4) @s60 f2"},
     3},
    {"400L(2)T@s250@", {"400L(2)T @s250 f0 level1"}, 2},
    {"25L(2)|M~Code~@s3@80L(2)|M~Descriptions~@s25@",
     {"25L(2)|M ~Code~L(2) @s3 f0", "80L(2)|M ~Descriptions~L(2) @s25 f1"},
     2},
    {"80L(2)|M~Label~L(2)@s20@80L(2)|M~Type~L(2)@s19@",
     {"80L(2)|M ~Label~L(2) @s20 f0", "80L(2)|M ~Type~L(2) @s19 f1"},
     2},
    // The property editor's list: the name column carries its icon, the value its colours.
    {"[87L(2)|_J~Name~@s40@75L(2)|_~Property~@s20@23L(2)|_~Index~@n2b@320L(2)|_*~Replacement "
     "Value~@s240@]",
     {"87L(2)|_J ~Name~L(2) @s40 f0 icon1 g0", "75L(2)|_ ~Property~L(2) @s20 f2 g0",
      "23L(2)|_ ~Index~L(2) @n2b f3 g0", "320L(2)|_* ~Replacement Value~L(2) @s240 f4 colour5 g0"},
     9},
    {"80L(2)|M~Name~@s20@60R(2)|M~Total~@n10.2@",
     {"80L(2)|M ~Name~L(2) @s20 f0", "60R(2)|M ~Total~R(2) @n10.2 f1"},
     2},
    // Forms the suite's strings do not use but the syntax has.
    {"20L(2)MI", {"20L(2)MI f0 icon1"}, 2},
    {"30R~Amt~C(3)@n_7~ DU~@", {"30R(0) ~Amt~C(3) @n_7~ DU~ f0"}, 1},
    {"10C(1)*IT(LR)YP20D", {"10C(1)*ITYP f0 colour1 icon5 level6 style7 tip8", "20D(0) f9"}, 10},
    {"10L#3#20L#1#30l", {"10L(0) f2", "20L(0) f0", "30L(0) f1"}, 3},
    {"10lm~a~r@s5@", {"10L(0)M ~a~R(0) @s5 f0"}, 1},
    {"10L~~", {"10L(0) ~~L(0) f0"}, 1},
    {"", {}, 0},
    {"10L(2)   ", {"10L(2) f0"}, 1},
};

TEST(ListFormat, SuiteFormatsGiveTheirColumns) {
    for (const FormatCase& c : suiteFormats) {
        SCOPED_TRACE(c.format);
        // A failed parse carries a message and a byte position.
        ParsedListFormat parsed = parseListFormat(c.format);
        ASSERT_TRUE(parsed) << parsed.error->message << " at " << parsed.error->position;
        std::vector<std::string> got;
        for (const ListColumn& col : parsed.format.columns) got.push_back(describe(col));
        EXPECT_EQ(got, c.columns);
        EXPECT_EQ(parsed.format.fieldCount, c.fieldCount);
    }
}

TEST(ListFormat, GroupsKeepTheirColumnsAndHeader) {
    // After "]", "(50)" is the group width, and "|M~Both~C(1)" gives its border, resizing, and a
    // header with its own justification and indent. "[5L]~Tail~" is a second group with a header
    // and no width.
    ParsedListFormat parsed = parseListFormat("10L~A~[20L~B~30L~C~](50)|M~Both~C(1)40L[5L]~Tail~");
    ASSERT_TRUE(parsed);
    const ListFormat& f = parsed.format;
    ASSERT_EQ(f.columns.size(), 5u);
    ASSERT_EQ(f.groups.size(), 2u);
    EXPECT_FALSE(f.columns[0].group);
    // firstColumn and a column's group are indexes from 0. Columns 1 and 2 form group 0, column 4
    // forms group 1, and columns 0 and 3 are in none.
    EXPECT_EQ(f.groups[0].firstColumn, 1u);
    EXPECT_EQ(f.groups[0].columnCount, 2u);
    EXPECT_EQ(f.groups[0].width, 50);
    EXPECT_TRUE(f.groups[0].rightBorder);
    EXPECT_TRUE(f.groups[0].resizable);
    EXPECT_EQ(f.groups[0].header, "Both");
    EXPECT_EQ(f.groups[0].headerJustify, ListJustify::Centre);
    EXPECT_EQ(f.groups[0].headerIndent, 1);
    EXPECT_EQ(f.columns[2].group, 0u);
    EXPECT_FALSE(f.columns[3].group);
    EXPECT_EQ(f.columns[4].group, 1u);
    EXPECT_EQ(f.groups[1].header, "Tail");
    EXPECT_FALSE(f.groups[1].width);
}

TEST(ListFormat, MalformedStringsAreRefusedWithAPosition) {
    struct Bad {
        const char* format;
        std::size_t position;
    };
    // Positions are 0-based byte offsets. A header, picture or group left open fails where it
    // starts: "87L(2)|M~Project Name" fails at 8, its opening tilde. An indent or field number
    // left open fails at the end of the text: "87L(2" fails at 5.
    const Bad cases[] = {
        {"L(2)", 0},                  // no width
        {"87", 2},                    // no justification
        {"87X", 2},                   // unknown justification
        {"87L(2", 5},                 // indent not closed
        {"87L()", 4},                 // indent without number
        {"87L(2)|M~Project Name", 8}, // header not closed
        {"87L(2)|M~A~@s20", 11},      // picture not closed
        {"87L@@", 3},                 // empty picture
        {"87L@s2@@s3@", 7},           // second picture
        {"87L~a~~b~", 6},             // second header
        {"87LQ", 3},                  // unknown modifier
        {"87L#0#", 3},                // field numbers start at 1
        {"87L#2", 5},                 // field number not closed
        {"87LS", 4},                  // scroll width missing
        {"87LT(1)", 3},               // tree options are letters
        {"99999999999999999999L", 0}, // width far too large
        {"[10L", 0},                  // group not closed
        {"10L]", 3},                  // stray close
        {"[]", 1},                    // empty group
        {"[10L[20L]]", 4},            // nested group
        {"[10L]X", 5},                // unknown group modifier
        {"10L\x01", 3},               // control character
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.format);
        ParsedListFormat parsed = parseListFormat(c.format);
        ASSERT_FALSE(parsed);
        EXPECT_EQ(parsed.error->position, c.position) << parsed.error->message;
        EXPECT_FALSE(parsed.error->message.empty());
        // A refused format leaves no partial columns.
        EXPECT_TRUE(parsed.format.columns.empty());
    }
}

TEST(ListFormat, HeaderRewriteChangesOnlyTheHeaders) {
    for (const FormatCase& c : suiteFormats) {
        SCOPED_TRACE(c.format);
        std::vector<std::string> seen;
        // The callback sees each header, of columns and groups alike, and returns its replacement.
        ListFormatText out = replaceHeaders(c.format, [&](const ListHeaderRef& h) {
            seen.emplace_back(h.text);
            return "<" + std::string(h.text) + ">";
        });
        ASSERT_TRUE(out);
        // Undoing the change by hand must give back every byte.
        std::string back = out.text;
        // Each bracketed header is found and put back in the order seen. With the brackets gone,
        // the text must equal the input byte for byte.
        for (const std::string& h : seen) {
            std::size_t at = back.find("<" + h + ">");
            ASSERT_NE(at, std::string::npos);
            back.replace(at, h.size() + 2, h);
        }
        EXPECT_EQ(back, c.format);
        // And the identity rewrite is the identity.
        ListFormatText same =
            replaceHeaders(c.format, [](const ListHeaderRef& h) { return std::string(h.text); });
        EXPECT_EQ(same.text, c.format);
    }
}

TEST(ListFormat, HeaderRewriteTranslatesInPlace) {
    ListFormatText out =
        replaceHeaders("80L(2)|M~Label~L(2)@s20@[80L(2)|M~Type~L(2)@n_7~ DU~@]~Group~",
                       [](const ListHeaderRef& h) {
                           // isGroup tells a group's header from a column's.
                           if (h.isGroup) return std::string("Gruppe");
                           return std::string(h.text == "Label" ? "Beschriftung" : "Typ");
                       });
    ASSERT_TRUE(out);
    // The tildes inside the picture are not a header.
    EXPECT_EQ(out.text, "80L(2)|M~Beschriftung~L(2)@s20@[80L(2)|M~Typ~L(2)@n_7~ DU~@]~Gruppe~");
}

TEST(ListFormat, HeaderRewriteRefusesWhatWouldBreakTheFormat) {
    // A replacement holding a tilde would end the header early, so the whole rewrite is refused
    // and its text left empty.
    ListFormatText tilde =
        replaceHeaders("10L~A~", [](const ListHeaderRef&) { return std::string("a~b"); });
    EXPECT_FALSE(tilde);
    EXPECT_TRUE(tilde.text.empty());
    // A header left open is refused at its opening tilde, byte 3.
    ListFormatText bad =
        replaceHeaders("10L~A", [](const ListHeaderRef&) { return std::string("x"); });
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error->position, 3u);
}

TEST(ListFormat, WrittenBackFormatsParseToTheSameColumns) {
    for (const FormatCase& c : suiteFormats) {
        SCOPED_TRACE(c.format);
        ParsedListFormat parsed = parseListFormat(c.format);
        ASSERT_TRUE(parsed);
        // Writing and then parsing must give the same columns, and writing that parse again must
        // give the same text, so the written form is stable after one pass.
        ListFormatText written = formatString(parsed.format);
        ASSERT_TRUE(written) << written.error->message;
        ParsedListFormat again = parseListFormat(written.text);
        ASSERT_TRUE(again) << written.text;
        std::vector<std::string> a, b;
        for (const ListColumn& col : parsed.format.columns) a.push_back(describe(col));
        for (const ListColumn& col : again.format.columns) b.push_back(describe(col));
        EXPECT_EQ(a, b);
        EXPECT_EQ(formatString(again.format).text, written.text);
    }
    // The suite's own strings are already in the written order.
    for (const char* s : {"87L(2)|M~Project Name~@s20@160L(2)|M~Resource File Name~@s64@",
                          "80L(2)|M~Label~L(2)@s20@80L(2)|M~Type~L(2)@s19@",
                          "[87L(2)|_J~Name~@s40@75L(2)|_~Property~@s20@23L(2)|_~Index~@n2b@320L("
                          "2)|_*~Replacement Value~@s240@]"})
        EXPECT_EQ(formatString(parseListFormat(s).format).text, s);
}

TEST(ListFormat, ChangingAColumnMovesTheFieldsAfterIt) {
    // The file list narrows its first column and makes it show the tag icon, which the
    // queue holds right after the tag.
    ParsedListFormat parsed =
        parseListFormat("40L(4)|M@s10@241L(4)|M~File Name~@s64@240L(4)M~Description~@s60@");
    ASSERT_TRUE(parsed);
    parsed.format.columns[0].width = 11;
    parsed.format.columns[0].icon = true;
    ListFormatText written = formatString(parsed.format);
    ASSERT_TRUE(written);
    // The written text names no field numbers. On parsing, the new icon takes field 1, which moves
    // File Name and Description to fields 2 and 3.
    EXPECT_EQ(written.text, "11L(4)|MI@s10@241L(4)|M~File Name~@s64@240L(4)M~Description~@s60@");
    ParsedListFormat again = parseListFormat(written.text);
    ASSERT_TRUE(again);
    EXPECT_EQ(again.format.columns[0].iconField, 1u);
    EXPECT_EQ(again.format.columns[1].field, 2u);
    EXPECT_EQ(again.format.columns[2].field, 3u);
}

TEST(ListFormat, ModelsThatCannotBeWrittenAreRefused) {
    // The writer refuses a tilde in a header, a picture that does not begin with @ or that holds
    // an inner @, and a group index with no such group.
    ListFormat f = parseListFormat("10L~A~@s5@").format;
    f.columns[0].header = "a~b";
    EXPECT_FALSE(formatString(f));
    f.columns[0].header = "A";
    f.columns[0].picture = "s5";
    EXPECT_FALSE(formatString(f));
    f.columns[0].picture = "@s@5";
    EXPECT_FALSE(formatString(f));
    f.columns[0].picture = "@s5";
    f.columns[0].group = 3;
    EXPECT_FALSE(formatString(f));
}

// A queue of three rows of two fields, the second a number.
class TwoFieldRows : public rtl::RowSource {
public:
    // Rows 1 to 3 are valid. Field 0 is a text naming the row, and field 1 is the number row × 10.
    std::size_t rowCount() const override { return 3; }
    std::size_t fieldCount() const override { return 2; }
    rtl::Value cell(std::size_t row, std::size_t field) const override {
        if (field == 0) return "row " + std::to_string(row);
        return static_cast<int>(row * 10);
    }
    void setCell(std::size_t, std::size_t, const rtl::Value&) override {}
    std::uint64_t revision() const override { return 1; }
};

TEST(ListFormat, CellsShowTheirFieldThroughThePicture) {
    // The three columns read fields 1, 2 and 3, but the source has only two fields.
    ParsedListFormat parsed = parseListFormat("40L@s8@20R#2#30L#3#");
    ASSERT_TRUE(parsed);
    const auto& cols = parsed.format.columns;
    TwoFieldRows rows;
    // A picture formats the field as FORMAT would, and a number with no picture shows as plain
    // digits: 30 for row 3.
    EXPECT_EQ(cellText(cols[0], rows, 2), rtl::FORMAT("row 2", "@s8"));
    EXPECT_EQ(cellText(cols[1], rows, 3), "30");
    // A field the queue does not have, and rows outside it, show blank.
    EXPECT_EQ(cellText(cols[2], rows, 1), "");
    EXPECT_EQ(cellText(cols[0], rows, 0), "");
    EXPECT_EQ(cellText(cols[0], rows, 4), "");
}

} // namespace
} // namespace vx::ui
