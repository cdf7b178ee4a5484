#include "platform/rtl/text.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/rtl/codepage.h"
#include "platform/rtl/environment.h"

namespace vx::rtl {

std::string_view stripTrailingBlanks(std::string_view s) {
    // Fields are mostly blank padding: 32 blanks at a time (a 255-byte field in eight steps),
    // then eight; byte by byte only in the fewer than eight bytes at its start.
    constexpr std::uint64_t kBlanks = 0x2020202020202020ull;
    auto notBlanks = [&s](std::size_t at) { // nonzero unless the 8 bytes at `at` are blanks
        std::uint64_t word;
        std::memcpy(&word, s.data() + at, 8);
        return word ^ kBlanks;
    };
    std::size_t n = s.size();
    while (n >= 32) {
        if ((notBlanks(n - 32) | notBlanks(n - 24) | notBlanks(n - 16) | notBlanks(n - 8)) != 0)
            break;
        n -= 32;
    }
    while (n >= 8) {
        if (const std::uint64_t other = notBlanks(n - 8)) {
            // The last byte that is not a blank is the word's highest such byte, found without
            // a loop whose end the processor cannot foresee.
            const int last = std::endian::native == std::endian::little
                                 ? (63 - std::countl_zero(other)) / 8
                                 : 7 - std::countr_zero(other) / 8;
            return s.substr(0, n - 8 + static_cast<std::size_t>(last) + 1);
        }
        n -= 8;
    }
    while (n > 0 && s[n - 1] == ' ') --n;
    return s.substr(0, n);
}

std::string_view trimmed(std::string_view s) {
    std::size_t b = 0;
    while (b < s.size() && s[b] == ' ') ++b;
    return clipped(s.substr(b));
}

std::string LEFT(std::string_view s, int length) {
    std::size_t width = length < 0 ? s.size() : static_cast<std::size_t>(length);
    std::size_t b = 0;
    while (b < s.size() && s[b] == ' ') ++b;
    return padded(s.substr(b), width);
}

std::string RIGHT(std::string_view s, int length) {
    std::size_t width = length < 0 ? s.size() : static_cast<std::size_t>(length);
    std::string_view body = clipped(s);
    if (body.size() >= width) return std::string(body.substr(body.size() - width));
    return std::string(width - body.size(), ' ') + std::string(body);
}

std::string padded(std::string_view s, std::size_t width) {
    std::string out(s.substr(0, std::min(s.size(), width)));
    out.resize(width, ' ');
    return out;
}

int INSTRING(std::string_view sub, std::string_view text, int step, int start) {
    if (sub.empty() || step == 0) return 0;
    const long n = static_cast<long>(text.size());
    const long m = static_cast<long>(sub.size());
    if (start < 1) start = 1;
    for (long pos = start; pos >= 1 && pos + m - 1 <= n; pos += step) {
        if (text.compare(static_cast<std::size_t>(pos - 1), sub.size(), sub) == 0)
            return step > 0 ? static_cast<int>((pos - 1) / step + 1) : static_cast<int>(pos);
    }
    // A backwards search that starts past the last place the text fits steps down to it.
    if (step < 0 && start + m - 1 > n) {
        for (long pos = n - m + 1; pos >= 1; pos += step)
            if (text.compare(static_cast<std::size_t>(pos - 1), sub.size(), sub) == 0)
                return static_cast<int>(pos);
    }
    return 0;
}

std::string SUB(std::string_view s, int start, int length) {
    const long n = static_cast<long>(s.size());
    long first = start < 0 ? n + start + 1 : start;
    long count = length;
    if (first < 1) {
        count -= 1 - first;
        first = 1;
    }
    if (count <= 0 || first > n) return {};
    count = std::min(count, n - first + 1);
    return std::string(
        s.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(count)));
}

unsigned char upperChar(unsigned char c) {
    return environment().upper[c];
}
unsigned char lowerChar(unsigned char c) {
    return environment().lower[c];
}

std::string UPPER(std::string_view s) {
    const auto& table = environment().upper;
    std::string out(s);
    for (char& c : out) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
    return out;
}

std::string LOWER(std::string_view s) {
    const auto& table = environment().lower;
    std::string out(s);
    for (char& c : out) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
    return out;
}

namespace {

// Replaces each digraph character by the two letters it sorts as.
std::string expandDigraphs(std::string_view s, const std::vector<Digraph>& digraphs) {
    std::string out;
    out.reserve(s.size() + 4);
    for (char c : s) {
        const Digraph* d = nullptr;
        for (const auto& g : digraphs)
            if (g.character == static_cast<unsigned char>(c)) d = &g;
        if (d) {
            out += d->first;
            out += d->second;
        } else {
            out += c;
        }
    }
    return out;
}

int compareWeighted(std::string_view a, std::string_view b, const Environment& env,
                    bool caseInsensitive) {
    const auto& w = env.weights();
    const auto& up = env.upper;
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        auto ca = static_cast<unsigned char>(a[i]);
        auto cb = static_cast<unsigned char>(b[i]);
        if (caseInsensitive) {
            ca = up[ca];
            cb = up[cb];
        }
        if (w[ca] != w[cb]) return w[ca] < w[cb] ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

} // namespace

int collate(std::string_view a, std::string_view b, bool caseInsensitive) {
    const Environment& env = environment();
    a = clipped(a);
    b = clipped(b);
    if (env.digraphs.empty()) return compareWeighted(a, b, env, caseInsensitive);
    std::string ea = expandDigraphs(a, env.digraphs);
    std::string eb = expandDigraphs(b, env.digraphs);
    return compareWeighted(ea, eb, env, caseInsensitive);
}

int compareBytes(std::string_view a, std::string_view b) {
    a = clipped(a);
    b = clipped(b);
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const CodePage& cp = codePage();
    for (std::size_t i = 0; i < a.size(); ++i)
        if (cp.upper(static_cast<unsigned char>(a[i])) !=
            cp.upper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

int compareNoCase(std::string_view a, std::string_view b) {
    a = clipped(a);
    b = clipped(b);
    const CodePage& cp = codePage();
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char ca = cp.upper(static_cast<unsigned char>(a[i]));
        unsigned char cb = cp.upper(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool NUMERIC(std::string_view s) {
    s = trimmed(s);
    if (s.empty()) return false;
    std::size_t i = 0;
    if (s[0] == '+' || s[0] == '-') ++i;
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

} // namespace vx::rtl
