/*
 * Builds and serves the byte tables of a single-byte ANSI code page paired with an OEM code page,
 * and holds the one pair in force for the process. A CodePage copies its tables from
 * builtinCodePage when that gives them, else derives them from ICU's converter and the two OEM
 * tables here. Case, class and ANSI/OEM translation go through those tables one byte at a time.
 * bestFit tries the converter's fallbacks, which are read lazily, then decomposition, lookalike
 * and letter-name rules in turn. Every CodePage installed is kept in a vector under a mutex, and
 * the current one is published through an atomic pointer.
 */
#include "platform/rtl/codepage.h"

#include <atomic>
#include <bit>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/uset.h>
#include <unicode/uspoof.h>
#include <unicode/utf16.h>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/rtl/codepage_builtin.h"
#include "platform/rtl/environment.h"

namespace vx::rtl {
namespace {

// Upper halves (80h-FFh) of the OEM code pages; the lower halves are ASCII as Windows
// maps them (CharToOemA leaves 00h-7Fh alone).
constexpr char32_t kCp437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

constexpr char32_t kCp850High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

// The lower half maps each byte to the code point of the same number, so byte 0x41 gives U+0041.
// Byte 0x80+i takes high[i].
std::array<char32_t, 256> makeOem(const char32_t (&high)[128]) {
    std::array<char32_t, 256> t{};
    for (unsigned i = 0; i < 128; ++i) t[i] = i;
    for (unsigned i = 0; i < 128; ++i) t[128 + i] = high[i];
    return t;
}

// The byte a character is given when its code page lacks it: the same letter without its
// accent, a plain line character for box drawing, else "?" (as best-fit conversion does).
int otherPageByte(char32_t u, const std::unordered_map<char32_t, int>& bytes) {
    // The steps go in order: an exact hit, then the first character of the NFD form, then the
    // box-drawing and block rules, then '?'. For example, "é" decomposes to "e" plus a combining
    // acute, so it takes the byte of "e" when the page has no "é".
    if (auto it = bytes.find(u); it != bytes.end()) return it->second;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_SUCCESS(status)) {
        UChar32 decomposed[8];
        icu::UnicodeString s;
        s.append(static_cast<UChar32>(u));
        icu::UnicodeString d = nfd->normalize(s, status);
        if (U_SUCCESS(status) && d.length() > 0) {
            decomposed[0] = d.char32At(0);
            // A character that NFD leaves as it is has no base letter to try, so it falls through
            // to the shape rules.
            if (static_cast<char32_t>(decomposed[0]) != u) {
                if (auto it = bytes.find(static_cast<char32_t>(decomposed[0])); it != bytes.end())
                    return it->second;
            }
        }
    }
    // Only the three listed horizontal lines become '-' and the three vertical ones '|'. Every
    // other box-drawing character, such as corners and tees, becomes '+'.
    if (u >= 0x2500 && u <= 0x257F) { // box drawing
        static constexpr char32_t horizontal[] = {0x2500, 0x2501, 0x2550};
        static constexpr char32_t vertical[] = {0x2502, 0x2503, 0x2551};
        for (char32_t h : horizontal)
            if (u == h) return '-';
        for (char32_t v : vertical)
            if (u == v) return '|';
        return '+';
    }
    if (u >= 0x2580 && u <= 0x259F) return '#'; // blocks and shades
    if (u == 0x25A0) return '#';
    return '?';
}

using Converter = std::unique_ptr<UConverter, void (*)(UConverter*)>;

// The converter name is built from the number, so 1250 gives "windows-1250". A converter whose
// characters can take more than one byte is refused, because every table here holds exactly 256
// single bytes.
Converter openAnsi(int ansi) {
    std::string name = "windows-" + std::to_string(ansi);
    UErrorCode status = U_ZERO_ERROR;
    Converter conv(ucnv_open(name.c_str(), &status), ucnv_close);
    if (U_FAILURE(status)) throw std::invalid_argument("no such ANSI code page: " + name);
    if (ucnv_getMaxCharSize(conv.get()) != 1)
        throw std::invalid_argument("code page " + std::to_string(ansi) +
                                    " is a double-byte code page; text is held in a "
                                    "single-byte ANSI code page (1250-1258, 874)");
    return conv;
}

// The STOP callback makes an unmapped byte fail rather than yield a substitution character. The
// reset before each byte clears state left by a failed one. A result of more than one UTF-16 unit
// also counts as undefined, so an undefined 0x81 maps to U+0081.
void buildAnsi(UConverter* conv, std::array<char32_t, 256>& unicode) {
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setToUCallBack(conv, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    for (unsigned b = 0; b < 256; ++b) {
        char in = static_cast<char>(b);
        UChar out[4];
        status = U_ZERO_ERROR;
        ucnv_reset(conv);
        int32_t n = ucnv_toUChars(conv, out, 4, &in, 1, &status);
        if (U_FAILURE(status) || n != 1)
            unicode[b] = b; // undefined byte: the C1 control of the same number
        else
            unicode[b] = out[0];
    }
}

// The converter's one-way mappings that land on a printable character. Some code pages
// also map old DOS glyphs ("☺", "§") to control bytes; those are no stand-ins.
std::unordered_map<char32_t, unsigned char> fallbacksOf(UConverter* conv,
                                                        const std::array<char32_t, 256>& unicode) {
    // The one-way set is the round-trip-and-fallback set minus the round-trip set. Each of its
    // characters is converted with fallbacks on and a STOP callback, and only a single byte that
    // stands for a printable character is kept, so C0 controls, DEL and C1 controls are skipped.
    std::unordered_map<char32_t, unsigned char> result;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<USet, void (*)(USet*)> roundTrip(uset_openEmpty(), uset_close);
    std::unique_ptr<USet, void (*)(USet*)> oneWay(uset_openEmpty(), uset_close);
    ucnv_getUnicodeSet(conv, roundTrip.get(), UCNV_ROUNDTRIP_SET, &status);
    ucnv_getUnicodeSet(conv, oneWay.get(), UCNV_ROUNDTRIP_AND_FALLBACK_SET, &status);
    // When either set cannot be read, the map stays empty and bestFit goes on to its later steps.
    if (U_FAILURE(status)) return result;
    uset_removeAll(oneWay.get(), roundTrip.get());
    ucnv_setFallback(conv, true);
    ucnv_setFromUCallBack(conv, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    for (int32_t i = 0, n = uset_size(oneWay.get()); i < n; ++i) {
        UChar32 u = uset_charAt(oneWay.get(), i);
        UChar in[2];
        int32_t length = 0;
        // Two UTF-16 units are enough for any code point, including one that needs a surrogate
        // pair.
        U16_APPEND_UNSAFE(in, length, u);
        char out[4];
        status = U_ZERO_ERROR;
        ucnv_resetFromUnicode(conv);
        if (ucnv_fromUChars(conv, out, sizeof out, in, length, &status) != 1 || U_FAILURE(status))
            continue;
        char32_t target = unicode[static_cast<unsigned char>(out[0])];
        if (target >= 0x20 && target != 0x7F && !(target >= 0x80 && target < 0xA0))
            result.emplace(static_cast<char32_t>(u), static_cast<unsigned char>(out[0]));
    }
    return result;
}

// A mark that looks like one ASCII punctuation character (by ICU's table of confusable
// characters: "ʼ" and "’" look like "'"), else 0. Letters and digits are left
// out: they are words, never marks ("а" looks like "a" but is Cyrillic).
char32_t asciiLookalike(char32_t u) {
    // Letters, digits, controls and non-spacing marks never get a lookalike. Only symbols,
    // punctuation, spaces and the like reach the skeleton lookup.
    int8_t category = u_charType(static_cast<UChar32>(u));
    if (category == U_UPPERCASE_LETTER || category == U_LOWERCASE_LETTER ||
        category == U_TITLECASE_LETTER || category == U_OTHER_LETTER ||
        category == U_DECIMAL_DIGIT_NUMBER || category == U_CONTROL_CHAR ||
        category == U_NON_SPACING_MARK)
        return 0;
    // The checker is opened once, on the first call, through thread-safe static initialisation and
    // is never closed. If opening fails, every later call returns 0.
    static USpoofChecker* checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* opened = uspoof_open(&status);
        return U_SUCCESS(status) ? opened : nullptr;
    }();
    if (checker == nullptr) return 0;
    icu::UnicodeString one, skeleton;
    one.append(static_cast<UChar32>(u));
    UErrorCode status = U_ZERO_ERROR;
    uspoof_getSkeletonUnicodeString(checker, 0, one, skeleton, &status);
    // The skeleton must be exactly one UTF-16 unit. A lookalike that maps to a sequence is not
    // taken.
    if (U_FAILURE(status) || skeleton.length() != 1) return 0;
    char32_t ascii = skeleton.charAt(0);
    // The result must be printable ASCII other than space and must not be a letter or digit.
    bool punctuation = ascii > 0x20 && ascii < 0x7F && !u_isalnum(static_cast<UChar32>(ascii));
    return punctuation ? ascii : 0;
}

// The Latin letter a letter is named after when it carries a stroke or hook that no
// decomposition takes off ("ł" is "LATIN SMALL LETTER L WITH STROKE"), else 0.
char32_t letterOfName(char32_t u) {
    // For "LATIN SMALL LETTER L WITH STROKE", the rest after the prefix is "L WITH STROKE". Its
    // first character 'L' is followed by " WITH ", so the result is 'L' + 32, which is 'l'. The
    // size test makes sure something follows " WITH ".
    char name[128];
    UErrorCode status = U_ZERO_ERROR;
    int32_t length =
        u_charName(static_cast<UChar32>(u), U_UNICODE_CHAR_NAME, name, sizeof name, &status);
    if (U_FAILURE(status) || length <= 0) return 0;
    std::string_view text(name, static_cast<std::size_t>(length));
    for (auto [prefix, offset] : {std::pair{std::string_view("LATIN SMALL LETTER "), 'a' - 'A'},
                                  std::pair{std::string_view("LATIN CAPITAL LETTER "), 0}}) {
        if (!text.starts_with(prefix)) continue;
        std::string_view rest = text.substr(prefix.size());
        if (rest.size() > 7 && rest[0] >= 'A' && rest[0] <= 'Z' && rest.substr(1, 6) == " WITH ")
            return static_cast<char32_t>(rest[0] + offset);
    }
    return 0;
}

// The bare letter of a letter with accents ("ā" is "a" and a macron), else 0.
char32_t bareLetter(char32_t u) {
    // A character with no canonical decomposition goes to the name rule. Otherwise the
    // decomposition is normalised again so it is fully decomposed, and any remaining piece that is
    // not a non-spacing mark means the base is not a bare letter.
    if (!u_isalpha(static_cast<UChar32>(u))) return 0;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status)) return 0;
    icu::UnicodeString decomposed;
    if (!nfd->getDecomposition(static_cast<UChar32>(u), decomposed)) return letterOfName(u);
    decomposed = nfd->normalize(decomposed, status);
    if (U_FAILURE(status) || decomposed.isEmpty()) return 0;
    for (int32_t i = decomposed.moveIndex32(0, 1); i < decomposed.length();
         i = decomposed.moveIndex32(i, 1))
        if (u_charType(decomposed.char32At(i)) != U_NON_SPACING_MARK) return 0;
    return static_cast<char32_t>(decomposed.char32At(0));
}

} // namespace

