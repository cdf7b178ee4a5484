#include "platform/nls/locale_values.h"

#include "platform/nls/locale_info.h"
#include "platform/nls/locale_table.h"
#include "platform/nls/number_pattern.h"
#include "platform/nls/windows_picture.h"

#include <unicode/calendar.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numsys.h>
#include <unicode/resbund.h>
#include <unicode/smpdtfmt.h>
#include <unicode/uchar.h>
#include <unicode/ulocdata.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace vx::nls {

namespace {

std::string utf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

// The pattern of one of ICU's date or time styles; empty when ICU has none.
std::string datePattern(const icu::Locale& locale, icu::DateFormat::EStyle date,
                        icu::DateFormat::EStyle time) {
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(date, time, locale));
    auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get());
    if (simple == nullptr) return {};
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    return utf8(pattern);
}

std::unique_ptr<icu::DecimalFormat> numberFormat(const icu::Locale& locale,
                                                 UNumberFormatStyle style) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createInstance(locale, style, status));
    if (U_FAILURE(status) || dynamic_cast<icu::DecimalFormat*>(format.get()) == nullptr) return {};
    return std::unique_ptr<icu::DecimalFormat>(static_cast<icu::DecimalFormat*>(format.release()));
}

std::string symbol(const icu::DecimalFormat& format,
                   icu::DecimalFormatSymbols::ENumberFormatSymbol which) {
    return utf8(format.getDecimalFormatSymbols()->getSymbol(which));
}

// True when the locale's data says its names of this kind ("month", "day") begin with a
// capital both at the head of a list or menu and when they stand alone.
bool capitalisedInLists(const icu::Locale& locale, const char* kind) {
    UErrorCode status = U_ZERO_ERROR;
    icu::ResourceBundle bundle(nullptr, locale, status);
    icu::ResourceBundle transforms = bundle.getWithFallback("contextTransforms", status);
    std::string key = std::string(kind) + "-standalone-except-narrow";
    icu::ResourceBundle usage = transforms.getWithFallback(key.c_str(), status);
    int32_t length = 0;
    const int32_t* flags = usage.getIntVector(length, status);
    // [0] lists and menus, [1] standing alone
    return U_SUCCESS(status) && length >= 2 && flags[0] == 1 && flags[1] == 1;
}

// The names as they stand at the head of a list. The stand-alone names are given with a
// capital where the locale capitalises them there and they are a grammatical case of their
// own, apart from the names inside a date (Russian "Январь", but "1 января"); names that a
// date uses as they are keep the case they have in a date ("enero", "lunes").
std::vector<icu::UnicodeString> listNames(const icu::Locale& locale, const char* kind,
                                          const icu::UnicodeString* standAlone,
                                          const icu::UnicodeString* inDate, int32_t count) {
    std::vector<icu::UnicodeString> names(standAlone, standAlone + count);
    bool ownCase = false;
    for (int32_t i = 0; i < count; ++i) ownCase = ownCase || standAlone[i] != inDate[i];
    if (!ownCase || !capitalisedInLists(locale, kind)) return names;
    for (icu::UnicodeString& name : names) {
        if (name.isEmpty()) continue;
        UChar32 first = name.char32At(0);
        name.replace(0, U16_LENGTH(first), u_totitle(first));
    }
    return names;
}

// Names and designators; the day arrays of ICU start with an empty entry, then Sunday.
bool addNames(const icu::Locale& locale, LocaleValues& v) {
    UErrorCode status = U_ZERO_ERROR;
    icu::DateFormatSymbols symbols(locale, status);
    if (U_FAILURE(status)) return false;
    using S = icu::DateFormatSymbols;
    int32_t count = 0, inDateCount = 0;
    const icu::UnicodeString* months = symbols.getMonths(count, S::STANDALONE, S::WIDE);
    const icu::UnicodeString* inDate = symbols.getMonths(inDateCount, S::FORMAT, S::WIDE);
    if (count < 12 || inDateCount < 12) return false;
    std::vector<icu::UnicodeString> listed = listNames(locale, "month", months, inDate, 12);
    for (ULONG i = 0; i < 12; ++i) v.items[LOCALE_SMONTHNAME1 + i] = utf8(listed[i]);
    months = symbols.getMonths(count, S::STANDALONE, S::ABBREVIATED);
    if (count < 12) return false;
    for (ULONG i = 0; i < 12; ++i) v.items[LOCALE_SABBREVMONTHNAME1 + i] = utf8(months[i]);
    months = symbols.getMonths(count, S::FORMAT, S::WIDE);
    if (count < 12) return false;
    for (std::size_t i = 0; i < 12; ++i) v.genitiveMonths[i] = utf8(months[i]);
    v.items[LOCALE_SMONTHNAME13] = "";
    v.items[LOCALE_SABBREVMONTHNAME13] = "";

    const icu::UnicodeString* days = symbols.getWeekdays(count, S::STANDALONE, S::WIDE);
    const icu::UnicodeString* daysInDate = symbols.getWeekdays(inDateCount, S::FORMAT, S::WIDE);
    if (count < 8 || inDateCount < 8) return false;
    listed = listNames(locale, "day", days, daysInDate, 8);
    // SDAYNAME1 is Monday, SDAYNAME7 Sunday.
    for (ULONG i = 0; i < 7; ++i) v.items[LOCALE_SDAYNAME1 + i] = utf8(listed[(i + 1) % 7 + 1]);
    days = symbols.getWeekdays(count, S::STANDALONE, S::ABBREVIATED);
    if (count < 8) return false;
    for (ULONG i = 0; i < 7; ++i) v.items[LOCALE_SABBREVDAYNAME1 + i] = utf8(days[(i + 1) % 7 + 1]);

    const icu::UnicodeString* ampm = symbols.getAmPmStrings(count);
    if (count < 2) return false;
    v.items[LOCALE_S1159] = utf8(ampm[0]);
    v.items[LOCALE_S2359] = utf8(ampm[1]);
    const icu::UnicodeString* eras = symbols.getEras(count);
    v.era = count >= 2 ? utf8(eras[1]) : "";
    return true;
}

