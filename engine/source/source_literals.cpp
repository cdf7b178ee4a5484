/*
 * Finds the translatable literals of a source by pairing labels with entry types, joining
 * continued lines, decoding literal escapes and splitting list formats. JoinSourceLine builds one
 * logical line from lines ending in "|". SourceLiteralScanner::scan hands that line to a
 * LABELPARSERCT loaded from builtinLabelMap, decodes each label's literals, and sends FORMAT
 * literals to splitFormat, whose PARSERCT keeps only text enclosed by "~" or "@". languageEntry
 * turns a literal into an entry and splits off a hotkey for the types typeHasHotKey names, and
 * parseTextFileLine reads "Type=text" lines against the same entry types.
 */
#include "engine/source/source_literals.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/translation/hotkey.h"
#include "platform/rtl/text.h"

namespace vx::engine {

namespace {

// Every label and type here is longer than one character, which the packed table of
// builtinLabelMap needs, since a length of 1 there reads as an empty string.
constexpr std::array<std::pair<std::string_view, std::string_view>, 29> kLabels{{
    {"APPLICATION", "WinTitle"},
    {"BUTTON", "Text"},
    {"CHECK", "Text"},
    {"COMBO", "Picture"},
    {"ENTRY", "Picture"},
    {"EQUATE", "String"},
    {"FORMAT", "String"},
    {"FROM", "String"},
    {"GROUP", "Text"},
    {"HLP", "HelpItem"},
    {"ICON", "String"},
    {"IMAGE", "String"},
    {"ITEM", "MenuItem"},
    {"MENU", "Menu"},
    {"MERGE", "String"},
    {"MERGESTRING", "String"},
    {"MESSAGE", "String"},
    {"MSG", "Message"},
    {"OPTION", "String"},
    {"PROMPT", "Text"},
    {"PSTRING", "String"},
    {"RADIO", "Text"},
    {"SPIN", "Picture"},
    {"STRING", "String"},
    {"TAB", "Text"},
    {"TIP", "ToolTip"},
    {"TRANSLATESTRING", "String"},
    {"WALLPAPER", "String"},
    {"WINDOW", "WinTitle"},
}};

// The entry types in their own spelling.
constexpr std::array<std::string_view, 10> kEntryTypes{
    "String",   "Text",     "Message",  "ToolTip", "Menu",
    "MenuItem", "WinTitle", "HelpItem", "LBoxFmt", "Picture"};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Cuts the comment: everything from the first "!" outside a literal.
void cutComment(std::string& buffer) {
    // A doubled quote toggles twice, so in "'It''s!'" the "!" stays inside the literal and is
    // kept.
    bool literal = false;
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        if (buffer[i] == '\'')
            literal = !literal;
        else if (buffer[i] == '!' && !literal) {
            buffer.resize(i);
            return;
        }
    }
}

std::size_t clippedSize(const std::string& s) {
    std::size_t n = s.size();
    while (n > 0 && isBlank(s[n - 1])) --n;
    return n;
}

bool endsOutsideLiteral(std::string_view s) {
    return std::count(s.begin(), s.end(), '\'') % 2 == 0;
}

// One number of a "<...>" group: decimal digits, or hexadecimal digits after a leading decimal
// digit and ending in "h". False for anything else.
bool groupNumber(std::string_view token, unsigned& value) {
    if (token.empty() || !std::isdigit(static_cast<unsigned char>(token[0]))) return false;
    unsigned base = 10;
    if (token.back() == 'h' || token.back() == 'H') {
        base = 16;
        token.remove_suffix(1);
    }
    value = 0;
    for (char c : token) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        // Reducing modulo 256 at each digit equals taking the whole number modulo 256: "300" gives
        // 44 and "0FFh" gives 255, while "FFh" fails for lack of a leading digit.
        value = (value * base + static_cast<unsigned>(digit)) % 256;
    }
    return true;
}

