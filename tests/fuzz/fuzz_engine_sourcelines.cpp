// The source import's scan over arbitrary bytes, read as lines: joining continued lines, the
// label-call scan, FORMAT splits, escapes and repeats. Never a crash or a hang; a logical line
// stays within its 3000 characters and every entry is a non-blank text of at most 255.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/source/source_literals.h"
#include "platform/rtl/text.h"

using namespace vx::engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    auto next = [&rest](std::string& line) {
        if (rest.empty()) return false;
        std::size_t end = rest.find('\n');
        line.assign(rest.substr(0, end));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        return true;
    };
    SourceLiteralScanner scanner;
    if (size > 0 && (data[0] & 1)) scanner.collectPictures(false);
    std::string buffer;
    std::vector<SourceLiteral> literals;
    while (next(buffer)) {
        JoinSourceLine(next, buffer, 3000);
        if (buffer.size() > 3000) std::abort();
        literals.clear();
        scanner.scan(buffer, literals);
        for (const auto& literal : literals) {
            SourceEntry entry = languageEntry(literal, true, false);
            if (literal.text.size() > 255 && literal.type != "Picture") std::abort();
            if (vx::rtl::clipped(entry.text).empty() && entry.hotKey.empty()) std::abort();
            if (entry.hotKey.size() > 1) std::abort();
        }
        if (decodeLiteral(buffer, 40).size() > 40) std::abort();
    }
    return 0;
}
