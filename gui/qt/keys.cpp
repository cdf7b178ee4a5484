/*
 * Translates between Qt keys and mouse buttons and the model's numeric codes, and binds a model
 * key to a button as a child QShortcut. In a model code, the low byte names the key and the
 * ShiftKey, CtrlKey and AltKey bits carry the modifiers. Two tables list the keys that type no
 * character and the keypad's signs, and lookUp searches them in either direction. setButtonKey,
 * buttonKey and buttonOfKeys find the button's shortcut again through its shared object name.
 */
#include "gui/qt/keys.h"

#include <QAbstractButton>
#include <QShortcut>
#include <QWidget>
#include <array>
#include <utility>

#include "platform/ui/keycodes.h"

namespace vx::qt {

namespace {

using namespace vx::ui;

// Keys that type no character, both ways (the keypad's Enter only from Qt).
constexpr std::array<std::pair<int, int>, 25> kNamedKeys{{
    {Qt::Key_Backspace, BSKey},      {Qt::Key_Tab, TabKey},
    {Qt::Key_Clear, ClearKey},       {Qt::Key_Return, EnterKey},
    {Qt::Key_Enter, EnterKey},       {Qt::Key_Pause, PauseKey},
    {Qt::Key_CapsLock, CapsLockKey}, {Qt::Key_Escape, EscKey},
    {Qt::Key_PageUp, PgUpKey},       {Qt::Key_PageDown, PgDnKey},
    {Qt::Key_End, EndKey},           {Qt::Key_Home, HomeKey},
    {Qt::Key_Left, LeftKey},         {Qt::Key_Up, UpKey},
    {Qt::Key_Right, RightKey},       {Qt::Key_Down, DownKey},
    {Qt::Key_Print, PrintKey},       {Qt::Key_Insert, InsertKey},
    {Qt::Key_Delete, DeleteKey},     {Qt::Key_Menu, AppsKey},
    {Qt::Key_NumLock, NumLockKey},   {Qt::Key_ScrollLock, ScrollLockKey},
    {Qt::Key_SysReq, PrintKey}, // Alt+Print
    {Qt::Key_Space, SpaceKey},       {Qt::Key_Backtab, TabKey},
}};

// The keypad's keys that type a sign (Num Lock on); its digits are Qt's digits.
constexpr std::array<std::pair<int, int>, 6> kKeypadSigns{{
    {Qt::Key_Asterisk, KeyPadAsterisk},
    {Qt::Key_Plus, KeyPadPlus},
    {Qt::Key_Minus, KeyPadMinus},
    {Qt::Key_Period, KeyPadPeriod},
    {Qt::Key_Comma, KeyPadPeriod}, // the decimal key of a keyboard that writes a comma
    {Qt::Key_Slash, KeyPadSlash},
}};

// The search is linear and the first match wins, so a model code listed twice maps back to its
// first Qt key: EnterKey gives Key_Return and TabKey gives Key_Tab. A key that is not found gives
// 0.
template <std::size_t N>
int lookUp(const std::array<std::pair<int, int>, N>& table, int key, bool fromModel) {
    for (auto [qt, model] : table)
        if ((fromModel ? model : qt) == key) return fromModel ? qt : model;
    return 0;
}

// Only Shift, Control and Alt become model bits; the Meta and keypad modifiers are dropped.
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
    const bool keypad = modifiers & Qt::KeypadModifier;
    // Digits count as keypad keys only with the keypad modifier; the row above the letters falls
    // through to the character branch.
    if (keypad && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        code = keyPadKey(qtKey - Qt::Key_0);
    else if (int sign = keypad ? lookUp(kKeypadSigns, qtKey, false) : 0)
        code = sign;
    else if (qtKey > Qt::Key_Space && qtKey <= Qt::Key_AsciiTilde)
        // Qt names a printable key by its character (letters upper-case), as typed: "!" is
        // Shift+1 on the keyboard the codes are numbered from.
        code = characterKey(static_cast<char>(qtKey));
    else if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        code = functionKey(qtKey - Qt::Key_F1 + 1);
    else
        code = lookUp(kNamedKeys, qtKey, false);
    // Qt reports Shift+Tab as Key_Backtab, which maps to TabKey, so Shift is added here to make
    // sure the code reads Shift+Tab.
    if (qtKey == Qt::Key_Backtab) modifiers |= Qt::ShiftModifier;
    // A key with no code gives 0 even with modifiers held, so pressing a lone modifier yields 0.
    return code ? code | shiftsOf(modifiers) : 0;
}

// The middle button has no double-click code, and any other button gives 0.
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
    // The key sits in the low byte; the modifier bits above it are read separately further down.
    const int base = keyCode & 0xFF;
    int qtKey = 0;
    Qt::KeyboardModifiers modifiers;
    if (base >= F1Key && base < F1Key + 24) {
        qtKey = Qt::Key_F1 + (base - F1Key);
    } else if (base >= KeyPad0 && base <= keyPadKey(9)) {
        qtKey = Qt::Key_0 + (base - KeyPad0);
        modifiers |= Qt::KeypadModifier;
    } else if (int sign = lookUp(kKeypadSigns, base, true)) {
        qtKey = sign;
        modifiers |= Qt::KeypadModifier;
    } else if (int named = lookUp(kNamedKeys, base, true)) {
        qtKey = named;
    } else {
        // A key that types a character: Qt names it by the character it types unshifted.
        for (int c = Qt::Key_Exclam; c <= Qt::Key_AsciiTilde && !qtKey; ++c)
            if (characterKey(static_cast<char>(c)) == base) qtKey = c;
    }
    // A mouse code or an unknown key gives an empty sequence, and setButtonKey then binds nothing.
    if (qtKey == 0) return {};
    if (keyCode & ShiftKey) modifiers |= Qt::ShiftModifier;
    if (keyCode & CtrlKey) modifiers |= Qt::ControlModifier;
    if (keyCode & AltKey) modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(qtKey)));
}

