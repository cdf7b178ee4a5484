#include "platform/rtl/value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/rtl/text.h"

namespace vx::rtl {

double textToNumber(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    std::size_t begin = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool point = false;
    while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || (s[i] == '.' && !point))) {
        if (s[i] == '.') point = true;
        ++i;
    }
    std::string digits(s.substr(begin, i - begin));
    if (!digits.empty() && digits[0] == '+') digits.erase(0, 1);
    if (digits.empty() || digits == "-" || digits == "." || digits == "-.") return 0.0;
    double out = 0.0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    (void)ptr;
    return ec == std::errc() ? out : 0.0;
}

std::string numberToText(double n) {
    if (std::isnan(n) || std::isinf(n)) return "0";
    if (n == std::trunc(n) && std::fabs(n) < 1e18) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(n));
        return buf;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", n);
    return buf;
}

double Value::number() const {
    if (const double* d = std::get_if<double>(&v_)) return *d;
    return textToNumber(std::get<std::string>(v_));
}

namespace {
// 2^63: the first double beyond the 64-bit range; -2^63 itself is in it.
constexpr double kIntegerLimit = 9223372036854775808.0;
} // namespace

long long clampedInteger(double n) {
    if (std::isnan(n)) return 0;
    if (n >= kIntegerLimit) return std::numeric_limits<long long>::max();
    if (n <= -kIntegerLimit) return std::numeric_limits<long long>::min();
    return static_cast<long long>(n);
}

std::optional<long long> integerWithin(std::string_view text, long long low, long long high) {
    const double n = textToNumber(text);
    if (std::isnan(n) || n >= kIntegerLimit || n < -kIntegerLimit) return std::nullopt;
    const auto whole = static_cast<long long>(n);
    if (whole < low || whole > high) return std::nullopt;
    return whole;
}

long long Value::integer() const {
    return clampedInteger(number());
}

std::string Value::text() const {
    if (const double* d = std::get_if<double>(&v_)) return numberToText(*d);
    return std::get<std::string>(v_);
}

bool Value::truth() const {
    if (const double* d = std::get_if<double>(&v_)) return *d != 0.0;
    const std::string& s = std::get<std::string>(v_);
    if (clipped(s).empty()) return false;
    if (NUMERIC(s) && textToNumber(s) == 0.0) return false;
    return true;
}

} // namespace vx::rtl
