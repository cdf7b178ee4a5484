// A message box of the model (MESSAGE, STOP) as a Qt message box: the icon, the buttons in
// the order given with the environment's texts, the default button; Escape answers Cancel
// (or the only button).
#pragma once

#include <QMessageBox>
#include <functional>

#include "platform/ui/change.h"

namespace vx::qt {

// The box, not yet shown; `answer` gets the value of the button the user chose, once.
QMessageBox* createMessageBox(const ui::change::MessageRequested& request, QWidget* parent,
                              std::function<void(int)> answer);
// The value of a box's button (the model's BUTTON_... or 1.. for texts).
int buttonValue(const QAbstractButton* button);

} // namespace vx::qt
