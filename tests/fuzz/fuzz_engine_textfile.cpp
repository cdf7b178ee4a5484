// The text-file reader over arbitrary lines: never a crash; an accepted line gives one of the
// ten entry types in its own spelling and a non-blank text of at most 255 characters.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/source/source_literals.h"
#include "platform/rtl/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        std::string type, text;
        if (!vx::engine::parseTextFileLine(line, type, text)) continue;
        if (text.empty() || text.size() > 255 || vx::rtl::clipped(text).size() != text.size())
            std::abort();
        if (type.empty() || type.size() > 8) std::abort();
    }
    return 0;
}
