// Locale values through Windows' GetLocaleInfoA, and the text of its last error.
#pragma once

#include <string>
#include <string_view>

#include "platform/rtl/text.h"
#include "platform/rtl/types.h"

namespace vx::utility {

// The value of a locale item, at most 40 characters; blank when the layer gives nothing.
// GetLastError() tells why afterwards.
std::string GetLocaleText(rtl::ULONG lcid, rtl::ULONG item);
// The same into a blank-padded field, cut to its width.
template <std::size_t N>
void GetLocaleText(rtl::ULONG lcid, rtl::ULONG item, rtl::String<N>& target) {
    target = GetLocaleText(lcid, item);
}

// The code of the thread's last national-language error (87, 120, 122, 1004 or 1009; 0 for
// any other) and, into `text` when given, its text (at most 64 characters). The caption is
// not used.
rtl::SHORT NlsErrorText(std::string_view caption, std::string* text = nullptr);

} // namespace vx::utility
