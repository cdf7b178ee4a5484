#include "platform/ui/listformat.h"

#include <algorithm>
#include <utility>

#include "platform/rtl/picture.h"
#include "platform/rtl/text.h"
#include "platform/ui/properties.h"

namespace vx::ui {

namespace {

// Widths, indents and field numbers of real formats stay far below this; anything larger is
// a typing error, and refusing it keeps all arithmetic on them in range.
constexpr int maxNumber = 32767;

struct ParseFailure {
    ListFormatError error;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::optional<ListJustify> justifyOf(char c) {
    switch (upper(c)) {
    case 'L':
        return ListJustify::Left;
    case 'R':
        return ListJustify::Right;
    case 'C':
        return ListJustify::Centre;
    case 'D':
        return ListJustify::Decimal;
    default:
        return std::nullopt;
    }
}

char letterOf(ListJustify j) {
    switch (j) {
    case ListJustify::Left:
        return 'L';
    case ListJustify::Right:
        return 'R';
    case ListJustify::Centre:
        return 'C';
    case ListJustify::Decimal:
        return 'D';
    }
    return 'L';
}

std::string quoted(char c) {
    auto code = static_cast<unsigned char>(c);
    if (code < 0x20 || code == 0x7f) return "character code " + std::to_string(code);
    return std::string("\"") + c + "\"";
}

class Parser {
public:
    explicit Parser(std::string_view s) : s_(s) {}

    ListFormat run() {
        std::optional<std::size_t> groupOpen; // position of the open "["
        while (!atEnd()) {
            char c = s_[pos_];
            if (c == '[') {
                if (groupOpen) fail("groups do not nest");
                groupOpen = pos_;
                ListGroup g;
                g.firstColumn = out_.columns.size();
                out_.groups.push_back(std::move(g));
                ++pos_;
            } else if (c == ']') {
                if (!groupOpen) fail("\"]\" without \"[\"");
                ListGroup& g = out_.groups.back();
                g.columnCount = out_.columns.size() - g.firstColumn;
                if (g.columnCount == 0) fail("a group needs at least one column");
                ++pos_;
                groupTail(g);
                groupOpen.reset();
            } else if (isDigit(c)) {
                column(groupOpen ? std::optional<std::size_t>(out_.groups.size() - 1)
                                 : std::nullopt);
            } else {
                fail("column width expected, found " + quoted(c));
            }
        }
        if (groupOpen) fail("\"[\" without \"]\"", *groupOpen);
        assignFields();
        return std::move(out_);
    }

private:
    bool atEnd() const { return pos_ >= s_.size(); }
    bool columnEnds() const {
        return atEnd() || isDigit(s_[pos_]) || s_[pos_] == '[' || s_[pos_] == ']';
    }

    [[noreturn]] void fail(std::string message) { fail(std::move(message), pos_); }
    [[noreturn]] void fail(std::string message, std::size_t at) {
        throw ParseFailure{ListFormatError{at, std::move(message)}};
    }

    int number() {
        if (atEnd() || !isDigit(s_[pos_])) fail("number expected");
        std::size_t start = pos_;
        int n = 0;
        while (!atEnd() && isDigit(s_[pos_])) {
            n = n * 10 + (s_[pos_] - '0');
            if (n > maxNumber) fail("number too large", start);
            ++pos_;
        }
        return n;
    }

    void expect(char c) {
        if (atEnd()) fail(std::string("\"") + c + "\" expected at the end");
        if (s_[pos_] != c) fail(std::string("\"") + c + "\" expected, found " + quoted(s_[pos_]));
        ++pos_;
    }

    // "(n)"; pos_ is at the "(".
    int parenNumber() {
        expect('(');
        int n = number();
        expect(')');
        return n;
    }

    // The text up to the closing delimiter; pos_ is at the opening one and ends after the
    // closing one. Returns the offset of the text.
    std::size_t delimited(char delimiter, const char* what) {
        std::size_t open = pos_;
        std::size_t close = s_.find(delimiter, open + 1);
        if (close == std::string_view::npos) fail(std::string(what) + " not closed", open);
        pos_ = close + 1;
        return open + 1;
    }

    // "~header~" with its optional justification and indent.
    void header(bool& has, std::string& text, std::size_t& at, std::optional<ListJustify>& just,
                std::optional<int>& indent) {
        if (has) fail("a second header");
        std::size_t start = delimited('~', "header");
        has = true;
        at = start;
        text = std::string(s_.substr(start, pos_ - 1 - start));
        if (!atEnd()) {
            if (auto j = justifyOf(s_[pos_])) {
                just = j;
                ++pos_;
                if (!atEnd() && s_[pos_] == '(') indent = parenNumber();
            }
        }
    }

