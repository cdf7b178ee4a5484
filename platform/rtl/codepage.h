// The single-byte code pages that every text of the suite is held in.
//
// A text is a std::string of bytes in the ANSI code page in force (Windows-1252 unless
// VX_CODEPAGE or setCodePage() chooses another). Text is single-byte throughout (CLIP, SUB,
// the key comparisons and the pictures count bytes), so the double-byte ANSI code pages
// (932, 936, 949, 950) are refused rather than read as 256-byte tables. Case mapping and
// classification follow the meaning Windows gives them for that code page (CharUpperA,
// IsCharAlphaA, ...), never the C locale. The OEM code page (850 unless VX_OEMCP or setCodePage()
// chooses 437) converts through two 256-byte tables of our own.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vx::rtl {

class CodePage {
public:
    // Builds the tables of an ANSI code page ("windows-<ansi>") and an OEM code page (850
    // or 437). Throws std::invalid_argument for a code page we have no table for and for a
    // double-byte ANSI code page; the message says which. Windows-1252 comes from tables
    // compiled in (codepage_builtin.cpp), the others from ICU's converter.
    CodePage(int ansi, int oem);
    // The same tables as ICU's converter gives them, never the compiled-in ones (the tests
    // compare the two).
    static std::unique_ptr<CodePage> builtFromConverter(int ansi, int oem);
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;

    int ansi() const { return ansi_; }
    int oem() const { return oem_; }

    unsigned char upper(unsigned char c) const { return upper_[c]; }
    unsigned char lower(unsigned char c) const { return lower_[c]; }
    bool isAlpha(unsigned char c) const { return (class_[c] & kAlpha) != 0; }
    bool isUpper(unsigned char c) const { return (class_[c] & kUpper) != 0; }
    bool isLower(unsigned char c) const { return (class_[c] & kLower) != 0; }
    bool isDigit(unsigned char c) const { return (class_[c] & kDigit) != 0; }
    bool isAlphaNumeric(unsigned char c) const { return (class_[c] & (kAlpha | kDigit)) != 0; }

    unsigned char toOem(unsigned char c) const { return toOem_[c]; }
    unsigned char toAnsi(unsigned char c) const { return toAnsi_[c]; }
    std::string toOem(std::string_view text) const;
    std::string toAnsi(std::string_view text) const;

    // The Unicode character a byte stands for (bytes the code page leaves undefined stand
    // for the C1 control of the same number, as Windows maps them).
    char32_t toUnicode(unsigned char c) const { return unicode_[c]; }
    // The byte of a Unicode character, or -1 when the code page cannot hold it.
    int fromUnicode(char32_t u) const;
    // The bytes that stand in for a character the code page lacks, as a best-fit conversion
    // gives them; empty when there are none. In this order: the converter's own fallback
    // (fullwidth forms, Arabic presentation forms); the letter as a base the code page holds
    // followed by combining marks it holds (Vietnamese in 1258: "ứ" is "ư" and a combining
    // acute); a mark or modifier that looks like ASCII punctuation as that punctuation ("ʼ"
    // and "′" give "'", "−" gives "-"); a letter with accents, a stroke or a hook as its bare
    // Latin letter ("ā" gives "a", "ł" gives "l"). A character the code page holds gives its
    // own byte. The conversions at the boundary (fromUtf8) never take a stand-in: a file name
    // or a typed key must not quietly become another one.
    std::string bestFit(char32_t u) const;

    // Conversions at the display and file-format boundary. A character the code page
    // cannot hold becomes `replacement`; malformed UTF-8 bytes do too.
    std::string toUtf8(std::string_view text) const;
    std::string fromUtf8(std::string_view utf8, char replacement = '?') const;

    // The Unicode characters of an OEM code page's bytes (850 or 437).
    static const std::array<char32_t, 256>& oemUnicode(int oem);

private:
    struct FromConverter {};
    CodePage(int ansi, int oem, FromConverter);
    void buildFromConverter(const std::array<char32_t, 256>& oemChars);
    // The converter's one-way mappings, read at the first best fit.
    const std::unordered_map<char32_t, unsigned char>& fallbacks() const;
    std::string heldPieces(char32_t u) const;

    enum : std::uint8_t { kAlpha = 1, kUpper = 2, kLower = 4, kDigit = 8 };
    int ansi_;
    int oem_;
    std::array<char32_t, 256> unicode_{};
    std::array<unsigned char, 256> upper_{};
    std::array<unsigned char, 256> lower_{};
    std::array<std::uint8_t, 256> class_{};
    std::array<unsigned char, 256> toOem_{};
    std::array<unsigned char, 256> toAnsi_{};
    mutable std::once_flag fallbacksRead_;
    mutable std::unordered_map<char32_t, unsigned char> fallback_;
};

// The code page in force for this process.
const CodePage& codePage();
// Chooses the code pages in force. Resets the case tables of the environment to those of
// the new code page. Throws std::invalid_argument as the constructor does.
void setCodePage(int ansi, int oem = 850);

// What is wrong with the settings VX_CODEPAGE and VX_OEMCP, as a message for the user;
// nullopt when they are unset or choose code pages that can be used. Programs check it at
// start: codePage() itself goes on with 1252 and 850 for a setting it cannot use.
std::optional<std::string> codePageSettingProblem();

} // namespace vx::rtl
