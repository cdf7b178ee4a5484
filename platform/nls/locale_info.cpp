#include "platform/nls/locale_info.h"

#include "platform/nls/last_error.h"
#include "platform/nls/locale_text.h"
#include "platform/nls/locale_values.h"

#include <cstring>

namespace vx::nls {

namespace {

constexpr LCTYPE kFlagBits = 0xF0000000;
constexpr LCTYPE kAcceptedFlags = LOCALE_NOUSEROVERRIDE | LOCALE_USE_CP_ACP;

// The value in the code page, or nullopt with the last error set.
std::optional<std::string> lookUp(LCID lcid, LCTYPE type) {
    if ((type & kFlagBits & ~kAcceptedFlags) != 0) {
        SetLastError(ERROR_INVALID_FLAGS);
        return std::nullopt;
    }
    LCID installed = resolveLocale(lcid);
    if (installed == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return std::nullopt;
    }
    const LocaleValues* values = localeValues(installed);
    if (values == nullptr) {
        SetLastError(ERROR_BADDB);
        return std::nullopt;
    }
    auto it = values->items.find(type & ~kFlagBits);
    if (it == values->items.end()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return std::nullopt;
    }
    SetLastError(ERROR_SUCCESS);
    return toCodePage(it->second);
}

} // namespace

int GetLocaleInfoA(LCID lcid, LCTYPE type, char* buffer, int size) {
    if (size < 0 || (size > 0 && buffer == nullptr)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::optional<std::string> value = lookUp(lcid, type);
    if (!value) return 0;
    int needed = static_cast<int>(value->size()) + 1;
    if (size == 0) return needed;
    if (size < needed) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(buffer, value->c_str(), static_cast<std::size_t>(needed));
    return needed;
}

std::optional<std::string> localeInfo(LCID lcid, LCTYPE type) {
    return lookUp(lcid, type);
}

} // namespace vx::nls
