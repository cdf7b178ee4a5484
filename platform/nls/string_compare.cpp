#include "platform/nls/string_compare.h"

#include "platform/nls/locale.h"
#include "platform/nls/locale_table.h"
#include "platform/rtl/codepage.h"

#include <unicode/coll.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>
#include <mutex>

namespace vx::nls {

namespace {

icu::UnicodeString unicodeOf(const char* text, const rtl::CodePage& cp) {
    icu::UnicodeString out;
    if (text == nullptr) return out;
    for (; *text != '\0'; ++text)
        out.append(static_cast<UChar32>(cp.toUnicode(static_cast<unsigned char>(*text))));
    return out;
}

std::mutex collatorMutex;

// The collator of an installed locale, made once; root's when ICU has none for it. Used
// under collatorMutex only.
icu::Collator* collatorFor(LCID lcid) {
    static std::map<LCID, std::unique_ptr<icu::Collator>> collators;
    auto it = collators.find(lcid);
    if (it != collators.end()) return it->second.get();
    const InstalledLocale* entry = findInstalledLocale(lcid);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(
        icu::Locale(entry != nullptr ? entry->icuLocale : ""), status));
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) return nullptr;
    }
    collator->setStrength(icu::Collator::TERTIARY);
    return collators.emplace(lcid, std::move(collator)).first->second.get();
}

} // namespace

int lstrcmpA(const char* a, const char* b) {
    const rtl::CodePage& cp = rtl::codePage();
    icu::UnicodeString left = unicodeOf(a, cp);
    icu::UnicodeString right = unicodeOf(b, cp);
    std::lock_guard lock(collatorMutex);
    icu::Collator* collator = collatorFor(GetSystemDefaultLCID());
    if (collator == nullptr) return left.compare(right) < 0 ? -1 : left == right ? 0 : 1;
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult result = collator->compare(left, right, status);
    return result == UCOL_LESS ? -1 : result == UCOL_EQUAL ? 0 : 1;
}

} // namespace vx::nls
