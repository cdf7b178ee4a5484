// The print preview of a report: its pages as they will print, page by page or all at once,
// zoomed, then printed on a printer of the desktop or saved as PDF.
#pragma once

#include <QDialog>

#include "gui/qt/reportpainter.h"

class QPrintPreviewWidget;
class QPrinter;
class QLabel;

namespace vx::qt {

class ReportPreview : public QDialog {
    Q_OBJECT
public:
    explicit ReportPreview(ReportDocument document, QWidget* parent = nullptr);
    ~ReportPreview() override;

    int pageCount() const;
    int currentPage() const;
    void setCurrentPage(int page);
    // Asks for a file name and writes the PDF; the preview's own toolbar calls it.
    void saveAsPdf();
    void print();
    QPrintPreviewWidget* previewWidget() const { return preview_; }

private:
    void updatePageLabel();

    ReportDocument document_;
    QPrinter* printer_;
    QPrintPreviewWidget* preview_;
    QLabel* pageLabel_;
};

} // namespace vx::qt
