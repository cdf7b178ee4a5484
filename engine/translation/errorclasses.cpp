/*
 * Implements the error class whose message templates go through a string engine. ADDERRORS
 * translates every title and text before registering them. MESSAGEBOX shows the class library's
 * box with the message hook taken off. TRANSLATEERROR, SETHOOK and UNSETHOOK are virtual, so the
 * descendants instantiated at the end use their own engine in place of VXSTR.
 */
#include "engine/translation/errorclasses.h"

#include "platform/rtl/system.h"
#include "platform/rtl/text.h"

namespace vx::engine {

void QZSTRERRORCLASS::INIT(BYTE hooked) {
    abc::ErrorClass::Init();
    HOOKED = hooked;
}

void QZSTRERRORCLASS::INIT(VXSTRCT& engine, BYTE hooked) {
    VXSTR = &engine;
    INIT(hooked);
}

bool QZSTRERRORCLASS::ADDERRORS(std::string_view block) {
    auto entries = abc::parseErrorBlock(block);
    // A malformed block registers nothing; the class library reports it.
    if (!entries) return abc::ErrorClass::ADDERRORS(block);
    // Entries are registered only after every entry has been translated.
    for (auto& entry : *entries) {
        entry.title = TRANSLATEERROR(entry.title);
        entry.text = TRANSLATEERROR(entry.text);
    }
    for (const auto& entry : *entries) AddError(entry);
    return true;
}

namespace {

// The message hook stays off for the one box and is back however the box ends.
class HookOffForBox {
public:
    // The destructor restores the hook both on return and when the box throws.
    explicit HookOffForBox(QZSTRERRORCLASS& errors) : errors_(errors) {
        if (errors_.HOOKED) errors_.UNSETHOOK();
    }
    ~HookOffForBox() {
        if (errors_.HOOKED) errors_.SETHOOK();
    }
    HookOffForBox(const HookOffForBox&) = delete;
    HookOffForBox& operator=(const HookOffForBox&) = delete;

private:
    QZSTRERRORCLASS& errors_;
};

} // namespace

int QZSTRERRORCLASS::MESSAGEBOX(int level, std::string_view text, std::string_view caption,
                                std::string_view icon, std::string_view buttons, int defaultButton,
                                int style) {
    HookOffForBox off(*this);
    return abc::ErrorClass::MESSAGEBOX(level, text, caption, icon, buttons, defaultButton, style);
}

std::string QZSTRERRORCLASS::TRANSLATEERROR(std::string_view text) {
    if (VXSTR) return VXSTR->TRANSLATESTRING(text);
    // Without an engine, the text is returned clipped and untranslated.
    return std::string(rtl::clipped(text));
}

void QZSTRERRORCLASS::SETHOOK() {
    if (VXSTR) VXSTR->SETHOOKS(HOOK_Message);
}

void QZSTRERRORCLASS::UNSETHOOK() {
    if (VXSTR) VXSTR->UNSETHOOKS(HOOK_Message);
}

// These match the header's extern declarations, so the template bodies are compiled once, here.
template class QZErrorClassT<VXSTRPICCT, QZSTRERRORCLASS>;
template class QZErrorClassT<VXTYPCT, QZSTRERRORCLASS>;
template class QZErrorClassT<VXTYPPICCT, QZTYPERRORCLASS>;

} // namespace vx::engine
