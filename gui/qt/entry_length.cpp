#include "gui/qt/entry_length.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/rtl/picture.h"
#include "platform/rtl/text.h"

namespace vx::qt {

namespace {

// The same date picture with four-digit years ("@d1." gives "@d2."), or "" when the picture's
// years have four digits already or it has no form of its own (@D17, @D18 follow the system).
std::string fourDigitYearForm(std::string_view picture) {
    std::string_view p = rtl::trimmed(picture);
    std::size_t at = p.empty() || p.front() != '@' ? 0 : 1;
    if (at >= p.size() || std::toupper(static_cast<unsigned char>(p[at])) != 'D') return {};
    std::size_t digits = at + 1;
    std::size_t end = digits;
    while (end < p.size() && std::isdigit(static_cast<unsigned char>(p[end]))) ++end;
    if (end == digits) return {};
    const int form = std::stoi(std::string(p.substr(digits, end - digits)));
    // The forms with two-digit years, each one below its four-digit twin. @D11 (yymmdd) is
    // not among them: its digits are read by position, six of them.
    constexpr int kTwoDigitYears[] = {1, 5, 7, 9, 13, 15};
    if (std::find(std::begin(kTwoDigitYears), std::end(kTwoDigitYears), form) ==
        std::end(kTwoDigitYears))
        return {};
    const bool zeroFill = p[digits] == '0';
    return std::string(p.substr(0, digits)) + (zeroFill ? "0" : "") + std::to_string(form + 1) +
           std::string(p.substr(end));
}

} // namespace

int entryLength(std::string_view picture) {
    int length = rtl::pictureWidth(picture);
    if (std::string wider = fourDigitYearForm(picture); !wider.empty())
        length = std::max(length, rtl::pictureWidth(wider));
    return length;
}

} // namespace vx::qt
