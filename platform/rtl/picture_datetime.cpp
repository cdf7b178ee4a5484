// Date and time pictures: @D1-@D18 and @T1-@T8.
//
// | picture | shown | 1 Feb 2005 / 17:30:45 |
// |---|---|---|
// | @D1 | mm/dd/yy | " 2/01/05" |
// | @D2 | mm/dd/yyyy | " 2/01/2005" |
// | @D3 | mmm dd,yyyy | "Feb  1,2005" |
// | @D4 | mmmm d, yyyy | "February 1, 2005" |
// | @D5 | dd/mm/yy | " 1/02/05" |
// | @D6 | dd/mm/yyyy | " 1/02/2005" |
// | @D7 | dd mmm yy | " 1 Feb 05" |
// | @D8 | dd mmm yyyy | " 1 Feb 2005" |
// | @D9 | yy/mm/dd | "05/02/01" |
// | @D10 | yyyy/mm/dd | "2005/02/01" |
// | @D11 | yymmdd | "050201" |
// | @D12 | yyyymmdd | "20050201" |
// | @D13 | mm/yy | " 2/05" |
// | @D14 | mm/yyyy | " 2/2005" |
// | @D15 | yy/mm | "05/02" |
// | @D16 | yyyy/mm | "2005/02" |
// | @D17 | the system short date (SystemFormats::shortDate) | "2/1/2005" |
// | @D18 | the system long date (SystemFormats::longDate) | "Tuesday, February 1, 2005" |
// | @T1 | hh:mm | "17:30" |
// | @T2 | hhmm | "1730" |
// | @T3 | hh:mmXM | " 5:30PM" |
// | @T4 | hh:mm:ss | "17:30:45" |
// | @T5 | hhmmss | "173045" |
// | @T6 | hh:mm:ssXM | " 5:30:45PM" |
// | @T7 | the system short time (SystemFormats::shortTime) | "5:30 PM" |
// | @T8 | the system long time (SystemFormats::longTime) | "5:30:45 PM" |
//
// Rules:
// - The first part of a form, when it is a month, day or hour, is padded with a blank to two
//   places; with a leading zero in the number (@D01, @T03) it is padded with "0". Every other
//   numeric part is always two digits (four for a four-digit year). @D4 writes the day without
//   padding (with @D04 as two digits).
// - A separator after the number replaces "/" (dates; the blanks of @D7/@D8) or ":" (times):
//   "." period, "`" or "'" or "," comma, "-" hyphen, "_" blank. @D3 and @D4 keep their own;
//   @D17, @D18, @T7 and @T8 take theirs from their Windows format.
// - Month names and abbreviations, AM and PM come from the environment (LOCALE "CLAMONTH",
//   "CLAMON", "CLAAMPM"); XM is the environment's AM or PM text.
// - A date outside kFirstDate-kLastDate (0 included: no date) and a time outside 1-kLastTime
//   (0: no time) show as blanks, with or without B.
//
// DEFORMAT reads the parts in the form's order: numbers and words separated by anything that
// is neither; leading zeros and padding are optional; a month may be given by number, name or
// abbreviation (case-insensitive); a two-digit year (also in a four-digit form) is placed in
// the picture's century window (default 80 years back, 19 ahead; <n and >n change it); @D11,
// @D12, @T2 and @T5 also read their digits by position. Times take AM/PM (the environment's
// texts, or A/P/AM/PM) in any form, and seconds where the form has none. A text that does
// not give a real date or time gives a blank result.
#include <algorithm>
#include <array>
#include <vector>

#include "platform/rtl/date.h"
#include "platform/rtl/environment.h"
#include "platform/rtl/picture.h"
#include "platform/rtl/picture_parts.h"