    void column(std::optional<std::size_t> group) {
        ListColumn col;
        col.group = group;
        col.widthAt = pos_;
        col.width = number();
        col.widthLength = pos_ - col.widthAt;
        col.justifyAt = pos_;
        if (atEnd()) fail("justification (L, R, C or D) expected at the end");
        auto j = justifyOf(s_[pos_]);
        if (!j) fail("justification (L, R, C or D) expected, found " + quoted(s_[pos_]));
        col.justify = *j;
        ++pos_;
        if (!atEnd() && s_[pos_] == '(') col.indent = parenNumber();

        while (!columnEnds()) {
            std::size_t at = pos_;
            char c = upper(s_[pos_]);
            switch (c) {
            case '|':
                col.rightBorder = true;
                break;
            case '_':
                col.underline = true;
                break;
            case 'M':
                col.resizable = true;
                break;
            case 'F':
                col.fixed = true;
                break;
            case 'P':
                col.tip = true;
                break;
            case '*':
                col.colour = true;
                break;
            case 'Y':
                col.style = true;
                break;
            case 'I':
                col.icon = true;
                break;
            case 'J':
                col.icon = true;
                col.transparentIcon = true;
                break;
            case 'S':
            case 'Z': {
                ++pos_;
                std::optional<int>& slot = c == 'S' ? col.scroll : col.styleZ;
                if (slot) fail(std::string("a second ") + c + "(n)", at);
                slot = parenNumber();
                continue;
            }
            case 'T': {
                ++pos_;
                if (col.tree) fail("a second T", at);
                col.tree = true;
                if (!atEnd() && s_[pos_] == '(') {
                    std::size_t start = pos_ + 1;
                    delimited(')', "tree options");
                    col.treeOptions = std::string(s_.substr(start, pos_ - 1 - start));
                    for (char o : col.treeOptions)
                        if (upper(o) < 'A' || upper(o) > 'Z') fail("tree options are letters", at);
                }
                continue;
            }
            case '#': {
                ++pos_;
                if (col.fieldNumber) fail("a second field number", at);
                int n = number();
                if (n < 1) fail("field numbers start at 1", at);
                expect('#');
                col.fieldNumber = n;
                continue;
            }
            case '~':
                header(col.hasHeader, col.header, col.headerAt, col.headerJustify,
                       col.headerIndent);
                continue;
            case '@': {
                if (!col.picture.empty()) fail("a second picture");
                col.pictureAt = at;
                std::size_t start = delimited('@', "picture");
                if (pos_ - 1 == start) fail("empty picture", at);
                col.picture = "@" + std::string(s_.substr(start, pos_ - 1 - start));
                continue;
            }
            default:
                fail("unknown column modifier " + quoted(s_[pos_]));
            }
            ++pos_;
        }
        col.end = pos_;
        out_.columns.push_back(std::move(col));
    }

    void groupTail(ListGroup& g) {
        if (!atEnd() && s_[pos_] == '(') g.width = parenNumber();
        while (!columnEnds()) {
            switch (upper(s_[pos_])) {
            case '|':
                g.rightBorder = true;
                break;
            case '_':
                g.underline = true;
                break;
            case 'M':
                g.resizable = true;
                break;
            case 'F':
                g.fixed = true;
                break;
            case '~':
                header(g.hasHeader, g.header, g.headerAt, g.headerJustify, g.headerIndent);
                continue;
            default:
                fail("unknown group modifier " + quoted(s_[pos_]));
            }
            ++pos_;
        }
        g.end = pos_;
    }