// Both tables are function-local statics, built once and thread-safely on first use. The
// references they hand out stay valid for the life of the process.
const std::array<char32_t, 256>& CodePage::oemUnicode(int oem) {
    static const std::array<char32_t, 256> cp437 = makeOem(kCp437High);
    static const std::array<char32_t, 256> cp850 = makeOem(kCp850High);
    if (oem == 437) return cp437;
    if (oem == 850) return cp850;
    throw std::invalid_argument("no such OEM code page: " + std::to_string(oem));
}

// oemUnicode is called before the builtin lookup, so an unknown OEM code page throws even when
// builtin ANSI tables exist.
CodePage::CodePage(int ansi, int oem) : ansi_(ansi), oem_(oem) {
    const auto& oemChars = oemUnicode(oem); // refuses an OEM code page we have no table for
    if (const BuiltinCodePage* builtin = builtinCodePage(ansi, oem)) {
        for (unsigned b = 0; b < 256; ++b) {
            unicode_[b] = builtin->unicode[b];
            upper_[b] = builtin->upper[b];
            lower_[b] = builtin->lower[b];
            class_[b] = builtin->classes[b];
            toOem_[b] = builtin->toOem[b];
            toAnsi_[b] = builtin->toAnsi[b];
        }
        return;
    }
    buildFromConverter(oemChars);
}

