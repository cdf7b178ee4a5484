// VXPICCT, picture side: @N, @D and @T pictures turned into those of the locale, and dates
// and times written as text.
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/locale/picture_locale.h"
#include "platform/nls/date_format.h"
#include "platform/nls/locale.h"
#include "platform/rtl/date.h"
#include "platform/rtl/picture.h"
#include "platform/rtl/system.h"
#include "platform/rtl/text.h"
#include "utility/hex.h"

namespace vx::engine {
namespace {

// Any one of these bits gives the picture a sign. numberToken sets PIC_NOSIGN when none is left.
constexpr ULONG kSignBits = PIC_PARENTHESES | PIC_LEADINGMINUS | PIC_TRAILINGMINUS;
// A "~text~" literal that is no currency symbol is kept to at most this many characters, tildes
// included.
constexpr std::size_t kLiteralWidth = 20;
// A date range is kept to at most this many characters, counted from its "<" or ">".
constexpr std::size_t kRangeWidth = 7;
// GETNUMBERPIC refuses a picture with more places than this.
constexpr int kMostPlaces = 32;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
char upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
// Trailing blanks are clipped first and case is ignored, so "@d6b  " ends in B.
bool endsInB(std::string_view s) {
    s = rtl::clipped(s);
    return !s.empty() && upper(s.back()) == 'B';
}

// The separator a picture takes for a locale's date or time separator: "/" or ":" is the
// picture's own (none written), "," the grave accent, a blank "_", "." and "-" as they are.
// `known` is false for any other character, which the pictures cannot show.
std::string separatorFor(std::string_view field, char own, bool& known) {
    // An empty field is read as a blank, so it maps to "_". Example: a date separator "." gives
    // ".", and "/" gives nothing because the date picture already writes it.
    char c = field.empty() ? ' ' : field[0];
    known = true;
    if (c == own) return {};
    if (c == ',') return "`";
    if (c == ' ') return "_";
    if (c == '.' || c == '-') return std::string(1, c);
    known = false;
    return {};
}

} // namespace

// Answers 1 for "@D", "@T" and "@N" in either case, as in "@n9.2". Answers 0 for no object, for
// text shorter than two characters, or for text that does not start with "@". It does not check
// whether the object is initialized.
BYTE isLocalePicture(const VXPICCT* pictures, std::string_view text) {
    if (pictures == nullptr || text.size() < 2 || text[0] != '@') return 0;
    const char kind = upper(text[1]);
    return kind == 'D' || kind == 'T' || kind == 'N' ? 1 : 0;
}

// Clips the token, drops its "@" and notes a trailing B. It hands the rest to the builder for its
// first letter and puts "@" back in front, so other kinds such as "@S20" come back as they were.
// The builders take the flags by reference and may add or drop bits. The final bits decide the
// trailing B.
std::string VXPICCT::TRANSLATEPICTURE(std::string_view token, std::optional<ULONG> flags) {
    std::string_view clippedToken = rtl::clipped(token);
    if (INITIALIZED == 0) {
        LASTERRORCODE = LOCERR_NOTINITIALIZED;
        // Uninitialized, the token only gains its "@": "D6" comes back as "@D6", and an empty
        // token stays empty.
        if (clippedToken.empty() || clippedToken.front() == '@') return std::string(clippedToken);
        return "@" + std::string(clippedToken);
    }
    LASTERRORCODE = 0;
    if (clippedToken.empty()) return {};
    ULONG working = flagsOr(flags);
    std::string_view t = clippedToken;
    if (t.front() == '@') t.remove_prefix(1);
    if (endsInB(t)) ADDFLAGS(working, PIC_BLANKWHENZERO);

    std::string result;
    // A bare "@" leaves t empty and falls to the default, so it comes back as "@".
    switch (t.empty() ? '\0' : upper(t.front())) {
    case 'N':
        result = numberToken(t, working, flags.has_value());
        break;
    case 'D':
        result = dateToken(t, working);
        break;
    case 'T':
        result = timeToken(t, working);
        break;
    default:
        result = std::string(t);
        break;
    }
    if (result.empty() || result.front() != '@') result.insert(0, "@");
    // The B test stops a picture that already ends in B, as GETNUMBERPIC writes it, from getting a
    // second.
    if ((working & PIC_BLANKWHENZERO) && !endsInB(result)) result = rtl::CLIP(result) + "B";
    return rtl::CLIP(result);
}

// Reads the token left to right, with i as the cursor: currency, leading sign, fill, places,
// anything up to the decimals, decimals, trailing sign, currency, B. Example "N-9.2": "-" sets the
// leading minus and places become 9. The "." is skipped and decimals become 2. With no trailing
// sign that bit is dropped, and GETNUMBERPIC(9, 2, none, flags) builds the picture.
std::string VXPICCT::numberToken(std::string_view t, ULONG& flags, bool gaveFlags) {
    std::size_t i = 1; // after the "N"
    const std::size_t n = t.size();
    auto at = [&](std::size_t k) { return k < n ? t[k] : '\0'; };
    std::string leading, trailing;
    const std::string_view source = IG.SOURCECURRENCY.clip();

    // A "$" or "~text~": the picture is a currency picture (and takes the locale's symbol)
    // when it holds the source currency symbol, or, without one, when it is no percentage.
    auto currency = [&](std::string& literal) {
        const char c = at(i);
        if (c != '$' && c != '~') return;
        bool isCurrency = source.empty() ? t.find('%') == std::string_view::npos
                                         : t.find(source) != std::string_view::npos;
        if (isCurrency) ADDFLAGS(flags, PIC_CURRENCY);
        if (c == '~') {
            std::size_t close = t.find('~', i + 1);
            // A "~" with no closing one takes the rest of the token.
            std::size_t end = close == std::string_view::npos ? n : close + 1;
            if (!isCurrency) literal = std::string(t.substr(i, std::min(end - i, kLiteralWidth)));
            i = end;
        } else {
            ++i;
        }
    };

    currency(leading);
    if (at(i) == '-') {
        ADDFLAGS(flags, PIC_LEADINGMINUS);
        ++i;
    } else if (at(i) == '(') {
        ADDFLAGS(flags, PIC_PARENTHESES);
        ++i;
    } else if (gaveFlags) {
        DROPFLAGS(flags, kSignBits);
    }
    std::string fill;
    if (at(i) == '0' || at(i) == '_' || at(i) == '*') fill = std::string(1, t[i++]);
    int places = 0;
    // The character after the fill is consumed as the first place digit even when it is no digit,
    // which leaves places 0. One more digit may follow, so "N12.2" gives 12.
    if (i < n) {
        places = isDigit(t[i]) ? t[i] - '0' : 0;
        ++i;
        if (isDigit(at(i))) places = places * 10 + (t[i++] - '0');
    }
    // Skips grouping and decimal characters up to the decimal digits or a "~". A "-" stops the
    // skip only as a trailing minus: no leading sign, and the "-" last or before B. Thus "N9-"
    // keeps 0 decimals and takes the trailing minus below.
    while (i < n) {
        const char c = t[i];
        if (isDigit(c) || c == '~') break;
        if (c == '-' && !(flags & (PIC_LEADINGMINUS | PIC_PARENTHESES)) &&
            (i + 1 == n || upper(t[i + 1]) == 'B'))
            break;
        ++i;
    }
    int decimals = 0;
    while (isDigit(at(i))) decimals = std::min(decimals * 10 + (t[i++] - '0'), 255);
    if (at(i) == '-') {
        ADDFLAGS(flags, PIC_TRAILINGMINUS);
        ++i;
    } else if (at(i) == ')') {
        ++i;
    } else {
        DROPFLAGS(flags, PIC_TRAILINGMINUS);
    }
    currency(trailing);
    if (upper(at(i)) == 'B') ADDFLAGS(flags, PIC_BLANKWHENZERO);
    if (!(flags & kSignBits)) ADDFLAGS(flags, PIC_NOSIGN);
    // A currency picture that asks for the locale's currency digits takes ICURRDIGITS in place of
    // the token's decimals.
    if ((flags & PIC_CURRENCYDIGITS) && (flags & PIC_CURRENCY)) decimals = IG.ICURRDIGITS;

    std::string result =
        GETNUMBERPIC(static_cast<BYTE>(std::min(places, 255)), static_cast<BYTE>(decimals),
                     fill.empty() ? std::nullopt : std::optional<std::string_view>(fill), flags);
    // An empty result, as for more than 32 places, keeps the token as written; TRANSLATEPICTURE
    // adds its "@".
    if (rtl::clipped(result).empty()) return std::string(t);
    result = rtl::CLIP(result);
    // A leading literal goes right after "@N".
    if (!leading.empty()) result.insert(std::min<std::size_t>(2, result.size()), leading);
    if (!trailing.empty()) {
        // The trailing literal goes before a final B, so the B stays last.
        if (endsInB(result))
            result.insert(result.size() - 1, trailing);
        else
            result += trailing;
    }
    return result;
}

// Reads the digits after "D", capped at 1000, and any B. It stops at the first "<" or ">", which
// starts the range. The number then picks the short or long date builder.
std::string VXPICCT::dateToken(std::string_view t, ULONG& flags) {
    int number = 0;
    std::string range;
    for (std::size_t i = 1; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '<' || c == '>') {
            range = std::string(t.substr(i, kRangeWidth));
            // The "B" goes after the range, once: a token ending "<B" must not also get one
            // before its range.
            if ((flags & PIC_BLANKWHENZERO) && !endsInB(range)) range += "B";
            // With a B in the range the flag is dropped, so neither the date builder nor
            // TRANSLATEPICTURE adds another.
            if (endsInB(range)) DROPFLAGS(flags, PIC_BLANKWHENZERO);
            break;
        }
        if (isDigit(c))
            number = std::min(number * 10 + (c - '0'), 1000);
        else if (upper(c) == 'B')
            ADDFLAGS(flags, PIC_BLANKWHENZERO);
    }
    std::string result;
    switch (number) {
    // Pictures 1, 5, 9, 13 and 15 take a two-digit year unless four digits were asked for; 13 and
    // 15 have no day. Example: "D5" with no year flag builds GETSHORTDATEPIC with
    // PIC_TWODIGITYEAR.
    case 1:
    case 5:
    case 9:
    case 13:
    case 15:
        if (!(flags & PIC_FOURDIGITYEAR)) ADDFLAGS(flags, PIC_TWODIGITYEAR);
        if (number == 13 || number == 15) ADDFLAGS(flags, PIC_NODAY);
        result = GETSHORTDATEPIC(flags);
        break;
    // Pictures 2, 6, 10, 14 and 16 take a four-digit year unless two digits were asked for; 14 and
    // 16 have no day.
    case 2:
    case 6:
    case 10:
    case 14:
    case 16:
        if (!(flags & PIC_TWODIGITYEAR)) ADDFLAGS(flags, PIC_FOURDIGITYEAR);
        if (number == 14 || number == 16) ADDFLAGS(flags, PIC_NODAY);
        result = GETSHORTDATEPIC(flags);
        break;
    // Long dates: 4 takes the full month name and 3, 7 and 8 the abbreviated one. All but 7 take a
    // four-digit year.
    case 3:
    case 4:
    case 7:
    case 8:
        if (number != 4) ADDFLAGS(flags, PIC_ABBREVMONTHNAME);
        if (number == 4) ADDFLAGS(flags, PIC_MONTHNAME);
        if (number != 7) ADDFLAGS(flags, PIC_FOURDIGITYEAR);
        if (number == 7) ADDFLAGS(flags, PIC_TWODIGITYEAR);
        if (!(flags & (PIC_DAYNAME | PIC_ABBREVDAYNAME)))
            result = GETLONGDATEPIC(flags);
        else // a long date with the day name: the run-time reads "@t18" as its long date
            result = (flags & PIC_BLANKWHENZERO) ? "@t18B" : "@t18";
        break;
    default:
        // Other numbers, including 0 for a bare "D", keep the token as written.
        result = std::string(t);
        break;
    }
    // The range is added only when the result holds none, so a token kept as written does not get
    // its range twice.
    if (!range.empty() && result.find_first_of("<>") == std::string::npos)
        result = rtl::CLIP(result) + range;
    return result;
}

