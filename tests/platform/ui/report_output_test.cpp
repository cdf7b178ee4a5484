// A report's pages to the display: the request carries the pages and the paper, the answer
// counts only where the action can give it.
#include <gtest/gtest.h>

#include "platform/rtl/error.h"
#include "platform/ui/report.h"
#include "platform/ui/reportoutput.h"
#include "uitest.h"

namespace vx::ui {
namespace {

using input::ReportOutcome;

// A landscape report with one 600-high "Row" band in a detail area 1300 high: two rows fit (1200),
// a third starts a new page, so three rows give two pages.
class ReportOutputTest : public test::DriverTest {
protected:
    ReportOutputTest() {
        report.detailArea = {1000, 1000, 6500, 1300}; // two rows a page
        report.landscape = true;
        row = &report.detail("Row", 600);
        // The lambda reads n when the band is placed, so each printed row shows the loop counter
        // of printRows.
        row->string({0, 0, 2000, 200}, "@n3", [this] { return n; });
    }
    void printRows(int count) {
        report.OPEN();
        for (n = 1; n <= count; ++n) report.PRINT(*row);
        report.CLOSE();
    }
    Report report{"Rows"};
    ReportBand* row = nullptr;
    int n = 0;
};

// Three rows give pages 1 and 2; page 2 holds row 3 alone, shown by "@n3" right-aligned in three
// places as "  3".
TEST_F(ReportOutputTest, TheRequestCarriesPagesPaperAndTitle) {
    driver.expectReport(ReportOutcome::Printed);
    bool print = false;
    onPlatform([&] {
        printRows(3);
        print = previewReport(outputOf(report));
    });
    EXPECT_TRUE(print);
    ASSERT_EQ(driver.reports().size(), 1u);
    const auto& r = driver.reports()[0];
    EXPECT_EQ(r.action, change::ReportAction::Preview);
    EXPECT_EQ(r.title, "Rows");
    // 11000 by 8500 is the 8500 by 11000 sheet with its sides swapped.
    EXPECT_EQ(r.pageWidth, 11000) << "landscape: the paper turned";
    EXPECT_EQ(r.pageHeight, 8500);
    ASSERT_EQ(r.pages.size(), 2u);
    EXPECT_EQ(r.pages[1].number, 2);
    ASSERT_FALSE(r.pages[1].items.empty());
    EXPECT_EQ(r.pages[1].items.back().text, "  3");
}

// Preview and Print may answer Printed or Cancelled, Pdf only Written; an answer the action cannot
// give comes back as Cancelled.
TEST_F(ReportOutputTest, AnswersCountOnlyWhereTheActionCanGiveThem) {
    struct Case {
        change::ReportAction action;
        ReportOutcome answer;
        ReportOutcome expected;
    };
    const Case cases[] = {
        {change::ReportAction::Preview, ReportOutcome::Printed, ReportOutcome::Printed},
        {change::ReportAction::Preview, ReportOutcome::Cancelled, ReportOutcome::Cancelled},
        {change::ReportAction::Preview, ReportOutcome::Written, ReportOutcome::Cancelled},
        {change::ReportAction::Print, ReportOutcome::Printed, ReportOutcome::Printed},
        {change::ReportAction::Print, ReportOutcome::Cancelled, ReportOutcome::Cancelled},
        {change::ReportAction::Pdf, ReportOutcome::Written, ReportOutcome::Written},
        {change::ReportAction::Pdf, ReportOutcome::Printed, ReportOutcome::Cancelled},
    };
    // All answers are queued before the run; the showReport calls use them in the order of the
    // table.
    for (const Case& c : cases) driver.expectReport(c.answer);
    std::vector<ReportOutcome> got;
    onPlatform([&] {
        printRows(1);
        for (const Case& c : cases) got.push_back(showReport(outputOf(report), c.action, "r.pdf"));
    });
    ASSERT_EQ(got.size(), std::size(cases));
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], cases[i].expected) << "case " << i;
    ASSERT_EQ(driver.reports().size(), std::size(cases));
    // The file name passed to showReport reaches the request unchanged.
    EXPECT_EQ(driver.reports().back().file, "r.pdf");
}

// A blank name ("   ") fails with NoFileSpecifiedErr and leaves the driver with no request.
TEST_F(ReportOutputTest, APdfWithoutAFileNameIsRefusedBeforeTheDisplayIsAsked) {
    bool written = true;
    int error = 0;
    onPlatform([&] {
        printRows(1);
        written = writeReportPdf(outputOf(report), "   ");
        error = rtl::ERRORCODE();
    });
    EXPECT_FALSE(written);
    EXPECT_EQ(error, rtl::NoFileSpecifiedErr);
    EXPECT_TRUE(driver.reports().empty());
    // Outside a platform thread nothing is shown.
    EXPECT_FALSE(printReport(outputOf(report)));
}

} // namespace
} // namespace vx::ui
