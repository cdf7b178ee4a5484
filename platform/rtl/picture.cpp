// FORMAT, DEFORMAT and pictureWidth: reading a picture token and handing the value to the
// part for its kind (picture_datetime.cpp, picture_number.cpp, picture_pattern.cpp).
//
// Picture syntax accepted (letters in either case, the leading "@" optional):
//
// | kind | syntax |
// |---|---|
// | date | @D[0]n[s][B][<|>[range]][B], n 1-18; s one of . ` ' , - _ |
// | time | @T[0]n[s][B], n 1-8; @T18 is read as @D18 (the locale layer's long date) |
// | number | @N[currency][sign][fill]size[grouping][places][sign][currency][B] |
// | scientific | @Esize.places[B] (also ` or ' for a decimal comma) |
// | string | @Sn |
// | pattern | @P<positions and literals>P[B] |
// | key-in | @K<positions and literals>K[B] |
#include "platform/rtl/picture.h"

#include <cmath>

#include "platform/rtl/environment.h"
#include "platform/rtl/picture_parts.h"
#include "platform/rtl/text.h"

namespace vx::rtl {
namespace pic {
namespace {

// Sizes above this are no picture (a picture is shown in a field of at most this many bytes).
constexpr int kMaxSize = 65535;

bool readNumber(std::string_view s, std::size_t& i, int& out, int maxDigits = 5) {
    std::size_t begin = i;
    int n = 0;
    while (i < s.size() && isDigit(s[i]) && i - begin < static_cast<std::size_t>(maxDigits)) {
        n = n * 10 + (s[i] - '0');
        ++i;
    }
    if (i == begin) return false;
    out = n;
    return true;
}

char separatorOf(char c) {
    switch (c) {
    case '.': return '.';
    case '-': return '-';
    case '_': return ' ';
    case '`':
    case '\'':
    case ',': return ',';
    default: return 0;
    }
}

bool isB(char c) { return c == 'B' || c == 'b'; }

// Date and time pictures alike: an optional "0" (zero fill), the form number (`validForm`
// says which are known), then in any order one separator and "B" (blank when zero).
// `readMark` reads a mark that only the one kind has at s[i] and moves past it; false when
// there is none there, which makes the picture no picture.
template <class Picture, class ValidForm, class ReadMark>
bool parseDateOrTime(std::string_view s, Picture& p, ValidForm validForm, ReadMark readMark) {
    std::size_t i = 0;
    if (s.size() >= 2 && s[0] == '0' && isDigit(s[1])) {
        p.zeroFill = true;
        ++i;
    }
    if (!readNumber(s, i, p.form, 2) || !validForm(p.form)) return false;
    while (i < s.size()) {
        char c = s[i];
        if (char sep = separatorOf(c)) {
            if (p.separator) return false;
            p.separator = sep;
            ++i;
        } else if (isB(c)) {
            p.blank = true;
            ++i;
        } else if (!readMark(i)) {
            return false;
        }
    }
    return true;
}

bool parseDate(std::string_view s, DatePicture& p) {
    return parseDateOrTime(
        s, p, [](int form) { return form >= 1 && form <= 18; },
        // "<" or ">" and a range of up to two digits: how far two-digit years reach ahead.
        [&](std::size_t& i) {
            const char c = s[i];
            if (c != '<' && c != '>') return false;
            ++i;
            int range = 80;
            readNumber(s, i, range, 2);
            p.future = c == '>' ? range : 99 - range;
            return true;
        });
}

bool parseTime(std::string_view s, TimePicture& p) {
    return parseDateOrTime(
        s, p, [](int form) { return form >= 1 && (form <= 8 || form == 18); },
        [](std::size_t&) { return false; });
}

// A currency indicator at s[i]: "$" or text between tildes.
bool readCurrency(std::string_view s, std::size_t& i, std::string& out) {
    if (i >= s.size()) return true;
    if (s[i] == '$') {
        out.assign(1, '$');
        ++i;
    } else if (s[i] == '~') {
        std::size_t close = s.find('~', i + 1);
        if (close == std::string_view::npos) return false;
        out = std::string(s.substr(i + 1, close - i - 1));
        i = close + 1;
    }
    return true;
}

bool isDecimalMark(char c) { return c == '.' || c == '`' || c == '\'' || c == 'v' || c == 'V'; }

bool parseNumber(std::string_view s, NumberPicture& p) {
    std::size_t i = 0;
    auto at = [&](std::size_t k) { return k < s.size() ? s[k] : '\0'; };
    if (!readCurrency(s, i, p.leadCurrency)) return false;
    if (at(i) == '-' || at(i) == '(') p.leadSign = s[i++];
    if ((at(i) == '0' || at(i) == '_' || at(i) == '*') && isDigit(at(i + 1))) {
        p.fill = s[i] == '_' ? ' ' : s[i];
        ++i;
    }
    if (!readNumber(s, i, p.size, 6) || p.size < 1 || p.size > kMaxSize) return false;
    bool explicitGrouping = false;
    char c = at(i);
    if (!(isDecimalMark(c) && isDigit(at(i + 1)))) {
        if (c == '.' || c == '_' || c == ',') {
            p.grouping = c == '_' ? ' ' : c;
            explicitGrouping = true;
            ++i;
        } else if (c == '-') {
            // A '-' after the size is the trailing sign when nothing but a currency or "B"
            // follows it and no leading sign was given; otherwise it groups with hyphens.
            std::size_t k = i + 1;
            bool onlyTail = true;
            for (; k < s.size(); ++k) {
                if (s[k] == '~' || s[k] == '$') break;
                if (!isB(s[k])) onlyTail = false;
            }
            if (!onlyTail || p.leadSign) {
                p.grouping = '-';
                explicitGrouping = true;
                ++i;
            }
        }
    }
    c = at(i);
    if (isDecimalMark(c)) {
        p.decimal = (c == '.') ? '.' : (c == 'v' || c == 'V') ? '\0' : ',';
        ++i;
        readNumber(s, i, p.places, 5);
        if (p.places > kMaxSize) return false;
    }
    // Default grouping: "," ("." with a decimal comma); none with a fill or an implied point.
    if (!explicitGrouping)
        p.grouping = (p.fill || !p.decimal) ? '\0' : (p.decimal == ',' ? '.' : ',');
    if (at(i) == '-' || at(i) == ')') p.trailSign = s[i++];
    if (!readCurrency(s, i, p.trailCurrency)) return false;
    if (!p.trailSign && (at(i) == '-' || at(i) == ')')) p.trailSign = s[i++];
    if (isB(at(i))) {
        p.blank = true;
        ++i;
    }
    if (i != s.size()) return false;
    if (p.leadSign == '(' || p.trailSign == ')') {
        p.leadSign = '(';
        p.trailSign = ')';
    }
    return true;
}

bool parseScientific(std::string_view s, ScientificPicture& p) {
    std::size_t i = 0;
    if (!readNumber(s, i, p.size, 6) || p.size < 1 || p.size > kMaxSize) return false;
    if (i < s.size() && (s[i] == '.' || s[i] == '`' || s[i] == '\'')) {
        p.decimal = s[i] == '.' ? '.' : ',';
        ++i;
        readNumber(s, i, p.places, 3);
        if (p.places > 60) return false;
    }
    if (i < s.size() && isB(s[i])) {
        p.blank = true;
        ++i;
    }
    return i == s.size();
}

bool parseString(std::string_view s, StringPicture& p) {
    std::size_t i = 0;
    if (!readNumber(s, i, p.size, 6) || p.size > kMaxSize) return false;
    return i == s.size();
}

bool parsePattern(std::string_view s, bool keyIn, PatternPicture& p) {
    p.keyIn = keyIn;
    const char end = keyIn ? 'K' : 'P';
    auto isEnd = [&](char c) { return upperOf(c) == end; };
    if (s.size() >= 2 && isB(s.back()) && isEnd(s[s.size() - 2])) {
        p.blank = true;
        s.remove_suffix(2);
    } else if (!s.empty() && isEnd(s.back())) {
        s.remove_suffix(1);
    }
    if (s.size() > static_cast<std::size_t>(kMaxSize)) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        char cell = 0;
        if (c == '#' || c == '<') {
            cell = c;
        } else if (keyIn) {
            if (c == '@' || c == '^' || c == '_' || c == '?') {
                cell = c;
            } else if (c == '|') {
                continue; // where typing may stop: no position of its own
            } else if (c == '\\' && i + 1 < s.size()) {
                c = s[++i];
            }
        }
        p.cells += cell;
        p.literals += cell ? ' ' : c;
        if (cell) {
            ++p.inputs;
            if (cell != '#' && cell != '<') p.digitsOnly = false;
        }
    }
    return !p.cells.empty();
}

} // namespace

char upperOf(char c) {
    return static_cast<char>(environment().upper[static_cast<unsigned char>(c)]);
}

bool startsWithNoCase(std::string_view text, std::size_t pos, std::string_view word) {
    if (word.empty() || pos > text.size() || text.size() - pos < word.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k)
        if (upperOf(text[pos + k]) != upperOf(word[k])) return false;
    return true;
}

std::string plainNumber(bool negative, std::string_view intDigits, std::string_view fracDigits) {
    while (!intDigits.empty() && intDigits.front() == '0') intDigits.remove_prefix(1);
    while (!fracDigits.empty() && fracDigits.back() == '0') fracDigits.remove_suffix(1);
    std::string out;
    if (intDigits.empty() && fracDigits.empty()) return "0";
    if (negative) out += '-';
    if (intDigits.empty())
        out += '0';
    else
        out.append(intDigits);
    if (!fracDigits.empty()) {
        out += '.';
        out.append(fracDigits);
    }
    return out;
}

Picture parse(std::string_view picture) {
    Picture p;
    std::string_view s = trimmed(picture);
    if (!s.empty() && s.front() == '@') s.remove_prefix(1);
    if (s.empty()) return p;
    const char letter = upperOf(s.front());
    s.remove_prefix(1);
    bool ok = false;
    switch (letter) {
    case 'D':
        p.kind = Kind::Date;
        ok = parseDate(s, p.date);
        break;
    case 'T':
        p.kind = Kind::Time;
        ok = parseTime(s, p.time);
        if (ok && p.time.form == 18) { // the locale layer's "@t18": the long date
            p.kind = Kind::Date;
            p.date.form = 18;
            p.date.separator = p.time.separator;
            p.date.blank = p.time.blank;
        }
        break;
    case 'N':
        p.kind = Kind::Number;
        ok = parseNumber(s, p.number);
        break;
    case 'E':
        p.kind = Kind::Scientific;
        ok = parseScientific(s, p.scientific);
        break;
    case 'S':
        p.kind = Kind::String;
        ok = parseString(s, p.string);
        break;
    case 'P':
    case 'K':
        p.kind = letter == 'K' ? Kind::KeyIn : Kind::Pattern;
        ok = parsePattern(s, letter == 'K', p.pattern);
        break;
    default:
        break;
    }
    if (!ok) p.kind = Kind::Invalid;
    return p;
}

} // namespace pic