// Reads the digits after "T", capped at 1000, and any B. Pictures 2, 5, 7 and 8 are kept as
// written but upper-cased, so "t5" gives "@T5". Pictures 4 and 6 are built with seconds, and any
// other number from the flags alone.
std::string VXPICCT::timeToken(std::string_view t, ULONG& flags) {
    int number = 0;
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (isDigit(t[i]))
            number = std::min(number * 10 + (t[i] - '0'), 1000);
        else if (upper(t[i]) == 'B')
            ADDFLAGS(flags, PIC_BLANKWHENZERO);
    }
    switch (number) {
    case 2:
    case 5:
    case 7:
    case 8:
        return "@" + rtl::UPPER(t);
    case 4:
    case 6:
        ADDFLAGS(flags, PIC_SECONDS);
        return GETTIMEPIC(flags);
    default:
        return GETTIMEPIC(flags);
    }
}

// Builds "@N" followed by sign, fill, places, grouping, decimal mark, decimals and closing sign,
// with a currency symbol when PIC_CURRENCY is set. Example: 9 places, 2 decimals and a leading
// minus, in a locale with "." for thousands and "," for decimals, give "@N-9.`2".
std::string VXPICCT::GETNUMBERPIC(std::optional<BYTE> places, std::optional<BYTE> decimals,
                                  std::optional<std::string_view> fill,
                                  std::optional<ULONG> flags) {
    const ULONG f = flagsOr(flags);
    std::string fillChar;
    // A given fill counts only when its first character is "0", "_" or "*". Without a given fill,
    // PIC_NOTHOUSANDS fills with "_".
    if (fill && !rtl::clipped(*fill).empty()) {
        char c = rtl::clipped(*fill).front();
        if (c == '0' || c == '_' || c == '*') fillChar = std::string(1, c);
    } else if (f & PIC_NOTHOUSANDS) {
        fillChar = "_";
    }
    // Over 32 places an error message is shown and the picture is empty; numberToken treats empty
    // as refused.
    if (places && *places > kMostPlaces) {
        rtl::MESSAGE("Too many places (" + std::to_string(*places) + ") specified.",
                     std::string_view("Error Message"), std::string_view(rtl::ICON_ASTERISK),
                     std::to_string(rtl::BUTTON_OK));
        return {};
    }
    std::string signBefore, signAfter;
    if (!(f & PIC_NOSIGN)) {
        // The sign flags, tested in this order, pick codes 0, 1 or 2; with none the locale's
        // INEGCURRENCY is used. Codes 0 and 4 write parentheses, and 1, 2, 5, 8 and 9 a "-" before
        // the number. Codes 3, 6, 7 and 10 write a "-" after it, and any other code writes no
        // sign.
        int format = (f & PIC_PARENTHESES)     ? 0
                     : (f & PIC_LEADINGMINUS)  ? 1
                     : (f & PIC_TRAILINGMINUS) ? 2
                                               : IG.INEGCURRENCY;
        switch (format) {
        case 0:
        case 4:
            signBefore = "(";
            signAfter = ")";
            break;
        case 1:
        case 2:
        case 5:
        case 8:
        case 9:
            signBefore = "-";
            break;
        case 3:
        case 6:
        case 7:
        case 10:
            signAfter = "-";
            break;
        default:
            break;
        }
    }
    std::string grouping;
    // Grouping is written only with thousands allowed and no fill. A blank or '"' separator
    // becomes "_", and "." or "-" stays as is. Any other, "," included, adds nothing.
    if (!(f & PIC_NOTHOUSANDS) && fillChar.empty()) {
        char c = IG.STHOUSAND[0];
        if (c == ' ' || c == '"')
            grouping = "_";
        else if (c == '.' || c == '-')
            grouping = std::string(1, c);
    }
    // A "," decimal mark is written as the grave accent; any other becomes ".".
    const std::string decimalChar = IG.SDECIMAL[0] == ',' ? "`" : ".";
    int count = decimals ? *decimals : IG.IDIGITS;

    std::string number;
    auto body = [&](int size, int decimalCount) {
        std::string s = signBefore + fillChar + std::to_string(size) + grouping;
        if (decimalCount > 0) s += decimalChar + std::to_string(decimalCount);
        return s + signAfter;
    };
    if (f & PIC_CURRENCY) {
        const std::string symbol = (f & PIC_NOCURRENCYSYMBOL) ? std::string() : IG.SCURRENCY.str();
        // Currency decimals are the lesser of ICURRDIGITS and count, kept to one digit by the
        // modulo: ICURRDIGITS 2 with count 4 gives 2.
        const int digits = std::min<int>(IG.ICURRDIGITS, count) % 10;
        const int size = places ? *places : 15;
        // ICURRENCY 0 puts the symbol before the number and 1 after it; 2 and 3 do the same with a
        // blank between. Example: symbol "kr", ICURRENCY 3, 9 places and 2 digits, with no sign,
        // "." thousands and "," decimals, give "@N9.`2~ kr~".
        const bool after = IG.ICURRENCY == 1 || IG.ICURRENCY == 3;
        const bool blank = IG.ICURRENCY == 2 || IG.ICURRENCY == 3;
        // Without a symbol there is no symbol part, and no blank to part it from the number.
        if (symbol.empty()) {
            number = "@N" + body(size, digits);
        } else if (after) {
            number = "@N" + body(size, digits) + (blank ? "~ " + symbol + "~" : "~" + symbol + "~");
        } else {
            // A "$" before the number with no blank is written bare. Any other symbol is put
            // between tildes, its blank inside them.
            std::string part = (symbol == "$" && !blank) ? std::string("$")
                               : blank                   ? "~" + symbol + " ~"
                                                         : "~" + symbol + "~";
            number = "@N" + part + body(size, digits);
        }
    } else {
        number = "@N" + body(places ? *places : 15, count);
    }
    if (f & PIC_BLANKWHENZERO) number += "B";
    return rtl::CLIP(number);
}

