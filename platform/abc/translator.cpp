/*
 * Translates a window's texts through a map from clipped source text to translation.
 * TranslateWindow covers the window itself as control 0 and then each control, TranslateControl
 * picks that control's properties, and TranslateProperty reads, looks up and writes back each one.
 */
#include "platform/abc/translator.h"

#include "platform/rtl/text.h"
#include "platform/ui/properties.h"
#include "platform/ui/window.h"

namespace vx::abc {

void TranslatorClass::Init() {}

void TranslatorClass::Kill() {
    table_.clear();
}

void TranslatorClass::TranslateControl(int control, ui::Window& window) {
    if (!window.exists(control)) return;
    // The text of an entry-like control is its picture, never a text to translate.
    int type = static_cast<int>(window.property(control, ui::PROP_Type).integer());
    if (!ui::textIsPicture(type)) TranslateProperty(ui::PROP_Text, control, window);
    TranslateProperty(ui::PROP_Tip, control, window);
    TranslateProperty(ui::PROP_Msg, control, window);
}

void TranslatorClass::TranslateControls(int first, int last, ui::Window& window) {
    // Bounds are inclusive, and only controls the window has are visited.
    for (int control : window.controls())
        if (control >= first && control <= last) TranslateControl(control, window);
}

void TranslatorClass::TranslateProperty(int property, int control, ui::Window& window) {
    std::string text = window.property(control, property).text();
    if (rtl::clipped(text).empty()) return;
    std::string translated = TranslateString(text);
    // Writing only on change leaves untranslated texts untouched.
    if (translated != text) window.setProperty(control, property, translated);
}

std::string TranslatorClass::TranslateString(std::string_view text) {
    auto it = table_.find(rtl::clipped(text));
    // A miss returns the text as given, unclipped, so TranslateProperty sees it as unchanged.
    return it == table_.end() ? std::string(text) : it->second;
}

void TranslatorClass::TranslateWindow(ui::Window& window) {
    TranslateProperty(ui::PROP_Text, 0, window);
    TranslateProperty(ui::PROP_Msg, 0, window);
    for (int control : window.controls()) TranslateControl(control, window);
}

void TranslatorClass::AddTranslation(std::string_view text, std::string_view translation) {
    // The source is clipped to match lookups; adding the same text again replaces its translation.
    table_[std::string(rtl::clipped(text))] = std::string(translation);
}

} // namespace vx::abc
