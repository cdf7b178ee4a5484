// ReadSettings and WriteSettings.
#include "assistant/settings.h"

#include <string>

#include "assistant/globals.h"
#include "platform/rtl/path.h"
#include "platform/rtl/value.h"

namespace vxta {

namespace {

std::string fetch(std::string_view key, std::string_view defaultValue) {
    return INIMgr.Fetch(kSetupSection, key, defaultValue);
}

template <class Text> void fetchInto(Text& global, std::string_view key) {
    global = fetch(key, global.clip());
}

bool isKnownLanguage(std::string_view code) {
    return code == "enu" || code == "eng" || code == "fra" || code == "deu";
}

} // namespace

std::string interfaceFileOf(std::string_view language) {
    if (!isKnownLanguage(language)) return {};
    return rtl::joinPath(G_WORKDIR.clip(), std::string(language.substr(0, 2)) + "_VXTA.LTF");
}

unsigned long localeOf(std::string_view language) {
    if (language == "enu") return 1033;
    if (language == "fra") return 1036;
    if (language == "eng") return 2057;
    if (language == "deu") return 1031;
    return 0;
}

void ReadSettings() {
    G_USERLANGUAGE = "enu";
    fetchInto(G_USERLANGUAGE, "UserLanguage");
    G_LOCALE = 0;
    G_LOCALE = static_cast<ULONG>(rtl::textToNumber(fetch("Locale", "0")));
    G_SLANGUAGE = "enu";
    fetchInto(G_SLANGUAGE, "sLanguage");
    fetchInto(G_LASTFILE, "LastFile");
    G_LASTTYPE = static_cast<BYTE>(
        rtl::textToNumber(fetch("LastType", std::to_string(static_cast<int>(G_LASTTYPE)))));
    G_LFEXT = "tps";
    fetchInto(G_LFEXT, "LFExt");
    G_USERLANGUAGE = "enu";
    fetchInto(G_USERLANGUAGE, "UserLanguage");
    G_QZTALF = rtl::joinPath(G_WORKDIR.clip(), "en_VXTA.ltf");
    fetchInto(G_QZTALF, "QZVXTALF");
}

void WriteSettings() {
    INIMgr.Update(kSetupSection, "UserLanguage", G_USERLANGUAGE.clip());
    INIMgr.Update(kSetupSection, "sLanguage", G_SLANGUAGE.clip());
    INIMgr.Update(kSetupSection, "LastFile", G_LASTFILE.clip());
    INIMgr.Update(kSetupSection, "LastType", std::to_string(static_cast<int>(G_LASTTYPE)));
    INIMgr.Update(kSetupSection, "LFExt", G_LFEXT.clip());
    INIMgr.Update(kSetupSection, "QZVXTALF", G_QZTALF.clip());
    INIMgr.Update(kSetupSection, "Dict File", G_DICTFILE.clip());
    std::string language(G_USERLANGUAGE.clip());
    if (std::string file = interfaceFileOf(language); !file.empty()) G_QZTALF = file;
    if (unsigned long lcid = localeOf(language)) G_LOCALE = static_cast<ULONG>(lcid);
    INIMgr.Update(kSetupSection, "Locale", std::to_string(G_LOCALE));
    INIMgr.Update(kSetupSection, "QZVXTALF", G_QZTALF.clip());
}

std::string readLoadLastTranslation() {
    std::string option = fetch("Load Last Translation", "ASK");
    std::string upper = rtl::UPPER(rtl::clipped(option));
    // Whole words only: a fragment such as "WAYS" would otherwise pass and load nothing.
    if (upper == "ALWAYS" || upper == "NEVER") return upper;
    return "ASK";
}

} // namespace vxta
