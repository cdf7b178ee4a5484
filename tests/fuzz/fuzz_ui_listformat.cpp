// List FORMAT strings come from resources, INI overrides and translators: any bytes must give
// a model or an error, and a model must write back to a string that parses to the same one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/ui/listformat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    vx::ui::ParsedListFormat parsed = vx::ui::parseListFormat(input);
    if (!parsed) {
        if (parsed.error->position > input.size()) std::abort();
        return 0;
    }
    vx::ui::ListFormatText written = vx::ui::formatString(parsed.format);
    if (!written) std::abort();
    vx::ui::ParsedListFormat again = vx::ui::parseListFormat(written.text);
    if (!again || again.format.columns.size() != parsed.format.columns.size() ||
        again.format.fieldCount != parsed.format.fieldCount)
        std::abort();
    vx::ui::ListFormatText same = vx::ui::replaceHeaders(
        input, [](const vx::ui::ListHeaderRef& h) { return std::string(h.text); });
    if (!same || same.text != input) std::abort();
    return 0;
}