// Picks the short date picture from IDATE. Code 0 gives 1 or 2, or 13 or 14 without the day; 1
// gives 5 or 6, or 13 or 14. Code 2 gives 9 or 10, or 15 or 16, and any other code 2 or 14.
// Example: IDATE 1, separator "." and a four-digit year give "@D6.".
std::string VXPICCT::GETSHORTDATEPIC(std::optional<ULONG> flags) {
    const ULONG f = flagsOr(flags);
    // A four-digit year comes from "YYYY" in the short date format, in any case, or from the flag.
    // PIC_TWODIGITYEAR overrides both.
    const bool four = (rtl::UPPER(IG.SSHORTDATE.view()).find("YYYY") != std::string::npos ||
                       (f & PIC_FOURDIGITYEAR)) &&
                      !(f & PIC_TWODIGITYEAR);
    bool known = true;
    const std::string sep = separatorFor(IG.SDATE.view(), '/', known);
    const bool noDay = (f & PIC_NODAY) != 0;
    std::string token;
    switch (IG.IDATE) {
    case 0:
        token = noDay ? (four ? "@d14" + sep : "@D13") : (four ? "@D2" : "@D1") + sep;
        break;
    case 1:
        token = (noDay ? (four ? "@d14" : "@D13") : (four ? "@D6" : "@D5")) + sep;
        break;
    case 2:
        token = (noDay ? (four ? "@D16" : "@D15") : (four ? "@D10" : "@D9")) + sep;
        break;
    default:
        token = (noDay ? "@d14" : "@D2") + sep;
        break;
    }
    if (f & PIC_BLANKWHENZERO) token += "B";
    return rtl::CLIP(token);
}

