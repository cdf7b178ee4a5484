// Report pages on paper: painted where the page model puts them, previewed page by page and
// written as PDF.
#include <QAction>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <atomic>

#include "gui/qt/reportpainter.h"
#include "gui/qt/reportpreview.h"
#include "platform/ui/report.h"
#include "platform/ui/reportoutput.h"
#include "qttest.h"

namespace vx::qt {
namespace {

// Three rows on two pages.
void printItems(ui::Report& report) {
    // The detail area is 1300 high and each detail row takes 600, so two rows fit (1200) and the
    // third starts a second page.
    report.detailArea = {1000, 1000, 6500, 1300}; // two rows a page
    report.header({1000, 500, 6500, 400}).text({0, 0, 3000, 300}, "Item list");
    ui::ReportBand& detail = report.detail("row", 600);
    detail.box({0, 0, 6500, 500}, 10, 0x000000);
    detail.text({100, 100, 2000, 300}, "Row");
    // Rows are printed between OPEN and CLOSE; each PRINT of the band adds one row.
    report.OPEN();
    for (int i = 0; i < 3; ++i) report.PRINT(detail);
    report.CLOSE();
}

ReportDocument twoPages() {
    ui::Report report("Items");
    printItems(report);
    // The pages are taken after CLOSE, when the report holds the two pages that the tests expect.
    return {"Items", report.pages(), report.pageWidth(), report.pageHeight()};
}

int pdfPages(const QByteArray& bytes) {
    // The newline, carriage-return and space endings count page objects and not the page tree's
    // "/Type /Pages".
    return static_cast<int>(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                            bytes.count("/Type /Page "));
}

class ReportTest : public test::QtDisplayTest {};

TEST_F(ReportTest, APageIsPaintedWhereTheModelPlacesItsItems) {
    ReportDocument document = twoPages();
    ASSERT_EQ(document.pages.size(), 2u);
    // 8.5 × 11 inches at 100 pixels an inch, to match the 100 passed to paintReportPage.
    QImage page(850, 1100, QImage::Format_RGB32); // 100 pixels an inch
    page.fill(Qt::white);
    QPainter painter(&page);
    paintReportPage(painter, document.pages[0], 100);
    painter.end();
    // The filled box of the first row covers 1.0-7.5 inches across, 1.0-1.5 down; the next
    // row starts at 1.6.
    EXPECT_EQ(page.pixelColor(400, 120), QColor(Qt::black));
    // y 155 is 1.55 inches, in the gap between the first row's end at 1.5 and the second row's
    // start at 1.6.
    EXPECT_EQ(page.pixelColor(400, 155), QColor(Qt::white)); // between the rows
    EXPECT_EQ(page.pixelColor(50, 120), QColor(Qt::white));
    // The header text stands at 1.0 inch across, 0.5 down: some dark pixels there.
    int dark = 0;
    // The region from 1.0 to 2.5 inches across and 0.5 to 0.75 down; more than 20 dark pixels
    // allows for antialiased glyphs.
    for (int x = 100; x < 250; ++x)
        for (int y = 50; y < 75; ++y) dark += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(dark, 20);
}

TEST_F(ReportTest, PreviewShowsEveryPageAndPdfHoldsThem) {
    ReportDocument document = twoPages();
    ReportPreview preview(document);
    EXPECT_EQ(preview.pageCount(), 2);
    preview.setCurrentPage(2);
    EXPECT_EQ(preview.currentPage(), 2);
    EXPECT_TRUE(preview.grab().save(test::screenshotPath("report-preview.png")));

    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("items.pdf"));
    ASSERT_TRUE(writeReportPdf(document, pdf));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_EQ(pdfPages(bytes), 2);
}

TEST_F(ReportTest, APreviewTheProgramAsksForTurnsPagesZoomsAndAnswersThePrintChoice) {
    // -1 stands for not yet answered; it is atomic because the program's thread writes it while
    // the test thread reads it.
    std::atomic<int> answer{-1};
    start([&] {
        ui::Report report("Items");
        printItems(report);
        answer = ui::previewReport(ui::outputOf(report)) ? 1 : 0;
    });
    // start has settled, so the program waits inside previewReport and its preview is the
    // display's pending request.
    auto* preview = qobject_cast<ReportPreview*>(display.pendingRequest());
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(waitFor([&] { return preview->isVisible(); }));
    // Whole on the screen, with room for the window system's title bar above it.
    const QRect free = preview->screen()->availableGeometry();
    EXPECT_TRUE(free.contains(preview->frameGeometry()));
    // The frame fits the available area, and the window's height plus a title bar's height still
    // fits its height.
    EXPECT_LE(preview->height() + preview->style()->pixelMetric(QStyle::PM_TitleBarHeight),
              free.height());
    EXPECT_EQ(preview->pageCount(), 2);
    EXPECT_EQ(preview->currentPage(), 1);
    preview->nextPageAction()->trigger();
    EXPECT_EQ(preview->currentPage(), 2);
    preview->nextPageAction()->trigger();
    EXPECT_EQ(preview->currentPage(), 2) << "no page after the last";
    preview->previousPageAction()->trigger();
    EXPECT_EQ(preview->currentPage(), 1);
    double zoom = preview->zoomFactor();
    preview->zoomInAction()->trigger();
    EXPECT_GT(preview->zoomFactor(), zoom);
    EXPECT_EQ(answer.load(), -1) << "the program waits while the preview is open";
    preview->printAction()->trigger();
    settle();
    EXPECT_EQ(answer.load(), 1) << "Print closes the preview and tells the program";
    EXPECT_EQ(display.pendingRequest(), nullptr);

    // Closed without printing.
    answer = -1;
    // A second program on the same fixture; start replaces the ended session with a new one.
    start([&] {
        ui::Report report("Items");
        printItems(report);
        answer = ui::previewReport(ui::outputOf(report)) ? 1 : 0;
    });
    preview = qobject_cast<ReportPreview*>(display.pendingRequest());
    ASSERT_NE(preview, nullptr);
    // Rejecting the preview closes it without printing, so previewReport answers false.
    preview->reject();
    settle();
    EXPECT_EQ(answer.load(), 0);
}

TEST_F(ReportTest, APdfTheProgramAsksForIsWrittenWithoutAskingTheUser) {
    QTemporaryDir dir;
    std::string file = dir.filePath(QStringLiteral("items.pdf")).toStdString();
    std::atomic<bool> written{false};
    std::atomic<bool> unwritable{true};
    start([&] {
        ui::Report report("Items");
        printItems(report);
        written = ui::writeReportPdf(ui::outputOf(report), file);
        // A folder that does not exist, so this write has to report failure.
        unwritable = ui::writeReportPdf(ui::outputOf(report), "/no/such/folder/items.pdf");
    });
    EXPECT_EQ(display.pendingRequest(), nullptr);
    EXPECT_TRUE(written.load());
    EXPECT_FALSE(unwritable.load()) << "a file that cannot be written is not reported written";
    QFile pdf(QString::fromStdString(file));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // trimmed lets a line ending after the closing marker still pass.
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(pdfPages(bytes), 2);
}

TEST_F(ReportTest, PrintingTheProgramAsksForIsCancelledWithThePrintDialog) {
    std::atomic<int> answer{-1};
    start([&] {
        ui::Report report("Items");
        printItems(report);
        answer = ui::printReport(ui::outputOf(report)) ? 1 : 0;
    });
    auto* dialog = qobject_cast<QPrintDialog*>(display.pendingRequest());
    ASSERT_NE(dialog, nullptr);
    // Cancelling the print dialog makes printReport answer false to the waiting program.
    dialog->reject();
    settle();
    EXPECT_EQ(answer.load(), 0);
}

} // namespace
} // namespace vx::qt
