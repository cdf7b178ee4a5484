// The report page model on paper: painted for the preview, the printer and PDF.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "platform/ui/report_page.h"

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace vx::qt {

// What a report printed, with its paper (thousandths of an inch, as the page is printed).
struct ReportDocument {
    std::string title;
    std::vector<ui::ReportPage> pages;
    int pageWidth = 8500;
    int pageHeight = 11000;
};

// Paints one page on `painter`, whose device is `pixelsPerInch` in both directions, with
// the page's top-left corner at the painter's origin.
void paintReportPage(QPainter& painter, const ui::ReportPage& page, double pixelsPerInch);

// Prints every page on a paged device (a printer, a PDF writer) set to the document's
// paper; false when the device cannot be painted on.
bool paintReport(const ReportDocument& document, QPagedPaintDevice& device);
// Writes the document as a PDF file.
bool writeReportPdf(const ReportDocument& document, const QString& file);
// Prints on a printer the user set up (the desktop's print system).
bool printReport(const ReportDocument& document, QPrinter& printer);

} // namespace vx::qt
