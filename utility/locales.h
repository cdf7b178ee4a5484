// The list of the system's locales: country name, language abbreviation and id.
#pragma once

#include <tuple>
#include <type_traits>

#include "platform/rtl/queue.h"
#include "platform/rtl/text.h"
#include "platform/rtl/types.h"

namespace vx::utility {

// Flags of GetLocales.
inline constexpr rtl::ULONG LOCALES_SUPPORTED = 0x2; // supported rather than installed
inline constexpr rtl::ULONG LOCALES_NATIVE = 0x8;    // country names in their own language

// One entry of the list (LOC:LOCALENAME, LOC:SLANGUAGE, LOC:LOCALEID).
struct LocaleEntry {
    rtl::String<25> LOCALENAME; // country name (English, or native with LOCALES_NATIVE)
    rtl::String<3> SLANGUAGE;   // "ENU"
    rtl::CString<9> LOCALEID;   // "0409"
    static constexpr auto fields() {
        return std::tuple(&LocaleEntry::LOCALENAME, &LocaleEntry::SLANGUAGE,
                          &LocaleEntry::LOCALEID);
    }
};

// Fills `list` (emptied first) with one entry a locale, sorted by country name, then
// redisplays the current window (when there is one).
void GetLocales(rtl::Queue<LocaleEntry>& list, rtl::ULONG flags);

// The same into a caller's queue whose record lists (in fields()) first three fields of the
// same types as LocaleEntry's; each is filled by position.
template <class Record> void GetLocales(rtl::Queue<Record>& list, rtl::ULONG flags) {
    constexpr auto theirs = Record::fields();
    static_assert(std::tuple_size_v<decltype(theirs)> >= 3, "the list needs three fields");
    using First = std::remove_cvref_t<decltype(std::declval<Record&>().*std::get<0>(theirs))>;
    using Second = std::remove_cvref_t<decltype(std::declval<Record&>().*std::get<1>(theirs))>;
    using Third = std::remove_cvref_t<decltype(std::declval<Record&>().*std::get<2>(theirs))>;
    static_assert(std::is_same_v<First, rtl::String<25>> &&
                      std::is_same_v<Second, rtl::String<3>> &&
                      std::is_same_v<Third, rtl::CString<9>>,
                  "the list's first three fields are STRING(25), STRING(3), CSTRING(9)");
    rtl::Queue<LocaleEntry> found;
    GetLocales(found, flags);
    list.FREE();
    for (std::size_t i = 1; i <= found.RECORDS(); ++i) {
        found.GET(i);
        list.buffer = Record{};
        list.buffer.*std::get<0>(theirs) = found.buffer.LOCALENAME;
        list.buffer.*std::get<1>(theirs) = found.buffer.SLANGUAGE;
        list.buffer.*std::get<2>(theirs) = found.buffer.LOCALEID;
        list.ADD();
    }
}

} // namespace vx::utility
