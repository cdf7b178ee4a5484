// Keys and mouse buttons as the model numbers them (keycodes.h), both ways.
#pragma once

#include <QKeySequence>

class QAbstractButton;
class QWidget;
#include <Qt>

namespace vx::qt {

// The model's key code of a key with its modifiers; 0 for a key the model has no code for.
int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers);
// The model's code of a mouse click (double: a double click).
int mouseCodeOf(Qt::MouseButton button, bool doubleClick, Qt::KeyboardModifiers modifiers);
// The shortcut of a model key code (PROP_Key); empty for a mouse code or an unknown key.
QKeySequence sequenceOf(int keyCode);
// Gives a button the model's key (PROP_Key; 0: none) beside its mnemonic (Alt and the letter
// after "&"), which QAbstractButton::setShortcut would replace. The key presses the button
// at once while it is shown and enabled.
void setButtonKey(QAbstractButton& button, int keyCode);
// The key setButtonKey gave the button; empty when none.
QKeySequence buttonKey(const QAbstractButton& button);
// The shown, enabled button of `window` that `keys` press (its key or its mnemonic); null
// when none does.
QAbstractButton* buttonOfKeys(QWidget* window, const QKeySequence& keys);

} // namespace vx::qt