// No flags means the locale's DISPLAYFLAGS. IDATE 0 picks 3 or 4 by the month name, and 1 picks 7
// or 8 by the year digits. Any other code gives 4.
std::string VXPICCT::GETLONGDATEPIC(std::optional<ULONG> flags) {
    const ULONG f = flags ? *flags : IG.DISPLAYFLAGS;
    const std::string_view format = IG.SLONGDATE.view();
    // "yyy" in the long date format means four digits and "MMMM" the full month name, as do their
    // flags. The opposite flag overrides each.
    const bool four = (format.find("yyy") != std::string_view::npos || (f & PIC_FOURDIGITYEAR)) &&
                      !(f & PIC_TWODIGITYEAR);
    const bool fullMonth = (format.find("MMMM") != std::string_view::npos || (f & PIC_MONTHNAME)) &&
                           !(f & PIC_ABBREVMONTHNAME);
    std::string token;
    switch (IG.IDATE) {
    case 0:
        token = fullMonth ? "@D4" : "@D3";
        break;
    case 1:
        token = four ? "@D8" : "@D7";
        break;
    default:
        token = "@D4";
        break;
    }
    if (f & PIC_BLANKWHENZERO) token += "B";
    return token;
}

// Flags of 0 mean the locale's ENTRYFLAGS. With ITIME non-zero the picture is 24-hour: 1, or 4
// with seconds, followed by the separator. A separator the pictures cannot show falls back to 2 or
// 5 with none. 12-hour pictures are 3 or 6. Example: ITIME 1, separator ".", no seconds give
// "@T1.".
std::string VXPICCT::GETTIMEPIC(ULONG flags) {
    const ULONG f = flags != 0 ? flags : IG.ENTRYFLAGS;
    bool known = true;
    const std::string sep = separatorFor(IG.STIME.view(), ':', known);
    const bool seconds = (f & (PIC_SECONDS | PIC_HUNDREDTHS)) != 0;
    const bool clock24 = IG.ITIME != 0;
    if (seconds) {
        if (clock24) return !known ? "@T5" : "@T4" + sep;
        return "@T6" + sep;
    }
    if (clock24) return !known ? "@T2" : "@T1" + sep;
    return "@T3" + sep;
}