    void assignFields() {
        std::size_t next = 0;
        std::size_t count = 0;
        for (ListColumn& col : out_.columns) {
            if (col.fieldNumber) next = static_cast<std::size_t>(*col.fieldNumber - 1);
            col.field = next++;
            if (col.colour) {
                col.colourField = next;
                next += 4;
            }
            if (col.icon) col.iconField = next++;
            if (col.tree) col.treeField = next++;
            if (col.style) col.styleField = next++;
            if (col.tip) col.tipField = next++;
            count = std::max(count, next);
        }
        out_.fieldCount = count;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    ListFormat out_;
};

ListFormatError modelError(std::string message) {
    return ListFormatError{0, std::move(message)};
}

// Appends "~header~" and its alignment; false when the header cannot be written.
bool writeHeader(std::string& out, bool has, const std::string& text,
                 const std::optional<ListJustify>& just, const std::optional<int>& indent) {
    if (!has) return true;
    if (text.find('~') != std::string::npos) return false;
    out += '~';
    out += text;
    out += '~';
    if (just) {
        out += letterOf(*just);
        if (indent) out += "(" + std::to_string(*indent) + ")";
    }
    return true;
}

} // namespace

ParsedListFormat parseListFormat(std::string_view format) {
    ParsedListFormat result;
    try {
        result.format = Parser(rtl::clipped(format)).run();
    } catch (const ParseFailure& f) {
        result.error = f.error;
    }
    return result;
}

ListFormatText formatString(const ListFormat& format) {
    ListFormatText result;
    std::string& out = result.text;
    auto failWith = [&](std::string message) {
        result.text.clear();
        result.error = modelError(std::move(message));
        return result;
    };
    for (std::size_t i = 0; i < format.columns.size(); ++i) {
        const ListColumn& col = format.columns[i];
        const std::string which = "column " + std::to_string(i + 1);
        const ListGroup* group = nullptr;
        if (col.group) {
            if (*col.group >= format.groups.size()) return failWith(which + ": no such group");
            group = &format.groups[*col.group];
            if (group->firstColumn == i) out += '[';
        }
        if (col.width < 0 || col.width > maxNumber) return failWith(which + ": width out of range");
        out += std::to_string(col.width);
        out += letterOf(col.justify);
        if (col.indent) out += "(" + std::to_string(*col.indent) + ")";
        if (col.rightBorder) out += '|';
        if (col.underline) out += '_';
        if (col.resizable) out += 'M';
        if (col.fixed) out += 'F';
        if (col.scroll) out += "S(" + std::to_string(*col.scroll) + ")";
        if (col.colour) out += '*';
        if (col.icon) out += col.transparentIcon ? 'J' : 'I';
        if (col.tree) {
            out += 'T';
            if (!col.treeOptions.empty()) {
                if (col.treeOptions.find(')') != std::string::npos)
                    return failWith(which + ": tree options hold \")\"");
                out += "(" + col.treeOptions + ")";
            }
        }
        if (col.style) out += 'Y';
        if (col.styleZ) out += "Z(" + std::to_string(*col.styleZ) + ")";
        if (col.tip) out += 'P';
        if (col.fieldNumber) out += "#" + std::to_string(*col.fieldNumber) + "#";
        if (!writeHeader(out, col.hasHeader, col.header, col.headerJustify, col.headerIndent))
            return failWith(which + ": a header cannot hold \"~\"");
        if (!col.picture.empty()) {
            if (col.picture.size() < 2 || col.picture[0] != '@' ||
                col.picture.find('@', 1) != std::string::npos)
                return failWith(which + ": a picture is \"@\" and text without \"@\"");
            out += col.picture;
            out += '@';
        }
        if (group && group->firstColumn + group->columnCount == i + 1) {
            out += ']';
            if (group->width) out += "(" + std::to_string(*group->width) + ")";
            if (group->rightBorder) out += '|';
            if (group->underline) out += '_';
            if (group->resizable) out += 'M';
            if (group->fixed) out += 'F';
            if (!writeHeader(out, group->hasHeader, group->header, group->headerJustify,
                             group->headerIndent))
                return failWith(which + ": a group header cannot hold \"~\"");
        }
    }
    return result;
}

ListFormatText replaceHeaders(std::string_view format,
                              const std::function<std::string(const ListHeaderRef&)>& replace) {
    ListFormatText result;
    ParsedListFormat parsed = parseListFormat(format);
    if (!parsed) {
        result.error = parsed.error;
        return result;
    }
    struct Slot {
        std::size_t at;
        std::size_t length;
        ListHeaderRef ref;
    };
    std::vector<Slot> slots;
    const ListFormat& f = parsed.format;
    for (std::size_t i = 0; i < f.columns.size(); ++i)
        if (f.columns[i].hasHeader)
            slots.push_back({f.columns[i].headerAt, f.columns[i].header.size(),
                             ListHeaderRef{false, i, f.columns[i].header}});
    for (std::size_t i = 0; i < f.groups.size(); ++i)
        if (f.groups[i].hasHeader)
            slots.push_back({f.groups[i].headerAt, f.groups[i].header.size(),
                             ListHeaderRef{true, i, f.groups[i].header}});
    std::sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) { return a.at < b.at; });

