/*
 * Sorts a project input file into a kind by the extension of its name, for two callers that read
 * it differently. directoryFileType compares the first three upper-cased characters with fixed
 * three-letter slots. formSourceFile accepts any beginning of one of its listed words. Both get
 * the extension through extension.
 */
#include "procedures/browse/file_kind.h"

#include "platform/rtl/text.h"
#include "utility/paths.h"

namespace vxsmb {

namespace {

// The name's extension after its first ".", upper-cased; nullopt without a ".".
std::optional<std::string> extension(std::string_view path) {
    const std::string name = vx::utility::EXTRACTNAME(path);
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) return std::nullopt;
    // Example: dir/report.tar.clw gives TAR.CLW, so directoryFileType sees TAR and answers
    // [Source].
    return vx::rtl::UPPER(std::string_view(name).substr(dot + 1));
}

} // namespace

std::string directoryFileType(std::string_view path) {
    constexpr std::string_view kSourceSlots = "TXACLWTPWTPLINCEQUINX";
    const auto ext = extension(path);
    if (!ext) return "[Source]";
    const std::string three = ext->substr(0, 3);
    if (three == "TLF") return "TLF";
    if (three.size() == 3)
        for (std::size_t at = 0; at + 3 <= kSourceSlots.size(); at += 3)
            if (kSourceSlots.substr(at, 3) == three) return "Source";
    return "[Source]";
}

std::optional<std::uint8_t> formSourceFile(std::string_view path) {
    constexpr std::string_view kSourceWords = "CLW TXA TPW TPL INC TRN";
    const auto ext = extension(path);
    if (!ext) return std::nullopt;
    const std::string_view text = vx::rtl::clipped(*ext);
    if (text.empty()) return 0;
    // Words sit four characters apart, and a shorter extension matches a word's start: CL matches
    // CLW, while CLWX is compared with "CLW " and fails.
    for (std::size_t at = 0; at < kSourceWords.size(); at += 4)
        if (kSourceWords.substr(at, text.size()) == text) return 1;
    return 0;
}

} // namespace vxsmb
