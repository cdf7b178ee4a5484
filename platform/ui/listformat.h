// List-box FORMAT strings (property 7C85h): the columns of a list, combo or drop combo.
//
// A column is   width justification [(indent)] modifiers...
//   width          dialog units, digits
//   justification  L left, R right, C centred, D decimal
//   modifiers, in any order:
//     |  right border         _  underline            M  resizable        F  fixed
//     S(n) scroll width n     P  tool tip field       *  colour fields    Y  style field
//     Z(n) default style n    I  icon field           J  transparent icon field
//     T  tree level field, T(letters) with tree options
//     #n#  the column shows queue field n (1-based); the next columns continue after it
//     ~header~ [justification [(indent)]]   the column header, its own alignment
//     @picture@                             the display picture ("@s20@")
// Columns may be grouped: [ columns ] [(width)] then |, _, M, F and ~group header~ with its
// own justification and indent. Groups do not nest.
//
// Queue fields: a column shows one field and then consumes the extra fields its modifiers
// ask for, in this order: 4 colour LONGs (*: foreground, background, selected foreground,
// selected background), the icon number (I or J), the tree level (T), the style (Y), the
// tool tip (P). The next column starts at the field after those. Letters are read without
// regard to case; trailing blanks (a format held in a STRING) are ignored.
//
// A malformed string is refused as a whole: the result carries the byte position and a
// message, and no columns (a list never shows half a format).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/rowsource.h"
#include "platform/rtl/value.h"

namespace vx::ui {

enum class ListJustify { Left, Right, Centre, Decimal };

struct ListColumn {
    int width = 0; // dialog units
    ListJustify justify = ListJustify::Left;
    std::optional<int> indent; // "(n)" after the justification; none given: 0

    bool hasHeader = false; // "~~" is an empty header, which is still a header
    std::string header;
    std::optional<ListJustify> headerJustify; // none given: the column's justification
    std::optional<int> headerIndent;          // none given: the column's indent
    std::size_t headerAt = 0;                 // byte offset of the header text in the parsed string

    std::string picture; // with its leading "@" ("@s20"); empty: the value as text

    bool rightBorder = false;       // |
    bool underline = false;         // _
    bool resizable = false;         // M
    bool fixed = false;             // F
    std::optional<int> scroll;      // S(n)
    bool tip = false;               // P
    bool colour = false;            // *
    bool style = false;             // Y
    std::optional<int> styleZ;      // Z(n)
    bool icon = false;              // I or J
    bool transparentIcon = false;   // J
    bool tree = false;              // T
    std::string treeOptions;        // the letters of T(...)
    std::optional<int> fieldNumber; // #n# as written (1-based)

    // Queue fields, 0-based as RowSource::cell numbers them. The run-time's field number
    // of a column (list property 7E0Eh) is field + 1.
    std::size_t field = 0;
    std::optional<std::size_t> colourField; // the first of the four
    std::optional<std::size_t> iconField;
    std::optional<std::size_t> treeField;
    std::optional<std::size_t> styleField;
    std::optional<std::size_t> tipField;

    std::optional<std::size_t> group; // index into ListFormat::groups

    // Where the column stands in the parsed string (byte offsets): its width digits, its
    // justification letter, its picture's opening "@" (none: no picture) and the byte after
    // its last modifier. Column edits rewrite these bytes and keep every other one.
    std::size_t widthAt = 0;
    std::size_t widthLength = 0;
    std::size_t justifyAt = 0;
    std::optional<std::size_t> pictureAt;
    std::size_t end = 0;

    ListJustify effectiveHeaderJustify() const { return headerJustify.value_or(justify); }
    int effectiveIndent() const { return indent.value_or(0); }
    int effectiveHeaderIndent() const { return headerIndent.value_or(effectiveIndent()); }
};

struct ListGroup {
    std::optional<int> width; // "(n)" after "]"
    std::size_t firstColumn = 0;
    std::size_t columnCount = 0;
    bool hasHeader = false;
    std::string header;
    std::optional<ListJustify> headerJustify;
    std::optional<int> headerIndent;
    std::size_t headerAt = 0;
    bool rightBorder = false;
    bool underline = false;
    bool resizable = false;
    bool fixed = false;
    std::size_t end = 0; // the byte after the group's last modifier
};

struct ListFormat {
    std::vector<ListColumn> columns;
    std::vector<ListGroup> groups;
    std::size_t fieldCount = 0; // queue fields the columns read: highest used + 1
};

struct ListFormatError {
    std::size_t position = 0; // byte offset in the format string
    std::string message;
};

struct ParsedListFormat {
    ListFormat format; // empty when error is set
    std::optional<ListFormatError> error;
    explicit operator bool() const { return !error; }
};

// A format string produced from a model or rewritten; text is empty when error is set.
struct ListFormatText {
    std::string text;
    std::optional<ListFormatError> error;
    explicit operator bool() const { return !error; }
};

ParsedListFormat parseListFormat(std::string_view format);

// The format written back from the model, modifiers in a fixed order (| _ M F S * I/J T Y Z
// P # ~header~ @picture@). Parsing the result gives the same model. A header holding "~" or a
// picture holding "@" cannot be written and gives an error. After changing columns, parse
// the text again to get the queue fields recomputed.
ListFormatText formatString(const ListFormat& format);

// A header as the rewrite sees it: where it stands and what it says.
struct ListHeaderRef {
    bool isGroup = false;
    std::size_t index = 0; // into columns or groups
    std::string_view text;
};

// The format with every header (column and group headers, in the order they stand) replaced
// by what `replace` returns; every other byte stays as it was. Fails when the format does
// not parse or a new header holds "~".
ListFormatText replaceHeaders(std::string_view format,
                              const std::function<std::string(const ListHeaderRef&)>& replace);

// List-column properties (properties.h: PROPLIST_...), column `index` 1-based, read from and
// written into a FORMAT string. Reading: the column's header, group header, picture (with
// its "@"), width, justification letter ("L", "R", "C", "D"), field number (1-based) or "1"
// for PROPLIST_Exists; nullopt when the format does not parse or has no such column (a
// column that does not exist reads blank). Writing keeps every other byte of the format: a
// header or picture the column lacks is added (a header before the picture, a group header
// after the group's modifiers), a blank picture is taken out. Refused (error set): a format
// that does not parse, a column it lacks, a property that cannot be written (field number,
// exists, a group header of a column outside a group), a value that would break the format.
bool isListColumnProperty(int property);
std::optional<std::string> listColumnProperty(std::string_view format, int property, int index);
ListFormatText setListColumnProperty(std::string_view format, int property, int index,
                                     std::string_view value);

// What a cell shows: the value through the column's picture.
std::string cellText(const ListColumn& column, const rtl::Value& value);
// The same for row `row` (1-based) of `rows`; a field the rows do not have shows blank.
std::string cellText(const ListColumn& column, const rtl::RowSource& rows, std::size_t row);

} // namespace vx::ui
