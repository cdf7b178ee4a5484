// The run-time's string functions over single-byte text, and fixed-width text fields.
//
// STRING(n) is a blank-padded field of exactly n bytes; CSTRING(n) holds at most n-1 bytes
// and a terminating zero. Case mapping goes through the case tables of the environment in
// force (LOCALE "CLACASE"), comparison through its collating sequence ("CLACOLSEQ").
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vx::rtl {

// The text of `s` before its trailing blanks, when it ends in one.
std::string_view stripTrailingBlanks(std::string_view s);
// Without trailing blanks (the run-time's CLIP).
inline std::string_view clipped(std::string_view s) {
    // Most texts end in no blank: no call.
    return s.empty() || s.back() != ' ' ? s : stripTrailingBlanks(s);
}
inline std::string CLIP(std::string_view s) {
    return std::string(clipped(s));
}
// Length without trailing blanks (the run-time's LEN of a clipped value).
inline std::size_t clippedLength(std::string_view s) {
    return clipped(s).size();
}

// Leading blanks moved to the end; the result keeps the length of `s`, or `length` if given.
std::string LEFT(std::string_view s, int length = -1);
// Trailing blanks moved to the front; the same length rules.
std::string RIGHT(std::string_view s, int length = -1);
// Without leading or trailing blanks.
std::string_view trimmed(std::string_view s);

// The step number at which `sub` first stands in `text`, searching the positions
// start, start+step, ... (a negative step searches backwards from start); 0 when not
// found or when `sub` is empty. Positions are 1-based: with step 1 the answer is the
// position itself.
int INSTRING(std::string_view sub, std::string_view text, int step = 1, int start = 1);

// `length` bytes from 1-based position `start`; a negative start counts from the end
// (-1 is the last byte). Out-of-range parts give fewer bytes, never an error.
std::string SUB(std::string_view s, int start, int length);

std::string UPPER(std::string_view s);
std::string LOWER(std::string_view s);
unsigned char upperChar(unsigned char c);
unsigned char lowerChar(unsigned char c);

// Blank-padded text of exactly `width` bytes: cut when longer, padded when shorter.
std::string padded(std::string_view s, std::size_t width);

// Three-way comparison through the collating sequence in force, trailing blanks not
// counting ("AB" equals "AB  "). With caseInsensitive, both sides are upper-cased first.
int collate(std::string_view a, std::string_view b, bool caseInsensitive = false);
// Byte comparison with trailing blanks not counting: the order of case-sensitive keys.
int compareBytes(std::string_view a, std::string_view b);
// The same through the code page's upper-case table: the order of case-insensitive keys.
// (Keys of stored files must not move when LOCALE changes the environment, so this uses the
// code page's table, never CLACASE.)
int compareNoCase(std::string_view a, std::string_view b);
// Equal without regard to case, through the code page's upper-case table (names of INI
// sections and keys, file names, environment entries); trailing blanks count.
bool equalsNoCase(std::string_view a, std::string_view b);
// The one comparison of key fields, shared by file keys and QUEUE sorts so both agree.
inline int compareKeyText(std::string_view a, std::string_view b, bool caseInsensitive) {
    return caseInsensitive ? compareNoCase(a, b) : compareBytes(a, b);
}

// True when the text is a number as the run-time's NUMERIC reads it (blanks around,
// one sign, digits with at most one decimal point).
bool NUMERIC(std::string_view s);

// STRING(N): exactly N bytes, blank-padded.
template <std::size_t N> class String {
public:
    static constexpr std::size_t size = N;
    String() { bytes_.fill(' '); }
    String(std::string_view s) { assign(s); }
    String& operator=(std::string_view s) {
        assign(s);
        return *this;
    }
    void assign(std::string_view s) {
        std::size_t n = std::min(s.size(), N);
        std::copy_n(s.data(), n, bytes_.data());
        std::fill(bytes_.begin() + static_cast<std::ptrdiff_t>(n), bytes_.end(), ' ');
    }
    void clear() { bytes_.fill(' '); }
    std::string_view view() const { return {bytes_.data(), N}; }
    std::string_view clip() const { return clipped(view()); }
    std::string str() const { return std::string(clip()); }
    bool blank() const { return clip().empty(); }
    char* data() { return bytes_.data(); }
    const char* data() const { return bytes_.data(); }
    char& operator[](std::size_t i) { return bytes_[i]; }
    char operator[](std::size_t i) const { return bytes_[i]; }
    friend bool operator==(const String& a, const String& b) { return a.bytes_ == b.bytes_; }

private:
    std::array<char, N> bytes_;
};

// CSTRING(N): at most N-1 bytes and a terminating zero.
template <std::size_t N> class CString {
    static_assert(N >= 1);

public:
    static constexpr std::size_t size = N;
    CString() { bytes_.fill('\0'); }
    CString(std::string_view s) { assign(s); }
    CString& operator=(std::string_view s) {
        assign(s);
        return *this;
    }
    void assign(std::string_view s) {
        std::size_t n = std::min(s.size(), N - 1);
        std::copy_n(s.data(), n, bytes_.data());
        std::fill(bytes_.begin() + static_cast<std::ptrdiff_t>(n), bytes_.end(), '\0');
    }
    void clear() { bytes_.fill('\0'); }
    std::string_view view() const {
        return {bytes_.data(), std::char_traits<char>::length(bytes_.data())};
    }
    std::string_view clip() const { return clipped(view()); }
    std::string str() const { return std::string(view()); }
    bool blank() const { return clip().empty(); }
    const char* c_str() const { return bytes_.data(); }
    char* data() { return bytes_.data(); }
    friend bool operator==(const CString& a, const CString& b) { return a.view() == b.view(); }

private:
    std::array<char, N> bytes_;
};

} // namespace vx::rtl
