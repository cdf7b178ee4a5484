// PARSERCT: splits one line into tokens with a table of delimiter characters and lets the
// caller read and replace tokens in place.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/types.h"

namespace vx::engine {

using rtl::BYTE;
using rtl::LONG;

class PARSERCT {
public:
    struct Token {
        LONG LEFT;  // first character, 1-based
        LONG RIGHT; // last character
    };

    virtual ~PARSERCT() = default;

    void INIT(BYTE delimiterEqual);
    void KILL();
    // Every character of `characters` (blanks included) becomes a delimiter; all others not.
    void SETDELIMITER(std::string_view characters);
    // The first character of `c` becomes a pair delimiter: it delimits only when doubled.
    void ADDDELIMITPAIR(std::string_view c);

    // Virtual operations, in the order derived classes rely on.
    // 0 ordinary, 1 delimiter, 2 pair delimiter; `pair` holds the current and next character.
    virtual BYTE ISDELIMITER(std::string_view pair);
    virtual std::string GETSTRING() const;
    virtual LONG GETTOKENCOUNT() const;
    virtual std::string GETTOKEN(LONG n) const;
    virtual std::string GETDELIMTOKEN(LONG n) const;
    virtual BYTE PUTTOKEN(LONG n, std::string_view text);
    virtual BYTE PUTDELIMITEDTOKEN(LONG n, std::string_view text);
    virtual void RESET();
    virtual void SETSTRING(std::string_view line);
    virtual void ADDTOKEN(LONG& start, LONG end);

protected:
    // Replaces TEXT[first..last] (1-based, inclusive) by `text`; TEXT keeps its length.
    void replaceRange(LONG first, LONG last, std::string_view text);
    const Token* token(LONG n) const;
    char charAt(LONG position) const { // blank outside TEXT
        if (position < 1 || position > static_cast<LONG>(TEXT.size())) return ' ';
        return TEXT[static_cast<std::size_t>(position - 1)];
    }
    // SETSTRING's split after RESET: `delimiter(c, next)` answers as ISDELIMITER does and
    // `add(start, end)` adds a token as ADDTOKEN does. A class of its own passes its own two
    // inline, rather than two virtual calls a character.
    template <class Delimiter, class Add>
    void split(std::string_view line, Delimiter&& delimiter, Add&& add);

    std::vector<Token> TOKENQ;
    std::array<BYTE, 257> DELIMITERS{};
    std::string TEXT; // the line and 100 spare blanks
    BYTE DELIMEQUAL = 0;
    BYTE LASTTOKEN = 0;
};

template <class Delimiter, class Add>
void PARSERCT::split(std::string_view line, Delimiter&& delimiter, Add&& add) {
    TEXT.reserve(line.size() + 100);
    TEXT.assign(line);
    TEXT.append(100, ' ');
    const auto length = static_cast<LONG>(TEXT.size());
    LONG start = 0;
    LONG p = 1;
    while (p <= length) {
        // Beyond TEXT lies a blank, as charAt gives.
        const char c = TEXT[static_cast<std::size_t>(p - 1)];
        const char next = p < length ? TEXT[static_cast<std::size_t>(p)] : ' ';
        switch (delimiter(c, next)) {
        case 1:
            if (start) add(start, p - 1);
            p += 1;
            break;
        case 2:
            if (start) add(start, p - 1);
            p += 2;
            break;
        default:
            if (!start) start = p;
            p += 1;
            break;
        }
    }
    if (start) add(start, length);
}

} // namespace vx::engine
