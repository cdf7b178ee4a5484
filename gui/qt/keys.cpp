#include "gui/qt/keys.h"

#include <array>
#include <utility>

#include "platform/ui/keycodes.h"

namespace vx::qt {

namespace {

using namespace vx::ui;

constexpr std::array<std::pair<int, int>, 16> kNamedKeys{{
    {Qt::Key_Backspace, BSKey},
    {Qt::Key_Tab, TabKey},
    {Qt::Key_Return, EnterKey},
    {Qt::Key_Enter, EnterKey},
    {Qt::Key_Escape, EscKey},
    {Qt::Key_Space, SpaceKey},
    {Qt::Key_PageUp, PgUpKey},
    {Qt::Key_PageDown, PgDnKey},
    {Qt::Key_End, EndKey},
    {Qt::Key_Home, HomeKey},
    {Qt::Key_Left, LeftKey},
    {Qt::Key_Up, UpKey},
    {Qt::Key_Right, RightKey},
    {Qt::Key_Down, DownKey},
    {Qt::Key_Insert, InsertKey},
    {Qt::Key_Delete, DeleteKey},
}};

int shiftsOf(Qt::KeyboardModifiers modifiers) {
    int shifts = 0;
    if (modifiers & Qt::ShiftModifier) shifts |= ShiftKey;
    if (modifiers & Qt::ControlModifier) shifts |= CtrlKey;
    if (modifiers & Qt::AltModifier) shifts |= AltKey;
    return shifts;
}

} // namespace

int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers) {
    int code = 0;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        code = 'A' + (qtKey - Qt::Key_A);
    else if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        code = '0' + (qtKey - Qt::Key_0);
    else if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        code = functionKey(qtKey - Qt::Key_F1 + 1);
    else if (qtKey == Qt::Key_Backtab) {
        code = TabKey;
        modifiers |= Qt::ShiftModifier;
    } else {
        for (auto [qt, model] : kNamedKeys)
            if (qt == qtKey) code = model;
    }
    return code ? code | shiftsOf(modifiers) : 0;
}

int mouseCodeOf(Qt::MouseButton button, bool doubleClick, Qt::KeyboardModifiers modifiers) {
    int code = 0;
    switch (button) {
    case Qt::LeftButton:
        code = doubleClick ? MouseLeft2 : MouseLeft;
        break;
    case Qt::RightButton:
        code = doubleClick ? MouseRight2 : MouseRight;
        break;
    case Qt::MiddleButton:
        code = MouseCenter;
        break;
    default:
        return 0;
    }
    return code | shiftsOf(modifiers);
}

QKeySequence sequenceOf(int keyCode) {
    int base = keyCode & 0xFF;
    int qtKey = 0;
    if (base >= 'A' && base <= 'Z')
        qtKey = Qt::Key_A + (base - 'A');
    else if (base >= '0' && base <= '9')
        qtKey = Qt::Key_0 + (base - '0');
    else if (base >= F1Key && base < F1Key + 24)
        qtKey = Qt::Key_F1 + (base - F1Key);
    else
        for (auto [qt, model] : kNamedKeys)
            if (model == base && qt != Qt::Key_Enter) {
                qtKey = qt;
                break;
            }
    if (qtKey == 0) return {};
    int modifiers = 0;
    if (keyCode & ShiftKey) modifiers |= Qt::SHIFT;
    if (keyCode & CtrlKey) modifiers |= Qt::CTRL;
    if (keyCode & AltKey) modifiers |= Qt::ALT;
    return QKeySequence(qtKey | modifiers);
}

} // namespace vx::qt