namespace vx::rtl::pic {
namespace {

enum Part : char {
    Month = 'M',      // number
    Day = 'D',        // number
    Year2 = 'y',
    Year4 = 'Y',
    MonthShort = 'b', // name
    MonthName = 'B',
    Sep = '/',        // the form's separator ('/' or the picture's)
    Blank = ' ',      // a blank the picture's separator replaces (@D7, @D8)
};

// The forms 1-16 as parts; other characters are literal.
constexpr std::array<std::string_view, 17> kDateForms = {
    "",        "M/D/y",   "M/D/Y", "b D,Y", "B D, Y", "D/M/y", "D/M/Y", "D b y", "D b Y",
    "y/M/D",   "Y/M/D",   "yMD",   "YMD",   "M/y",    "M/Y",   "y/M",   "Y/M"};
constexpr std::array<std::string_view, 7> kTimeForms = {"", "h:m", "hm", "h:mx", "h:m:s",
                                                        "hms", "h:m:sx"};

std::size_t longest(const std::array<std::string, 12>& names) {
    std::size_t n = 0;
    for (const auto& s : names) n = std::max(n, s.size());
    return n;
}

void two(std::string& out, int n, char pad) {
    n = std::clamp(n, 0, 99);
    out += n < 10 ? pad : static_cast<char>('0' + n / 10);
    out += static_cast<char>('0' + n % 10);
}

void four(std::string& out, int n) {
    n = std::clamp(n, 0, 9999);
    out += static_cast<char>('0' + n / 1000);
    out += static_cast<char>('0' + n / 100 % 10);
    out += static_cast<char>('0' + n / 10 % 10);
    out += static_cast<char>('0' + n % 10);
}

// ---- Windows format strings (@D17, @D18, @T7, @T8) ----

struct Clock {
    int year = 0, month = 0, day = 0, weekday = 0;
    int hour = 0, minute = 0, second = 0;
};

// Walks `fmt` (GetDateFormat/GetTimeFormat syntax): `quoted(text)` for each quoted text ("''"
// in it is one quote; a quote left open runs to the end), `run(ch, count)` for each run of one
// character outside quotes.
template <class Quoted, class Run>
void walkWindowsFormat(std::string_view fmt, Quoted quoted, Run run) {
    for (std::size_t i = 0; i < fmt.size();) {
        if (fmt[i] == '\'') {
            std::string text;
            std::size_t j = i + 1;
            while (j < fmt.size()) {
                if (fmt[j] == '\'') {
                    if (j + 1 < fmt.size() && fmt[j + 1] == '\'') {
                        text += '\'';
                        j += 2;
                        continue;
                    }
                    break;
                }
                text += fmt[j++];
            }
            quoted(std::string_view(text));
            i = j + 1;
            continue;
        }
        std::size_t count = 1;
        while (i + count < fmt.size() && fmt[i + count] == fmt[i]) ++count;
        run(fmt[i], count);
        i += count;
    }
}

// Writes `fmt` (GetDateFormat/GetTimeFormat syntax) for the given parts.
std::string windowsFormat(std::string_view fmt, const Clock& c) {
    const Environment& env = environment();
    const SystemFormats& sys = systemFormats();
    std::string out;
    walkWindowsFormat(
        fmt, [&](std::string_view text) { out += text; },
        [&](char ch, std::size_t run) {
            switch (ch) {
            case 'd':
                if (run == 1)
                    out += std::to_string(c.day);
                else if (run == 2)
                    two(out, c.day, '0');
                else
                    out += (run == 3 ? sys.dayShorts
                                     : sys.dayNames)[static_cast<std::size_t>(c.weekday)];
                break;
            case 'M':
                if (run == 1)
                    out += std::to_string(c.month);
                else if (run == 2)
                    two(out, c.month, '0');
                else
                    out += (run == 3 ? env.monthShorts
                                     : env.months)[static_cast<std::size_t>(c.month - 1)];
                break;
            case 'y':
                if (run == 1)
                    out += std::to_string(c.year % 100);
                else if (run == 2)
                    two(out, c.year % 100, '0');
                else
                    four(out, c.year);
                break;
            case 'g':
                break; // era: none in the Gregorian calendar shown
            case 'h':
            case 'H': {
                int h = ch == 'h' ? (c.hour % 12 == 0 ? 12 : c.hour % 12) : c.hour;
                if (run == 1)
                    out += std::to_string(h);
                else
                    two(out, h, '0');
                break;
            }
            case 'm':
                if (run == 1)
                    out += std::to_string(c.minute);
                else
                    two(out, c.minute, '0');
                break;
            case 's':
                if (run == 1)
                    out += std::to_string(c.second);
                else
                    two(out, c.second, '0');
                break;
            case 't': {
                const std::string& xm = c.hour < 12 ? env.am : env.pm;
                if (run == 1)
                    out += xm.substr(0, 1);
                else
                    out += xm;
                break;
            }
            default:
                out.append(run, ch);
                break;
            }
        });
    return out;
}

// The most characters `fmt` can give.
int windowsWidth(std::string_view fmt) {
    const Environment& env = environment();
    const SystemFormats& sys = systemFormats();
    int width = 0;
    walkWindowsFormat(
        fmt, [&](std::string_view text) { width += static_cast<int>(text.size()); },
        [&](char ch, std::size_t run) {
            std::size_t w = run;
            switch (ch) {
            case 'd':
                if (run <= 2)
                    w = 2;
                else {
                    w = 0;
                    for (const auto& s : run == 3 ? sys.dayShorts : sys.dayNames)
                        w = std::max(w, s.size());
                }
                break;
            case 'M':
                w = run <= 2 ? 2 : longest(run == 3 ? env.monthShorts : env.months);
                break;
            case 'y':
                w = run <= 2 ? 2 : 4;
                break;
            case 'g':
                w = 0;
                break;
            case 'h':
            case 'H':
            case 'm':
            case 's':
                w = 2;
                break;
            case 't':
                w = run == 1 ? 1 : std::max(env.am.size(), env.pm.size());
                break;
            default:
                break;
            }
            width += static_cast<int>(w);
        });
    return width;
}

// The parts a Windows format string asks for, in order, as the reader takes them:
// 'D' day, 'M' month (number or name), 'Y'/'y' year (four/two digits), 'W' weekday name
// (read and ignored), 'h' hour, 'm' minute, 's' second, 'x' AM/PM.
// The letters of `fmt` that are no part (quoted text, and letters Windows does not read)
// go to `literal`: words of them in a text are read over.
std::string windowsParts(std::string_view fmt, std::string& literal) {
    std::string parts;
    auto quoted = [&](std::string_view text) {
        literal += ' ';
        literal += text;
    };
    walkWindowsFormat(fmt, quoted, [&](char ch, std::size_t run) {
        switch (ch) {
        case 'd':
            parts += run <= 2 ? 'D' : 'W';
            break;
        case 'M':
            parts += 'M';
            break;
        case 'y':
            parts += run <= 2 ? 'y' : 'Y';
            break;
        case 'h':
        case 'H':
            parts += 'h';
            break;
        case 'm':
            parts += 'm';
            break;
        case 's':
            parts += 's';
            break;
        case 't':
            parts += 'x';
            break;
        default:
            literal += ' ';
            literal.append(run, ch);
            break;
        }
    });
    return parts;
}

bool isLetter(char c);

// True when `word` stands in `literal` as a word of its own (case-insensitive).
bool isLiteralWord(std::string_view word, std::string_view literal) {
    for (std::size_t i = 0; i + word.size() <= literal.size(); ++i) {
        if ((i == 0 || !isLetter(literal[i - 1])) && startsWithNoCase(literal, i, word) &&
            (i + word.size() == literal.size() || !isLetter(literal[i + word.size()])))
            return true;
    }
    return false;
}

// ---- reading ----

bool isLetter(char c) {
    auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 0x80;
}

struct Token {
    bool number;
    std::string_view text;
};

// Numbers and words of a text; everything else separates them. At most `limit` tokens.
bool tokens(std::string_view text, std::vector<Token>& out, std::size_t limit = 8) {
    for (std::size_t i = 0; i < text.size();) {
        if (isDigit(text[i])) {
            std::size_t j = i;
            while (j < text.size() && isDigit(text[j])) ++j;
            out.push_back({true, text.substr(i, j - i)});
            i = j;
        } else if (isLetter(text[i])) {
            std::size_t j = i;
            while (j < text.size() && (isLetter(text[j]) || text[j] == '.')) ++j;
            out.push_back({false, text.substr(i, j - i)});
            i = j;
        } else {
            ++i;
        }
        if (out.size() > limit) return false;
    }
    return true;
}

int toInt(std::string_view digits) {
    int n = 0;
    for (char c : digits) {
        n = n * 10 + (c - '0');
        if (n > 1000000) return 1000000;
    }
    return n;
}

bool equalNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && startsWithNoCase(a, 0, b);
}

std::string_view withoutDot(std::string_view s) {
    while (!s.empty() && s.back() == '.') s.remove_suffix(1);
    return s;
}

// The month a word names (1-12), or 0.
int monthOfWord(std::string_view word) {
    const Environment& env = environment();
    std::string_view w = withoutDot(word);
    if (w.empty()) return 0;
    for (std::size_t m = 0; m < 12; ++m) {
        if (equalNoCase(w, withoutDot(env.months[m])) || equalNoCase(w, withoutDot(env.monthShorts[m])))
            return static_cast<int>(m) + 1;
    }
    // A beginning of at least three letters that fits one month only.
    if (w.size() < 3) return 0;
    int found = 0;
    for (std::size_t m = 0; m < 12; ++m) {
        if (startsWithNoCase(env.months[m], 0, w)) {
            if (found) return 0;
            found = static_cast<int>(m) + 1;
        }
    }
    return found;
}

bool isDayName(std::string_view word) {
    const SystemFormats& sys = systemFormats();
    std::string_view w = withoutDot(word);
    for (std::size_t d = 0; d < 7; ++d)
        if (equalNoCase(w, withoutDot(sys.dayNames[d])) || equalNoCase(w, withoutDot(sys.dayShorts[d])))
            return true;
    return false;
}

int yearOf(std::string_view digits, int future) {
    if (digits.size() <= 2) return centuryYear(toInt(digits), future);
    if (digits.size() > 4) return 0;
    return toInt(digits);
}

// Reads a date whose parts come in the order `parts` (M D y Y, W for a weekday name).
std::string readDate(std::string_view text, std::string_view parts, int future,
                     std::string_view literal = {}) {
    std::vector<Token> toks;
    if (!tokens(text, toks, 16)) return {};
    // Weekday names and the format's own words are allowed anywhere and ignored.
    std::erase_if(toks, [&](const Token& t) {
        return !t.number && (isDayName(t.text) || isLiteralWord(withoutDot(t.text), literal));
    });
    std::string order;
    for (char p : parts)
        if (p != 'W') order += p;
    if (toks.size() != order.size()) return {};
    int year = 0, month = 0, day = 1;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const Token& t = toks[k];
        switch (order[k]) {
        case 'M':
            month = t.number ? (t.text.size() <= 2 ? toInt(t.text) : 0) : monthOfWord(t.text);
            break;
        case 'D':
            if (!t.number || t.text.size() > 2) return {};
            day = toInt(t.text);
            break;
        case 'y':
        case 'Y':
            if (!t.number) return {};
            year = yearOf(t.text, future);
            break;
        default: return {};
        }
    }
    long n = dayNumber(year, month, day);
    if (n < kFirstDate) return {};
    return std::to_string(n);
}

