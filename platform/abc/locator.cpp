/*
 * Builds a browse locator's search text from typed keys. Init records the field, the control and
 * the case rule and empties the text. Set replaces the text with the control's clipped contents.
 * Each TakeKey turns a key into a character through characterOf: a step locator keeps only that
 * one character, an incremental one appends it.
 */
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

char LocatorClass::characterOf(int keyCode, char character) const {
    // Ctrl and Alt chords add nothing to the text, so shortcut keys never change the search.
    if (keyCode & (ui::CtrlKey | ui::AltKey)) return 0;
    // Key codes name keys (letters as upper-case virtual keys); the character says what the
    // keyboard typed, capitals and signs included.
    if (!character) character = ui::typedCharacter(keyCode);
    // Control characters and DEL are rejected as well, which makes TakeKey answer false for them.
    if (static_cast<unsigned char>(character) < 0x20 || character == 0x7F) return 0;
    return caseInsensitive_
               ? static_cast<char>(rtl::upperChar(static_cast<unsigned char>(character)))
               : character;
}

bool StepLocatorClass::TakeKey(int keyCode, char character) {
    char c = characterOf(keyCode, character);
    if (!c) return false;
    text_.assign(1, c);
    return true;
}

bool IncrementalLocatorClass::TakeKey(int keyCode, char character) {
    if (keyCode == ui::BSKey) {
        // Backspace on an empty text changes nothing, so it answers false like any other unusable
        // key.
        if (text_.empty()) return false;
        text_.pop_back();
        return true;
    }
    char c = characterOf(keyCode, character);
    if (!c) return false;
    text_ += c;
    return true;
}

} // namespace vx::abc
