/*
 * Reports rtl::clippedLength of a text, narrowed to rtl::LONG.
 */
#include "utility/text.h"

#include "platform/rtl/text.h"

namespace vx::utility {

rtl::LONG CLEN(std::string_view text) {
    return static_cast<rtl::LONG>(rtl::clippedLength(text));
}

} // namespace vx::utility