// Takes AM or PM out of a time text: 'a', 'p' or 0.
char takeAmPm(std::string& text) {
    const Environment& env = environment();
    struct Mark {
        const std::string* word;
        char which;
    };
    Mark marks[2] = {{&env.am, 'a'}, {&env.pm, 'p'}};
    if (env.am.size() < env.pm.size()) std::swap(marks[0], marks[1]);
    for (const Mark& m : marks) {
        std::string_view w = *m.word;
        while (!w.empty() && w.front() == ' ') w.remove_prefix(1);
        while (!w.empty() && w.back() == ' ') w.remove_suffix(1);
        if (w.empty()) continue;
        for (std::size_t i = 0; i + w.size() <= text.size(); ++i) {
            if (startsWithNoCase(text, i, w)) {
                text.replace(i, w.size(), " ");
                return m.which;
            }
        }
    }
    // English marks as a last resort: A, P, AM, PM as a word of their own.
    for (std::size_t i = 0; i < text.size(); ++i) {
        char u = upperOf(text[i]);
        if (u != 'A' && u != 'P') continue;
        if (i > 0 && isLetter(text[i - 1])) continue;
        std::size_t len = (i + 1 < text.size() && upperOf(text[i + 1]) == 'M') ? 2 : 1;
        if (i + len < text.size() && isLetter(text[i + len])) continue;
        text.replace(i, len, " ");
        return u == 'A' ? 'a' : 'p';
    }
    return 0;
}

