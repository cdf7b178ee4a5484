// Code page tables compiled in, so that the code pages a program uses by default are ready
// without ICU's converter data. Each table has 256 entries, one per byte.
#pragma once

#include <cstdint>

namespace vx::rtl {

struct BuiltinCodePage {
    const char32_t* unicode;
    const unsigned char* upper;
    const unsigned char* lower;
    const std::uint8_t* classes; // the CodePage class bits: 1 alpha, 2 upper, 4 lower, 8 digit
    const unsigned char* toOem;
    const unsigned char* toAnsi;
};

// The compiled-in tables of an ANSI and an OEM code page, or nullptr where there are none.
const BuiltinCodePage* builtinCodePage(int ansi, int oem);

} // namespace vx::rtl