std::string VXPICCT::GETTIME(LONG time, ULONG flags) {
    const std::string token = GETTIMEPIC(flags);
    // Only the first three characters go to rtl::FORMAT; the locale's separator is put in
    // afterwards.
    const std::string format = token.substr(0, 3);
    const bool withSeconds = !(format == "@T1" || format == "@T2" || format == "@T3");
    std::string text = std::string(rtl::trimmed(rtl::FORMAT(time, format)));
    const char sep = IG.STIME[0];
    // At most two colons, those between hours, minutes and seconds, become the locale's separator.
    for (int replaced = 0; replaced < 2; ++replaced) {
        std::size_t colon = text.find(':');
        if (colon == std::string::npos) break;
        text[colon] = sep;
    }
    // A one-digit hour puts the separator second. It gets a leading zero when ITLZERO is 1 or
    // PIC_HOURZERO is set: "9:05" with "." becomes "9.05", then "09.05".
    if (sep != ' ' && text.size() > 1 && text[1] == sep &&
        (IG.ITLZERO == 1 || (flags & PIC_HOURZERO)))
        text.insert(0, "0");
    std::string designator, gap;
    bool hadMark = false;
    // The first "AM" or "PM" found is cut off, keeping the blank before it in gap. The locale's
    // S1159 or S2359 is then written at the end.
    for (auto [mark, text12] : {std::pair{"AM", &IG.S1159}, std::pair{"PM", &IG.S2359}}) {
        std::size_t at = text.find(mark);
        if (at == std::string::npos) continue;
        std::string before = text.substr(0, at);
        text = rtl::CLIP(before);
        gap = before.substr(text.size()); // the blank between the time and its mark stays
        designator = text12->str();
        hadMark = true;
        break;
    }
    // Hundredths are (time - 1) % 100 after the locale's decimal mark, e.g. time 1234 gives "33".
    // Only pictures with seconds or with a 12-hour mark take them.
    if ((withSeconds || hadMark) && (flags & PIC_HUNDREDTHS) && time > 0) {
        // Room for two digits and the terminating null.
        char hundredths[3];
        std::snprintf(hundredths, sizeof hundredths, "%02d", static_cast<int>((time - 1) % 100));
        text = rtl::CLIP(text) + std::string(1, IG.SDECIMAL[0]) + hundredths;
    }
    if (hadMark) text += gap + designator;
    return rtl::CLIP(text);
}

