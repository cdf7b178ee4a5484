// VXPICCT: the national-language data of one locale (from the locale layer or from an NLS
// file), NLS files written from it, and the date, time and number pictures of that locale.
//
// The data side (picture_locale.cpp, picture_locale_nls.cpp): INIT for a locale id fills
// the record NLSGT from GetLocaleInfoA; INIT for a file reads section "Intl" of an NLS file;
// CREATENLS writes one. The picture side (picture_locale_pictures.cpp): TRANSLATEPICTURE
// turns an @N, @D or @T picture into the one that shows the same kind of value the way the
// locale writes it; GETLONGDATE and GETTIME write a date or time as text.
//
// Results are returned by value: nothing is shared between objects or threads, but one
// object must not be used from two threads at once.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/locale/locale_record.h"

namespace vx::engine {

// The flag words (ENTRYFLAGS, DISPLAYFLAGS and the flags of the picture operations).
enum PictureFlags : ULONG {
    PIC_TWODIGITYEAR = 0x1, // wins over PIC_FOURDIGITYEAR
    PIC_FOURDIGITYEAR = 0x2,
    PIC_NODAYNAME = 0x4, // carried, not examined
    PIC_DAYNAME = 0x8,
    PIC_ABBREVDAYNAME = 0x10,
    PIC_MONTHNAME = 0x20,
    PIC_ABBREVMONTHNAME = 0x40,
    PIC_NODAY = 0x80, // month and year only
    PIC_UPPERNAMES = 0x100,
    PIC_CURRENCY = 0x200,
    PIC_NOCURRENCYSYMBOL = 0x400,
    PIC_NOSIGN = 0x800,
    PIC_CURRENCYDIGITS = 0x1000,
    PIC_NOTHOUSANDS = 0x2000,
    PIC_BLANKWHENZERO = 0x4000,
    PIC_HOURZERO = 0x8000,
    PIC_SECONDS = 0x80000,
    PIC_HUNDREDTHS = 0x100000,
    PIC_PARENTHESES = 0x400000,
    PIC_LEADINGMINUS = 0x800000,
    PIC_TRAILINGMINUS = 0x1000000,
};

// Error codes of LASTERRORCODE.
enum LocaleErrors : LONG {
    LOCERR_NOABBREVIATION = 16, // an NLS file without "sAbbrevLangName"
    LOCERR_NOTINSTALLED = 17,
    LOCERR_NOTSUPPORTED = 18,
    LOCERR_INVALIDPARAMETER = 19, // the locale layer does not know the locale id
    LOCERR_BADDATABASE = 20,      // also: an NLS file with a number beyond every integer
    LOCERR_DATERANGE = 21,        // GETLONGDATE: a date before day 4 or from day 2994627 on
    LOCERR_NOTINITIALIZED = 22,   // also: the NLS file does not exist
};

class VXPICCT {
public:
    VXPICCT() = default;
    virtual ~VXPICCT() = default;
    VXPICCT(const VXPICCT&) = default;
    VXPICCT& operator=(const VXPICCT&) = default;

    NLSGT IG;                   // the locale data in use
    BYTE INITIALIZED = 0;       // 1 once the object holds locale data
    std::string CURRENTNLSFILE; // the NLS file last read; blank when the data came from the layer
    ULONG CURRENTLCID = 0;      // the locale id last loaded; 0 when it came from an NLS file
    LONG LASTERRORCODE = 0;

    // Operations in slot order; the builders call each other through these, so an
    // override changes what TRANSLATEPICTURE and GETTIME produce.

