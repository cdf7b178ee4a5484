/*
 * Shows a ReportDocument in a dialog through QPrintPreviewWidget, with a toolbar to step through
 * pages, zoom, print or save as PDF. The dialog owns a high-resolution QPrinter set to the
 * document's paper. The preview widget asks it to paint through paintRequested whenever the
 * preview is rebuilt, and print() reuses the same printer. In Answer mode, print() only records
 * the choice and accepts, and the caller prints.
 */
#include "gui/qt/reportpreview.h"

#include <QAction>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

#include "gui/qt/text.h"

namespace vx::qt {

namespace {

// Room left for the window system's frame around the preview: its borders, its title bar.
constexpr QSize kDecoration(16, 48);

} // namespace

ReportPreview::ReportPreview(ReportDocument document, QWidget* parent, PrintChoice choice)
    : QDialog(parent), document_(std::move(document)), choice_(choice),
      printer_(new QPrinter(QPrinter::HighResolution)) {
    // " - " and the report's title are added only when the report has a title.
    setWindowTitle(tr("Print Preview") + (document_.title.empty()
                                              ? QString()
                                              : QStringLiteral(" - ") + toQt(document_.title)));
    printer_->setFullPage(true);
    // This is the same paper as the painter's layoutOf: thousandths of an inch become inches, with
    // an exact size and no margins, so the preview matches the printed page.
    printer_->setPageLayout(
        QPageLayout(QPageSize(QSizeF(document_.pageWidth / 1000.0, document_.pageHeight / 1000.0),
                              QPageSize::Inch, QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF()));
    preview_ = new QPrintPreviewWidget(printer_, this);
    // The widget calls this whenever it renders its pages, and each page after the first needs
    // newPage() on the printer it passes.
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        QPainter painter(printer);
        double dpi = printer->logicalDpiX();
        for (std::size_t i = 0; i < document_.pages.size(); ++i) {
            if (i > 0) printer->newPage();
            paintReportPage(painter, document_.pages[i], dpi);
        }
    });

    auto* tools = new QToolBar(this);
    printAction_ = tools->addAction(tr("&Print..."), this, &ReportPreview::print);
    tools->addAction(tr("Save as P&DF..."), this, &ReportPreview::saveAsPdf);
    tools->addSeparator();
    // setCurrentPage ignores a page outside 1..pageCount, so Previous on page 1 only refreshes the
    // label.
    previousAction_ =
        tools->addAction(tr("P&revious"), this, [this] { setCurrentPage(currentPage() - 1); });
    previousAction_->setShortcut(QKeySequence(Qt::Key_PageUp));
    pageLabel_ = new QLabel(tools);
    tools->addWidget(pageLabel_);
    nextAction_ =
        tools->addAction(tr("&Next"), this, [this] { setCurrentPage(currentPage() + 1); });
    nextAction_->setShortcut(QKeySequence(Qt::Key_PageDown));
    tools->addSeparator();
    // preview_ is the context object, so the zoom slot is tied to the preview widget's lifetime.
    zoomInAction_ = tools->addAction(tr("Zoom &In"), preview_, [this] { preview_->zoomIn(); });
    zoomInAction_->setShortcut(QKeySequence::ZoomIn);
    zoomOutAction_ = tools->addAction(tr("Zoom &Out"), preview_, [this] { preview_->zoomOut(); });
    zoomOutAction_->setShortcut(QKeySequence::ZoomOut);
    tools->addAction(tr("&Whole Page"), preview_, &QPrintPreviewWidget::fitInView);
    tools->addAction(tr("&Close"), this, &QDialog::reject);
    // The label follows every page change, zoom and rebuild that the widget reports.
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::updatePageLabel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(preview_, 1);
    // A page's height where the screen has room for it, the window system's title bar and
    // borders included: the whole window, its toolbar and its lower edge, stays in view.
    QSize size(700, 800);
    // The parent's screen is used when there is a parent, otherwise the primary screen; with no
    // screen at all the 700 by 800 default stays.
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - kDecoration);
    resize(size);
    // The pages are rendered now so that pageCount is right for the label set next.
    preview_->updatePreview();
    updatePageLabel();
}

ReportPreview::~ReportPreview() {
    // The preview goes first because it keeps a pointer to the printer. Deleting a child widget
    // also takes it out of the dialog's children, so it is not deleted a second time.
    delete preview_;
    delete printer_;
}

int ReportPreview::pageCount() const {
    return preview_->pageCount();
}

int ReportPreview::currentPage() const {
    return preview_->currentPage();
}

void ReportPreview::setCurrentPage(int page) {
    // Pages count from 1; an out-of-range page keeps the current page but still refreshes the
    // label.
    if (page >= 1 && page <= pageCount()) preview_->setCurrentPage(page);
    updatePageLabel();
}

double ReportPreview::zoomFactor() const {
    return preview_->zoomFactor();
}

void ReportPreview::updatePageLabel() {
    pageLabel_->setText(tr(" Page %1 of %2 ").arg(currentPage()).arg(pageCount()));
}

void ReportPreview::saveAsPdf() {
    // The suggested name is the report's title plus ".pdf"; cancelling the dialog returns an empty
    // name.
    QString file = QFileDialog::getSaveFileName(this, tr("Save as PDF"),
                                                toQt(document_.title) + QStringLiteral(".pdf"),
                                                tr("PDF files (*.pdf)"));
    if (file.isEmpty()) return;
    if (!writeReportPdf(document_, file))
        QMessageBox::warning(this, windowTitle(),
                             tr("The file %1 could not be written.").arg(file));
}

void ReportPreview::print() {
    // In Answer mode the program prints the pages itself, so the dialog just closes with
    // printChosen_ set for the program to read.
    if (choice_ == PrintChoice::Answer) {
        printChosen_ = true;
        accept();
        return;
    }
    QPrintDialog dialog(printer_, this);
    // Cancelling the print dialog leaves the preview open and prints nothing.
    if (dialog.exec() != QDialog::Accepted) return;
    if (!printReport(document_, *printer_))
        QMessageBox::warning(this, windowTitle(), tr("The report could not be printed."));
}

} // namespace vx::qt
