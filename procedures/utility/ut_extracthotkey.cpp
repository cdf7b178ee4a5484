// UT:ExtractHotKey: the hot key of a text taken out into its own field, when the user's
// preferences ask for it.
#include <algorithm>

#include "platform/rtl/text.h"
#include "procedures/utility/vxsmu.h"
#include "suitedata/vxsmf.h"

namespace vxsmu {

namespace {

void fill(std::span<char> field, const std::string& value) {
    const std::size_t n = std::min(value.size(), field.size());
    std::copy_n(value.data(), n, field.data());
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(n), field.end(), ' ');
}

} // namespace

BYTE UT_ExtractHotKey(std::span<char> text, std::span<char> hotKey) {
    if (!vxsmf::G_EXTRACTHOTKEYS) return 0;
    std::string value(vx::rtl::clipped(std::string_view(text.data(), text.size())));
    std::string key;
    vxsmf::VXTrn.GETHOTKEY(value, key);
    fill(text, value);
    fill(hotKey, key);
    return vx::rtl::clipped(key).empty() ? 0 : 1;
}

} // namespace vxsmu