// The characters of a "<...>" group starting at s[at] == '<'; the index after its ">", or 0
// when the group is not well formed.
std::size_t decodeGroup(std::string_view s, std::size_t at, std::string& chars) {
    chars.clear();
    std::size_t start = at + 1;
    for (std::size_t j = start; j < s.size(); ++j) {
        if (s[j] != ',' && s[j] != '>') continue;
        std::string_view token = s.substr(start, j - start);
        unsigned value = 0;
        // Empty items are skipped, so "<1,,2>" gives two characters; "<>" gives none and is not
        // well formed.
        if (!token.empty()) {
            if (!groupNumber(token, value)) return 0;
            chars.push_back(static_cast<char>(value));
        }
        if (s[j] == '>') return chars.empty() ? 0 : j + 1;
        start = j + 1;
    }
    return 0;
}

// The count of a "{n}" group: n as a whole number when the text between the braces, without
// its trailing blanks, is a decimal number.
bool repeatCount(std::string_view inner, long& count) {
    inner = rtl::clipped(inner);
    std::size_t i = 0;
    bool negative = false;
    if (i < inner.size() && (inner[i] == '+' || inner[i] == '-')) negative = inner[i++] == '-';
    bool digits = false;
    long value = 0;
    for (; i < inner.size() && std::isdigit(static_cast<unsigned char>(inner[i])); ++i) {
        digits = true;
        // The cap at 2^20 keeps long digit strings from overflowing. The fraction is checked and
        // then ignored, so "{2.5}" counts 2 and "{-4}" counts 0, while "{ 3}" with a leading blank
        // fails.
        value = std::min(value * 10 + (inner[i] - '0'), 1L << 20);
    }
    if (i < inner.size() && inner[i] == '.') {
        for (++i; i < inner.size() && std::isdigit(static_cast<unsigned char>(inner[i])); ++i)
            digits = true;
    }
    if (!digits || i != inner.size()) return false;
    count = negative ? 0 : value;
    return true;
}

std::string decode(std::string_view s, std::size_t width, bool quotes) {
    // With none of the escape characters present, the literal is only cut to width.
    if (s.find_first_of(quotes ? "'<{" : "<{") == std::string_view::npos)
        return std::string(s.substr(0, std::min(s.size(), width)));
    std::string out;
    std::string chars;
    std::size_t i = 0;
    while (i < s.size() && out.size() < width) {
        const char c = s[i];
        const char next = i + 1 < s.size() ? s[i + 1] : '\0';
        if (quotes && c == '\'' && next == '\'') {
            out += '\'';
            i += 2;
        } else if (c == '<' && next == '<') {
            out += '<';
            i += 2;
        } else if (c == '{' && next == '{') {
            out += '{';
            i += 2;
        } else if (c == '<') {
            std::size_t after = decodeGroup(s, i, chars);
            if (after) {
                out += chars;
                i = after;
            } else {
                out += c;
                ++i;
            }
        } else if (c == '{') {
            std::size_t close = s.find('}', i + 1);
            long count = 0;
            // The count replaces the character before the brace rather than adding to it: "ab{3}"
            // gives "abbb" and "ab{0}" gives "a". A "{" with nothing before it in the output, or
            // without a valid count, is kept as written.
            if (!out.empty() && close != std::string_view::npos &&
                repeatCount(s.substr(i + 1, close - i - 1), count)) {
                const char repeated = out.back();
                out.pop_back();
                out.append(
                    std::min<std::size_t>(static_cast<std::size_t>(count), width - out.size()),
                    repeated);
                i = close + 1;
            } else {
                out += c;
                ++i;
            }
        } else {
            out += c;
            ++i;
        }
    }
    // A "<...>" group can pass width in one step, so the result is cut here.
    if (out.size() > width) out.resize(width);
    return out;
}

} // namespace

std::string_view builtinLabelMap() {
    // Built once, so the returned view stays valid for the rest of the program.
    static const std::string map = [] {
        std::string m;
        m.push_back(static_cast<char>(kLabels.size() & 0xFF));
        m.push_back(static_cast<char>(kLabels.size() >> 8));
        for (auto [label, type] : kLabels) {
            m.push_back(static_cast<char>(label.size()));
            m += label;
            m.push_back(static_cast<char>(type.size()));
            m += type;
        }
        return m;
    }();
    return map;
}

