#include "utility/hex.h"

#include "platform/rtl/text.h"

namespace vx::utility {
namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

} // namespace

rtl::ULONG HexToDec(std::string_view hex) {
    std::string_view text = rtl::trimmed(hex);
    std::uint64_t sum = 0;
    for (char c : text) {
        int d = digitValue(c);
        if (d < 0) return 0;
        sum = sum * 16 + static_cast<unsigned>(d);
        if (sum > 0xFFFFFFFFu) return 0;
    }
    return static_cast<rtl::ULONG>(sum);
}

std::string DecToHex(rtl::ULONG value, rtl::SHORT width, rtl::BYTE four) {
    int digits = four != 0 ? 4 : width;
    if (digits < 1) return {};
    if (digits > 8) digits = 8;
    std::string out(static_cast<std::size_t>(digits), '0');
    std::uint64_t rest = value;
    for (int i = digits - 1; i >= 0; --i) {
        out[static_cast<std::size_t>(i)] = kDigits[rest % 16];
        rest /= 16;
    }
    if (rest != 0) return {}; // does not fit the width
    return out;
}

} // namespace vx::utility
