// UT:GetPreferences and UT:SetPreferences: the user's preferences in "VXSM.INI", section
// "Setup", and what the interface language decides.
#include <array>
#include <charconv>
#include <string>

#include "platform/rtl/ini.h"
#include "platform/rtl/path.h"
#include "platform/rtl/text.h"
#include "procedures/common/program_settings.h"
#include "procedures/utility/preferences.h"
#include "procedures/utility/vxsmu.h"
#include "suitedata/vxsmf.h"

namespace vxsmu {

namespace rtl = vx::rtl;
using namespace vxsmf;

unsigned long numberOf(std::string_view text) {
    text = rtl::trimmed(text);
    unsigned long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

namespace {

std::string setting(std::string_view key, std::string_view defaultValue) {
    return rtl::GETINI(kPreferencesSection, key, defaultValue, kPreferencesFile);
}

void store(std::string_view key, std::string_view value) {
    rtl::PUTINI(kPreferencesSection, key, rtl::clipped(value), kPreferencesFile);
}

// The interface languages the setup window offers, with their language file and locale.
struct InterfaceLanguage {
    std::string_view value;
    ULONG locale;
};
constexpr std::array<InterfaceLanguage, 4> kLanguages{{
    {"enu", 0x409},
    {"eng", 0x809},
    {"fra", 0x40C},
    {"deu", 0x407},
}};

const InterfaceLanguage* interfaceLanguage() {
    for (const auto& l : kLanguages)
        if (G_USERLANGUAGE.clip() == l.value) return &l;
    return nullptr; // "OTH" and anything else: the user's own file and locale stay
}

} // namespace

void UT_GetPreferences() {
    G_USERLANGUAGE = setting("UserLanguage", "enu");
    G_LOCALE = static_cast<ULONG>(numberOf(setting("Locale", "0")));
    G_SLANGUAGE = setting("sLanguage", "enu");
    G_VXSMLF =
        setting("VxsmLF", rtl::joinPath(vx::procedures::programSettingsFolder(), "en_VXSM.ltf"));
    G_EXTRACTHOTKEYS = static_cast<BYTE>(numberOf(setting("Hot Keys", "1")));
    G_LTFEXT = setting("LtfExt", "ltf");
    G_DCT = setting("DictFile", rtl::joinPath(rtl::SHORTPATH(rtl::PATH()), "DictFile.ldf"));
}

void UT_SetPreferences() {
    store("UserLanguage", G_USERLANGUAGE.view());
    store("DictFile", G_DCT.view());
    if (const InterfaceLanguage* language = interfaceLanguage()) {
        G_VXSMLF = rtl::joinPath(vx::procedures::programSettingsFolder(),
                                 std::string(language->value.substr(0, 2)) + "_VXSM.LTF");
        G_LOCALE = language->locale;
    }
    store("Locale", std::to_string(G_LOCALE));
    store("VxsmLF", G_VXSMLF.view());
    store("Hot Keys", std::to_string(G_EXTRACTHOTKEYS));
    store("LtfExt", G_LTFEXT.view());
}

} // namespace vxsmu