namespace {

SystemFormats& formats() {
    static SystemFormats f;
    return f;
}

// A whole number of a value (dates and times), or false when it is not finite or far out.
bool wholeNumber(const Value& v, long& out) {
    double n = v.number();
    if (!std::isfinite(n) || n < -1e15 || n > 1e15) return false;
    out = static_cast<long>(n);
    return true;
}

} // namespace

const SystemFormats& systemFormats() { return formats(); }
void setSystemFormats(SystemFormats f) { formats() = std::move(f); }
void resetSystemFormats() { formats() = SystemFormats{}; }

std::string FORMAT(const Value& value, std::string_view picture) {
    using namespace pic;
    const Picture p = parse(picture);
    switch (p.kind) {
    case Kind::Date: {
        long n = 0;
        if (!wholeNumber(value, n)) n = 0;
        return formatDate(n, p.date);
    }
    case Kind::Time: {
        long n = 0;
        if (!wholeNumber(value, n)) n = 0;
        return formatTime(n, p.time);
    }
    case Kind::Number: return formatNumber(value.number(), p.number);
    case Kind::Scientific: return formatScientific(value.number(), p.scientific);
    case Kind::String: return padded(value.text(), static_cast<std::size_t>(p.string.size));
    case Kind::Pattern:
    case Kind::KeyIn: return formatPattern(value, p.pattern);
    case Kind::Invalid: break;
    }
    return value.text();
}

