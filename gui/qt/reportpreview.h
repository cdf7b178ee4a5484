// The print preview of a report: its pages as they will print, page by page, zoomed, then
// printed on a printer of the desktop or saved as PDF.
//
// A preview the program asked for (PrintChoice::Answer) does not print itself: Print closes
// it with printChosen() set, and the program has the pages printed. A preview of the
// display's own prints them at once.
#pragma once

#include <QDialog>

#include "gui/qt/reportpainter.h"

class QAction;
class QPrintPreviewWidget;
class QPrinter;
class QLabel;

namespace vx::qt {

class ReportPreview : public QDialog {
    Q_OBJECT
public:
    enum class PrintChoice { PrintHere, Answer };

    explicit ReportPreview(ReportDocument document, QWidget* parent = nullptr,
                           PrintChoice choice = PrintChoice::PrintHere);
    ~ReportPreview() override;

    int pageCount() const;
    int currentPage() const;
    void setCurrentPage(int page);
    double zoomFactor() const;
    // Asks for a file name and writes the PDF; the preview's own toolbar calls it.
    void saveAsPdf();
    void print();
    // True when the user closed the preview by choosing Print (PrintChoice::Answer).
    bool printChosen() const { return printChosen_; }
    QPrintPreviewWidget* previewWidget() const { return preview_; }

    // The toolbar's actions, as the user triggers them.
    QAction* printAction() const { return printAction_; }
    QAction* nextPageAction() const { return nextAction_; }
    QAction* previousPageAction() const { return previousAction_; }
    QAction* zoomInAction() const { return zoomInAction_; }
    QAction* zoomOutAction() const { return zoomOutAction_; }

private:
    void updatePageLabel();

    ReportDocument document_;
    PrintChoice choice_;
    bool printChosen_ = false;
    QPrinter* printer_;
    QPrintPreviewWidget* preview_;
    QLabel* pageLabel_;
    QAction* printAction_ = nullptr;
    QAction* nextAction_ = nullptr;
    QAction* previousAction_ = nullptr;
    QAction* zoomInAction_ = nullptr;
    QAction* zoomOutAction_ = nullptr;
};

} // namespace vx::qt