    // The picture for this locale; flags omitted: ENTRYFLAGS.
    virtual std::string TRANSLATEPICTURE(std::string_view token,
                                         std::optional<ULONG> flags = std::nullopt);
    // The date as text in `format` (a Windows date picture), else in SLONGDATE.
    virtual std::string GETLONGDATE(LONG date, std::string_view format = {});
    // A short date picture; flags omitted: ENTRYFLAGS.
    virtual std::string GETSHORTDATEPIC(std::optional<ULONG> flags = std::nullopt);
    // A long date picture; flags omitted: DISPLAYFLAGS.
    virtual std::string GETLONGDATEPIC(std::optional<ULONG> flags = std::nullopt);
    // A number picture; flags omitted: ENTRYFLAGS; decimals omitted: IDIGITS.
    virtual std::string GETNUMBERPIC(std::optional<BYTE> places = std::nullopt,
                                     std::optional<BYTE> decimals = std::nullopt,
                                     std::optional<std::string_view> fill = std::nullopt,
                                     std::optional<ULONG> flags = std::nullopt);
    virtual std::string GETDAYNAME(LONG date, ULONG flags);
    virtual std::string GETMONTHNAME(LONG date, ULONG flags);
    // A time picture; flags 0: ENTRYFLAGS.
    virtual std::string GETTIMEPIC(ULONG flags);
    virtual std::string GETTIME(LONG time, ULONG flags);
    virtual void DROPFLAGS(ULONG& flags, ULONG bits);
    virtual void ADDFLAGS(ULONG& flags, ULONG bits);

    // From the locale layer: both flag words := flags; the currency values come from
    // currencyLcid (0: lcid). Returns INITIALIZED: 0 when the layer does not know lcid
    // (LASTERRORCODE 19).
    BYTE INIT(ULONG lcid, ULONG flags, ULONG currencyLcid,
              std::optional<std::string_view> sourceCurrency = std::nullopt);
    // From an NLS file. Returns INITIALIZED: 0 when the file does not exist (22) or holds no
    // locale (16).
    BYTE INIT(std::string_view nlsFile);
    // Clears IG and INITIALIZED; the file, id and error code stay.
    void KILL();

    void SETLOCALE(ULONG lcid, ULONG currencyLcid);
    void SETLOCALE(std::string_view nlsFile);
    void SETCURRLCID(ULONG currencyLcid);
    void SETSOURCECURR(std::string_view symbol);
    void SETENTRYFLAGS(ULONG flags) { IG.ENTRYFLAGS = flags; }
    void SETDISPLAYFLAGS(ULONG flags) { IG.DISPLAYFLAGS = flags; }

    // Fills `group` from the locale layer (its CURRLCID chooses the currency values) or from
    // an NLS file; returns LASTERRORCODE. On failure the group is unchanged.
    SHORT GETNLSGROUP(NLSGT& group, ULONG lcid);
    SHORT GETNLSGROUP(NLSGT& group, std::string_view nlsFile);
    void GETCURRENTNLSGROUP(NLSGT& group);
    BYTE SETNLSGROUP(const NLSGT& group);
    BYTE CURRENTLOCALE(std::string& nlsFile, ULONG& lcid);
    // Writes IG into section "Intl" of the file.
    void CREATENLS(std::string_view nlsFile);

private:
    ULONG flagsOr(std::optional<ULONG> flags) const { return flags ? *flags : IG.ENTRYFLAGS; }
    std::string numberToken(std::string_view token, ULONG& flags, bool gaveFlags);
    std::string dateToken(std::string_view token, ULONG& flags);
    std::string timeToken(std::string_view token, ULONG& flags);
};

// ISPICTURE of the picture-aware engines (VXSTRPICCT, VXTYPPICCT): 1 when they have a locale
// object and the text begins with "@D", "@T" or "@N" (either case); their TRANSLATEPICTURE is
// the locale object's, flags omitted.
BYTE isLocalePicture(const VXPICCT* pictures, std::string_view text);

// The routine that classifies the last national-language error, optionally with the
// validity of a locale: 0 go on; 17 not installed, 18 not supported, 19 invalid parameter,
// 20 damaged locale data.
SHORT CheckNlsError(bool withValidity, ULONG lcid);

} // namespace vx::engine
