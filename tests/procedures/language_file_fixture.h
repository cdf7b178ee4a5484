// Language files for the tests of the language-file browse, the picture settings and the
// picture translation: written and read back whole, entry by entry, in key order.
#pragma once

#include <string>
#include <vector>

#include "engine/locale/picture_locale.h"
#include "platform/data/statements.h"
#include "platform/rtl/ini.h"
#include "source_manager_fixture.h"

namespace vx::procedures::test {

struct LtfEntry {
    std::string lookup, luHotKey, replacement, repHotKey, type;
    bool operator==(const LtfEntry&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const LtfEntry& e) {
    return out << "{" << e.lookup << "|" << e.luHotKey << "|" << e.replacement << "|" << e.repHotKey
               << "|" << e.type << "}";
}

class LanguageFileTest : public SourceManagerTest {
protected:
    // Creates the language file `path` holding `entries` (on the calling thread).
    void writeLanguageFile(const std::string& path, const std::vector<LtfEntry>& entries) {
        const std::string saved(vxsmf::G_LANGFILE.clip());
        vxsmf::G_LANGFILE = path;
        auto& f = vxsmf::LANGFILE();
        data::CREATE(f);
        data::OPEN(f, 0x42);
        data::STREAM(f); // one write for the lot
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
        data::FLUSH(f);
        EXPECT_EQ(rtl::ERRORCODE(), 0) << rtl::ERROR();
        data::CLOSE(f);
        vxsmf::G_LANGFILE = saved;
    }
    // Every entry of `path` in key order.
    std::vector<LtfEntry> readLanguageFile(const std::string& path) {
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
                           std::string(f.rec.REPLACEMENT.clip()),
                           std::string(f.rec.REPHOTKEY.clip()),
                           std::string(f.rec.ENTRYTYPE.clip())});
        }
        data::CLOSE(f);
        vxsmf::G_LANGFILE = saved;
        return out;
    }
    // The saved picture settings, as the settings window writes them.
    void savePictureSettings(std::string_view locale, std::string_view currency,
                             std::string_view flags, std::string_view symbol = {}) {
        rtl::PUTINI("VXSM", "Setup", "TRUE", "VXSM.ini");
        rtl::PUTINI("VXSM", "Primary  (Hex)", locale, "VXSM.ini");
        rtl::PUTINI("VXSM", "Currency (Hex)", currency, "VXSM.ini");
        rtl::PUTINI("VXSM", "Flags", flags, "VXSM.ini");
        rtl::PUTINI("VXSM", "SourceCurrencySymbol", symbol, "VXSM.ini");
    }
    // What the locale picture engine makes of `picture` for these settings.
    static std::string enginePicture(std::string_view picture, rtl::ULONG locale,
                                     rtl::ULONG currency, rtl::ULONG flags,
                                     std::string_view symbol = {}) {
        engine::VXPICCT p;
        p.INIT(locale, flags, currency, symbol);
        return p.TRANSLATEPICTURE(picture);
    }
};

} // namespace vx::procedures::test
