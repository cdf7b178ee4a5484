// The report manager over the sample's projects: a line a project, printed on the timer,
// ending in the preview; printed when the user chose to print there, and never when the run
// was cancelled or the preview closed.
#include "platform/ui/report_page.h"
#include "sample/sample_fixture.h"

namespace vx::abc::sample {
namespace {

using Outcome = ui::input::ReportOutcome;

// The texts a page shows, band by band.
std::vector<std::string> texts(const ui::ReportPage& page) {
    std::vector<std::string> out;
    for (const auto& item : page.items)
        if (item.kind == ui::ReportItemKind::Text)
            out.push_back(item.band + ":" + std::string(rtl::trimmed(item.text)));
    return out;
}

TEST_F(SampleProgramTest, AReportPrintsALineARecordAndEndsInThePreview) {
    driver.expectReport(Outcome::Printed); // the preview: the user chose Print
    driver.expectReport(Outcome::Printed); // the printer
    driver.start(PrintProjects);
    ASSERT_NE(driver.findWindow("Printing..."), nullptr);
    EXPECT_TRUE(driver.reports().empty()) << "nothing before the timer runs the records";
    driver.advanceClock(1);
    driver.join();
    EXPECT_EQ(globals().response, RequestCompleted);
    EXPECT_TRUE(globals().printed);
    ASSERT_EQ(driver.reports().size(), 2u);
    const auto& preview = driver.reports()[0];
    EXPECT_EQ(preview.action, ui::change::ReportAction::Preview);
    EXPECT_EQ(preview.title, "Project List");
    ASSERT_EQ(preview.pages.size(), 1u);
    EXPECT_EQ(texts(preview.pages[0]),
              (std::vector<std::string>{"Header:Projects", "Detail:1", "Detail:Alpha", "Detail:2",
                                        "Detail:Beta", "Detail:3", "Detail:Gamma"}));
    EXPECT_EQ(driver.reports()[1].action, ui::change::ReportAction::Print);
    EXPECT_EQ(texts(driver.reports()[1].pages[0]), texts(preview.pages[0]));
}

TEST_F(SampleProgramTest, AReportIsNotPrintedWhenThePreviewClosesOrTheRunIsCancelled) {
    driver.expectReport(Outcome::Cancelled);
    driver.start(PrintProjects);
    driver.advanceClock(1);
    driver.join();
    EXPECT_EQ(globals().response, RequestCompleted);
    EXPECT_FALSE(globals().printed);
    EXPECT_EQ(driver.reports().size(), 1u) << "the preview only";

    // Cancelled before the timer ran: no preview, nothing printed.
    driver.start(PrintProjects);
    ui::WindowId w = driver.window("Printing...");
    press(w, "?CANCEL");
    driver.join();
    EXPECT_EQ(globals().response, RequestCancelled);
    EXPECT_FALSE(globals().printed);
    EXPECT_EQ(driver.reports().size(), 1u);
}

} // namespace
} // namespace vx::abc::sample
