// Language files for the tests of the language-file browse, the picture settings and the
// picture translation (language_file_entries.h), and the saved picture settings.
#pragma once

#include <string>
#include <vector>

#include "engine/locale/picture_locale.h"
#include "language_file_entries.h"
#include "platform/data/statements.h"
#include "platform/rtl/ini.h"
#include "source_manager_fixture.h"

namespace vx::procedures::test {

class LanguageFileTest : public SourceManagerTest {
protected:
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