// Writes a date through GetDateFormatA for the locale in ILANGUAGE. It uses the given picture, or
// else the locale's long date format. Dates out of range set LOCERR_DATERANGE and answer empty.
std::string VXPICCT::GETLONGDATE(LONG date, std::string_view format) {
    if (date < rtl::kFirstDate || date > rtl::kLastDate) {
        LASTERRORCODE = LOCERR_DATERANGE;
        return {};
    }
    std::string picture(rtl::clipped(format));
    if (!picture.empty()) {
        LASTERRORCODE = 0;
    } else {
        if (INITIALIZED == 0) {
            LASTERRORCODE = LOCERR_NOTINITIALIZED;
            return {};
        }
        picture = IG.SLONGDATE.str();
    }
    // ILANGUAGE holds the locale id in hexadecimal. A non-zero id that is not both supported and
    // installed gives empty text.
    const ULONG lcid = utility::HexToDec(IG.ILANGUAGE.view());
    // Only the locale's validity counts here, never an error left by an earlier call.
    if (lcid != 0 && (!nls::IsValidLocale(lcid, nls::LCID_SUPPORTED) ||
                      !nls::IsValidLocale(lcid, nls::LCID_INSTALLED)))
        return {};
    int year = 0, month = 0, day = 0;
    rtl::splitDate(date, year, month, day);
    nls::SYSTEMTIME st;
    st.wYear = static_cast<rtl::USHORT>(year);
    st.wMonth = static_cast<rtl::USHORT>(month);
    st.wDay = static_cast<rtl::USHORT>(day);
    // An empty picture, from an empty SLONGDATE, passes no format and leaves the choice to the
    // system.
    const char* pictureText = picture.empty() ? nullptr : picture.c_str();
    // The first call, with no buffer, asks for the size including the terminating null. The second
    // call writes into a buffer of that size.
    int size = nls::GetDateFormatA(lcid, 0, &st, pictureText, nullptr, 0);
    if (size <= 0) return {};
    constexpr int kLongest = 255;
    std::string out(static_cast<std::size_t>(std::max(size, 1)), '\0');
    int written = nls::GetDateFormatA(lcid, 0, &st, pictureText, out.data(), size);
    if (written <= 0) return {};
    // Drops the terminating null, then cuts the text to 255 characters.
    out.resize(static_cast<std::size_t>(written - 1));
    if (out.size() > static_cast<std::size_t>(kLongest)) out.resize(kLongest);
    return out;
}

} // namespace vx::engine