bool addDates(const icu::Locale& locale, LocaleValues& v) {
    std::string shortDate = datePattern(locale, icu::DateFormat::kShort, icu::DateFormat::kNone);
    std::string longDate = datePattern(locale, icu::DateFormat::kFull, icu::DateFormat::kNone);
    std::string time = datePattern(locale, icu::DateFormat::kNone, icu::DateFormat::kMedium);
    if (shortDate.empty() || longDate.empty() || time.empty()) return false;
    std::string sshort = windowsPictureFromIcu(shortDate, IcuPatternKind::ShortDate);
    std::string slong = windowsPictureFromIcu(longDate, IcuPatternKind::LongDate);
    std::string stime = windowsPictureFromIcu(time, IcuPatternKind::Time);
    v.items[LOCALE_SSHORTDATE] = sshort;
    v.items[LOCALE_SLONGDATE] = slong;
    v.items[LOCALE_STIMEFORMAT] = stime;
    v.items[LOCALE_SDATE] = pictureSeparator(sshort, "dMyg");
    v.items[LOCALE_STIME] = pictureSeparator(stime, "hHmst");
    v.items[LOCALE_IDATE] = std::to_string(dateOrder(sshort));
    v.items[LOCALE_ITIME] = std::to_string(timeClock(stime));
    v.items[LOCALE_ITLZERO] = std::to_string(timeLeadingZero(stime));
    return true;
}

bool addNumbers(const icu::Locale& locale, ULONG lcid, LocaleValues& v) {
    using Sym = icu::DecimalFormatSymbols;
    std::unique_ptr<icu::DecimalFormat> number = numberFormat(locale, UNUM_DECIMAL);
    std::unique_ptr<icu::DecimalFormat> currency = numberFormat(locale, UNUM_CURRENCY);
    if (!number || !currency) return false;
    icu::UnicodeString pattern;
    std::string numberPattern = utf8(number->toPattern(pattern));
    std::string currencyPattern = utf8(currency->toPattern(pattern));

    // Swiss groups with a typographic apostrophe; Windows writes the plain one.
    auto groupSeparator = [](std::string s) { return s == "\u2019" ? std::string("'") : s; };
    std::string decimal = symbol(*number, Sym::kDecimalSeparatorSymbol);
    v.items[LOCALE_SDECIMAL] = decimal;
    v.items[LOCALE_STHOUSAND] = groupSeparator(symbol(*number, Sym::kGroupingSeparatorSymbol));
    // ICU has no list separator of its own (its "list" symbol is ";" everywhere): our
    // table's, else ";" exactly where the decimal separator is a comma.
    const char* list = listSeparatorOf(lcid);
    v.items[LOCALE_SLIST] = list != nullptr ? list : decimal == "," ? ";" : ",";
    v.items[LOCALE_SGROUPING] = groupingOf(numberPattern);
    // ICU's patterns show up to three decimals; Windows shows two almost everywhere.
    v.items[LOCALE_IDIGITS] = "2";
    v.items[LOCALE_ILZERO] = number->getMinimumIntegerDigits() >= 1 ? "1" : "0";
    v.items[LOCALE_INEGNUMBER] = std::to_string(negativeNumberFormat(numberPattern));

    v.items[LOCALE_SCURRENCY] = symbol(*currency, Sym::kCurrencySymbol);
    v.items[LOCALE_SINTLSYMBOL] = symbol(*currency, Sym::kIntlCurrencySymbol);
    v.items[LOCALE_SMONDECIMALSEP] = symbol(*currency, Sym::kMonetarySeparatorSymbol);
    v.items[LOCALE_SMONTHOUSANDSEP] =
        groupSeparator(symbol(*currency, Sym::kMonetaryGroupingSeparatorSymbol));
    v.items[LOCALE_ICURRDIGITS] = std::to_string(currency->getMinimumFractionDigits());
    v.items[LOCALE_ICURRENCY] = std::to_string(positiveCurrencyFormat(currencyPattern));
    v.items[LOCALE_INEGCURR] = std::to_string(negativeCurrencyFormat(currencyPattern));

    UErrorCode status = U_ZERO_ERROR;
    UMeasurementSystem measure = ulocdata_getMeasurementSystem(locale.getName(), &status);
    v.items[LOCALE_IMEASURE] = U_SUCCESS(status) && measure == UMS_US ? "1" : "0";
    return true;
}