void JoinSourceLine(const NextSourceLine& next, std::string& buffer, std::size_t capacity) {
    // The first line is cut to capacity and its comment removed before its last character is
    // tested for the continuation bar.
    if (buffer.size() > capacity) buffer.resize(capacity);
    cutComment(buffer);
    std::string line;
    for (;;) {
        const std::size_t n = clippedSize(buffer);
        if (n == 0 || buffer[n - 1] != '|') break;
        // With no next line the loop stops, and the buffer keeps its trailing bar.
        if (!next(line)) break;
        std::size_t first = 0;
        while (first < line.size() && isBlank(line[first])) ++first;
        std::string_view added = std::string_view(line).substr(first);
        buffer.resize(n - 1);
        // A literal split across the lines: "'abc' &" then "'def'" (or "'abc'" then
        // "& 'def'") joins into "'abcdef'".
        std::size_t back = buffer.size();
        while (back > 0 && (isBlank(buffer[back - 1]) || buffer[back - 1] == '&')) --back;
        std::size_t ahead = 0;
        while (ahead < added.size() && (isBlank(added[ahead]) || added[ahead] == '&')) ++ahead;
        // Trace: "X('abc' &|" leaves "X('abc' &", and back stops just after the closing quote.
        // With "'def')" next, the even quote count shows that quote closes a literal, so both
        // quotes go and the line becomes "X('abcdef')".
        const bool joined = back > 0 && buffer[back - 1] == '\'' && ahead < added.size() &&
                            added[ahead] == '\'' && endsOutsideLiteral(buffer);
        if (joined) {
            buffer.resize(back - 1);
            added.remove_prefix(ahead + 1);
        }
        if (added.size() > capacity - buffer.size()) {
            // Full: the rest of the logical line is read and dropped, so that its lines are
            // not taken for lines of their own.
            buffer.append(added.substr(0, capacity - buffer.size()));
            cutComment(buffer);
            std::string rest(added);
            cutComment(rest);
            for (;;) {
                const std::size_t r = clippedSize(rest);
                if (r == 0 || rest[r - 1] != '|' || !next(rest)) break;
                cutComment(rest);
            }
            return;
        }
        buffer.append(added);
        // The appended line may carry its own comment, which must be cut before the next test for
        // a trailing bar.
        cutComment(buffer);
    }
}

std::string decodeLiteral(std::string_view literal, std::size_t width) {
    return decode(literal, width, true);
}

SourceLiteralScanner::SourceLiteralScanner() {
    labels_.INIT(0);
    labels_.ADDLABELS(builtinLabelMap());
    labels_.SETDELIMITER(" .=&,;");
    // Delimiter pairing is on, so only runs between two equal delimiters become tokens and text
    // before the first delimiter is dropped. The quote pair is added after SETDELIMITER, which
    // clears the table.
    format_.INIT(1);
    format_.SETDELIMITER("~@");
    format_.ADDDELIMITPAIR("'");
}

void SourceLiteralScanner::addLabel(std::string_view label, std::string_view type) {
    labels_.ADDLABEL(label, type);
}

void SourceLiteralScanner::removeLabel(std::string_view label) {
    labels_.DELETELABEL(label);
}

void SourceLiteralScanner::collectPictures(bool on) {
    pictures_ = on;
    // Turning pictures off removes every label of type Picture. Turning it back on only sets the
    // flag, so those labels return only through addLabel.
    if (!on) labels_.DELETETYPE("Picture");
}

void SourceLiteralScanner::scan(std::string_view line, std::vector<SourceLiteral>& out) {
    // Most lines of a source hold no literal at all.
    if (line.find('\'') == std::string_view::npos) return;
    // A tab separates as a blank does; inside a literal it is text.
    work_.assign(line);
    bool literal = false;
    for (char& c : work_) {
        if (c == '\'')
            literal = !literal;
        else if (c == '\t' && !literal)
            c = ' ';
    }
    labels_.RESET();
    labels_.SETSTRING(work_);
    // Output comes grouped by label in LABEL order, not in the order the literals stand on the
    // line.
    for (const auto& label : labels_.labels()) {
        for (const auto& token : label.TOKENQ) {
            const std::string_view written = labels_.literal(token);
            if (label.LABEL == "FORMAT") {
                splitFormat(written, out);
                continue;
            }
            std::string text = decodeLiteral(written);
            // Literals that decode to blanks only are not reported.
            if (!rtl::clipped(text).empty()) out.push_back({std::move(text), label.TYPE});
        }
    }
}

