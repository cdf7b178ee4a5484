// VXPICCT, data side: filling the locale record from the locale layer, the name look-ups and
// the flag words.
#include "engine/locale/picture_locale.h"

#include "platform/nls/last_error.h"
#include "platform/nls/locale.h"
#include "platform/nls/locale_info.h"
#include "platform/rtl/date.h"
#include "platform/rtl/text.h"
#include "platform/rtl/value.h"
#include "utility/hex.h"
#include "utility/locale_text.h"

namespace vx::engine {
namespace {

// A numeric item: read as text of at most six characters; a BYTE keeps the low byte.
long numericItem(ULONG lcid, ULONG item) {
    std::string text = utility::GetLocaleText(lcid, item).substr(0, 6);
    return static_cast<long>(rtl::textToNumber(text));
}
BYTE byteItem(ULONG lcid, ULONG item) {
    return static_cast<BYTE>(static_cast<unsigned long>(numericItem(lcid, item)) & 0xFF);
}

void readCurrency(NLSGT& g, ULONG lcid) {
    utility::GetLocaleText(lcid, nls::LOCALE_SCURRENCY, g.SCURRENCY);
    g.ICURRDIGITS = byteItem(lcid, nls::LOCALE_ICURRDIGITS);
    g.ICURRENCY = byteItem(lcid, nls::LOCALE_ICURRENCY);
    g.INEGCURRENCY = byteItem(lcid, nls::LOCALE_INEGCURR);
}

} // namespace

SHORT CheckNlsError(bool withValidity, ULONG lcid) {
    SHORT code = 0;
    switch (nls::GetLastError() & 0xFFFF) {
    case 87:
    case 120:
    case 122:
    case 1004:
    case 1009:
        code = static_cast<SHORT>(nls::GetLastError() & 0xFFFF);
        break;
    default:
        break;
    }
    if (withValidity && lcid != 0) {
        if (!nls::IsValidLocale(lcid, nls::LCID_SUPPORTED))
            code = LOCERR_NOTSUPPORTED;
        else if (!nls::IsValidLocale(lcid, nls::LCID_INSTALLED))
            code = LOCERR_NOTINSTALLED;
    }
    switch (code) {
    case 87:
        return LOCERR_INVALIDPARAMETER;
    case 120:
    case 122:
    case 1004:
        return 0;
    case 1009:
        return LOCERR_BADDATABASE;
    default:
        return code;
    }
}

SHORT VXPICCT::GETNLSGROUP(NLSGT& group, ULONG lcid) {
    LASTERRORCODE = 0;
    CURRENTNLSFILE.clear();
    // Filled into a copy: a locale the layer does not know leaves the group as it was.
    NLSGT g = group;
    utility::GetLocaleText(lcid, nls::LOCALE_SABBREVLANGNAME, g.SABBREVLANGNAME);
    if (SHORT code = CheckNlsError(false, 0);
        code == LOCERR_INVALIDPARAMETER || code == LOCERR_BADDATABASE) {
        LASTERRORCODE = code;
        return static_cast<SHORT>(LASTERRORCODE);
    }
    // 0, 0400h and 0800h stand for a locale; the record names the one they stand for.
    ULONG resolved = nls::resolveLocale(lcid);
    g.ILANGUAGE = utility::DecToHex(resolved != 0 ? resolved : lcid, 4, 1);

    using namespace nls;
    auto text = [&](ULONG item, auto& field) { utility::GetLocaleText(lcid, item, field); };
    text(LOCALE_SNATIVELANGNAME, g.SNATIVELANGNAME);
    text(LOCALE_SLANGUAGE, g.SLANGUAGE);
    text(LOCALE_SENGLANGUAGE, g.SENGLANGUAGE);
    text(LOCALE_SCOUNTRY, g.SCOUNTRY);
    text(LOCALE_SNATIVECTRYNAME, g.SNATIVECTRYNAME);
    text(LOCALE_SENGCOUNTRY, g.SENGCOUNTRY);
    g.ICOUNTRY = static_cast<SHORT>(numericItem(lcid, LOCALE_ICOUNTRY));
    text(LOCALE_SLIST, g.SLIST);
    g.IMEASURE = byteItem(lcid, LOCALE_IMEASURE);
    text(LOCALE_SDECIMAL, g.SDECIMAL);
    text(LOCALE_STHOUSAND, g.STHOUSAND);
    g.IDIGITS = byteItem(lcid, LOCALE_IDIGITS);
    g.ILZERO = byteItem(lcid, LOCALE_ILZERO);
    g.INEGNUMBER = byteItem(lcid, LOCALE_INEGNUMBER);
    text(LOCALE_SDATE, g.SDATE);
    text(LOCALE_STIME, g.STIME);
    text(LOCALE_SSHORTDATE, g.SSHORTDATE);
    text(LOCALE_SLONGDATE, g.SLONGDATE);
    g.IDATE = byteItem(lcid, LOCALE_IDATE);
    g.ITIME = byteItem(lcid, LOCALE_ITIME);
    g.ITLZERO = byteItem(lcid, LOCALE_ITLZERO);
    text(LOCALE_S1159, g.S1159);
    text(LOCALE_S2359, g.S2359);
    for (int m = 1; m <= 12; ++m) {
        g.setMONTHARRAY(m, utility::GetLocaleText(lcid, LOCALE_SMONTHNAME1 + ULONG(m - 1)));
        g.setMONARRAY(m, utility::GetLocaleText(lcid, LOCALE_SABBREVMONTHNAME1 + ULONG(m - 1)));
    }
    // Sunday first, as the run-time numbers days.
    g.setDAYARRAY(1, utility::GetLocaleText(lcid, LOCALE_SDAYNAME7));
    g.setABBREVDAYARRAY(1, utility::GetLocaleText(lcid, LOCALE_SABBREVDAYNAME7));
    for (int d = 2; d <= 7; ++d) {
        g.setDAYARRAY(d, utility::GetLocaleText(lcid, LOCALE_SDAYNAME1 + ULONG(d - 2)));
        g.setABBREVDAYARRAY(d, utility::GetLocaleText(lcid, LOCALE_SABBREVDAYNAME1 + ULONG(d - 2)));
    }
    if (g.CURRLCID != 0 && CheckNlsError(true, g.CURRLCID) == 0)
        readCurrency(g, g.CURRLCID);
    else
        readCurrency(g, lcid);
    group = g;
    return static_cast<SHORT>(LASTERRORCODE);
}

BYTE VXPICCT::INIT(ULONG lcid, ULONG flags, ULONG currencyLcid,
                   std::optional<std::string_view> sourceCurrency) {
    if (INITIALIZED == 1) KILL();
    IG.ENTRYFLAGS = flags;
    IG.DISPLAYFLAGS = flags;
    IG.CURRLCID = currencyLcid != 0 ? currencyLcid : lcid;
    if (sourceCurrency) IG.SOURCECURRENCY = sourceCurrency->substr(0, 6);
    SETLOCALE(lcid, IG.CURRLCID);
    if (LASTERRORCODE == 0) INITIALIZED = 1;
    return INITIALIZED;
}

void VXPICCT::KILL() {
    IG = NLSGT{};
    INITIALIZED = 0;
}

void VXPICCT::SETLOCALE(ULONG lcid, ULONG currencyLcid) {
    NLSGT g = IG;
    g.CURRLCID = currencyLcid;
    if (GETNLSGROUP(g, lcid) != 0) return;
    IG = g;
    CURRENTLCID = lcid;
}

void VXPICCT::SETCURRLCID(ULONG currencyLcid) {
    IG.CURRLCID = currencyLcid;
    if (CURRENTLCID != 0) {
        GETNLSGROUP(IG, CURRENTLCID);
        return;
    }
    // The data came from an NLS file: filling the record again from the system's default
    // locale would lose it, so only the currency values are taken from the new locale.
    if (currencyLcid != 0 && nls::IsValidLocale(currencyLcid, nls::LCID_INSTALLED))
        readCurrency(IG, currencyLcid);
}

void VXPICCT::SETSOURCECURR(std::string_view symbol) {
    IG.SOURCECURRENCY = symbol.substr(0, 6);
}

void VXPICCT::GETCURRENTNLSGROUP(NLSGT& group) {
    if (INITIALIZED == 0) {
        LASTERRORCODE = LOCERR_NOTINITIALIZED;
        return;
    }
    LASTERRORCODE = 0;
    group = IG;
}

BYTE VXPICCT::SETNLSGROUP(const NLSGT& group) {
    IG = group;
    INITIALIZED = 1;
    return 1;
}

BYTE VXPICCT::CURRENTLOCALE(std::string& nlsFile, ULONG& lcid) {
    LASTERRORCODE = 0;
    if (INITIALIZED != 0) {
        nlsFile = CURRENTNLSFILE;
        lcid = CURRENTLCID;
        return 0;
    }
    nlsFile.clear();
    lcid = 0;
    LASTERRORCODE = LOCERR_NOTINITIALIZED;
    return static_cast<BYTE>(LOCERR_NOTINITIALIZED);
}

std::string VXPICCT::GETMONTHNAME(LONG date, ULONG flags) {
    int month = rtl::MONTH(date);
    if (month == 0) return {}; // no date
    std::string_view name = (!(flags & PIC_MONTHNAME) && (flags & PIC_ABBREVMONTHNAME))
                                ? IG.MONARRAY(month)
                                : IG.MONTHARRAY(month);
    std::string out = (flags & PIC_UPPERNAMES) ? rtl::UPPER(name) : std::string(name);
    return rtl::CLIP(out);
}

std::string VXPICCT::GETDAYNAME(LONG date, ULONG flags) {
    int weekday = static_cast<int>(((date % 7) + 7) % 7);
    std::string_view name = ((flags & PIC_DAYNAME) && !(flags & PIC_ABBREVDAYNAME))
                                ? IG.DAYARRAY(weekday + 1)
                                : IG.ABBREVDAYARRAY(weekday + 1);
    std::string out = (flags & PIC_UPPERNAMES) ? rtl::UPPER(name) : std::string(name);
    return rtl::CLIP(out);
}

void VXPICCT::DROPFLAGS(ULONG& flags, ULONG bits) {
    flags -= (bits & flags);
}

void VXPICCT::ADDFLAGS(ULONG& flags, ULONG bits) {
    flags |= bits;
}

} // namespace vx::engine