// The digits of the locale's native numbering system where it writes numbers digit by
// digit (Arabic, Persian, Thai); Latin digits where it has none or counts in words
// (Japanese, Hebrew).
std::string nativeDigits(const char* icuLocale) {
    icu::Locale locale(icuLocale);
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("numbers", "native", status);
    std::unique_ptr<icu::NumberingSystem> system(
        icu::NumberingSystem::createInstance(locale, status));
    if (U_FAILURE(status) || !system || system->isAlgorithmic() || system->getRadix() != 10 ||
        system->getDescription().countChar32() != 10)
        return "0123456789";
    return utf8(system->getDescription());
}

// 0 Monday ... 6 Sunday, from the week data of the locale's country.
bool addWeek(const icu::Locale& locale, LocaleValues& v) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(locale, status));
    if (U_FAILURE(status)) return false;
    UCalendarDaysOfWeek first = calendar->getFirstDayOfWeek(status);
    if (U_FAILURE(status)) return false;
    v.items[LOCALE_IFIRSTDAYOFWEEK] = std::to_string((static_cast<int>(first) + 5) % 7);
    return true;
}

void addTableValues(const InstalledLocale& entry, const icu::Locale& locale, LocaleValues& v) {
    char id[8];
    std::snprintf(id, sizeof id, "%04X", static_cast<unsigned>(entry.lcid & 0xFFFF));
    v.items[LOCALE_ILANGUAGE] = id;
    std::string country = entry.englishCountry;
    if (entry.sortName != nullptr) country = country + ", " + entry.sortName;
    v.items[LOCALE_SLANGUAGE] = std::string(entry.englishLanguage) + " (" + country + ")";
    v.items[LOCALE_SABBREVLANGNAME] = entry.abbreviation;
    v.items[LOCALE_SENGLANGUAGE] = entry.englishLanguage;
    v.items[LOCALE_SENGCOUNTRY] = entry.englishCountry;
    // Our interface language is English: the "localized" country name is the English one.
    v.items[LOCALE_SCOUNTRY] = entry.englishCountry;
    v.items[LOCALE_ICOUNTRY] = std::to_string(entry.countryCode);
    v.items[LOCALE_IDEFAULTCODEPAGE] = std::to_string(entry.oemCodePage);
    v.items[LOCALE_IDEFAULTANSICODEPAGE] = std::to_string(entry.ansiCodePage);
    icu::UnicodeString name;
    v.items[LOCALE_SNATIVELANGNAME] = utf8(locale.getDisplayLanguage(locale, name));
    v.items[LOCALE_SNATIVECTRYNAME] = utf8(locale.getDisplayCountry(locale, name));
}

std::unique_ptr<LocaleValues> build(const InstalledLocale& entry) {
    icu::Locale locale(entry.icuLocale);
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("calendar", "gregorian", status);
    locale.setKeywordValue("numbers", "latn", status);
    if (U_FAILURE(status) || locale.isBogus()) return nullptr;
    auto v = std::make_unique<LocaleValues>();
    addTableValues(entry, locale, *v);
    if (!addNames(locale, *v) || !addDates(locale, *v) || !addNumbers(locale, entry.lcid, *v) ||
        !addWeek(locale, *v))
        return nullptr;
    v->items[LOCALE_SNATIVEDIGITS] = nativeDigits(entry.icuLocale);
    return v;
}

} // namespace

const LocaleValues* localeValues(LCID installedLcid) {
    static std::mutex mutex;
    static std::map<LCID, std::unique_ptr<LocaleValues>> cache;
    std::lock_guard lock(mutex);
    auto it = cache.find(installedLcid);
    if (it != cache.end()) return it->second.get();
    const InstalledLocale* entry = findInstalledLocale(installedLcid);
    if (entry == nullptr) return nullptr;
    // A locale ICU cannot build is kept as null too: asking again gives the same answer.
    return cache.emplace(installedLcid, build(*entry)).first->second.get();
}

} // namespace vx::nls