void SourceLiteralScanner::splitFormat(std::string_view literal, std::vector<SourceLiteral>& out) {
    // Doubled quotes are one quote before the split, so the pair rule of the format parser
    // never cuts a header such as "Customer''s Name".
    std::string format;
    format.reserve(literal.size());
    for (std::size_t i = 0; i < literal.size(); ++i) {
        format += literal[i];
        if (literal[i] == '\'' && i + 1 < literal.size() && literal[i + 1] == '\'') ++i;
    }
    format_.RESET();
    format_.SETSTRING(format);
    const LONG count = format_.GETTOKENCOUNT();
    for (LONG k = 1; k <= count; ++k) {
        const std::string delimited = format_.GETDELIMTOKEN(k);
        if (delimited.empty()) continue;
        // The first character of GETDELIMTOKEN is the delimiter before the token. "~Name~@s20@"
        // yields "~Name~", reported as a header, and "@s20@", skipped because it starts with "@S";
        // a picture such as "@n10@" is reported as "@n10".
        if (delimited[0] == '@') {
            if (pictures_ && rtl::UPPER(delimited.substr(0, 2)) != "@S")
                out.push_back({"@" + format_.GETTOKEN(k), "Picture"});
        } else if (delimited[0] == '~') {
            // Quotes were collapsed already, so only the angle and brace escapes are decoded, to
            // at most 255 characters.
            std::string text = decode(format_.GETTOKEN(k), 255, false);
            if (!rtl::clipped(text).empty()) out.push_back({std::move(text), "LBoxFmt"});
        }
    }
}

SourceEntry languageEntry(const SourceLiteral& literal, bool extractHotKeys, bool toolbarGroup) {
    // A toolbar group makes every entry a ToolTip, a type with no hotkey, so no hotkey is split
    // off then.
    SourceEntry entry{literal.text, "", toolbarGroup ? std::string("ToolTip") : literal.type};
    if (extractHotKeys && typeHasHotKey(entry.type)) {
        // The text keeps its length there: the blank it gains at the end is no text.
        if (getHotKey(entry.text, entry.hotKey) == 1 && !entry.text.empty()) entry.text.pop_back();
        entry.hotKey = rtl::CLIP(entry.hotKey);
    }
    return entry;
}

bool parseTextFileLine(std::string_view line, std::string& type, std::string& text) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return false;
    // Only the first eight characters before "=" form the key, enough for the longest types. "
    // String=x" with three leading blanks reads "Strin" and fails.
    std::string_view written = line.substr(0, std::min<std::size_t>(equals, 8));
    while (!written.empty() && isBlank(written.front())) written.remove_prefix(1);
    const std::string key = rtl::UPPER(rtl::clipped(written));
    auto found = std::find_if(kEntryTypes.begin(), kEntryTypes.end(),
                              [&](std::string_view t) { return rtl::UPPER(t) == key; });
    if (found == kEntryTypes.end()) return false;
    std::string_view value = line.substr(equals + 1);
    if (std::size_t semicolon = value.find(';'); semicolon != std::string_view::npos)
        value = value.substr(0, semicolon);
    value = rtl::clipped(value);
    // The value is cut at 255 characters and clipped again, so the cut leaves no trailing blanks.
    if (value.size() > 255) value = rtl::clipped(value.substr(0, 255));
    if (value.empty()) return false;
    // The type comes back in the table's spelling, whatever case the line used.
    type = std::string(*found);
    text = std::string(value);
    return true;
}

bool typeHasHotKey(std::string_view type) {
    const std::string key = rtl::UPPER(rtl::clipped(type));
    // Case and trailing blanks of the type do not matter.
    return key == "TEXT" || key == "MENU" || key == "MENUITEM";
}

} // namespace vx::engine