std::string clockText(int h, int m, int s, char xm) {
    if (xm) {
        if (h < 1 || h > 12) return {};
        if (xm == 'a' && h == 12) h = 0;
        if (xm == 'p' && h != 12) h += 12;
    }
    if (h > 23 || m > 59 || s > 59) return {};
    return std::to_string((static_cast<long>(h) * 3600 + m * 60 + s) * 100 + 1);
}

// Reads a time: hours, minutes, optional seconds; digits only are split by position.
std::string readTime(std::string_view input, std::string_view literal = {}) {
    std::string text(input);
    const char xm = takeAmPm(text);
    std::vector<Token> toks;
    if (!tokens(text, toks, 16)) return {};
    std::erase_if(toks, [&](const Token& t) {
        return !t.number && isLiteralWord(withoutDot(t.text), literal);
    });
    if (toks.empty()) return {};
    for (const Token& t : toks)
        if (!t.number || t.text.size() > 6) return {};
    int h = 0, m = 0, s = 0;
    if (toks.size() == 1) {
        std::string_view d = toks[0].text;
        if (d.size() <= 2) {
            h = toInt(d);
        } else if (d.size() <= 4) {
            h = toInt(d.substr(0, d.size() - 2));
            m = toInt(d.substr(d.size() - 2));
        } else {
            h = toInt(d.substr(0, d.size() - 4));
            m = toInt(d.substr(d.size() - 4, 2));
            s = toInt(d.substr(d.size() - 2));
        }
    } else if (toks.size() <= 3) {
        for (const Token& t : toks)
            if (t.text.size() > 2) return {};
        h = toInt(toks[0].text);
        m = toInt(toks[1].text);
        if (toks.size() == 3) s = toInt(toks[2].text);
    } else {
        return {};
    }
    return clockText(h, m, s, xm);
}

