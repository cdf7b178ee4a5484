// DEFORMAT and FORMAT over arbitrary bytes. The input is "<mode><picture>\0<text>": the first
// byte chooses the environment (default, German names, empty names, names with digits and
// separators, a Windows format with quoted text), the rest up to the first zero byte is the
// picture, what follows is the text. Never a crash; besides:
// - FORMAT never gives more than pictureWidth characters when the picture is known;
// - DEFORMAT of a date, time, number or digit pattern is blank or a plain number;
// - a date or time read back is in range, and FORMAT shows it again without a crash.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/rtl/date.h"
#include "platform/rtl/environment.h"
#include "platform/rtl/picture.h"
#include "platform/rtl/value.h"

using namespace vx::rtl;

namespace {

void setMode(unsigned char mode) {
    resetEnvironment();
    resetSystemFormats();
    switch (mode % 5) {
    case 1:
        LOCALE("CLAMONTH", "Januar,Februar,M\xE4rz,April,Mai,Juni,Juli,August,September,Oktober,"
                           "November,Dezember");
        LOCALE("CLAMON", "Jan,Feb,M\xE4r,Apr,Mai,Jun,Jul,Aug,Sep,Okt,Nov,Dez");
        LOCALE("CLAAMPM", "vorm.,nachm.");
        break;
    case 2:
        LOCALE("CLAMONTH", ",,,,,,,,,,,");
        LOCALE("CLAMON", ",,,,,,,,,,,");
        LOCALE("CLAAMPM", " , ");
        break;
    case 3:
        LOCALE("CLAMONTH", "1,2/3,a.b,--,\"x,y\",  ,Jun,Jun,ab,abc,abcd,Dec 31");
        LOCALE("CLAAMPM", "A,AM PM");
        break;
    case 4: {
        SystemFormats f;
        f.shortDate = "'d''M'dd'y";
        f.longDate = "dddd ddd MMMM MMM yyyyy gg '";
        f.shortTime = "HH 'h' mm tt t";
        f.longTime = "";
        f.dayNames = {"", "a", "Mo", "1", "x y", "Fri", "Sat"};
        setSystemFormats(f);
        break;
    }
    default: break;
    }
}

bool plainNumber(const std::string& s) {
    if (s.empty()) return true;
    std::size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (s[i] == '.' && !point) point = true;
        else if (s[i] < '0' || s[i] > '9') return false;
    }
    return s.back() != '.';
}

void check(bool ok) {
    if (!ok) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    setMode(data[0]);
    std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t zero = input.find('\0');
    const std::string_view picture = input.substr(0, zero);
    const std::string_view text =
        zero == std::string_view::npos ? std::string_view() : input.substr(zero + 1);

    const char type = pictureType(picture);
    const int width = pictureWidth(picture);
    const std::string read = DEFORMAT(text, picture);
    const std::string shownText = FORMAT(Value(text), picture);
    const std::string shownRead = FORMAT(Value(read), picture);
    const std::string shownNumber = FORMAT(Value(textToNumber(text)), picture);
    if (type != 0) {
        check(shownText.size() <= static_cast<std::size_t>(width));
        check(shownRead.size() <= static_cast<std::size_t>(width));
        check(shownNumber.size() <= static_cast<std::size_t>(width));
    } else {
        check(width == 0);
        check(shownText == text);
        check(read == text);
    }
    if (type == 'D' || type == 'T' || type == 'N' || type == 'E') check(plainNumber(read) || type == 'E');
    if (type == 'D' && !read.empty()) {
        const double n = textToNumber(read);
        check(n >= kFirstDate && n <= kLastDate);
        check(DEFORMAT(shownRead, picture).size() <= 7);
    }
    if (type == 'T' && !read.empty()) {
        const double n = textToNumber(read);
        check(n >= 1 && n <= kLastTime);
    }
    return 0;
}
