#include "engine/locale/character_utilities.h"

#include <algorithm>

#include "platform/nls/characters.h"
#include "platform/rtl/text.h"

namespace vx::engine {

std::string VXCHRCT::ANSITOASCII(std::string_view text) {
    std::string out(text);
    nls::CharToOemBuffA(out.data(), out.data(), static_cast<rtl::ULONG>(out.size()));
    return rtl::CLIP(out);
}

std::string VXCHRCT::ASCIITOANSI(std::string_view text) {
    std::string out(text);
    nls::OemToCharBuffA(out.data(), out.data(), static_cast<rtl::ULONG>(out.size()));
    return rtl::CLIP(out);
}

std::string VXCHRCT::UPPER(std::string_view text) {
    std::string out(text);
    nls::CharUpperBuffA(out.data(), static_cast<rtl::ULONG>(out.size()));
    return out;
}

std::string VXCHRCT::LOWER(std::string_view text) {
    std::string out(text);
    nls::CharLowerBuffA(out.data(), static_cast<rtl::ULONG>(out.size()));
    return out;
}

rtl::BYTE VXCHRCT::ISALLALPHA(std::string_view text) {
    std::string_view t = rtl::clipped(text);
    return std::all_of(t.begin(), t.end(), [](char c) { return nls::IsCharAlphaA(c); }) ? 1 : 0;
}

rtl::BYTE VXCHRCT::ISALPHANUMERIC(std::string_view text) {
    std::string_view t = rtl::clipped(text);
    return std::all_of(t.begin(), t.end(), [](char c) { return nls::IsCharAlphaNumericA(c); }) ? 1
                                                                                               : 0;
}

std::string VXCHRCT::PROPER(std::string_view text) {
    std::string out(text);
    const std::size_t length = rtl::clippedLength(text);
    // A word starts after any run of blanks, so "new  york" becomes "New  York".
    bool wordStart = true;
    for (std::size_t i = 0; i < length; ++i) {
        if (out[i] == ' ') {
            wordStart = true;
            continue;
        }
        out[i] = wordStart ? nls::CharUpperA(out[i]) : nls::CharLowerA(out[i]);
        wordStart = false;
    }
    return out;
}

rtl::BYTE VXCHRCT::ISALLLOWER(std::string_view text) {
    std::string_view t = rtl::clipped(text);
    return std::none_of(t.begin(), t.end(), [](char c) { return nls::IsCharUpperA(c); }) ? 1 : 0;
}

rtl::BYTE VXCHRCT::ISALLUPPER(std::string_view text) {
    std::string_view t = rtl::clipped(text);
    return std::none_of(t.begin(), t.end(), [](char c) { return nls::IsCharLowerA(c); }) ? 1 : 0;
}

} // namespace vx::engine
