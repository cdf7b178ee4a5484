/*
 * Keeps an ordered list of menu items, turns it into the "|"-separated choice string POPUP gets,
 * and maps POPUP's answer back to an item's name. Separators are items whose text is "-". Mimic
 * items take their text and enabled state from a window's button each time choices() is built, and
 * choosing one posts EVENT_Accepted for that button. Items are found by name, so SetItemEnable
 * changes every item that shares the name.
 */
#include "platform/abc/popup.h"

#include "platform/abc/translator.h"
#include "platform/rtl/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/events.h"
#include "platform/ui/properties.h"
#include "platform/ui/runtime.h"
#include "platform/ui/window.h"

namespace vx::abc {

void PopupClass::Init() {
    items_.clear();
}

void PopupClass::Kill() {
    items_.clear();
}

void PopupClass::AddItem(std::string_view text, std::string_view name) {
    Item item;
    item.separator = text == "-";
    item.text = text;
    item.name = name;
    items_.push_back(std::move(item));
}

void PopupClass::AddItemMimic(std::string_view name, ui::Window& window, int button) {
    Item item;
    item.name = name;
    item.window = &window;
    item.button = button;
    items_.push_back(std::move(item));
}

void PopupClass::Append(const PopupClass& other) {
    // A separator goes between the two lists only when both have items, so appending to or from an
    // empty menu adds none.
    if (!other.items_.empty() && !items_.empty()) AddItem("-", "");
    items_.insert(items_.end(), other.items_.begin(), other.items_.end());
}

void PopupClass::SetItemEnable(std::string_view name, bool enabled) {
    for (auto& item : items_)
        if (item.name == name) item.enabled = enabled;
}

bool PopupClass::hasItem(std::string_view name) const {
    for (const auto& item : items_)
        if (item.name == name) return true;
    return false;
}

std::string PopupClass::choices() {
    std::string out;
    for (auto& item : items_) {
        if (!out.empty()) out += "|";
        if (item.separator) {
            out += "-";
            continue;
        }
        std::string text = item.text;
        bool enabled = item.enabled;
        if (item.window) {
            // A mimic shows its button as it is now: its text, and disabled with it.
            text = item.window->property(item.button, ui::PROP_Text).text();
            if (item.window->property(item.button, ui::PROP_Disable).truth() ||
                item.window->property(item.button, ui::PROP_Hide).truth())
                enabled = false;
        }
        if (translator_) text = translator_->TranslateString(text);
        // "|" would split the item in two.
        for (char& c : text)
            if (c == '|') c = '/';
        // Disabled items get a leading "~"; the text is clipped of trailing blanks after
        // translation.
        out += (enabled ? "" : "~") + std::string(rtl::clipped(text));
    }
    return out;
}

std::string PopupClass::Ask() {
    int choice = ui::POPUP(choices());
    // Zero or less means nothing was chosen, which answers a blank name.
    if (choice <= 0) return {};
    int n = 0;
    for (auto& item : items_) {
        // Choices are counted from 1 over the non-separator items only: with items A, -, B, a
        // choice of 2 answers B.
        if (item.separator) continue;
        if (++n != choice) continue;
        if (item.window) ui::POST(ui::EVENT_Accepted, item.button);
        return item.name;
    }
    return {};
}

} // namespace vx::abc