bool blankText(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\0'; });
}

std::string blanks(int width) { return std::string(static_cast<std::size_t>(std::max(width, 0)), ' '); }

} // namespace

int dateWidth(const DatePicture& p) {
    const Environment& env = environment();
    switch (p.form) {
    case 3: return static_cast<int>(longest(env.monthShorts)) + 8;
    case 4: return static_cast<int>(longest(env.months)) + 9;
    case 7: return static_cast<int>(longest(env.monthShorts)) + 6;
    case 8: return static_cast<int>(longest(env.monthShorts)) + 8;
    case 17: return windowsWidth(systemFormats().shortDate);
    case 18: return windowsWidth(systemFormats().longDate);
    default:
        if (p.form >= 1 && p.form <= 16) {
            int w = 0;
            for (char c : kDateForms[static_cast<std::size_t>(p.form)]) w += c == 'Y' ? 4 : (c == 'y' || c == 'M' || c == 'D') ? 2 : 1;
            return w;
        }
        return 0;
    }
}

std::string formatDate(long date, const DatePicture& p) {
    int y, m, d;
    if (date < kFirstDate || !splitDate(date, y, m, d)) return blanks(dateWidth(p));
    if (p.form == 17 || p.form == 18) {
        Clock c;
        c.year = y;
        c.month = m;
        c.day = d;
        c.weekday = static_cast<int>(date % 7);
        return windowsFormat(p.form == 17 ? systemFormats().shortDate : systemFormats().longDate, c);
    }
    const Environment& env = environment();
    const std::string_view form = kDateForms[static_cast<std::size_t>(p.form)];
    std::string out;
    out.reserve(20);
    bool first = true;
    for (char c : form) {
        switch (c) {
        case 'M': two(out, m, first && !p.zeroFill ? ' ' : '0'); break;
        case 'D':
            if (p.form == 4 && !p.zeroFill) out += std::to_string(d);
            else two(out, d, first && !p.zeroFill ? ' ' : '0');
            break;
        case 'y': two(out, y % 100, '0'); break;
        case 'Y': four(out, y); break;
        case 'b': out += env.monthShorts[static_cast<std::size_t>(m - 1)]; break;
        case 'B': out += env.months[static_cast<std::size_t>(m - 1)]; break;
        case '/': out += p.separator ? p.separator : '/'; break;
        case ' ':
            out += (p.form == 7 || p.form == 8) && p.separator ? p.separator : ' ';
            break;
        default: out += c; break;
        }
        if (c == 'M' || c == 'D' || c == 'y' || c == 'Y') first = false;
    }
    return out;
}

