// UT:GetDictCodes: adds to the language codes every language of the dictionary that they
// lack, with the description "(From Dictionary)". It reads one dictionary entry a language:
// after each language it positions past all of that language's entries, so its cost grows
// with the number of languages, not with the size of the dictionary.
#include "platform/abc/relation_manager.h"
#include "platform/rtl/error.h"
#include "platform/rtl/path.h"
#include "platform/rtl/queue.h"
#include "procedures/utility/vxsmu.h"
#include "suitedata/vxsmf.h"

namespace vxsmu {

namespace {

namespace rtl = vx::rtl;
namespace sd = vx::suitedata;
using namespace vxsmf;

struct LanguageMet {
    rtl::String<3> language;
};

} // namespace

void UT_GetDictCodes() {
    // A missing dictionary has no languages; opening it would create it.
    if (G_DCT.blank() || !rtl::EXISTS(G_DCT.clip())) return;
    if (RELATE_DICTFILE->Open() != vx::abc::Benign) return;
    if (RELATE_CODES->Open() != vx::abc::Benign) {
        RELATE_DICTFILE->Close();
        return;
    }
    auto& dictionary = DICTFILE();
    auto& codes = CODES();
    rtl::Queue<LanguageMet> met;
    const rtl::Queue<LanguageMet>::Order byLanguage{rtl::ascending(&LanguageMet::language)};
    dictionary.CLEAR();
    while (true) {
        const vx::data::Key& key = dictionary.key(sd::DCT_LOOKUPKEY);
        dictionary.SET(key, key);
        rtl::clearError();
        dictionary.NEXT();
        if (rtl::ERRORCODE()) break;
        met.buffer.language = dictionary.rec.LANGUAGE;
        met.GET(byLanguage);
        if (rtl::ERRORCODE() == 0) break; // the same language again: every one was seen
        met.buffer.language = dictionary.rec.LANGUAGE;
        met.ADD(byLanguage);
        codes.rec.COD = dictionary.rec.LANGUAGE.view();
        if (ACCESS_CODES->Fetch(codes.key(sd::COD_KCODE)) != vx::abc::Benign) {
            ACCESS_CODES->PrimeRecord();
            codes.rec.COD = dictionary.rec.LANGUAGE.view();
            codes.rec.DESCRIPTIONS = "(From Dictionary)";
            codes.rec.TAG = 0;
            ACCESS_CODES->TryInsert(); // a failed insert is skipped
        }
        // Past every remaining entry of this language (byte arithmetic: 255 becomes 0).
        dictionary.rec.LOOKUP.clear();
        dictionary.rec.LANGUAGE[2] =
            static_cast<char>(static_cast<unsigned char>(dictionary.rec.LANGUAGE[2]) + 1);
    }
    met.FREE();
    RELATE_CODES->Close();
    RELATE_DICTFILE->Close();
}

} // namespace vxsmu
