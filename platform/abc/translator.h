// The translator a window manager calls when its window opens. This one holds a plain table
// of texts and their translations (empty unless AddTranslation fills it) and translates each
// control's text, tool tip and status message through it. A derived class routes the same
// virtual operations to a translation engine.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vx::ui {
class Window;
}

namespace vx::abc {

class TranslatorClass {
public:
    TranslatorClass() = default;
    virtual ~TranslatorClass() = default;
    TranslatorClass(const TranslatorClass&) = delete;
    TranslatorClass& operator=(const TranslatorClass&) = delete;

    // Sets up nothing: the table starts empty.
    virtual void Init();
    virtual void Kill();

    // The order of the operations follows the run-time's: each calls the next one down.
    virtual void TranslateControl(int control, ui::Window& window);
    virtual void TranslateControls(int first, int last, ui::Window& window);
    // One property of one control (text, tip or status message) through TranslateString.
    virtual void TranslateProperty(int property, int control, ui::Window& window);
    virtual std::string TranslateString(std::string_view text);
    // The window's title and every control.
    virtual void TranslateWindow(ui::Window& window);

    virtual void AddTranslation(std::string_view text, std::string_view translation);

private:
    std::map<std::string, std::string, std::less<>> table_;
};

} // namespace vx::abc
