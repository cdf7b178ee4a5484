// The translator's TRANSLATESTRING scan over arbitrary lines: never a crash or a hang; every
// text found is non-blank and at most 255 characters.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/source/translatestring_literals.h"
#include "platform/rtl/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, std::min<std::size_t>(end, 255));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        for (const auto& text : vx::engine::translateStringLiterals(line))
            if (text.size() > 255 || vx::rtl::clipped(text).empty()) std::abort();
    }
    return 0;
}
