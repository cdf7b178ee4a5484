#include "platform/nls/windows_picture.h"

#include <algorithm>

namespace vx::nls {

namespace {

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Literal text as a Windows picture writes it: quoted when it holds a letter (which a
// picture could take for a format letter), a quote or a character beyond ASCII.
void appendLiteral(std::string& out, const std::string& text) {
    bool quote = false;
    for (char c : text)
        if (isAsciiLetter(c) || c == '\'' || static_cast<unsigned char>(c) >= 0x80) quote = true;
    if (!quote) {
        out += text;
        return;
    }
    out += '\'';
    for (char c : text) {
        if (c == '\'') out += '\'';
        out += c;
    }
    out += '\'';
}

// The Windows field for an ICU field of `count` letters; empty to leave it out.
std::string windowsField(char letter, int count, IcuPatternKind kind) {
    auto repeat = [](char c, int n) { return std::string(static_cast<std::size_t>(n), c); };
    switch (letter) {
    case 'G':
        return "gg";
    case 'y':
    case 'Y':
    case 'u':
    case 'U':
    case 'r':
        return kind == IcuPatternKind::LongDate && count == 2 ? "yy" : "yyyy";
    case 'M':
    case 'L':
        return count == 5 ? "MMM" : repeat('M', std::min(count, 4));
    case 'd':
        return repeat('d', std::min(count, 2));
    case 'E':
        return count == 4 ? "dddd" : "ddd";
    case 'c':
    case 'e':
        if (count <= 2) return {}; // the weekday as a number
        return count == 4 ? "dddd" : "ddd";
    case 'h':
    case 'K':
        return repeat('h', std::min(count, 2));
    case 'H':
    case 'k':
        return repeat('H', std::min(count, 2));
    case 'm':
        return repeat('m', std::min(count, 2));
    case 's':
        return repeat('s', std::min(count, 2));
    case 'a':
    case 'b':
    case 'B':
        return "tt";
    default:
        return {};
    }
}

std::string trimmedBlanks(std::string s) {
    std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    std::size_t last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

// The invisible marks and special spaces of ICU's patterns, as a Windows picture holds them.
std::string plainPattern(std::string_view pattern) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        std::string_view rest = pattern.substr(i);
        if (rest.starts_with("\u200E") || rest.starts_with("\u200F")) {
            i += 2;
        } else if (rest.starts_with("\u061C")) {
            i += 1;
        } else if (rest.starts_with("\u202F") || rest.starts_with("\u2009")) {
            out += ' ';
            i += 2;
        } else if (rest.starts_with("\u00A0")) {
            out += ' ';
            i += 1;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

} // namespace

std::vector<PictureToken> parseWindowsPicture(std::string_view picture, std::string_view letters) {
    std::vector<PictureToken> tokens;
    auto literal = [&](char c) {
        if (tokens.empty() || tokens.back().letter != 0) tokens.push_back({});
        tokens.back().literal += c;
    };
    bool quoted = false;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        char c = picture[i];
        if (c == '\'') {
            if (i + 1 < picture.size() && picture[i + 1] == '\'') {
                literal('\'');
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (!quoted && letters.find(c) != std::string_view::npos) {
            int count = 1;
            while (i + 1 < picture.size() && picture[i + 1] == c) {
                ++count;
                ++i;
            }
            tokens.push_back({c, count, {}});
        } else {
            literal(c);
        }
    }
    return tokens;
}

std::string windowsPictureFromIcu(std::string_view icuPattern, IcuPatternKind kind) {
    std::string pattern = plainPattern(icuPattern);
    std::string out;
    std::string run; // literal text waiting to be written
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '\'') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
                run += '\'';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (!quoted && isAsciiLetter(c)) {
            int count = 1;
            while (i + 1 < pattern.size() && pattern[i + 1] == c) {
                ++count;
                ++i;
            }
            std::string field = windowsField(c, count, kind);
            if (field.empty())
                continue; // the literal around a dropped field stays with its neighbours
            appendLiteral(out, run);
            run.clear();
            out += field;
        } else {
            run += c;
        }
    }
    appendLiteral(out, run);
    return trimmedBlanks(out);
}

std::string pictureSeparator(std::string_view picture, std::string_view letters) {
    // The text after the first field written in digits: the era, day names, month names and
    // the AM/PM mark are passed over ("tt h:mm" separates with ":", not with the blank).
    bool afterField = false;
    for (const PictureToken& t : parseWindowsPicture(picture, letters)) {
        if (t.letter == 0) {
            if (afterField) return t.literal;
            continue;
        }
        bool digits = t.letter == 'y' || t.letter == 'h' || t.letter == 'H' || t.letter == 'm' ||
                      t.letter == 's' || ((t.letter == 'd' || t.letter == 'M') && t.count <= 2);
        if (afterField) return {}; // two fields with nothing between them
        afterField = digits;
    }
    return {};
}

int dateOrder(std::string_view datePicture) {
    std::string order;
    for (const PictureToken& t : parseWindowsPicture(datePicture, "dMyg")) {
        bool dayNumber = t.letter == 'd' && t.count <= 2;
        char field = dayNumber ? 'd' : (t.letter == 'M' || t.letter == 'y') ? t.letter : 0;
        if (field != 0 && order.find(field) == std::string::npos) order += field;
    }
    if (order.starts_with("dM")) return 1;
    if (order.starts_with("y")) return 2;
    return 0;
}

int timeClock(std::string_view timePicture) {
    for (const PictureToken& t : parseWindowsPicture(timePicture, "hHmst"))
        if (t.letter == 'H') return 1;
    return 0;
}

int timeLeadingZero(std::string_view timePicture) {
    for (const PictureToken& t : parseWindowsPicture(timePicture, "hHmst"))
        if (t.letter == 'h' || t.letter == 'H') return t.count >= 2 ? 1 : 0;
    return 0;
}

} // namespace vx::nls
