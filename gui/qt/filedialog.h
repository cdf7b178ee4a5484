// The model's file dialog (open, save, folder) as a Qt file dialog with the program's masks.
#pragma once

#include <QFileDialog>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

#include "platform/ui/change.h"

namespace vx::qt {

// "Dictionary files (*.ldf)" for each mask; "*.a;*.b" becomes "*.a *.b".
QStringList nameFilters(const std::vector<ui::change::FileMask>& masks);

// The dialog, not yet shown; `answer` gets the chosen path (several: joined by "|"), or none
// when the user cancelled, once.
QFileDialog* createFileDialog(const ui::change::FileDialogRequested& request, QWidget* parent,
                              bool native, std::function<void(std::optional<std::string>)> answer);

} // namespace vx::qt