std::unique_ptr<CodePage> CodePage::builtFromConverter(int ansi, int oem) {
    return std::unique_ptr<CodePage>(new CodePage(ansi, oem, FromConverter{}));
}

// A private tag constructor that skips the builtin lookup, so the tables always come from ICU.
CodePage::CodePage(int ansi, int oem, FromConverter) : ansi_(ansi), oem_(oem) {
    buildFromConverter(oemUnicode(oem));
}

// The reverse maps use emplace, so when two bytes stand for the same character the lower byte
// wins. Class bits come from ICU's properties of each byte's character. A case mapping whose
// result the page lacks leaves the byte as it is. Bytes below 128 translate to themselves between
// ANSI and OEM, and the upper half goes through otherPageByte.
void CodePage::buildFromConverter(const std::array<char32_t, 256>& oemChars) {
    Converter conv = openAnsi(ansi_);
    buildAnsi(conv.get(), unicode_);

    std::unordered_map<char32_t, int> ansiBytes, oemBytes;
    for (unsigned b = 0; b < 256; ++b) {
        ansiBytes.emplace(unicode_[b], static_cast<int>(b));
        oemBytes.emplace(oemChars[b], static_cast<int>(b));
    }
    for (unsigned b = 0; b < 256; ++b) {
        char32_t u = unicode_[b];
        std::uint8_t cls = 0;
        if (u_isalpha(static_cast<UChar32>(u))) cls |= kAlpha;
        if (u_isupper(static_cast<UChar32>(u))) cls |= kUpper;
        if (u_islower(static_cast<UChar32>(u))) cls |= kLower;
        if (u_isdigit(static_cast<UChar32>(u))) cls |= kDigit;
        class_[b] = cls;
        auto mapCase = [&](UChar32 mapped) {
            auto it = ansiBytes.find(static_cast<char32_t>(mapped));
            return static_cast<unsigned char>(it == ansiBytes.end() ? b : it->second);
        };
        upper_[b] = mapCase(u_toupper(static_cast<UChar32>(u)));
        lower_[b] = mapCase(u_tolower(static_cast<UChar32>(u)));
        toOem_[b] = static_cast<unsigned char>(b < 128 ? b : otherPageByte(u, oemBytes));
        toAnsi_[b] =
            static_cast<unsigned char>(b < 128 ? b : otherPageByte(oemChars[b], ansiBytes));
    }
}

