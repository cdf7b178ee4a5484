// Windows locale ids: which are valid, the system's default, and the list of them.
//
// A locale id (LCID) maps to an ICU locale through ICU's own mapping. The installed locales
// are those of our table (locale_table.h); this system supports no others, so LCID_SUPPORTED
// and LCID_INSTALLED name the same set. An id that ICU maps back to another id, a
// language-only id (0009h), 0, 0400h and 0800h are not locales of their own.
#pragma once

#include "platform/rtl/types.h"

#include <functional>

namespace vx::nls {

using rtl::ULONG;
using LCID = ULONG;

inline constexpr LCID LOCALE_NEUTRAL = 0x0000;
inline constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
inline constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;

// Flags of IsValidLocale and EnumSystemLocalesA.
inline constexpr ULONG LCID_INSTALLED = 0x1;
inline constexpr ULONG LCID_SUPPORTED = 0x2;

// True when the id is a locale of its own and installed (either flag). Any other flags are
// refused (false, GetLastError() 1004).
bool IsValidLocale(LCID lcid, ULONG flags);

// The system's default locale: the id set by setSystemDefaultLCID, else the setting VX_LCID
// (four hexadecimal digits, "0407"), else the locale of the environment's LANG ("de_DE.UTF-8";
// a language whose country is not installed gives its main locale), else 0409h.
LCID GetSystemDefaultLCID();
// Sets the system's default locale for this process; 0 goes back to the settings. An id that
// is not installed is refused (false).
bool setSystemDefaultLCID(LCID lcid);

// Calls `callback` with each installed locale id as eight hexadecimal digits ("00000409"),
// ascending, until it returns false. Flags: LCID_INSTALLED or LCID_SUPPORTED (1004
// otherwise); an empty callback is 87.
using LOCALE_ENUMPROCA = std::function<bool(char* localeId)>;
bool EnumSystemLocalesA(const LOCALE_ENUMPROCA& callback, ULONG flags);

// The installed locale an id asks for, as the functions that take a locale read it: 0,
// 0400h and 0800h stand for the system's default, a language-only id for the language's main
// locale. 0 when the id stands for no installed locale.
LCID resolveLocale(LCID lcid);

} // namespace vx::nls
