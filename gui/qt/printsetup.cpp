#include "gui/qt/printsetup.h"

#include <QPrintDialog>
#include <QPrinter>
#include <memory>
#include <utility>

namespace vx::qt {

QPrinter& sharedPrinter() {
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

QPrintDialog* createPrinterSetup(const QString& title, QWidget* parent,
                                 std::function<void(bool)> answer) {
    auto* dialog = new QPrintDialog(&sharedPrinter(), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    if (!title.isEmpty()) dialog->setWindowTitle(title);
    auto once = std::make_shared<bool>(false);
    QObject::connect(dialog, &QDialog::finished, dialog, [answer, once](int result) {
        if (std::exchange(*once, true) || !answer) return;
        answer(result == QDialog::Accepted);
    });
    return dialog;
}

} // namespace vx::qt
