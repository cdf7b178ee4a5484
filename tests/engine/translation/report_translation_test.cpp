// Report translation: literal texts by the entry type of a string control, the pictures of
// values by that of a variable string, string pictures left alone.
#include <gtest/gtest.h>

#include "engine/translation/typedengine.h"
#include "platform/ui/report.h"
#include "platform/ui/testdriver.h"

namespace vx::engine {
namespace {

TEST(ReportTranslation, TextsAsStringsAndValuePicturesAsPicturesStringPicturesStay) {
    ui::TestDriver driver;
    driver.onFailure([](const std::string& message) { ADD_FAILURE() << message; });
    driver.start([] {
        VXTYPCT engine;
        engine.INIT(0);
        engine.ADDTRANSLATION("String", "Page", "", "Seite", "");
        engine.ADDTRANSLATION("WinTitle", "Page", "", "Fenster", ""); // another type
        engine.ADDTRANSLATION("Picture", "@D6", "", "@D17", "");
        engine.ADDTRANSLATION("Picture", "@N_3", "", "@N3", "");
        engine.ADDTRANSLATION("String", "@S64", "", "@S10", "");
        ui::Report report("List");
        ui::ReportBand& band = report.header({0, 0, 1000, 200});
        band.text({0, 0, 100, 100}, "Page");
        band.pageNumber({100, 0, 100, 100}, "@n_3");
        band.string({200, 0, 100, 100}, "@d6", [] { return rtl::Value(0); });
        band.string({300, 0, 100, 100}, "@s64", [] { return rtl::Value(""); });
        band.text({400, 0, 100, 100}, "Not in the file");
        engine.TRANSLATEREPORT(report);
        const auto& e = band.elements();
        EXPECT_EQ(e[0].text, "Seite");
        EXPECT_EQ(e[1].picture, "@N3");
        EXPECT_EQ(e[2].picture, "@D17");
        EXPECT_EQ(e[3].picture, "@s64");
        EXPECT_EQ(e[4].text, "Not in the file");
    });
    driver.join();
}

} // namespace
} // namespace vx::engine