std::string deformatDate(std::string_view text, const DatePicture& p) {
    if (blankText(text)) return {};
    if (p.form == 17 || p.form == 18) {
        std::string literal;
        const std::string parts = windowsParts(
            p.form == 17 ? systemFormats().shortDate : systemFormats().longDate, literal);
        return readDate(text, parts, p.future, literal);
    }
    std::string parts;
    for (char c : kDateForms[static_cast<std::size_t>(p.form)]) {
        if (c == 'M' || c == 'b' || c == 'B') parts += 'M';
        else if (c == 'D' || c == 'y' || c == 'Y') parts += c;
    }
    // The forms without separators, read by position: yymmdd, yyyymmdd.
    if (p.form == 11 || p.form == 12) {
        std::string_view t = text;
        while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
        while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
        const std::size_t yearDigits = p.form == 11 ? 2 : 4;
        if (t.size() == yearDigits + 4 && std::all_of(t.begin(), t.end(), isDigit)) {
            int year = yearOf(t.substr(0, yearDigits), p.future);
            long n = dayNumber(year, toInt(t.substr(yearDigits, 2)), toInt(t.substr(yearDigits + 2, 2)));
            return n >= kFirstDate ? std::to_string(n) : std::string();
        }
    }
    return readDate(text, parts, p.future);
}

int timeWidth(const TimePicture& p) {
    const Environment& env = environment();
    const int xm = static_cast<int>(std::max(env.am.size(), env.pm.size()));
    switch (p.form) {
    case 1: return 5;
    case 2: return 4;
    case 3: return 5 + xm;
    case 4: return 8;
    case 5: return 6;
    case 6: return 8 + xm;
    case 7: return windowsWidth(systemFormats().shortTime);
    case 8: return windowsWidth(systemFormats().longTime);
    default: return 0;
    }
}

std::string formatTime(long time, const TimePicture& p) {
    if (time < 1 || time > kLastTime) return blanks(timeWidth(p));
    const long t = (time - 1) / 100;
    const int hour = static_cast<int>(t / 3600);
    const int minute = static_cast<int>(t / 60 % 60);
    const int second = static_cast<int>(t % 60);
    if (p.form == 7 || p.form == 8) {
        Clock c;
        c.hour = hour;
        c.minute = minute;
        c.second = second;
        return windowsFormat(p.form == 7 ? systemFormats().shortTime : systemFormats().longTime, c);
    }
    const Environment& env = environment();
    const std::string_view form = kTimeForms[static_cast<std::size_t>(p.form)];
    const bool twelve = form.find('x') != std::string_view::npos;
    const bool separated = form.find(':') != std::string_view::npos;
    std::string out;
    out.reserve(16);
    for (char c : form) {
        switch (c) {
        case 'h': {
            int h = twelve ? (hour % 12 == 0 ? 12 : hour % 12) : hour;
            two(out, h, separated && !p.zeroFill ? ' ' : '0');
            break;
        }
        case 'm': two(out, minute, '0'); break;
        case 's': two(out, second, '0'); break;
        case ':': out += p.separator ? p.separator : ':'; break;
        case 'x': out += hour < 12 ? env.am : env.pm; break;
        default: break;
        }
    }
    return out;
}

std::string deformatTime(std::string_view text, const TimePicture& p) {
    if (blankText(text)) return {};
    if (p.form == 7 || p.form == 8) {
        std::string literal;
        windowsParts(p.form == 7 ? systemFormats().shortTime : systemFormats().longTime, literal);
        return readTime(text, literal);
    }
    return readTime(text);
}

} // namespace vx::rtl::pic
