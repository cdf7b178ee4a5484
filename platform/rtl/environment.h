// The run-time's locale environment: the named entries that LOCALE sets and that change
// what FORMAT/DEFORMAT, UPPER/LOWER, sorting, message-box buttons and error texts do in
// this process. One environment a process; threads run one at a time, so it takes no lock.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vx::rtl {

struct Digraph {
    unsigned char character; // sorts as...
    char first;              // ...these two characters
    char second;
};

class Environment {
public:
    Environment(); // the defaults of the code page in force

    // "WINDOWS" (ANSI) or "OEM": the character set of data files.
    std::string charset = "WINDOWS";
    std::string am = "AM";
    std::string pm = "PM";
    std::array<std::string, 12> months;      // "January", ...
    std::array<std::string, 12> monthShorts; // "Jan", ...
    // OK, Yes, No, Abort, Retry, Ignore, Cancel, Help: the message-box button texts.
    std::array<std::string, 8> buttons;
    std::vector<Digraph> digraphs;
    std::array<unsigned char, 256> upper{};
    std::array<unsigned char, 256> lower{};

    // The run-time's own message `number` when LOCALE "CLAMSG<number>" set one.
    const std::string* message(int number) const;
    void setMessage(int number, std::string text);

    // Sort weight of each byte under the collating sequence in force.
    const std::array<unsigned short, 256>& weights() const { return weights_; }
    // A sequence of characters in ascending order; bytes 0-31 keep their place below it
    // and bytes it does not list follow it in byte order. "WINDOWS" takes the order of
    // the code page's letters (case-insensitive first, then lower before upper).
    void setCollatingSequence(std::string_view sequence);
    // Case pairs: upper[i] and lower[i] are one letter; "WINDOWS" restores the code page's.
    void setCase(std::string_view uppers, std::string_view lowers);
    void resetCase();
    void resetCollation();

private:
    std::map<int, std::string> messages_;
    std::array<unsigned short, 256> weights_{};
};

// The environment of this process.
Environment& environment();
// Back to the defaults (tests, and a new code page).
void resetEnvironment();

// LOCALE(entry, value): sets one entry. Entry names are matched without regard to case,
// except that a message entry is "CLAMSG" followed by its number. Returns false for an
// entry it does not know (nothing changes).
bool LOCALE(std::string_view entry, std::string_view value);
// LOCALE(file): reads an environment file of "key=value" lines and sets each entry.
// Returns false (ERRORCODE 2) when the file cannot be read.
bool LOCALE(std::string_view file);

// Splits an environment value the way the run-time reads it: items separated by commas;
// an item that begins with a double quote runs to its closing quote, commas included, and
// two double quotes inside it stand for one.
std::vector<std::string> environmentItems(std::string_view value);

} // namespace vx::rtl
