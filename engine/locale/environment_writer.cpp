#include "engine/locale/environment_writer.h"

#include <array>

#include "engine/locale/picture_locale.h"
#include "engine/translation/stringengine.h"
#include "platform/nls/characters.h"
#include "platform/nls/string_compare.h"
#include "platform/rtl/environment.h"
#include "platform/rtl/text.h"

namespace vx::engine {
namespace {

constexpr std::array<rtl::SHORT, 8> kButtonCodes = {1, 2, 4, 8, 16, 32, 64, 128};
constexpr std::size_t kMostCaseLetters = 65;

} // namespace

void VXENVCT::INIT(VXSTRCT& engine, rtl::ULONG flags) {
    FLAGS = flags;
    SC = &engine;
    BUTTONS = translate("CLABUTTON");
    if (BUTTONS == "CLABUTTON") BUTTONS = translate(kDefaultButtons);
}

std::string VXENVCT::translate(std::string_view text) const {
    return SC != nullptr ? SC->TRANSLATESTRING(text) : rtl::CLIP(text);
}

void VXENVCT::pushTranslated(std::string_view entry) {
    std::string value = translate(entry);
    if (value != entry) LOCALE(entry, value);
}

void VXENVCT::LOCALE(std::string_view entry, std::optional<std::string_view> value) {
    if (value)
        rtl::LOCALE(entry, *value);
    else
        rtl::LOCALE(entry);
}

void VXENVCT::SETENV() {
    if (FLAGS & ENV_CHARSET) SETCHARSET();
    if (FLAGS & ENV_COLSEQ) SETCOLSEQ();
    if (FLAGS & ENV_DIGRAPH) SETDIGRAPH();
    if (FLAGS & ENV_AMPM) SETAMPM();
    if (FLAGS & ENV_MONTH) SETMONTH();
    if (FLAGS & ENV_MON) SETMON();
    if (FLAGS & ENV_CASE) SETCASE();
    if (FLAGS & ENV_BUTTONS) SETBUTTONS();
    if (FLAGS & ENV_ERRORS) SETERRORS(100);
}

void VXENVCT::SETCHARSET() {
    if (FLAGS & ENV_WINDOWSCHARSET)
        LOCALE("CLACHARSET", "WINDOWS");
    else if (FLAGS & ENV_CHARSETOEM)
        LOCALE("CLACHARSET", "OEM");
    else
        pushTranslated("CLACHARSET");
}

void VXENVCT::SETCOLSEQ() {
    if (FLAGS & ENV_WINDOWSCOLSEQ) {
        LOCALE("CLACOLSEQ", "WINDOWS");
    } else if (FLAGS & ENV_WINDOWSCHARSET) {
        std::string sequence = GETCOLSEQ();
        LOCALE("CLACOLSEQ", sequence);
    } else {
        pushTranslated("CLACOLSEQ");
    }
}

std::string VXENVCT::GETCOLSEQ() {
    // Insertion by the locale's comparison of one-character texts; the blank stays first.
    std::string sequence = " ";
    for (int code = 33; code <= 255; ++code) {
        const char c[2] = {static_cast<char>(code), '\0'};
        std::size_t at = sequence.size();
        for (std::size_t i = 1; i < sequence.size(); ++i) {
            const char s[2] = {sequence[i], '\0'};
            if (nls::lstrcmpA(s, c) > 0) {
                at = i;
                break;
            }
        }
        sequence.insert(at, 1, c[0]);
    }
    return rtl::CLIP(sequence);
}

void VXENVCT::SETDIGRAPH() {
    pushTranslated("CLADIGRAPH");
}

void VXENVCT::SETAMPM() {
    pushTranslated("CLAAMPM");
}

void VXENVCT::SETMONTH() {
    pushTranslated("CLAMONTH");
}

void VXENVCT::SETMON() {
    pushTranslated("CLAMON");
}

void VXENVCT::SETCASE() {
    if (FLAGS & ENV_WINDOWSCASE) {
        LOCALE("CLACASE", "WINDOWS");
    } else if (FLAGS & ENV_COMPUTEDCASE) {
        std::string pairs = GETCASE();
        LOCALE("CLACASE", pairs);
    } else {
        pushTranslated("CLACASE");
    }
}

std::string VXENVCT::GETCASE() {
    std::string upper, lower;
    for (int code = 32; code <= 255; ++code) {
        const char c = static_cast<char>(code);
        if (!nls::IsCharLowerA(c)) continue;
        if (lower.size() >= kMostCaseLetters) break;
        lower += c;
        upper += nls::CharUpperA(c);
    }
    return rtl::CLIP(upper) + "," + rtl::CLIP(lower);
}

void VXENVCT::SETBUTTONS() {
    BUTTONS = translate("CLABUTTON");
    if (BUTTONS == "CLABUTTON") BUTTONS = translate(kDefaultButtons);
    LOCALE("CLABUTTON", BUTTONS);
}

void VXENVCT::SETBUTTONS(std::string_view list) {
    // Kept, so that a later SETBUTTON changes this list rather than an older one.
    BUTTONS = std::string(list);
    LOCALE("CLABUTTON", list);
}

void VXENVCT::SETBUTTON(rtl::SHORT code, std::string_view text) {
    if (text.find(',') != std::string_view::npos) return;
    std::size_t k = 0;
    while (k < kButtonCodes.size() && kButtonCodes[k] != code) ++k;
    if (k == kButtonCodes.size()) return;
    // Item k (0-based) starts after the k-th comma.
    std::size_t start = 0;
    for (std::size_t comma = 0; comma < k; ++comma) {
        std::size_t at = BUTTONS.find(',', start);
        if (at == std::string::npos) return;
        start = at + 1;
    }
    const std::string replacement = rtl::CLIP(text);
    if (k == kButtonCodes.size() - 1) {
        BUTTONS = BUTTONS.substr(0, start) + replacement;
    } else {
        std::size_t end = BUTTONS.find(',', start);
        if (end == std::string::npos) return;
        BUTTONS = BUTTONS.substr(0, start) + replacement + BUTTONS.substr(end);
    }
    LOCALE("CLABUTTON", BUTTONS);
}

void VXENVCT::SETERRORS(int count) {
    for (int n = 1; n <= count; ++n) pushTranslated("CLAMSG" + std::to_string(n));
}

void VXENVPICCT::INIT(VXSTRCT& engine, rtl::ULONG flags, VXPICCT& pictures) {
    PC = &pictures;
    VXENVCT::INIT(engine, flags);
}

void VXENVPICCT::SETAMPM() {
    // Without a locale object, or one without designators, the language file's entry serves.
    if (PC == nullptr || (PC->IG.S1159.blank() && PC->IG.S2359.blank())) {
        VXENVCT::SETAMPM();
        return;
    }
    LOCALE("CLAAMPM", PC->IG.S1159.str() + "," + PC->IG.S2359.str());
}

namespace {

// The twelve names of a list joined by commas; blank when every name is blank.
template <class Element> std::string joinedNames(Element element) {
    std::string list;
    bool any = false;
    for (int m = 1; m <= 12; ++m) {
        std::string name = rtl::CLIP(element(m));
        any |= !name.empty();
        if (m > 1) list += ',';
        list += name;
    }
    return any ? list : std::string();
}

} // namespace

void VXENVPICCT::SETMONTH() {
    std::string list;
    if (PC != nullptr) list = joinedNames([this](int m) { return PC->IG.MONTHARRAY(m); });
    if (list.empty())
        VXENVCT::SETMONTH();
    else
        LOCALE("CLAMONTH", list);
}

void VXENVPICCT::SETMON() {
    std::string list;
    if (PC != nullptr) list = joinedNames([this](int m) { return PC->IG.MONARRAY(m); });
    if (list.empty())
        VXENVCT::SETMON();
    else
        LOCALE("CLAMON", list);
}

} // namespace vx::engine
