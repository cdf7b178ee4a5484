#include "gui/qt/printsetup.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>
#include <utility>

namespace vx::qt {

namespace {

// What the printer list offers besides the desktop's printers: a PDF file, which every
// desktop has (the file is named when something is printed). No printer's name holds a "/".
const QString kPdfPrinter = QStringLiteral("/pdf");

// Papers offered where the printer names none (a PDF file, a printer without a driver).
QList<QPageSize> commonPapers() {
    QList<QPageSize> papers;
    for (QPageSize::PageSizeId id :
         {QPageSize::A4, QPageSize::Letter, QPageSize::Legal, QPageSize::A3, QPageSize::A5,
          QPageSize::B5, QPageSize::Executive, QPageSize::Tabloid})
        papers.append(QPageSize(id));
    return papers;
}

} // namespace

QPrinter& sharedPrinter() {
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

PrinterSetupDialog::PrinterSetupDialog(QPrinter& printer, QWidget* parent)
    : QDialog(parent), printer_(printer), printers_(new QComboBox(this)),
      papers_(new QComboBox(this)), portrait_(new QRadioButton(tr("&Portrait"), this)),
      landscape_(new QRadioButton(tr("&Landscape"), this)) {
    setWindowTitle(tr("Print Setup"));
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        printers_->addItem(name, name);
    printers_->addItem(tr("PDF file"), kPdfPrinter);
    const bool pdf = printer_.outputFormat() == QPrinter::PdfFormat;
    int current = printers_->findData(pdf ? kPdfPrinter : printer_.printerName());
    if (current < 0) current = printers_->findData(QPrinterInfo::defaultPrinterName());
    printers_->setCurrentIndex(std::max(current, 0));
    listPapers();
    connect(printers_, &QComboBox::currentIndexChanged, this, [this] { listPapers(); });

    auto* orientation = new QGroupBox(tr("Orientation"), this);
    auto* orientationLayout = new QHBoxLayout(orientation);
    orientationLayout->addWidget(portrait_);
    orientationLayout->addWidget(landscape_);
    (printer_.pageLayout().orientation() == QPageLayout::Landscape ? landscape_ : portrait_)
        ->setChecked(true);

    auto* form = new QFormLayout;
    form->addRow(tr("P&rinter:"), printers_);
    form->addRow(tr("Pa&per:"), papers_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(orientation);
    layout->addWidget(buttons);
}

void PrinterSetupDialog::listPapers() {
    const QString chosen = printers_->currentData().toString();
    QList<QPageSize> papers;
    if (chosen != kPdfPrinter) papers = QPrinterInfo::printerInfo(chosen).supportedPageSizes();
    if (papers.isEmpty()) papers = commonPapers();
    const QPageSize current = printer_.pageLayout().pageSize();
    papers_->clear();
    for (const QPageSize& paper : papers) {
        papers_->addItem(paper.name(), QVariant::fromValue(paper));
        if (paper.isEquivalentTo(current)) papers_->setCurrentIndex(papers_->count() - 1);
    }
}

void PrinterSetupDialog::accept() {
    const QString chosen = printers_->currentData().toString();
    if (chosen == kPdfPrinter) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
    } else {
        printer_.setOutputFormat(QPrinter::NativeFormat);
        printer_.setPrinterName(chosen);
    }
    if (papers_->currentIndex() >= 0)
        printer_.setPageSize(papers_->currentData().value<QPageSize>());
    printer_.setPageOrientation(landscape_->isChecked() ? QPageLayout::Landscape
                                                        : QPageLayout::Portrait);
    QDialog::accept();
}

PrinterSetupDialog* createPrinterSetup(const QString& title, QWidget* parent,
                                       std::function<void(bool)> answer) {
    auto* dialog = new PrinterSetupDialog(sharedPrinter(), parent);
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
