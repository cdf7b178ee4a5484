#include "envutil/dictionary_lookup.h"

#include "envutil/data_module.h"
#include "envutil/hooks.h"
#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "platform/rtl/system.h"

namespace vxev {

namespace abc = vx::abc;

std::string LookupDictionaryText(std::string_view text) {
    if (G_DICTFILE.blank()) {
        message(translated("No dictionary file has been specified.  Please select Setup from the "
                           "File menu"),
                translated("File Error"), vx::rtl::ICON_ASTERISK);
        return {};
    }
    if (relateDictFile().Open() != abc::Benign) return {};
    auto& dict = DictFile();
    std::string result;
    dict.CLEAR();
    std::string code(Env().rec.LANGUAGECODE.clip());
    if (code.empty()) {
        message(translated("Language code must be specified."), translated("Language Code Error"),
                vx::rtl::ICON_ASTERISK);
    } else {
        std::string lookup(text);
        std::string hotKey;
        engine().GETHOTKEY(lookup, hotKey);
        auto fetch = [&](std::string_view language) {
            dict.rec.LANGUAGE = language;
            dict.rec.LOOKUP = lookup;
            return accessDictFile().Fetch(dict.key(vx::suitedata::DCT_LOOKUPKEY)) == abc::Benign;
        };
        // The language's own rows first, then those shared by its two-letter family ("de_").
        bool found = fetch(code) || fetch(code.substr(0, 2) + "_");
        if (found) {
            // The marker goes in within the field's width, as into the field itself.
            result = std::string(dict.rec.REPLACEMENT.view());
            if (!dict.rec.REPHOTKEY.blank() && !vx::rtl::clipped(hotKey).empty())
                engine().ADDHOTKEY(result, dict.rec.REPHOTKEY.clip());
            result = vx::rtl::CLIP(result);
        } else {
            dict.CLEAR();
        }
    }
    relateDictFile().Close();
    return result;
}

} // namespace vxev