// If the callable throws anything other than invalid_argument, call_once leaves the flag unset and
// the next call tries again. A caught invalid_argument leaves the map empty for good.
const std::unordered_map<char32_t, unsigned char>& CodePage::fallbacks() const {
    // Only a best fit needs them, and reading them opens the converter: not at every start.
    std::call_once(fallbacksRead_, [this] {
        try {
            Converter conv = openAnsi(ansi_);
            fallback_ = fallbacksOf(conv.get(), unicode_);
        } catch (const std::invalid_argument&) {
            // A code page of our own tables that ICU lacks: no stand-ins from the converter.
        }
    });
    return fallback_;
}

// The translation works byte by byte through the table, so the output always has the input's
// length.
std::string CodePage::toOem(std::string_view text) const {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(toOem_[static_cast<unsigned char>(c)]);
    return out;
}

std::string CodePage::toAnsi(std::string_view text) const {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(toAnsi_[static_cast<unsigned char>(c)]);
    return out;
}

// Bytes below 0x80 are ASCII in every page here. The upper half is scanned linearly and the lowest
// matching byte is returned. An undefined byte is found by its C1 control, so U+0081 gives 0x81
// when 0x81 is undefined.
int CodePage::fromUnicode(char32_t u) const {
    if (u < 0x80) return static_cast<int>(u);
    for (unsigned b = 0x80; b < 256; ++b)
        if (unicode_[b] == u) return static_cast<int>(b);
    return -1;
}

