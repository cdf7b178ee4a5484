#include "platform/nls/locale_text.h"

#include "platform/rtl/codepage.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace vx::nls {

namespace {

bool isInvisibleMark(UChar32 c) {
    return c == 0x200E || c == 0x200F || c == 0x061C || c == 0x200B || c == 0xFEFF;
}

bool isSpace(UChar32 c) {
    return c == 0x00A0 || c == 0x202F || c == 0x2007 || c == 0x2009;
}

// The bytes of a character's compatibility form, or "?" when the code page lacks any of them.
std::string compatibilityForm(const rtl::CodePage& cp, UChar32 c) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    if (U_FAILURE(status)) return "?";
    icu::UnicodeString decomposed;
    if (!nfkc->getDecomposition(c, decomposed)) return "?";
    std::string bytes;
    for (int32_t i = 0; i < decomposed.length(); i = decomposed.moveIndex32(i, 1)) {
        int b = cp.fromUnicode(static_cast<char32_t>(decomposed.char32At(i)));
        if (b < 0) return "?";
        bytes += static_cast<char>(b);
    }
    return bytes.empty() ? "?" : bytes;
}

} // namespace

std::string toCodePage(std::string_view utf8) {
    const rtl::CodePage& cp = rtl::codePage();
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    std::string out;
    out.reserve(utf8.size());
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        UChar32 c = text.char32At(i);
        if (isInvisibleMark(c)) continue;
        if (isSpace(c)) {
            out += ' ';
            continue;
        }
        std::string standIn = cp.bestFit(static_cast<char32_t>(c));
        out += standIn.empty() ? compatibilityForm(cp, c) : standIn;
    }
    return out;
}

} // namespace vx::nls
