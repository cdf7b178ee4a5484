// Group text files over arbitrary bytes: the reader takes any lines without a crash or a hang,
// and a text written by the writer reads back as it was (trailing blanks aside).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/source/group_file.h"
#include "engine/source/source_literals.h"
#include "platform/rtl/text.h"

using namespace vx::engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t zero = input.find('\0');
    std::string_view text = input.substr(0, std::min<std::size_t>(zero, 255));
    std::string_view rest = zero == std::string_view::npos ? "" : input.substr(zero + 1);

    // The round trip of one entry.
    const std::string clipped(vx::rtl::clipped(text));
    for (std::string line : groupFileLines("Fuzz", {{clipped, clipped}})) {
        JoinSourceLine([](std::string&) { return false; }, line, 1u << 20);
        for (const auto& literal : groupLiterals(line, "PSTRING"))
            if (literal.text != clipped) std::abort();
    }

    // Any lines.
    auto next = [&rest](std::string& line) {
        if (rest.empty()) return false;
        std::size_t end = rest.find('\n');
        line.assign(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        return true;
    };
    std::string buffer;
    while (next(buffer)) {
        JoinSourceLine(next, buffer, 2000);
        for (const char* keyword : {"PSTRING", "EQUATE"})
            for (const auto& literal : groupLiterals(buffer, keyword)) {
                if (literal.text.size() > 255) std::abort();
                (void)replaceLiteral(buffer, literal, literal.text);
            }
    }
    return 0;
}
