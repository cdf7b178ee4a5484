// The printer set-up: one printer for the process, so the set-up the user chose is what
// printing uses, and the dialog that sets it up, whether the program asks for it
// (PRINTERDIALOG) or the user chooses a menu item whose standard action it is: the printer,
// the paper and the orientation, confirmed with OK. It prints nothing.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QButtonGroup;
class QComboBox;
class QPrinter;
class QRadioButton;
class QWidget;

namespace vx::qt {

QPrinter& sharedPrinter();

class PrinterSetupDialog : public QDialog {
public:
    PrinterSetupDialog(QPrinter& printer, QWidget* parent = nullptr);

    QComboBox* printerBox() const { return printers_; }
    QComboBox* paperBox() const { return papers_; }
    QRadioButton* portraitButton() const { return portrait_; }
    QRadioButton* landscapeButton() const { return landscape_; }

    // OK: the choices go to the printer.
    void accept() override;

private:
    // The papers the chosen printer takes, the printer's own paper chosen when it is one.
    void listPapers();

    QPrinter& printer_;
    QComboBox* printers_;
    QComboBox* papers_;
    QRadioButton* portrait_;
    QRadioButton* landscape_;
};

// The set-up dialog over `parent`, application-modal, deleted when closed, not yet shown;
// `answer` (may be empty) learns once whether the user confirmed it.
PrinterSetupDialog* createPrinterSetup(const QString& title, QWidget* parent,
                                       std::function<void(bool)> answer);

} // namespace vx::qt
