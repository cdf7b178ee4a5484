#include "platform/abc/locator.h"

#include "platform/rtl/text.h"
#include "platform/ui/keycodes.h"

namespace vx::abc {

void LocatorClass::Init(std::size_t field, int control, bool caseInsensitive) {
    field_ = field;
    control_ = control;
    caseInsensitive_ = caseInsensitive;
    text_.clear();
}

void LocatorClass::Set(std::string_view text) {
    text_ = rtl::clipped(text);
}

char LocatorClass::characterOf(int keyCode) {
    if (keyCode & (ui::CtrlKey | ui::AltKey)) return 0;
    int code = keyCode & 0xFF;
    // Key codes carry letters as their upper-case virtual keys.
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9') || code == ' ')
        return static_cast<char>(code);
    return 0;
}

bool StepLocatorClass::TakeKey(int keyCode) {
    char c = characterOf(keyCode);
    if (!c) return false;
    text_.assign(1, c);
    return true;
}

bool IncrementalLocatorClass::TakeKey(int keyCode) {
    if (keyCode == ui::BSKey) {
        if (text_.empty()) return false;
        text_.pop_back();
        return true;
    }
    char c = characterOf(keyCode);
    if (!c) return false;
    text_ += c;
    return true;
}

} // namespace vx::abc
