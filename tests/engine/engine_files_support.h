// Writing and reading string and type files for the engine tests.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/translation/enginefiles.h"
#include "platform/data/statements.h"
#include "platform/rtl/error.h"

namespace vx::engine::test {

// One string-file record as plain strings; the defaulted == lets tests compare whole vectors of
// entries.
struct StringEntry {
    std::string source;
    std::string replacement;
    bool operator==(const StringEntry&) const = default;
};

// One type-file record as plain strings: source and replacement texts, each with its hot key, plus
// the entry type name.
struct TypeEntry {
    std::string source;
    std::string luHotKey;
    std::string replacement;
    std::string repHotKey;
    std::string type;
    bool operator==(const TypeEntry&) const = default;
};

inline void writeStrings(const std::string& path, const std::vector<StringEntry>& entries) {
    data::RecordFile<StringFileRecord> f(stringFileLayout(), data::fixedName(path));
    // CREATE before OPEN makes a new file at path; entries are then added in vector order, and no
    // error code is checked.
    data::CREATE(f);
    data::OPEN(f);
    for (const auto& e : entries) {
        f.rec.SOURCE = e.source;
        f.rec.REPLACEMENT = e.replacement;
        data::ADD(f);
    }
    data::CLOSE(f);
}

inline std::vector<StringEntry> readStrings(const std::string& path) {
    data::RecordFile<StringFileRecord> f(stringFileLayout(), data::fixedName(path));
    std::vector<StringEntry> out;
    // Read-only, deny-none access lets the file be read while another handle has it open; an open
    // failure returns an empty vector instead of failing.
    data::OPEN(f, data::mode::ReadOnly | data::mode::DenyNone);
    if (rtl::ERRORCODE() != 0) return out;
    // Reading through key 0 returns entries in that key's order, which can differ from the order
    // they were written.
    data::SET(f.key(0));
    // The loop ends at the first NEXT that sets an error code, normally the end of the file.
    for (data::NEXT(f); rtl::ERRORCODE() == 0; data::NEXT(f))
        out.push_back({f.rec.SOURCE.str(), f.rec.REPLACEMENT.str()});
    data::CLOSE(f);
    return out;
}

// Same as writeStrings, but for the type file, and it also fills the hot-key and type fields.
inline void writeTypes(const std::string& path, const std::vector<TypeEntry>& entries) {
    data::RecordFile<TypeFileRecord> f(typeFileLayout(), data::fixedName(path));
    data::CREATE(f);
    data::OPEN(f);
    for (const auto& e : entries) {
        f.rec.SOURCE = e.source;
        f.rec.LUHOTKEY = e.luHotKey;
        f.rec.REPLACEMENT = e.replacement;
        f.rec.REPHOTKEY = e.repHotKey;
        f.rec.TYPE = e.type;
        data::ADD(f);
    }
    data::CLOSE(f);
}

inline std::vector<TypeEntry> readTypes(const std::string& path) {
    data::RecordFile<TypeFileRecord> f(typeFileLayout(), data::fixedName(path));
    std::vector<TypeEntry> out;
    data::OPEN(f, data::mode::ReadOnly | data::mode::DenyNone);
    if (rtl::ERRORCODE() != 0) return out;
    data::SET(f.key(0));
    for (data::NEXT(f); rtl::ERRORCODE() == 0; data::NEXT(f))
        out.push_back({f.rec.SOURCE.str(), f.rec.LUHOTKEY.str(), f.rec.REPLACEMENT.str(),
                       f.rec.REPHOTKEY.str(), f.rec.TYPE.str()});
    data::CLOSE(f);
    return out;
}

// The texts of `entries` collected for translation (no replacement yet) that begin with `text`,
// each with its entry type, "text (Type)".
inline std::vector<std::string> collectedStartingWith(const std::vector<TypeEntry>& entries,
                                                      std::string_view text) {
    std::vector<std::string> found;
    for (const auto& e : entries)
        if (e.replacement.empty() && e.source.rfind(text, 0) == 0)
            found.push_back(e.source + " (" + e.type + ")");
    return found;
}

} // namespace vx::engine::test
