// VXCHRCT: character and case utilities over the Windows character functions of the ANSI
// code page (never the run-time's environment tables, never the C locale).
#pragma once

#include <string>
#include <string_view>

#include "platform/rtl/types.h"

namespace vx::engine {

class VXCHRCT {
public:
    VXCHRCT() = default;
    virtual ~VXCHRCT() = default;
    VXCHRCT(const VXCHRCT&) = default;
    VXCHRCT& operator=(const VXCHRCT&) = default;

    // Operations in slot order. Results are built per call (texts of any length, and no
    // buffer shared between callers); the text results keep the argument's length except
    // the two conversions, which are clipped.
    virtual std::string ANSITOASCII(std::string_view text); // ANSI to the OEM code page
    virtual std::string ASCIITOANSI(std::string_view text); // OEM to the ANSI code page
    virtual std::string UPPER(std::string_view text);
    virtual std::string LOWER(std::string_view text);
    // 1 when every character of the clipped text is a letter (an empty text: 1).
    virtual rtl::BYTE ISALLALPHA(std::string_view text);
    virtual rtl::BYTE ISALPHANUMERIC(std::string_view text);
    // The first letter of each word upper-case, every other lower-case.
    virtual std::string PROPER(std::string_view text);
    // 0 when any character of the clipped text is an upper-case letter.
    virtual rtl::BYTE ISALLLOWER(std::string_view text);
    // 0 when any character of the clipped text is a lower-case letter.
    virtual rtl::BYTE ISALLUPPER(std::string_view text);
};

} // namespace vx::engine
