// The pop-up menu class: items by name, some mimicking a button (choosing the item presses
// it), shown through POPUP and translated through a translator when one is set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx::ui {
class Window;
}

namespace vx::abc {

class TranslatorClass;

class PopupClass {
public:
    PopupClass() = default;
    virtual ~PopupClass() = default;
    PopupClass(const PopupClass&) = delete;
    PopupClass& operator=(const PopupClass&) = delete;

    virtual void Init();
    virtual void Kill();
    void SetTranslator(TranslatorClass* translator) { translator_ = translator; }
    TranslatorClass* translator() const { return translator_; }
    // The items of another menu after these.
    void Append(const PopupClass& other);

    // "-" as the text adds a separator.
    void AddItem(std::string_view text, std::string_view name);
    // An item showing the button's text; choosing it presses the button.
    void AddItemMimic(std::string_view name, ui::Window& window, int button);
    void SetItemEnable(std::string_view name, bool enabled);
    bool hasItem(std::string_view name) const;

    // Shows the menu; answers the name of the item chosen, blank for none.
    virtual std::string Ask();
    // The choices as POPUP gets them (translated).
    std::string choices();

private:
    struct Item {
        std::string text;
        std::string name;
        ui::Window* window = nullptr;
        int button = 0;
        bool enabled = true;
        bool separator = false;
    };
    std::vector<Item> items_;
    TranslatorClass* translator_ = nullptr;
};

} // namespace vx::abc
