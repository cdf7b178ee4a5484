// Pattern pictures @P...P and key-in pictures @K...K.
//
// | character | @P | @K |
// |---|---|---|
// | # | a digit | a digit |
// | < | a digit, blank while only zeros stand left of it | the same |
// | @ | literal | a letter |
// | ^ | literal | a letter, shown in upper case |
// | _ | literal | a letter, shown in lower case |
// | ? | literal | any character |
// | \x | literal "\" and x | x as a literal |
// | \| | literal | where typing may stop (no position) |
// | other | literal | literal |
//
// A closing "P"/"K" (either case) ends the picture, "B" after it shows zero as blanks.
//
// FORMAT: a picture whose positions are all digits shows the value's whole number (rounded,
// without sign) right-aligned in its digit positions, zero-filled; a number with more digits
// than positions shows "#" in every position. A key-in picture with letter positions places
// the value's characters into the positions one by one, from the left (missing ones blank).
// DEFORMAT takes the literals out: digit pictures give the plain number, others the
// characters of the input positions (trailing blanks removed). A text that does not fit
// (a letter in a digit position, a literal that differs, too many digits) gives a blank result.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/rtl/picture_parts.h"

namespace vx::rtl::pic {
namespace {

bool isLetterByte(char c) {
    auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 0xC0;
}

char lowerOfChar(char c) {
    // Lower case through the upper-case table's inverse is not kept; ASCII and Latin-1 letters.
    auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) return static_cast<char>(u + 32);
    return c;
}

} // namespace

std::string formatPattern(const Value& v, const PatternPicture& p) {
    const std::size_t width = p.cells.size();
    std::string out = p.literals;
    if (p.digitsOnly) {
        double n = v.number();
        if (!std::isfinite(n)) n = 0;
        n = std::round(std::fabs(n));
        if (p.blank && n == 0) return std::string(width, ' ');
        char buf[400]; // the widest double has 309 digits
        std::snprintf(buf, sizeof buf, "%.0f", n);
        const std::string digits = buf;
        if (digits.size() > static_cast<std::size_t>(p.inputs)) {
            for (std::size_t i = 0; i < width; ++i)
                if (p.cells[i]) out[i] = '#';
            return out;
        }
        std::string all(static_cast<std::size_t>(p.inputs) - digits.size(), '0');
        all += digits;
        std::size_t k = 0;
        bool leading = true;
        for (std::size_t i = 0; i < width; ++i) {
            if (!p.cells[i]) continue;
            char d = all[k++];
            if (d != '0') leading = false;
            out[i] = (leading && p.cells[i] == '<') ? ' ' : d;
        }
        return out;
    }
    const std::string text = v.text();
    if (p.blank && text.find_first_not_of(' ') == std::string::npos) return std::string(width, ' ');
    std::size_t k = 0;
    for (std::size_t i = 0; i < width; ++i) {
        if (!p.cells[i]) continue;
        char c = k < text.size() ? text[k++] : ' ';
        if (p.cells[i] == '^') c = upperOf(c);
        else if (p.cells[i] == '_') c = lowerOfChar(c);
        out[i] = c;
    }
    return out;
}

std::string deformatPattern(std::string_view text, const PatternPicture& p) {
    const std::size_t width = p.cells.size();
    // Trailing blanks beyond the picture do not count.
    while (text.size() > width && text.back() == ' ') text.remove_suffix(1);
    std::string inputs;
    if (text.size() == width || !p.digitsOnly) {
        if (text.size() > width) return {};
        for (std::size_t i = 0; i < width; ++i) {
            const char c = i < text.size() ? text[i] : ' ';
            const char cell = p.cells[i];
            if (!cell) {
                if (c != p.literals[i] && c != ' ') return {};
                continue;
            }
            switch (cell) {
            case '#':
            case '<':
                if (!isDigit(c) && c != ' ') return {};
                break;
            case '@':
            case '^':
            case '_':
                if (!isLetterByte(c) && c != ' ') return {};
                break;
            default: break;
            }
            inputs += c;
        }
    } else {
        // Digits typed without the literals (or with blanks around).
        for (char c : text) {
            if (isDigit(c)) inputs += c;
            else if (c != ' ' && p.literals.find(c) == std::string::npos) return {};
        }
        if (inputs.size() > static_cast<std::size_t>(p.inputs)) return {};
    }
    if (p.digitsOnly) {
        std::string digits;
        for (char c : inputs)
            if (c != ' ') digits += c;
        if (digits.empty()) return {};
        return plainNumber(false, digits, {});
    }
    while (!inputs.empty() && inputs.back() == ' ') inputs.pop_back();
    return inputs;
}

} // namespace vx::rtl::pic
