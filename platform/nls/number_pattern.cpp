#include "platform/nls/number_pattern.h"

#include <array>

namespace vx::nls {

namespace {

// The positive (first) or negative (second) part of a pattern; empty when it has none.
std::string_view patternPart(std::string_view pattern, bool negative) {
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '\'') quoted = !quoted;
        if (pattern[i] == ';' && !quoted)
            return negative ? pattern.substr(i + 1) : pattern.substr(0, i);
    }
    return negative ? std::string_view{} : pattern;
}

bool isNumberChar(char c) {
    return c == '#' || c == ',' || c == '.' || c == '@' || c == 'E' || (c >= '0' && c <= '9');
}

std::string shapeOf(std::string_view part) {
    std::string shape;
    auto add = [&](char c) {
        if (shape.empty() || shape.back() != c || c == '(' || c == ')') shape += c;
    };
    bool quoted = false;
    for (std::size_t i = 0; i < part.size(); ++i) {
        std::string_view rest = part.substr(i);
        char c = part[i];
        if (c == '\'') {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (rest.starts_with("\u00A4")) {
            add('C');
            ++i;
        } else if (isNumberChar(c)) {
            add('N');
        } else if (c == '-' || c == '(' || c == ')') {
            add(c);
        } else if (c == ' ') {
            add('_');
        } else if (rest.starts_with("\u00A0")) {
            add('_');
            ++i;
        } else if (rest.starts_with("\u202F") || rest.starts_with("\u2009")) {
            add('_');
            i += 2;
        }
        // Anything else (direction marks, literal text) has no place in the Windows forms.
    }
    return shape;
}

} // namespace

std::string patternShape(std::string_view icuPattern, bool negative) {
    if (!negative) return shapeOf(patternPart(icuPattern, false));
    std::string_view part = patternPart(icuPattern, true);
    return part.empty() ? "-" + shapeOf(patternPart(icuPattern, false)) : shapeOf(part);
}

int positiveCurrencyFormat(std::string_view icuCurrencyPattern) {
    static constexpr std::array<std::string_view, 4> kForms = {"CN", "NC", "C_N", "N_C"};
    std::string shape = patternShape(icuCurrencyPattern, false);
    for (std::size_t i = 0; i < kForms.size(); ++i)
        if (shape == kForms[i]) return static_cast<int>(i);
    return 0;
}

int negativeCurrencyFormat(std::string_view icuCurrencyPattern) {
    static constexpr std::array<std::string_view, 16> kForms = {
        "(CN)", "-CN",  "C-N",  "CN-",  "(NC)", "-NC",  "N-C",   "NC-",
        "-N_C", "-C_N", "N_C-", "C_N-", "C_-N", "N-_C", "(C_N)", "(N_C)"};
    std::string shape = patternShape(icuCurrencyPattern, true);
    for (std::size_t i = 0; i < kForms.size(); ++i)
        if (shape == kForms[i]) return static_cast<int>(i);
    // A form Windows has no code for: a minus before the positive form.
    static constexpr std::array<int, 4> kMinusBefore = {1, 5, 9, 8};
    return kMinusBefore[static_cast<std::size_t>(positiveCurrencyFormat(icuCurrencyPattern))];
}

int negativeNumberFormat(std::string_view icuNumberPattern) {
    static constexpr std::array<std::string_view, 5> kForms = {"(N)", "-N", "-_N", "N-", "N_-"};
    std::string shape = patternShape(icuNumberPattern, true);
    for (std::size_t i = 0; i < kForms.size(); ++i)
        if (shape == kForms[i]) return static_cast<int>(i);
    return 1;
}

std::string groupingOf(std::string_view icuNumberPattern) {
    std::string_view part = patternPart(icuNumberPattern, false);
    std::size_t start = part.find_first_of("#0@,");
    if (start == std::string_view::npos) return "0";
    std::size_t end = part.find_first_not_of("#0123456789@,", start);
    std::string_view integer =
        part.substr(start, end == std::string_view::npos ? end : end - start);
    std::size_t last = integer.rfind(',');
    if (last == std::string_view::npos) return "0";
    std::size_t primary = integer.size() - last - 1;
    std::size_t previous = last == 0 ? std::string_view::npos : integer.rfind(',', last - 1);
    if (previous == std::string_view::npos || last - previous - 1 == primary)
        return std::to_string(primary) + ";0";
    return std::to_string(primary) + ";" + std::to_string(last - previous - 1) + ";0";
}

} // namespace vx::nls
