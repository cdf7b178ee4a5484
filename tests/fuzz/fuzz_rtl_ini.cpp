// INI reading and writing over arbitrary bytes: the input is "section\0key\0value\0text".
// Never a crash; a written key reads back as written (blanks around it not counting); the
// other sections and keys read as before; GETINI over the same bytes as a file agrees.
#include "platform/rtl/ini.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

using namespace vx::rtl;

namespace {

std::string_view nextField(std::string_view& rest) {
    std::size_t zero = rest.find('\0');
    std::string_view field = rest.substr(0, zero);
    rest.remove_prefix(zero == std::string_view::npos ? rest.size() : zero + 1);
    return field;
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// True when two section/key pairs name the same entry (the INI reader's own case rules
// decide: the two read as one entry of one section).
bool sameEntry(std::string_view sectionA, std::string_view keyA, std::string_view sectionB,
               std::string_view keyB) {
    std::string text = "[" + std::string(trimBlanks(sectionA)) + "]\n" +
                       std::string(trimBlanks(keyA)) + "=\n[" + std::string(trimBlanks(sectionB)) +
                       "]\n" + std::string(trimBlanks(keyB)) + "=\n";
    std::vector<IniSection> parsed = parseIni(text);
    return parsed.size() == 1 && parsed[0].entries.size() == 1;
}

const std::string& iniFile() {
    static const std::string path = [] {
        std::string folder =
            (std::filesystem::temp_directory_path() / ("vx_fuzz_ini_" + std::to_string(::getpid())))
                .string();
        std::filesystem::create_directories(folder);
        ::setenv("VX_INI_DIR", folder.c_str(), 1);
        return folder + "/fuzz.ini";
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::string_view section = nextField(rest);
    std::string_view key = nextField(rest);
    std::string_view value = nextField(rest);
    std::string_view text = rest;

    std::vector<IniSection> before = parseIni(text);
    std::optional<std::string> found = lookupIniValue(text, section, key);

    {
        std::ofstream(iniFile(), std::ios::binary | std::ios::trunc)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
        if (GETINI(section, key, "\x01missing", "fuzz.ini") != (found ? *found : "\x01missing"))
            std::abort();
    }

    std::optional<std::string> updated = updateIniText(text, section, key, value);
    if (!updated) return 0;
    if (lookupIniValue(*updated, section, key) != std::string(trimBlanks(value))) std::abort();

    // Every other key reads as it did.
    for (const IniSection& s : before) {
        for (const IniEntry& e : s.entries) {
            if (!sameEntry(s.name, e.key, section, key) &&
                lookupIniValue(*updated, s.name, e.key) != e.value)
                std::abort();
        }
    }
    return 0;
}
