/*
 * Keeps one line in TEXT with 100 spare blanks, and its tokens in TOKENQ as 1-based inclusive
 * positions. SETSTRING clears through the virtual RESET and runs split, which asks ISDELIMITER
 * about each character and hands each run of ordinary characters to ADDTOKEN. With DELIMEQUAL set,
 * LASTTOKEN tracks the last delimiter, and only runs enclosed by the same delimiter on both sides
 * are kept. PUTTOKEN and PUTDELIMITEDTOKEN overwrite in place without changing the length of TEXT.
 */
#include "engine/source/parser.h"

#include <algorithm>

namespace vx::engine {

void PARSERCT::INIT(BYTE delimiterEqual) {
    DELIMEQUAL = delimiterEqual;
    TOKENQ.clear();
    TEXT.clear();
    LASTTOKEN = 0;
}

void PARSERCT::KILL() {
    TOKENQ.clear();
    TOKENQ.shrink_to_fit();
    TEXT.clear();
    TEXT.shrink_to_fit();
    LASTTOKEN = 0;
}

void PARSERCT::SETDELIMITER(std::string_view characters) {
    DELIMITERS.fill(0);
    for (char c : characters) DELIMITERS[static_cast<unsigned char>(c)] = 1;
}

void PARSERCT::ADDDELIMITPAIR(std::string_view c) {
    // Only adds to the table, so call it after SETDELIMITER, which clears it.
    if (!c.empty()) DELIMITERS[static_cast<unsigned char>(c[0])] = 2;
}

BYTE PARSERCT::ISDELIMITER(std::string_view pair) {
    const char c = pair.empty() ? ' ' : pair[0];
    const char next = pair.size() > 1 ? pair[1] : ' ';
    BYTE kind = DELIMITERS[static_cast<unsigned char>(c)];
    BYTE result = kind == 1 ? 1 : (kind == 2 && next == c ? 2 : 0);
    // LASTTOKEN toggles: in "~Name~" the first "~" sets it and the second clears it. split asks
    // here before it hands "Name" to ADDTOKEN, which then sees 0 and keeps the token.
    if (result != 0 && DELIMEQUAL) {
        auto code = static_cast<BYTE>(c);
        LASTTOKEN = LASTTOKEN == code ? 0 : code;
    }
    return result;
}

void PARSERCT::SETSTRING(std::string_view line) {
    RESET();
    split(
        line,
        [this](char c, char next) {
            const char pair[2] = {c, next};
            return ISDELIMITER(std::string_view(pair, 2));
        },
        [this](LONG& start, LONG end) { ADDTOKEN(start, end); });
}

void PARSERCT::ADDTOKEN(LONG& start, LONG end) {
    if (!start) return;
    bool keep = true;
    if (DELIMEQUAL) {
        keep = start > 1 && charAt(end + 1) == charAt(start - 1) && LASTTOKEN == 0;
    }
    if (keep) TOKENQ.push_back({start, end});
    // split never clears start itself; a start left set would make the next delimiter add another
    // token from the same start.
    start = 0;
}

void PARSERCT::RESET() {
    TEXT.clear();
    LASTTOKEN = 0;
    TOKENQ.clear();
}

std::string PARSERCT::GETSTRING() const {
    std::size_t n = TEXT.size();
    while (n > 0 && TEXT[n - 1] == ' ') --n;
    return TEXT.substr(0, n);
}

LONG PARSERCT::GETTOKENCOUNT() const {
    return static_cast<LONG>(TOKENQ.size());
}

const PARSERCT::Token* PARSERCT::token(LONG n) const {
    if (n < 1 || n > static_cast<LONG>(TOKENQ.size())) return nullptr;
    return &TOKENQ[static_cast<std::size_t>(n - 1)];
}

std::string PARSERCT::GETTOKEN(LONG n) const {
    const Token* t = token(n);
    if (!t) return {};
    std::string out;
    for (LONG p = t->LEFT; p <= t->RIGHT; ++p) out += charAt(p);
    return out;
}

std::string PARSERCT::GETDELIMTOKEN(LONG n) const {
    const Token* t = token(n);
    if (!t) return {};
    std::string out;
    const LONG last = std::min<LONG>(t->RIGHT + 1, static_cast<LONG>(TEXT.size()));
    // A token at position 1 has no left delimiter, so the result begins with the token itself.
    for (LONG p = std::max<LONG>(t->LEFT - 1, 1); p <= last; ++p) out += charAt(p);
    return out;
}

void PARSERCT::replaceRange(LONG first, LONG last, std::string_view text) {
    const std::size_t length = TEXT.size();
    first = std::max<LONG>(first, 1);
    last = std::min<LONG>(last, static_cast<LONG>(length));
    std::string out = TEXT.substr(0, static_cast<std::size_t>(first - 1));
    out.append(text);
    // Shorter text pads the end with blanks and longer text pushes the tail out. Replacing 3..5 of
    // a 110-character TEXT by "ab" shifts the rest left one and appends one blank, after which
    // later tokens no longer match their positions.
    if (static_cast<std::size_t>(last) < length) out.append(TEXT, static_cast<std::size_t>(last));
    out.resize(length, ' ');
    TEXT = std::move(out);
}

BYTE PARSERCT::PUTTOKEN(LONG n, std::string_view text) {
    const Token* t = token(n);
    if (!t) return 0;
    replaceRange(t->LEFT, t->RIGHT, text);
    return 1;
}

BYTE PARSERCT::PUTDELIMITEDTOKEN(LONG n, std::string_view text) {
    const Token* t = token(n);
    if (!t) return 0;
    replaceRange(t->LEFT - 1, t->RIGHT + 1, text);
    return 1;
}

} // namespace vx::engine