    std::string& out = result.text;
    std::size_t done = 0;
    for (const Slot& slot : slots) {
        std::string text = replace(slot.ref);
        if (text.find('~') != std::string::npos) {
            out.clear();
            result.error = ListFormatError{slot.at, "a header cannot hold \"~\""};
            return result;
        }
        out.append(format.substr(done, slot.at - done));
        out += text;
        done = slot.at + slot.length;
    }
    // The rest, trailing blanks included: only the headers change.
    out.append(format.substr(done));
    return result;
}

bool isListColumnProperty(int property) {
    switch (property) {
    case PROPLIST_Header:
    case PROPLIST_GroupHeader:
    case PROPLIST_Picture:
    case PROPLIST_Width:
    case PROPLIST_Justify:
    case PROPLIST_Exists:
    case PROPLIST_FieldNo:
        return true;
    default:
        return false;
    }
}

std::optional<std::string> listColumnProperty(std::string_view format, int property, int index) {
    const ParsedListFormat parsed = parseListFormat(format);
    if (!parsed || !isListColumnProperty(property)) return std::nullopt;
    const ListFormat& f = parsed.format;
    if (index < 1 || static_cast<std::size_t>(index) > f.columns.size()) return std::string();
    const ListColumn& c = f.columns[static_cast<std::size_t>(index) - 1];
    switch (property) {
    case PROPLIST_Header:
        return c.header;
    case PROPLIST_GroupHeader:
        return c.group ? f.groups[*c.group].header : std::string();
    case PROPLIST_Picture:
        return c.picture;
    case PROPLIST_Width:
        return std::to_string(c.width);
    case PROPLIST_Justify:
        return std::string(1, letterOf(c.justify));
    case PROPLIST_Exists:
        return std::string("1");
    default: // PROPLIST_FieldNo
        return std::to_string(c.field + 1);
    }
}

ListFormatText setListColumnProperty(std::string_view format, int property, int index,
                                     std::string_view value) {
    ListFormatText result;
    auto refuse = [&](std::size_t at, std::string message) {
        result.text.clear();
        result.error = ListFormatError{at, std::move(message)};
        return result;
    };
    const ParsedListFormat parsed = parseListFormat(format);
    if (!parsed) return refuse(parsed.error->position, parsed.error->message);
    const ListFormat& f = parsed.format;
    if (index < 1 || static_cast<std::size_t>(index) > f.columns.size())
        return refuse(0, "no column " + std::to_string(index));
    const ListColumn& c = f.columns[static_cast<std::size_t>(index) - 1];
    // The bytes [at, at + length) become `text`.
    auto splice = [&](std::size_t at, std::size_t length, std::string_view text) {
        result.text.assign(format.substr(0, at));
        result.text += text;
        result.text.append(format.substr(at + length));
        return result;
    };
    switch (property) {
    case PROPLIST_Header:
        if (value.find('~') != std::string_view::npos)
            return refuse(c.widthAt, "a header cannot hold \"~\"");
        if (c.hasHeader) return splice(c.headerAt, c.header.size(), value);
        return splice(c.pictureAt.value_or(c.end), 0, "~" + std::string(value) + "~");
    case PROPLIST_GroupHeader: {
        if (!c.group) return refuse(c.widthAt, "the column is in no group");
        if (value.find('~') != std::string_view::npos)
            return refuse(c.widthAt, "a group header cannot hold \"~\"");
        const ListGroup& g = f.groups[*c.group];
        if (g.hasHeader) return splice(g.headerAt, g.header.size(), value);
        return splice(g.end, 0, "~" + std::string(value) + "~");
    }
    case PROPLIST_Picture: {
        std::string picture(rtl::clipped(value));
        if (!picture.empty() && picture[0] != '@') picture.insert(0, "@");
        if (picture.find('@', 1) != std::string::npos)
            return refuse(c.widthAt, "a picture cannot hold a second \"@\"");
        const std::size_t length = c.pictureAt ? c.picture.size() + 1 : 0;
        if (picture.size() == 1) picture.clear(); // "@" alone: no picture
        return splice(c.pictureAt.value_or(c.end), length, picture.empty() ? "" : picture + "@");
    }
    case PROPLIST_Width: {
        std::string_view digits = rtl::clipped(value);
        digits.remove_prefix(std::min(digits.size(), digits.find_first_not_of(' ')));
        if (digits.empty() || digits.size() > 5 ||
            !std::all_of(digits.begin(), digits.end(), isDigit) ||
            std::stoi(std::string(digits)) > maxNumber)
            return refuse(c.widthAt, "a width is a number from 0 to " + std::to_string(maxNumber));
        return splice(c.widthAt, c.widthLength, std::to_string(std::stoi(std::string(digits))));
    }
    case PROPLIST_Justify: {
        const auto j = value.empty() ? std::nullopt : justifyOf(value[0]);
        if (!j || rtl::clipped(value).size() != 1)
            return refuse(c.justifyAt, "justification is L, R, C or D");
        return splice(c.justifyAt, 1, std::string(1, letterOf(*j)));
    }
    default:
        return refuse(c.widthAt, "the property cannot be written");
    }
}

std::string cellText(const ListColumn& column, const rtl::Value& value) {
    return rtl::FORMAT(value, column.picture);
}

std::string cellText(const ListColumn& column, const rtl::RowSource& rows, std::size_t row) {
    if (row < 1 || row > rows.rowCount() || column.field >= rows.fieldCount()) return {};
    return cellText(column, rows.cell(row, column.field));
}

} // namespace vx::ui
