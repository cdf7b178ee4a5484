#include "platform/nls/date_format.h"

#include "platform/nls/last_error.h"
#include "platform/nls/locale_info.h"
#include "platform/nls/locale_text.h"
#include "platform/nls/locale_values.h"
#include "platform/nls/windows_picture.h"
#include "platform/rtl/date.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace vx::nls {

namespace {

constexpr ULONG kNoUserOverride = 0x80000000;

bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int monthLength(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// 0 Sunday ... 6 Saturday (Gregorian, any year from 1).
int weekday(int y, int m, int d) {
    static constexpr int kOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (m < 3) y -= 1;
    return (y + y / 4 - y / 100 + y / 400 + kOffsets[m - 1] + d) % 7;
}

std::string number(int value, int width) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

const std::string& item(const LocaleValues& v, ULONG type) {
    return v.items.at(type);
}

std::string formatDate(const LocaleValues& v, std::string_view picture, int y, int m, int d) {
    std::vector<PictureToken> tokens = parseWindowsPicture(picture, "dMyg");
    bool hasDayNumber = false;
    for (const PictureToken& t : tokens)
        if (t.letter == 'd' && t.count <= 2) hasDayNumber = true;
    // Day names: LOCALE_SDAYNAME1 is Monday, so Sunday (0) is the seventh.
    ULONG day = static_cast<ULONG>((weekday(y, m, d) + 6) % 7);
    ULONG month = static_cast<ULONG>(m - 1);

    std::string out;
    for (const PictureToken& t : tokens) {
        switch (t.letter) {
        case 0:
            out += t.literal; // already in the code page
            break;
        case 'd':
            if (t.count <= 2)
                out += number(d, t.count);
            else
                out += toCodePage(
                    item(v, (t.count == 3 ? LOCALE_SABBREVDAYNAME1 : LOCALE_SDAYNAME1) + day));
            break;
        case 'M':
            if (t.count <= 2)
                out += number(m, t.count);
            else if (t.count == 3)
                out += toCodePage(item(v, LOCALE_SABBREVMONTHNAME1 + month));
            else
                out += toCodePage(hasDayNumber ? v.genitiveMonths[month]
                                               : item(v, LOCALE_SMONTHNAME1 + month));
            break;
        case 'y':
            if (t.count == 1)
                out += std::to_string(y % 100);
            else if (t.count == 2)
                out += number(y % 100, 2);
            else
                out += std::to_string(y);
            break;
        case 'g':
            out += toCodePage(v.era);
            break;
        default:
            break;
        }
    }
    return out;
}

} // namespace

int GetDateFormatA(LCID lcid, ULONG flags, const SYSTEMTIME* date, const char* format, char* buffer,
                   int size) {
    auto fail = [](ULONG code) {
        SetLastError(code);
        return 0;
    };
    if (size < 0 || (size > 0 && buffer == nullptr)) return fail(ERROR_INVALID_PARAMETER);
    ULONG pictureFlags = flags & ~(kNoUserOverride | DATE_USE_ALT_CALENDAR);
    if (format != nullptr && (flags & ~kNoUserOverride) != 0) return fail(ERROR_INVALID_FLAGS);
    if (pictureFlags != 0 && pictureFlags != DATE_SHORTDATE && pictureFlags != DATE_LONGDATE)
        return fail(ERROR_INVALID_FLAGS);

    LCID installed = resolveLocale(lcid);
    if (installed == 0) return fail(ERROR_INVALID_PARAMETER);
    const LocaleValues* values = localeValues(installed);
    if (values == nullptr) return fail(ERROR_BADDB);

    int y = 0, m = 0, d = 0;
    if (date != nullptr) {
        y = date->wYear;
        m = date->wMonth;
        d = date->wDay;
    } else if (!rtl::splitDate(rtl::TODAY(), y, m, d)) {
        return fail(ERROR_INVALID_PARAMETER);
    }
    if (y < 1601 || y > 30827 || m < 1 || m > 12 || d < 1 || d > monthLength(y, m))
        return fail(ERROR_INVALID_PARAMETER);

    std::string picture = format != nullptr ? std::string(format)
                          : pictureFlags == DATE_LONGDATE
                              ? toCodePage(item(*values, LOCALE_SLONGDATE))
                              : toCodePage(item(*values, LOCALE_SSHORTDATE));
    std::string text = formatDate(*values, picture, y, m, d);

    int needed = static_cast<int>(text.size()) + 1;
    SetLastError(ERROR_SUCCESS);
    if (size == 0) return needed;
    if (size < needed) return fail(ERROR_INSUFFICIENT_BUFFER);
    std::memcpy(buffer, text.c_str(), static_cast<std::size_t>(needed));
    return needed;
}

} // namespace vx::nls