// The steps run in the order the header gives, and each is tried only when the ones before it give
// nothing. The lazy fallback read happens only for characters the page lacks.
std::string CodePage::bestFit(char32_t u) const {
    auto one = [](int b) { return std::string(1, static_cast<char>(b)); };
    if (int b = fromUnicode(u); b >= 0) return one(b);
    const auto& fallbacks = this->fallbacks();
    if (auto it = fallbacks.find(u); it != fallbacks.end()) return one(it->second);
    if (std::string pieces = heldPieces(u); !pieces.empty()) return pieces;
    if (char32_t ascii = asciiLookalike(u)) return one(static_cast<int>(ascii));
    if (char32_t letter = bareLetter(u); letter != 0 && fromUnicode(letter) >= 0)
        return one(fromUnicode(letter));
    return {};
}

// The letter as a base with some of its marks composed, then the other marks one by one,
// every piece held by the code page; empty when no choice of marks gives that.
std::string CodePage::heldPieces(char32_t u) const {
    // For "ứ" the NFD form is "u", a horn and an acute. With both marks kept, the composed "ứ" is
    // tried first. With only the horn kept, the result is "ư" and a separate acute, and that is
    // returned when the page holds both. More than four marks give up, which caps the work at
    // sixteen subsets.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    icu::UnicodeString decomposed;
    if (U_FAILURE(status) || !nfd->getDecomposition(static_cast<UChar32>(u), decomposed)) return {};
    decomposed = nfd->normalize(decomposed, status);
    std::vector<UChar32> marks;
    for (int32_t i = decomposed.moveIndex32(0, 1); i < decomposed.length();
         i = decomposed.moveIndex32(i, 1))
        marks.push_back(decomposed.char32At(i));
    if (U_FAILURE(status) || marks.empty() || marks.size() > 4) return {};
    // Each subset of the marks composed with the base, fewest marks left over first.
    const unsigned subsets = 1u << marks.size();
    // The count runs from all marks composed down to none, so results with the fewest separate
    // mark bytes come first. Count zero is the bare base followed by every mark on its own.
    for (int count = static_cast<int>(marks.size()); count >= 0; --count) {
        for (unsigned kept = 0; kept < subsets; ++kept) {
            if (std::popcount(kept) != count) continue;
            icu::UnicodeString base(decomposed.char32At(0));
            std::string rest;
            bool held = true;
            for (std::size_t m = 0; m < marks.size() && held; ++m) {
                if (kept & (1u << m)) {
                    base.append(marks[m]);
                } else {
                    int b = fromUnicode(static_cast<char32_t>(marks[m]));
                    held = b >= 0;
                    rest += static_cast<char>(b);
                }
            }
            icu::UnicodeString composed = nfc->normalize(base, status);
            // The kept marks must compose with the base into a single code point, and every
            // leftover mark must have its own byte.
            if (!held || U_FAILURE(status) || composed.countChar32() != 1) continue;
            if (int b = fromUnicode(static_cast<char32_t>(composed.char32At(0))); b >= 0)
                return static_cast<char>(b) + rest;
        }
    }
    return {};
}

