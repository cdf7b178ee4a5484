// Number pictures @N and scientific pictures @E.
//
// @N[currency][sign][fill]size[grouping][places][sign][currency][B]
//
// | part | written | meaning |
// |---|---|---|
// | currency | "$" or ~text~ | before the size: floats left of the number (fixed at the left edge when a fill is given); after the places: follows the number |
// | sign | "-" before the fill | leading minus for negative numbers |
// | sign | "-" after the places | trailing minus; a blank stands in its place for other numbers |
// | sign | "(" ... ")" | negative numbers in parentheses (a blank for ")" otherwise) |
// | fill | "0", "_", "*" | leading zeros, blanks, asterisks; a fill drops the default grouping |
// | size | digits | the width of the shown text, everything included |
// | grouping | "." "-" "_" (blank) | the character between groups of three; default "," ("." after a decimal comma), none with a fill |
// | places | "." or "`" (or "'") then digits | decimal point or decimal comma and the count of decimals; "v" implies the point without showing it |
// | B | | zero (as rounded) shows as blanks |
//
// Without a sign indicator a negative number shows without its sign (as the 4GL does: the
// picture says how negative numbers look). Numbers round half away from zero on their
// decimal digits (2.675 with two places is 2.68). A number that does not fit the size shows
// as "#" over the whole size. Without a fill the text is right-aligned, padded with blanks.
//
// DEFORMAT takes the currency texts, blanks, fill and grouping characters out, reads the
// decimal character of the picture as the point, a "-" or parentheses as negative, and
// gives the plain number ("1234.5", "-3"); any other character, or no digit at all, gives
// a blank result.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/rtl/picture_parts.h"

namespace vx::rtl::pic {
namespace {

// |n| rounded half away from zero to `places` decimals, as integer and fraction digits.
// Works on the 15 significant digits of the double, so decimal ties round as written.
void roundedDigits(double n, int places, std::string& intPart, std::string& fracPart) {
    intPart.clear();
    fracPart.clear();
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(n));
    // buf: d.dddddddddddddde[+-]xx
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (isDigit(*p)) digits += *p;
    int exp = *p == 'e' ? std::atoi(p + 1) : 0;
    // The digit at index k weighs 10^(exp-k); keep those weighing at least 10^-places.
    long keep = static_cast<long>(exp) + places + 1;
    std::string kept;
    if (keep < 0) {
        kept = "0";
    } else if (keep == 0) {
        kept = digits[0] >= '5' ? "1" : "0";
    } else {
        const auto k = static_cast<std::size_t>(keep);
        if (k < digits.size()) {
            bool up = digits[k] >= '5';
            kept = digits.substr(0, k);
            if (up) {
                std::size_t i = kept.size();
                while (i > 0) {
                    --i;
                    if (kept[i] == '9') {
                        kept[i] = '0';
                    } else {
                        ++kept[i];
                        break;
                    }
                    if (i == 0) kept.insert(kept.begin(), '1');
                }
            }
        } else {
            kept = digits;
            kept.append(k - digits.size(), '0');
        }
    }
    // kept is the value times 10^places.
    const auto pl = static_cast<std::size_t>(places);
    if (kept.size() <= pl) {
        fracPart.assign(pl - kept.size(), '0');
        fracPart += kept;
        intPart = "0";
    } else {
        intPart = kept.substr(0, kept.size() - pl);
        fracPart = kept.substr(kept.size() - pl);
    }
    std::size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
}

bool allZero(const std::string& a, const std::string& b) {
    return a.find_first_not_of('0') == std::string::npos && b.find_first_not_of('0') == std::string::npos;
}

std::string grouped(const std::string& digits, char grouping) {
    if (!grouping || digits.size() <= 3) return digits;
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    std::size_t lead = digits.size() % 3;
    if (lead == 0) lead = 3;
    out.append(digits, 0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3) {
        out += grouping;
        out.append(digits, i, 3);
    }
    return out;
}

std::string hashes(int size) { return std::string(static_cast<std::size_t>(size), '#'); }

} // namespace

