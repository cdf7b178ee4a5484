// VXPICCT, NLS files: one locale's values in section "Intl" of an INI file.
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/locale/picture_locale.h"
#include "platform/nls/locale.h"
#include "platform/nls/locale_info.h"
#include "platform/rtl/error.h"
#include "platform/rtl/ini.h"
#include "platform/rtl/path.h"
#include "platform/rtl/value.h"
#include "utility/hex.h"
#include "utility/locale_text.h"

namespace vx::engine {
namespace {

constexpr std::string_view kSection = "Intl";
constexpr std::string_view kNone = "None";

// One key of the file with the field it holds; `number` keys are decimal numbers. `set`
// answers false for a value that cannot be taken (bad data).
struct NlsKey {
    const char* key;
    std::function<std::string(const NLSGT&)> get;
    std::function<bool(NLSGT&, std::string_view)> set;
};

template <std::size_t N> NlsKey textKey(const char* key, rtl::String<N> NLSGT::*field) {
    return {key, [field](const NLSGT& g) { return std::string((g.*field).view()); },
            [field](NLSGT& g, std::string_view v) {
                (g.*field) = v;
                return true;
            }};
}

template <class T> NlsKey numberKey(const char* key, T NLSGT::*field) {
    return {key, [field](const NLSGT& g) { return std::to_string(g.*field); },
            [field](NLSGT& g, std::string_view v) {
                // A value the field cannot hold wraps as the field's type keeps its low bytes;
                // one beyond every integer is bad data.
                std::optional<long long> n =
                    rtl::integerWithin(v, std::numeric_limits<long long>::min(),
                                       std::numeric_limits<long long>::max());
                if (!n) return false;
                g.*field = static_cast<T>(static_cast<unsigned long long>(*n));
                return true;
            }};
}

// Every key in the order CREATENLS writes them. "iLanguage" is the locale id in hexadecimal
// and is kept as text.
const std::vector<NlsKey>& nlsKeys() {
    static const std::vector<NlsKey> keys = {
        textKey("iLanguage", &NLSGT::ILANGUAGE),
        textKey("sAbbrevLangName", &NLSGT::SABBREVLANGNAME),
        textKey("sEngLanguage", &NLSGT::SENGLANGUAGE),
        textKey("sLanguage", &NLSGT::SLANGUAGE),
        textKey("sNativeLangName", &NLSGT::SNATIVELANGNAME),
        numberKey("iCountry", &NLSGT::ICOUNTRY),
        textKey("sEngCountry", &NLSGT::SENGCOUNTRY),
        textKey("sCountry", &NLSGT::SCOUNTRY),
        textKey("sNativeCtryName", &NLSGT::SNATIVECTRYNAME),
        textKey("sList", &NLSGT::SLIST),
        numberKey("iMeasure", &NLSGT::IMEASURE),
        textKey("sDecimal", &NLSGT::SDECIMAL),
        textKey("sThousand", &NLSGT::STHOUSAND),
        numberKey("iDigits", &NLSGT::IDIGITS),
        numberKey("ilZero", &NLSGT::ILZERO),
        numberKey("iNegNumber", &NLSGT::INEGNUMBER),
        textKey("sCurrency", &NLSGT::SCURRENCY),
        numberKey("iCurrDigits", &NLSGT::ICURRDIGITS),
        numberKey("iCurrency", &NLSGT::ICURRENCY),
        numberKey("iNegCurrency", &NLSGT::INEGCURRENCY),
        textKey("sDate", &NLSGT::SDATE),
        textKey("sTime", &NLSGT::STIME),
        textKey("sShortDate", &NLSGT::SSHORTDATE),
        textKey("sLongDate", &NLSGT::SLONGDATE),
        numberKey("iDate", &NLSGT::IDATE),
        numberKey("iTime", &NLSGT::ITIME),
        numberKey("iTLZero", &NLSGT::ITLZERO),
        textKey("s1159", &NLSGT::S1159),
        textKey("s2359", &NLSGT::S2359),
        textKey("MonthStr", &NLSGT::MONTHSTR),
        textKey("MonStr", &NLSGT::MONSTR),
        textKey("DayStr", &NLSGT::DAYSTR),
        textKey("AbbrevDayStr", &NLSGT::ABBREVDAYSTR),
        numberKey("EntryFlags", &NLSGT::ENTRYFLAGS),
        numberKey("DisplayFlags", &NLSGT::DISPLAYFLAGS),
        numberKey("CurrLCID", &NLSGT::CURRLCID),
    };
    return keys;
}

bool isNameList(std::string_view key) {
    return key == "MonthStr" || key == "MonStr" || key == "DayStr" || key == "AbbrevDayStr";
}

// The locale whose names stand in for a file that lacks them: the file's own locale when
// the layer knows it, else the system's default.
ULONG fallbackLocale(const NLSGT& g) {
    ULONG id = utility::HexToDec(g.ILANGUAGE.view());
    if (id != 0 && nls::IsValidLocale(id, nls::LCID_INSTALLED)) return id;
    return nls::GetSystemDefaultLCID();
}

} // namespace

SHORT VXPICCT::GETNLSGROUP(NLSGT& group, std::string_view nlsFile) {
    LASTERRORCODE = 0;
    CURRENTLCID = 0;
    CURRENTNLSFILE = std::string(nlsFile);
    std::string abbreviation = rtl::GETINI(kSection, "sAbbrevLangName", "", nlsFile);
    if (rtl::clipped(abbreviation).empty()) {
        LASTERRORCODE = LOCERR_NOABBREVIATION;
        return static_cast<SHORT>(LASTERRORCODE);
    }
    NLSGT g = group;
    bool noMonths = false, noMons = false, noDays = false, noAbbrevDays = false;
    for (const NlsKey& k : nlsKeys()) {
        const bool list = isNameList(k.key);
        // Each value is read whole (cut only to its field), so a long date format of more
        // than 35 characters survives the round trip.
        std::string value = rtl::GETINI(kSection, k.key, list ? kNone : "", nlsFile);
        if (list && rtl::clipped(value) == kNone) {
            std::string_view key = k.key;
            noMonths |= key == "MonthStr";
            noMons |= key == "MonStr";
            noDays |= key == "DayStr";
            noAbbrevDays |= key == "AbbrevDayStr";
        }
        if (!k.set(g, value)) {
            // Nothing of a file with bad data is taken.
            LASTERRORCODE = LOCERR_BADDATABASE;
            return static_cast<SHORT>(LASTERRORCODE);
        }
    }
    if (noMonths || noDays) {
        ULONG names = fallbackLocale(g);
        for (int m = 1; m <= 12 && noMonths; ++m)
            g.setMONTHARRAY(m,
                            utility::GetLocaleText(names, nls::LOCALE_SMONTHNAME1 + ULONG(m - 1)));
        if (noDays) {
            g.setDAYARRAY(1, utility::GetLocaleText(names, nls::LOCALE_SDAYNAME7));
            for (int d = 2; d <= 7; ++d)
                g.setDAYARRAY(d,
                              utility::GetLocaleText(names, nls::LOCALE_SDAYNAME1 + ULONG(d - 2)));
        }
    }
    if (noMons)
        for (int m = 1; m <= 12; ++m) g.setMONARRAY(m, g.MONTHARRAY(m).substr(0, 3));
    if (noAbbrevDays)
        for (int d = 1; d <= 7; ++d) g.setABBREVDAYARRAY(d, g.DAYARRAY(d).substr(0, 2));
    group = g;
    return static_cast<SHORT>(LASTERRORCODE);
}

void VXPICCT::SETLOCALE(std::string_view nlsFile) {
    if (rtl::EXISTS(rtl::iniPath(nlsFile))) GETNLSGROUP(IG, nlsFile);
}

BYTE VXPICCT::INIT(std::string_view nlsFile) {
    INITIALIZED = 0;
    if (!rtl::EXISTS(rtl::iniPath(nlsFile))) {
        LASTERRORCODE = LOCERR_NOTINITIALIZED;
        return INITIALIZED;
    }
    SETLOCALE(nlsFile);
    // A file that holds no locale leaves the object without data to build pictures from.
    if (LASTERRORCODE == 0) INITIALIZED = 1;
    return INITIALIZED;
}

void VXPICCT::CREATENLS(std::string_view nlsFile) {
    if (INITIALIZED == 0) {
        LASTERRORCODE = LOCERR_NOTINITIALIZED;
        return;
    }
    for (const NlsKey& k : nlsKeys()) {
        if (!rtl::PUTINI(kSection, k.key, k.get(IG), nlsFile)) {
            // A file that cannot be written is reported, never taken for written.
            LASTERRORCODE = rtl::ERRORCODE();
            return;
        }
    }
}

} // namespace vx::engine