namespace {

// The name of the shortcut that gives a button its model key.
const QString kButtonKey = QStringLiteral("vx-button-key");

bool pressable(const QAbstractButton& button) {
    return button.isVisible() && button.isEnabled();
}

} // namespace

void setButtonKey(QAbstractButton& button, int keyCode) {
    // Any earlier model key is removed first, so a new call replaces it, and a key code of 0
    // leaves the button with no model key.
    for (QShortcut* old : button.findChildren<QShortcut*>(kButtonKey, Qt::FindDirectChildrenOnly))
        delete old;
    const QKeySequence keys = sequenceOf(keyCode);
    if (keys.isEmpty()) return;
    auto* shortcut = new QShortcut(keys, &button);
    shortcut->setObjectName(kButtonKey);
    // The shortcut is a child of the button, so it is deleted with the button. It reacts anywhere
    // in the button's window, but a hidden or disabled button is not clicked.
    QObject::connect(shortcut, &QShortcut::activated, &button, [b = &button] {
        if (pressable(*b)) b->click();
    });
}

QKeySequence buttonKey(const QAbstractButton& button) {
    const auto* shortcut = button.findChild<QShortcut*>(kButtonKey, Qt::FindDirectChildrenOnly);
    return shortcut ? shortcut->key() : QKeySequence();
}

QAbstractButton* buttonOfKeys(QWidget* window, const QKeySequence& keys) {
    if (!window || keys.isEmpty()) return nullptr;
    // Children are searched recursively, and the first pressable button that matches, in Qt's
    // child order, wins.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!pressable(*button)) continue;
        // Either the button's own Qt shortcut (its mnemonic) or the model key set here counts as a
        // match.
        if (button->shortcut() == keys || buttonKey(*button) == keys) return button;
    }
    return nullptr;
}

} // namespace vx::qt
