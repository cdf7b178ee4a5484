// The parts of FORMAT/DEFORMAT: a picture read into a description, and one formatter and
// reader a kind of picture. Internal to platform/rtl (picture.h is the public face).
#pragma once

#include <string>
#include <string_view>

#include "platform/rtl/value.h"

namespace vx::rtl::pic {

enum class Kind { Invalid, Date, Time, Number, Scientific, String, Pattern, KeyIn };

struct DatePicture {
    int form = 0;             // 1-18
    bool zeroFill = false;    // @D0n
    char separator = 0;       // the character shown between the parts, 0 for the form's own
    bool blank = false;       // B
    int future = 19;          // two-digit years: the window reaches this many years ahead
};

struct TimePicture {
    int form = 0;          // 1-8
    bool zeroFill = false; // @T0n
    char separator = 0;    // 0 for ":"
    bool blank = false;
};

struct NumberPicture {
    std::string leadCurrency;  // "$" or the text between tildes before the number
    std::string trailCurrency; // the same after it
    char leadSign = 0;         // '-' or '('
    char trailSign = 0;        // '-' or ')'
    char fill = 0;             // '0', ' ' or '*'; 0 for none
    int size = 0;              // the width of the shown text
    char grouping = 0;         // 0 none, else the character between groups of three
    char decimal = '.';        // the decimal character; 0 for none ('v': implied)
    int places = 0;
    bool blank = false;
};

struct ScientificPicture {
    int size = 0;
    int places = 0;
    char decimal = '.';
    bool blank = false;
};

struct StringPicture {
    int size = 0;
};

// @P and @K: the positions of the shown text.
struct PatternPicture {
    std::string cells; // one a position: '#', '<' digits; '@', '^', '_', '?' letters/any; 0 literal
    std::string literals; // the literal character of each position (blank for inputs)
    bool keyIn = false;
    bool blank = false;
    int inputs = 0;       // the number of input positions
    bool digitsOnly = true;
};

struct Picture {
    Kind kind = Kind::Invalid;
    DatePicture date;
    TimePicture time;
    NumberPicture number;
    ScientificPicture scientific;
    StringPicture string;
    PatternPicture pattern;
};

// Reads a picture token (leading "@" optional, picture letters in either case).
Picture parse(std::string_view picture);

std::string formatDate(long date, const DatePicture& p);
std::string deformatDate(std::string_view text, const DatePicture& p);
int dateWidth(const DatePicture& p);

std::string formatTime(long time, const TimePicture& p);
std::string deformatTime(std::string_view text, const TimePicture& p);
int timeWidth(const TimePicture& p);

std::string formatNumber(double n, const NumberPicture& p);
std::string deformatNumber(std::string_view text, const NumberPicture& p);

std::string formatScientific(double n, const ScientificPicture& p);
std::string deformatScientific(std::string_view text, const ScientificPicture& p);

std::string formatPattern(const Value& v, const PatternPicture& p);
std::string deformatPattern(std::string_view text, const PatternPicture& p);

// Helpers shared by the parts.
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Upper-case through the environment's case table.
char upperOf(char c);
// True when `text` at `pos` begins with `word`, compared through the upper-case table.
bool startsWithNoCase(std::string_view text, std::size_t pos, std::string_view word);
// Plain number text of an exact decimal: an optional '-', digits, and a fraction without
// trailing zeros ("0" for zero).
std::string plainNumber(bool negative, std::string_view intDigits, std::string_view fracDigits);

} // namespace vx::rtl::pic