// Every table entry is a BMP code point, so each byte becomes one to three UTF-8 bytes. For
// example, U+00E9 gives 0xC3 0xA9.
std::string CodePage::toUtf8(std::string_view text) const {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char ch : text) {
        char32_t u = unicode_[static_cast<unsigned char>(ch)];
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

// A bad lead byte, a truncated sequence or a bad continuation byte gives one replacement and moves
// on by one byte only, so the next bytes are read again as lead bytes. A well-formed character the
// page lacks also gives the replacement and never a best fit.
std::string CodePage::fromUtf8(std::string_view utf8, char replacement) const {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        auto b = static_cast<unsigned char>(utf8[i]);
        char32_t u;
        std::size_t len;
        if (b < 0x80) {
            u = b;
            len = 1;
        } else if ((b & 0xE0) == 0xC0) {
            u = b & 0x1F;
            len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            u = b & 0x0F;
            len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            u = b & 0x07;
            len = 4;
        } else {
            out += replacement;
            ++i;
            continue;
        }
        bool ok = i + len <= utf8.size();
        for (std::size_t k = 1; ok && k < len; ++k) {
            auto c = static_cast<unsigned char>(utf8[i + k]);
            if ((c & 0xC0) != 0x80)
                ok = false;
            else
                u = (u << 6) | (c & 0x3F);
        }
        if (!ok) {
            out += replacement;
            ++i;
            continue;
        }
        i += len;
        int byte = fromUnicode(u);
        out += byte < 0 ? replacement : static_cast<char>(byte);
    }
    return out;
}

namespace {
// Every code page chosen in this process stays alive: references handed out earlier remain
// valid after another is chosen.
std::mutex gCodePageMutex;
// Pages are only appended, never removed, which keeps references from codePage() valid after a
// switch.
std::vector<std::unique_ptr<CodePage>> gCodePages;
std::atomic<const CodePage*> gCodePage{nullptr};

// An unset or empty variable, text that is not wholly a decimal number, or a value of zero or less
// gives the fallback. For example, "1250" gives 1250, while "1250x" gives the fallback.
int settingOr(const char* name, int fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    long n = std::strtol(v, &end, 10);
    return (end && *end == '\0' && n > 0) ? static_cast<int>(n) : fallback;
}

// The caller must hold gCodePageMutex. The release store comes after the push, so a reader that
// loads the pointer with acquire sees a fully built page.
const CodePage& install(std::unique_ptr<CodePage> page) {
    gCodePages.push_back(std::move(page));
    gCodePage.store(gCodePages.back().get(), std::memory_order_release);
    return *gCodePages.back();
}
} // namespace

// The first load needs no lock once a page is installed. The second load, under the lock, keeps
// two racing first callers from both building. A setting that cannot be used falls back to 1252
// and 850 without a message.
const CodePage& codePage() {
    if (const CodePage* p = gCodePage.load(std::memory_order_acquire)) return *p;
    std::lock_guard lock(gCodePageMutex);
    if (const CodePage* p = gCodePage.load(std::memory_order_acquire)) return *p;
    try {
        return install(
            std::make_unique<CodePage>(settingOr("VX_CODEPAGE", 1252), settingOr("VX_OEMCP", 850)));
    } catch (const std::invalid_argument&) {
        return install(std::make_unique<CodePage>(1252, 850));
    }
}

// Variables that are unset or empty are skipped. VX_CODEPAGE is checked before VX_OEMCP, and only
// the first problem found is returned.
std::optional<std::string> codePageSettingProblem() {
    // Each setting on its own, so the message names the one at fault.
    const std::pair<const char*, void (*)(int)> settings[] = {
        {"VX_CODEPAGE", [](int ansi) { CodePage check(ansi, 850); }},
        {"VX_OEMCP", [](int oem) { CodePage::oemUnicode(oem); }},
    };
    for (const auto& [name, check] : settings) {
        const char* setting = std::getenv(name);
        if (setting == nullptr || *setting == '\0') continue;
        char* end = nullptr;
        long n = std::strtol(setting, &end, 10);
        // The number must be the whole text and lie from 1 to 65535. Anything else is reported
        // before any tables are built.
        if (end == setting || *end != '\0' || n <= 0 || n > 65535)
            return std::string(name) + "=" + setting + " is not a code page number.";
        try {
            check(static_cast<int>(n));
        } catch (const std::invalid_argument& e) {
            return std::string(name) + "=" + setting + ": " + e.what() + ".";
        }
    }
    return std::nullopt;
}

// The page is built before the lock is taken, so a constructor that throws leaves the page in
// force unchanged. resetEnvironment runs after the lock is released.
void setCodePage(int ansi, int oem) {
    auto next = std::make_unique<CodePage>(ansi, oem);
    {
        std::lock_guard lock(gCodePageMutex);
        install(std::move(next));
    }
    resetEnvironment();
}

} // namespace vx::rtl
