// Language files for tests, written and read back whole, entry by entry, in key order, through
// the data library's LANGFILE on the calling thread (its file name is put back afterwards).
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "suitedata/vxsmf.h"

namespace vx::procedures::test {

struct LtfEntry {
    std::string lookup, luHotKey, replacement, repHotKey, type;
    bool operator==(const LtfEntry&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const LtfEntry& e) {
    return out << "{" << e.lookup << "|" << e.luHotKey << "|" << e.replacement << "|" << e.repHotKey
               << "|" << e.type << "}";
}

// Creates the language file `path` holding `entries`.
inline void writeLanguageFile(const std::string& path, const std::vector<LtfEntry>& entries) {
    const std::string saved(vxsmf::G_LANGFILE.clip());
    vxsmf::G_LANGFILE = path;
    auto& f = vxsmf::LANGFILE();
    data::CREATE(f);
    data::OPEN(f, 0x42);
    for (const auto& e : entries) {
        f.CLEAR();
        f.rec.LOOKUP = e.lookup;
        f.rec.LUHOTKEY = e.luHotKey;
        f.rec.REPLACEMENT = e.replacement;
        f.rec.REPHOTKEY = e.repHotKey;
        f.rec.ENTRYTYPE = e.type;
        data::ADD(f);
        EXPECT_EQ(rtl::ERRORCODE(), 0) << e;
    }
    data::CLOSE(f);
    vxsmf::G_LANGFILE = saved;
}

// Every entry of `path` in key order.
inline std::vector<LtfEntry> readLanguageFile(const std::string& path) {
    const std::string saved(vxsmf::G_LANGFILE.clip());
    vxsmf::G_LANGFILE = path;
    std::vector<LtfEntry> out;
    auto& f = vxsmf::LANGFILE();
    data::OPEN(f, 0x40);
    EXPECT_EQ(rtl::ERRORCODE(), 0) << path;
    f.SET(f.key(suitedata::LTF_LOOKUPKEY));
    for (;;) {
        data::NEXT(f);
        if (rtl::ERRORCODE()) break;
        out.push_back({std::string(f.rec.LOOKUP.clip()), std::string(f.rec.LUHOTKEY.clip()),
                       std::string(f.rec.REPLACEMENT.clip()), std::string(f.rec.REPHOTKEY.clip()),
                       std::string(f.rec.ENTRYTYPE.clip())});
    }
    data::CLOSE(f);
    vxsmf::G_LANGFILE = saved;
    return out;
}

} // namespace vx::procedures::test
