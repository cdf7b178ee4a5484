/*
 * Paints the report page model on any QPainter, turning positions given in thousandths of an inch
 * into the device's pixels. paintReportPage draws one page's items in order. paintReport opens a
 * painter on a paged device and paints each page, moving to a new page before each one after the
 * first. writeReportPdf and printReport first set the document's paper with zero margins, then
 * hand the device to paintReport.
 */
#include "gui/qt/reportpainter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "gui/qt/text.h"
#include "platform/rtl/text.h"

namespace vx::qt {

namespace {

// The model keeps colours as 00BBGGRR, with red in the low byte: 0x0000FF gives red (255, 0, 0).
QColor colourOf(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

QFont fontOf(const ui::ReportFont& f) {
    QFont font(toQt(f.face));
    // A size of zero or less falls back to 10 points.
    font.setPointSizeF(f.points > 0 ? f.points : 10);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    return font;
}

QPageLayout layoutOf(const ReportDocument& document) {
    // Paper sizes are in thousandths of an inch, so the default 8500 by 11000 gives 8.5 by 11
    // inches; ExactMatch keeps that size rather than a nearby named paper size.
    QSizeF inches(document.pageWidth / 1000.0, document.pageHeight / 1000.0);
    QPageSize size(inches, QPageSize::Inch, QString(), QPageSize::ExactMatch);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

} // namespace

void paintReportPage(QPainter& painter, const ui::ReportPage& page, double pixelsPerInch) {
    // At 600 pixels per inch the scale is 0.6, so x = 1000 (one inch) lands at pixel 600.
    double scale = pixelsPerInch / 1000.0;
    auto rectOf = [scale](const ui::ReportRect& r) {
        return QRectF(r.x * scale, r.y * scale, r.width * scale, r.height * scale);
    };
    // save() and restore() hand the painter back with the caller's font, pen, brush and render
    // hints.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const auto& item : page.items) {
        QRectF r = rectOf(item.at);
        switch (item.kind) {
        case ui::ReportItemKind::Text: {
            QFont font = fontOf(item.font);
            // Points are 1/72 inch on any device: size the font for this one.
            font.setPixelSize(
                std::max(1, static_cast<int>(item.font.points * pixelsPerInch / 72.0)));
            painter.setFont(font);
            painter.setPen(colourOf(item.font.colour));
            Qt::Alignment align = Qt::AlignTop;
            // Any justification other than Right or Centre aligns left.
            align |= item.justify == ui::ReportJustify::Right    ? Qt::AlignRight
                     : item.justify == ui::ReportJustify::Centre ? Qt::AlignHCenter
                                                                 : Qt::AlignLeft;
            // Text that does not fit the rectangle stays on one line and is not wrapped.
            painter.drawText(r, static_cast<int>(align) | Qt::TextSingleLine,
                             toQt(rtl::clipped(item.text)));
            break;
        }
        case ui::ReportItemKind::Line:
            // Line widths scale like coordinates, but never drop below one pixel.
            painter.setPen(QPen(Qt::black, std::max(1.0, item.lineWidth * scale)));
            // A line runs from the rectangle's top-left corner to its bottom-right one, so a zero
            // height gives a horizontal line.
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        case ui::ReportItemKind::Box:
            painter.setPen(QPen(Qt::black, std::max(1.0, item.lineWidth * scale)));
            // With no fill the box stays hollow; the brush is reset afterwards so the next box
            // starts hollow.
            painter.setBrush(item.fill ? QBrush(colourOf(*item.fill)) : Qt::NoBrush);
            painter.drawRect(r);
            painter.setBrush(Qt::NoBrush);
            break;
        case ui::ReportItemKind::Image: {
            // For an image item the text holds the file name; a file that cannot be loaded draws
            // nothing.
            QImage image(toQt(rtl::trimmed(item.text)));
            if (!image.isNull()) painter.drawImage(r, image);
            break;
        }
        }
    }
    painter.restore();
}

bool paintReport(const ReportDocument& document, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // The horizontal resolution serves both directions, since paintReportPage takes one
    // pixels-per-inch value.
    double dpi = device.logicalDpiX();
    for (std::size_t i = 0; i < document.pages.size(); ++i) {
        // The first page needs no newPage(), because begin() already opened it.
        if (i > 0 && !device.newPage()) return false;
        paintReportPage(painter, document.pages[i], dpi);
    }
    return painter.end();
}

bool writeReportPdf(const ReportDocument& document, const QString& file) {
    QPdfWriter writer(file);
    writer.setTitle(toQt(document.title));
    writer.setCreator(QStringLiteral("vx"));
    // At 600 pixels per inch, paintReportPage paints 0.6 pixels per thousandth of an inch.
    writer.setResolution(600);
    writer.setPageLayout(layoutOf(document));
    return paintReport(document, writer);
}

bool printReport(const ReportDocument& document, QPrinter& printer) {
    printer.setDocName(toQt(document.title));
    // With the full page, the painter's origin is the paper's corner rather than the printable
    // area's, which matches the zero margins of layoutOf.
    printer.setFullPage(true);
    printer.setPageLayout(layoutOf(document));
    return paintReport(document, printer);
}

} // namespace vx::qt
