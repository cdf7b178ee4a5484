// The printer set-up: one printer for the process, so the set-up the user chose is what
// printing uses, and the dialog that sets it up, whether the program asks for it
// (PRINTERDIALOG) or the user chooses a menu item whose standard action it is.
#pragma once

#include <QString>
#include <functional>

class QPrintDialog;
class QPrinter;
class QWidget;

namespace vx::qt {

QPrinter& sharedPrinter();

// The set-up dialog over `parent`, application-modal, deleted when closed, not yet shown;
// `answer` (may be empty) learns once whether the user confirmed it.
QPrintDialog* createPrinterSetup(const QString& title, QWidget* parent,
                                 std::function<void(bool)> answer);

} // namespace vx::qt
