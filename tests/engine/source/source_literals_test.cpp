/*
 * Tests how source lines become language-file entries. JoinSourceLine joins continued physical
 * lines into one logical line, SourceLiteralScanner finds its quoted literals and their types, and
 * languageEntry turns each literal into an entry of text, hot key and type. Further tests cover
 * labels a user adds or removes, decodeLiteral and its width limit, the join capacity, and
 * parseTextFileLine on typed lines of a text file.
 */
#include "engine/source/source_literals.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace vx::engine {

// Lets googletest print a failing entry as its text, hot key and type instead of raw bytes.
void PrintTo(const SourceEntry& e, std::ostream* os) {
    *os << "{\"" << e.text << "\", \"" << e.hotKey << "\", " << e.type << "}";
}

namespace {

using Entries = std::vector<SourceEntry>;

// Switches for one case: pictures turns picture literals on or off in the scanner, and hotKeys is
// passed to languageEntry to split the hot key out of the text.
struct Options {
    bool pictures = true;
    bool hotKeys = true;
};

// The entries a source gives, line by line as the import joins and scans them.
Entries entriesOf(std::vector<std::string> lines, Options options = {},
                  SourceLiteralScanner* scanner = nullptr) {
    // A scanner made for this call is used unless the caller passes one that already has its own
    // labels.
    SourceLiteralScanner own;
    SourceLiteralScanner& scan = scanner ? *scanner : own;
    if (!options.pictures) scan.collectPictures(false);
    // The lines go into a queue so that one source feeds both this loop and JoinSourceLine, which
    // reads the continuation lines from the same queue.
    std::deque<std::string> rest(lines.begin(), lines.end());
    auto next = [&rest](std::string& line) {
        if (rest.empty()) return false;
        line = rest.front();
        rest.pop_front();
        return true;
    };
    Entries out;
    std::string buffer;
    std::vector<SourceLiteral> literals;
    while (next(buffer)) {
        // Each line read here starts a logical line, and JoinSourceLine pulls further lines while
        // the line continues, up to 3000 characters. A MESSAGE split over two lines therefore
        // gives one entry.
        JoinSourceLine(next, buffer, 3000);
        // Cleared before each scan so that only this logical line's literals become entries.
        literals.clear();
        scan.scan(buffer, literals);
        // The third argument is false here; the toolbar test sets it, and then every literal comes
        // back as a ToolTip.
        for (const auto& l : literals) out.push_back(languageEntry(l, options.hotKeys, false));
    }
    return out;
}

// One table row: a label shown on failure, the physical lines, the entries expected in order, and
// the options.
struct SourceCase {
    const char* what;
    std::vector<std::string> lines;
    Entries expected;
    Options options = {};
};

TEST(SourceLiterals, LiteralsOfSourceLinesBecomeEntries) {
    const SourceCase cases[] = {
        {"prompt with hot key", {"  PROMPT('&Name:'),AT(8,8)"}, {{"Name:", "N", "Text"}}},
        {"hot keys off", {"PROMPT('&Name:'),AT(8,8)"}, {{"&Name:", "", "Text"}}, {true, false}},
        {"button", {"BUTTON('&OK'),USE(?OK),DEFAULT"}, {{"OK", "O", "Text"}}},
        {"message and tip",
         {"ENTRY(@s20),USE(x),MSG('Enter the name'),TIP('Save')"},
         {{"Enter the name", "", "Message"}, {"Save", "", "ToolTip"}}},
        {"window with font: no font name",
         {"Window WINDOW('Customers'),AT(,,200,100),FONT('Segoe UI',8)"},
         {{"Customers", "", "WinTitle"}}},
        {"menu, item, separator",
         {"MENU('&File'),USE(?File)", "ITEM('E&xit'),USE(?Exit)", "ITEM,SEPARATOR"},
         {{"File", "F", "Menu"}, {"Exit", "x", "MenuItem"}}},
        {"item with a tab escape", {"ITEM('&Open<9>Ctrl+O')"}, {{"Open\tCtrl+O", "O", "MenuItem"}}},
        {"message with several literals and joined pieces",
         {"MESSAGE('Delete ' & 'this?','Confirm',ICON:Question)"},
         {{"Delete ", "", "String"}, {"this?", "", "String"}, {"Confirm", "", "String"}}},
        {"an empty literal stores nothing and takes no name for a literal",
         {"MESSAGE('Sure?','',ICON:Question,BUTTON:Yes+BUTTON:No)"},
         {{"Sure?", "", "String"}}},
        {"a name after an empty literal is no literal",
         {"MESSAGE('',Loc:Caption & '!')"},
         {{"!", "", "String"}}},
        {"after a nested call the literals belong to the outer call again",
         {"MESSAGE('Saved ' & FORMAT(d,@D4),'Caption')"},
         {{"Saved ", "", "String"}, {"Caption", "", "String"}}},
        {"continuation joins a split literal",
         {"MESSAGE('First part ' & |", "        'second part')"},
         {{"First part second part", "", "String"}}},
        {"continuation starting with &",
         {"MESSAGE('abc' |", "   & 'def')"},
         {{"abcdef", "", "String"}}},
        {"continuation with a comment",
         {"MESSAGE('One' & | ! the first half", "'Two') ! the second"},
         {{"OneTwo", "", "String"}}},
        {"continuation on the last line keeps its bar", {"STRING('x') |"}, {{"x", "", "String"}}},
        {"comment and ! in a literal",
         {"STRING('abc') ! comment 'x'", "STRING('a!b')", "! STRING('none')"},
         {{"abc", "", "String"}, {"a!b", "", "String"}}},
        {"format with pictures",
         {"LIST,FORMAT('80L(2)|M~Name~@s20@60R(2)|M~Total~@n10.2@')"},
         {{"Name", "", "LBoxFmt"}, {"Total", "", "LBoxFmt"}, {"@n10.2", "", "Picture"}}},
        {"format without pictures",
         {"LIST,FORMAT('80L(2)|M~Name~@s20@60R(2)|M~Total~@n10.2@')"},
         {{"Name", "", "LBoxFmt"}, {"Total", "", "LBoxFmt"}},
         {false, true}},
        {"format on two lines",
         {"LIST,FORMAT('80L(2)|M~Name~@s20@' & |", "  '60R(2)|M~Total~@n10.2@')"},
         {{"Name", "", "LBoxFmt"}, {"Total", "", "LBoxFmt"}, {"@n10.2", "", "Picture"}}},
        {"format header with a doubled quote",
         {"LIST,FORMAT('80L~Customer''s Name~@s20@')"},
         {{"Customer's Name", "", "LBoxFmt"}}},
        {"entry pictures as literals only",
         {"ENTRY('@n10.2'),USE(a)", "ENTRY(@d6),USE(b)"},
         {{"@n10.2", "", "Picture"}}},
        {"entry pictures without pictures", {"ENTRY('@n10.2'),USE(a)"}, {}, {false, true}},
        {"escapes",
         {"STRING('Line<13,10>next')", "STRING('<9>')", "STRING('<<b')", "STRING('<13')",
          "STRING('<1x>')", "STRING('<0Dh,0Ah>')", "STRING('<0FFh>')", "STRING('<300>')"},
         {{"Line\r\nnext", "", "String"},
          {"\t", "", "String"},
          {"<b", "", "String"},
          {"<13", "", "String"},
          {"<1x>", "", "String"},
          {"\r\n", "", "String"},
          {"\xFF", "", "String"},
          {",", "", "String"}}}, // 300 modulo 256 is 44
        {"repeats",
         {"STRING('*{3}')", "STRING('{{3}')", "STRING('a{x}')", "STRING('{3}')",
          "STRING('ab{-2}c')"},
         {{"***", "", "String"},
          {"{3}", "", "String"},
          {"a{x}", "", "String"},
          {"{3}", "", "String"},
          {"ac", "", "String"}}},
        {"equate", {"MyText EQUATE('Hello')"}, {{"Hello", "", "String"}}},
        {"application with icon and wallpaper",
         {"AppFrame APPLICATION('Orders'),ICON('app.ico'),WALLPAPER('tile.gif')"},
         {{"Orders", "", "WinTitle"}, {"app.ico", "", "String"}, {"tile.gif", "", "String"}}},
        {"option, radio and value",
         {"OPTION('Colour'),USE(c)", "RADIO('&Red'),VALUE('R')"},
         {{"Colour", "", "String"}, {"Red", "R", "Text"}}},
        {"& More and &&Amp",
         {"BUTTON('& More')", "BUTTON('&&Amp')"},
         {{"& More", "", "Text"}, {"&Amp", "&", "Text"}}},
        {"the same text under four types",
         {"PROMPT('Go'),MSG('Go'),TIP('Go')", "STRING('Go')", "STRING('Go')"},
         {{"Go", "", "Message"},
          {"Go", "", "Text"},
          {"Go", "", "ToolTip"},
          {"Go", "", "String"},
          {"Go", "", "String"}}},
        {"a template's own prompt is no window text", {"#PROMPT('Name:',@s20),%Name"}, {}},
        {"a doubled quote is one quote", {"STRING('Don''t')"}, {{"Don't", "", "String"}}},
        {"tabs separate as blanks",
         {"\tPROMPT('&Name:'),AT(8,8)", "Name\tSTRING('x\ty')"},
         {{"Name:", "N", "Text"}, {"x\ty", "", "String"}}},
    };
    // Each case gets a fresh scanner from entriesOf, so a picture switch of one case never reaches
    // the next.
    for (const SourceCase& c : cases)
        EXPECT_EQ(entriesOf(c.lines, c.options), c.expected) << c.what;
}

// addLabel adds a label with its type, and "mytext" shows that the match ignores letter case.
// Adding STRING, which is already known, keeps its String type, and removeLabel drops TIP so its
// literal gives no entry.
TEST(SourceLiterals, UserLabelsAddAndRemoveAndKnownLabelsKeepTheirType) {
    SourceLiteralScanner scanner;
    scanner.addLabel("MyText", "Text");
    scanner.addLabel("STRING", "Text"); // already known: stays String
    scanner.removeLabel("TIP");
    EXPECT_EQ(entriesOf({"mytext('&Hello'),TIP('gone')", "STRING('x')"}, {}, &scanner),
              (Entries{{"Hello", "H", "Text"}, {"x", "", "String"}}));
}

TEST(SourceLiterals, TheToolbarGroupStoresEveryLiteralAsATip) {
    EXPECT_EQ(languageEntry({"&Insert", "Text"}, true, true),
              (SourceEntry{"&Insert", "", "ToolTip"}));
}

// Only the length and the leading byte of the packed label map are checked, not the labels
// themselves.
TEST(SourceLiterals, TheBuiltInLabelMapIsThePackedTableOf29Labels) {
    const std::string_view map = builtinLabelMap();
    EXPECT_EQ(map.size(), 402u);
    EXPECT_EQ(static_cast<unsigned char>(map[0]), 29);
}

// The output is capped at a width, 255 by default: "{300}" repeats the dash only 255 times. With
// width 10, the huge repeat count fills just the 9 places after "a".
TEST(SourceLiterals, DecodingStopsAtTheWidth) {
    EXPECT_EQ(decodeLiteral("-{300}"), std::string(255, '-'));
    EXPECT_EQ(decodeLiteral("ab{99999999999}", 10), "a" + std::string(9, 'b'));
    EXPECT_EQ(decodeLiteral(std::string(300, 'x')).size(), 255u);
}

// Each continued line carries 50 characters, so 100 of them run far past the 3000 capacity. The
// buffer stays within it, yet every continuation line is still consumed.
TEST(SourceLiterals, JoinedLinesStopAtTheCapacity) {
    std::vector<std::string> lines(100, std::string(50, 'x') + " |");
    std::size_t i = 0;
    std::string buffer = "STRING('a') |";
    JoinSourceLine(
        [&](std::string& line) {
            if (i == lines.size()) return false;
            line = lines[i++];
            return true;
        },
        buffer, 3000);
    EXPECT_LE(buffer.size(), 3000u);
    // Reading stops only when the source runs out, so the next logical line does not start inside
    // this one.
    EXPECT_EQ(i, lines.size()) << "the rest of the logical line is still read";
}

// A line of the form TYPE=text is accepted when its type matches a known type in any letter case,
// after being cut to 8 characters. The type comes back in its own spelling, the text ends at a
// semicolon and keeps leading blanks, and the split is at the first "=". An empty or blank text,
// an unknown type or a line without "=" fails.
TEST(TextFileLines, TypedLinesBecomeEntriesInTheTypesOwnSpelling) {
    struct Row {
        const char* line;
        bool ok;
        const char* type;
        const char* text;
    };
    const Row rows[] = {
        {"MenuItem=E&xit", true, "MenuItem", "E&xit"},
        {"text=Hello", true, "Text", "Hello"},
        {"TEXT=Hello", true, "Text", "Hello"},
        {"String=Total; net", true, "String", "Total"},
        {"String= Total", true, "String", " Total"},
        {"String=", false, "", ""},
        {"String=   ", false, "", ""},
        {"Caption=Hello", false, "", ""},
        {"Hello", false, "", ""},
        {"MENUITEMS=File", true, "MenuItem", "File"}, // the type is cut to 8 characters
        {"  Menu=a=b", true, "Menu", "a=b"},
    };
    for (const Row& r : rows) {
        std::string type, text;
        // Type and text are compared only for accepted rows, since the failing rows give no
        // expected values.
        EXPECT_EQ(parseTextFileLine(r.line, type, text), r.ok) << r.line;
        if (r.ok) {
            EXPECT_EQ(type, r.type) << r.line;
            EXPECT_EQ(text, r.text) << r.line;
        }
    }
}

} // namespace
} // namespace vx::engine
