// Keys and mouse buttons as the model numbers them (keycodes.h), both ways.
#pragma once

#include <QKeySequence>
#include <Qt>

namespace vx::qt {

// The model's key code of a key with its modifiers; 0 for a key the model has no code for.
int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers);
// The model's code of a mouse click (double: a double click).
int mouseCodeOf(Qt::MouseButton button, bool doubleClick, Qt::KeyboardModifiers modifiers);
// The shortcut of a model key code (PROP_Key); empty for a mouse code or an unknown key.
QKeySequence sequenceOf(int keyCode);

} // namespace vx::qt
