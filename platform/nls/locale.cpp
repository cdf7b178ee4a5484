#include "platform/nls/locale.h"

#include "platform/nls/last_error.h"
#include "platform/nls/locale_table.h"

#include <unicode/uloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vx::nls {

namespace {

std::atomic<LCID> chosenDefault{0};

bool isLanguageOnly(LCID lcid) {
    return lcid != 0 && lcid <= 0x3FF;
}

// An installed locale for an id, taking a language-only id as its language's main locale.
LCID installedFor(LCID lcid) {
    if (findInstalledLocale(lcid) != nullptr) return lcid;
    if (isLanguageOnly(lcid))
        if (const InstalledLocale* l = primaryLocaleOfLanguage(lcid)) return l->lcid;
    return 0;
}

LCID fromSetting() {
    const char* setting = std::getenv("VX_LCID");
    if (setting == nullptr || *setting == '\0') return 0;
    char* end = nullptr;
    unsigned long id = std::strtoul(setting, &end, 16);
    if (*end != '\0' || id > 0xFFFFFFFFul) return 0;
    return findInstalledLocale(static_cast<LCID>(id)) != nullptr ? static_cast<LCID>(id) : 0;
}

LCID fromLang() {
    const char* lang = std::getenv("LANG");
    if (lang == nullptr) return 0;
    std::string name(lang);
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return 0;
    LCID id = uloc_getLCID(name.c_str());
    if (id == 0) {
        // A country ICU has no id for: the language alone.
        char language[16] = {};
        UErrorCode status = U_ZERO_ERROR;
        uloc_getLanguage(name.c_str(), language, sizeof language, &status);
        if (U_FAILURE(status)) return 0;
        id = uloc_getLCID(language);
        if (id == 0) return 0;
    }
    if (LCID installed = installedFor(id)) return installed;
    // A country we do not have: the language's main locale.
    return installedFor(id & 0x3FF);
}

} // namespace

bool IsValidLocale(LCID lcid, ULONG flags) {
    if (flags != LCID_INSTALLED && flags != LCID_SUPPORTED) {
        SetLastError(ERROR_INVALID_FLAGS);
        return false;
    }
    SetLastError(ERROR_SUCCESS);
    return findInstalledLocale(lcid) != nullptr;
}

LCID GetSystemDefaultLCID() {
    if (LCID chosen = chosenDefault.load()) return chosen;
    if (LCID id = fromSetting()) return id;
    if (LCID id = fromLang()) return id;
    return 0x0409;
}

bool setSystemDefaultLCID(LCID lcid) {
    if (lcid != 0 && findInstalledLocale(lcid) == nullptr) return false;
    chosenDefault.store(lcid);
    return true;
}

bool EnumSystemLocalesA(const LOCALE_ENUMPROCA& callback, ULONG flags) {
    if (!callback) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    if (flags != LCID_INSTALLED && flags != LCID_SUPPORTED) {
        SetLastError(ERROR_INVALID_FLAGS);
        return false;
    }
    SetLastError(ERROR_SUCCESS);
    for (const InstalledLocale& l : installedLocales()) {
        char id[9];
        std::snprintf(id, sizeof id, "%08X", static_cast<unsigned>(l.lcid));
        if (!callback(id)) break;
    }
    return true;
}

LCID resolveLocale(LCID lcid) {
    if (lcid == LOCALE_NEUTRAL || lcid == LOCALE_USER_DEFAULT || lcid == LOCALE_SYSTEM_DEFAULT)
        return GetSystemDefaultLCID();
    return installedFor(lcid);
}

} // namespace vx::nls