std::string DEFORMAT(std::string_view text, std::string_view picture) {
    using namespace pic;
    const Picture p = parse(picture);
    switch (p.kind) {
    case Kind::Date: return deformatDate(text, p.date);
    case Kind::Time: return deformatTime(text, p.time);
    case Kind::Number: return deformatNumber(text, p.number);
    case Kind::Scientific: return deformatScientific(text, p.scientific);
    case Kind::String:
        return std::string(text.substr(0, static_cast<std::size_t>(p.string.size)));
    case Kind::Pattern:
    case Kind::KeyIn: return deformatPattern(text, p.pattern);
    case Kind::Invalid: break;
    }
    return std::string(text);
}

int pictureWidth(std::string_view picture) {
    using namespace pic;
    const Picture p = parse(picture);
    switch (p.kind) {
    case Kind::Date: return dateWidth(p.date);
    case Kind::Time: return timeWidth(p.time);
    case Kind::Number: return p.number.size;
    case Kind::Scientific: return p.scientific.size;
    case Kind::String: return p.string.size;
    case Kind::Pattern:
    case Kind::KeyIn: return static_cast<int>(p.pattern.cells.size());
    case Kind::Invalid: break;
    }
    return 0;
}

char pictureType(std::string_view picture) {
    using namespace pic;
    switch (parse(picture).kind) {
    case Kind::Date: return 'D';
    case Kind::Time: return 'T';
    case Kind::Number: return 'N';
    case Kind::Scientific: return 'E';
    case Kind::String: return 'S';
    case Kind::Pattern: return 'P';
    case Kind::KeyIn: return 'K';
    case Kind::Invalid: break;
    }
    return 0;
}

} // namespace vx::rtl