std::string formatNumber(double n, const NumberPicture& p) {
    const auto size = static_cast<std::size_t>(p.size);
    if (!std::isfinite(n)) return hashes(p.size);
    if (std::fabs(n) >= 1e200) return hashes(p.size);
    std::string intPart, fracPart;
    roundedDigits(n, p.places, intPart, fracPart);
    const bool zero = allZero(intPart, fracPart);
    if (p.blank && zero) return std::string(size, ' ');
    const bool negative = n < 0 && !zero;

    std::string body = grouped(intPart, p.grouping);
    if (p.places > 0) {
        if (p.decimal) body += p.decimal;
        body += fracPart;
    }
    std::string signLead, signTrail;
    if (p.leadSign == '(') {
        signLead = negative ? "(" : "";
        signTrail = negative ? ")" : " ";
    } else {
        if (negative && p.leadSign == '-') signLead = "-";
        if (p.trailSign == '-') signTrail = negative ? "-" : " ";
    }
    const std::size_t used = p.leadCurrency.size() + signLead.size() + body.size() +
                             signTrail.size() + p.trailCurrency.size();
    if (used > size) return hashes(p.size);
    const std::size_t pad = size - used;
    std::string out;
    out.reserve(size);
    if (p.fill == '0' || p.fill == '*') {
        out += p.leadCurrency;
        out += signLead;
        out.append(pad, p.fill);
    } else if (p.fill == ' ') {
        out += p.leadCurrency;
        out.append(pad, ' ');
        out += signLead;
    } else {
        out.append(pad, ' ');
        out += p.leadCurrency;
        out += signLead;
    }
    out += body;
    out += signTrail;
    out += p.trailCurrency;
    return out;
}

std::string deformatNumber(std::string_view text, const NumberPicture& p) {
    std::string t(text);
    auto removeFirst = [&](const std::string& word) {
        if (word.empty()) return;
        std::size_t at = t.find(word);
        if (at != std::string::npos) t.erase(at, word.size());
    };
    auto removeLast = [&](const std::string& word) {
        if (word.empty()) return;
        std::size_t at = t.rfind(word);
        if (at != std::string::npos) t.erase(at, word.size());
    };
    removeFirst(p.leadCurrency);
    removeLast(p.trailCurrency);

    // The grouping character in the text: the picture's, else the one its decimal implies.
    const char decimal = p.decimal;
    char grouping = p.grouping ? p.grouping : (decimal == ',' ? '.' : ',');
    // When grouping and decimal are the same character, a picture without places groups;
    // with places the last one is the point.
    const bool same = decimal && grouping == decimal;
    const std::size_t lastMark = same && p.places > 0 ? t.rfind(decimal) : std::string::npos;

    bool negative = false, paren = false, point = false, any = false;
    std::string intDigits, fracDigits;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (same && c == decimal) {
            if (i == lastMark) point = true;
            else if (point) return {};
            continue;
        }
        if (isDigit(c)) {
            (point ? fracDigits : intDigits) += c;
            any = true;
        } else if (c == ' ' || c == '*' || c == '+') {
            continue;
        } else if (c == '-') {
            if (negative) return {};
            negative = true;
        } else if (c == '(' || c == ')') {
            if (c == '(' ? paren : !paren) return {};
            paren = c == '(';
            negative = true;
        } else if (decimal && c == decimal) {
            if (point) return {};
            point = true;
        } else if (c == grouping && !point) {
            continue;
        } else {
            return {};
        }
    }
    if (paren || !any) return {};
    if (!decimal && p.places > 0 && !point) {
        // Implied decimal point: the last `places` digits are the fraction.
        const auto pl = static_cast<std::size_t>(p.places);
        if (intDigits.size() < pl) intDigits.insert(0, pl - intDigits.size(), '0');
        fracDigits = intDigits.substr(intDigits.size() - pl);
        intDigits.resize(intDigits.size() - pl);
    }
    return plainNumber(negative, intDigits, fracDigits);
}

// @E: scientific notation, "d.ddde+xx", right-aligned in the size.
std::string formatScientific(double n, const ScientificPicture& p) {
    const auto size = static_cast<std::size_t>(p.size);
    if (!std::isfinite(n)) return hashes(p.size);
    if (p.blank && n == 0) return std::string(size, ' ');
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.*e", p.places, n);
    std::string s(buf);
    if (p.decimal == ',') std::replace(s.begin(), s.end(), '.', ',');
    if (s.size() > size) return hashes(p.size);
    return std::string(size - s.size(), ' ') + s;
}

std::string deformatScientific(std::string_view text, const ScientificPicture& p) {
    std::string t;
    for (char c : text) {
        if (c == ' ') continue;
        if (p.decimal == ',' && c == ',') c = '.';
        if (!(isDigit(c) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return {};
        t += c;
    }
    if (t.empty() || t.size() > 64) return {};
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || !std::isfinite(v)) return {};
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

} // namespace vx::rtl::pic
