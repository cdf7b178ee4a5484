// NLSGT: the national-language data of one locale, as the locale object holds it and as
// NLS files store it.
#pragma once

#include <string_view>

#include "platform/rtl/text.h"
#include "platform/rtl/types.h"

namespace vx::engine {

using rtl::BYTE;
using rtl::LONG;
using rtl::SHORT;
using rtl::ULONG;

// One name of a name list: 13 characters, longer names cut.
inline constexpr std::size_t kNameWidth = 13;

struct NLSGT {
    rtl::String<25> SCOUNTRY;
    SHORT ICOUNTRY = 0;
    rtl::String<1> SLIST;
    BYTE IMEASURE = 0;
    rtl::String<1> SDECIMAL;
    rtl::String<1> STHOUSAND;
    BYTE IDIGITS = 0;
    BYTE ILZERO = 0;
    BYTE INEGNUMBER = 0;
    rtl::String<6> SCURRENCY;
    BYTE ICURRDIGITS = 0;
    BYTE ICURRENCY = 0;
    BYTE INEGCURRENCY = 0;
    rtl::String<1> SDATE;
    rtl::String<1> STIME;
    rtl::String<10> SSHORTDATE;
    rtl::String<40> SLONGDATE;
    BYTE IDATE = 0; // 0 month-day-year, 1 day-month-year, 2 year-month-day
    BYTE ITIME = 0; // 0 12-hour, 1 24-hour clock
    BYTE ITLZERO = 0;
    rtl::String<2> S1159;
    rtl::String<2> S2359;
    rtl::String<25> SLANGUAGE;
    rtl::String<25> SNATIVELANGNAME;
    rtl::String<3> SABBREVLANGNAME;
    rtl::String<5> ILANGUAGE; // the locale id as four hexadecimal digits, "0409"
    rtl::String<25> SENGLANGUAGE;
    rtl::String<25> SENGCOUNTRY;
    rtl::String<25> SNATIVECTRYNAME;
    rtl::String<156> MONSTR;       // MONARRAY: 12 abbreviated month names
    rtl::String<156> MONTHSTR;     // MONTHARRAY: 12 month names
    rtl::String<91> DAYSTR;        // DAYARRAY: 7 day names from Sunday
    rtl::String<91> ABBREVDAYSTR;  // ABBREVDAYARRAY: 7 abbreviated day names from Sunday
    rtl::String<6> SOURCECURRENCY; // the currency symbol of the source pictures
    ULONG CURRLCID = 0;            // the locale whose currency values are used
    ULONG ENTRYFLAGS = 0;
    ULONG DISPLAYFLAGS = 0;

    // The name lists by element, 1-based; an element outside the list reads blank and is
    // not written.
    std::string_view MONARRAY(int i) const { return element(MONSTR, i, 12); }
    std::string_view MONTHARRAY(int i) const { return element(MONTHSTR, i, 12); }
    std::string_view DAYARRAY(int i) const { return element(DAYSTR, i, 7); }
    std::string_view ABBREVDAYARRAY(int i) const { return element(ABBREVDAYSTR, i, 7); }
    void setMONARRAY(int i, std::string_view name) { setElement(MONSTR, i, 12, name); }
    void setMONTHARRAY(int i, std::string_view name) { setElement(MONTHSTR, i, 12, name); }
    void setDAYARRAY(int i, std::string_view name) { setElement(DAYSTR, i, 7, name); }
    void setABBREVDAYARRAY(int i, std::string_view name) { setElement(ABBREVDAYSTR, i, 7, name); }

    bool operator==(const NLSGT&) const = default;

private:
    template <std::size_t N>
    static std::string_view element(const rtl::String<N>& list, int i, int count) {
        if (i < 1 || i > count) return {};
        return list.view().substr(static_cast<std::size_t>(i - 1) * kNameWidth, kNameWidth);
    }
    template <std::size_t N>
    static void setElement(rtl::String<N>& list, int i, int count, std::string_view name) {
        if (i < 1 || i > count) return;
        char* at = list.data() + static_cast<std::size_t>(i - 1) * kNameWidth;
        for (std::size_t k = 0; k < kNameWidth; ++k) at[k] = k < name.size() ? name[k] : ' ';
    }
};

} // namespace vx::engine
