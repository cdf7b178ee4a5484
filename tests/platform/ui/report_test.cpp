/*
 * Tests how a Report lays out its bands: detail bands fill the detail area top to bottom, and each
 * page gets the header and footer. Every element becomes an item at page coordinates, the band
 * origin plus the element offset. Values are read when their band is placed. Also covered: page
 * breaks with ENDPAGE, bands taller than the area, font fallback and the run-time error codes for
 * misuse. describe turns a page into one string per item so whole pages can be compared.
 */
#include "platform/ui/report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/error.h"

namespace vx::ui {
namespace {

// One line an item: band, kind, where it stands and what it shows.
std::vector<std::string> describe(const ReportPage& page) {
    std::vector<std::string> out;
    for (const ReportItem& i : page.items) {
        std::string s = i.band + " ";
        switch (i.kind) {
        case ReportItemKind::Text:
            s += "text";
            break;
        case ReportItemKind::Line:
            s += "line";
            break;
        case ReportItemKind::Box:
            s += "box";
            break;
        case ReportItemKind::Image:
            s += "image";
            break;
        }
        // The position is absolute: the header line at offset 0,400 in a band at 500,500 shows as
        // 500,900.
        s += " " + std::to_string(i.at.x) + "," + std::to_string(i.at.y) + " " +
             std::to_string(i.at.width) + "x" + std::to_string(i.at.height);
        // Lines and boxes carry no text, so their bracket part is left off.
        if (!i.text.empty()) s += " [" + i.text + "]";
        out.push_back(s);
    }
    return out;
}

// A listing like the suite's dictionary print: header with a title and the entry count,
// a detail line per entry, the page number in the footer; room for two details a page.
struct Listing : ::testing::Test {
    Report report{"Listing"};
    std::string entry;
    int count = 0;
    ReportBand* detail = nullptr;

    void SetUp() override {
        // The area runs from y 1000 to 3500; 1000-high details fit two a page (at 1000 and 2000),
        // and a third would end at 4000.
        report.detailArea = {500, 1000, 6990, 2500};
        ReportBand& header = report.header({500, 500, 6990, 500});
        header.text({0, 0, 3000, 200}, "Print");
        // "@n3" right-aligns the count in three places: 5 shows as "  5".
        header.string({3000, 0, 1000, 200}, "@n3", [this] { return count; });
        header.line({0, 400, 6990, 0});
        ReportBand& footer = report.footer({500, 3600, 6990, 300});
        footer.text({0, 0, 500, 200}, "Page");
        footer.pageNumber({500, 0, 500, 200}, "@n_3");
        detail = &report.detail("Detail", 1000);
        // "@s5" pads to five characters: "a" shows as "a    ".
        detail->string({0, 0, 2000, 200}, "@s5", [this] { return entry; });
    }

    void print(const std::string& text) {
        entry = text;
        ASSERT_TRUE(report.PRINT(*detail));
    }
};

// Five entries at two a page give pages a,b / c,d / e, each with the full header and footer.
TEST_F(Listing, BandsFlowOverPagesWithHeadersFootersAndPageNumbers) {
    count = 5;
    ASSERT_TRUE(report.OPEN());
    for (const char* e : {"a", "b", "c", "d", "e"}) print(e);
    ASSERT_TRUE(report.CLOSE());
    ASSERT_EQ(report.pages().size(), 3u);
    EXPECT_EQ(describe(report.pages()[0]),
              (std::vector<std::string>{
                  "Header text 500,500 3000x200 [Print]", "Header text 3500,500 1000x200 [  5]",
                  "Header line 500,900 6990x0", "Detail text 500,1000 2000x200 [a    ]",
                  "Detail text 500,2000 2000x200 [b    ]", "Footer text 500,3600 500x200 [Page]",
                  "Footer text 1000,3600 500x200 [  1]"}));
    EXPECT_EQ(describe(report.pages()[2]),
              (std::vector<std::string>{
                  "Header text 500,500 3000x200 [Print]", "Header text 3500,500 1000x200 [  5]",
                  "Header line 500,900 6990x0", "Detail text 500,1000 2000x200 [e    ]",
                  "Footer text 500,3600 500x200 [Page]", "Footer text 1000,3600 500x200 [  3]"}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(report.pages()[i].number, i + 1);
    // After CLOSE, page() is the number of the last page.
    EXPECT_EQ(report.page(), 3);
}

// A long listing: from page 1,000 on the number no longer fits "@n_3" and is printed whole.
TEST_F(Listing, APageNumberIsNeverCutToItsPicture) {
    // 2002 entries at two a page make 1001 pages; 999 fills the three places, while 1000 and 1001
    // need four and appear in full.
    ASSERT_TRUE(report.OPEN());
    for (int i = 0; i < 2002; ++i) print("x");
    ASSERT_TRUE(report.CLOSE());
    ASSERT_EQ(report.pages().size(), 1001u);
    for (int page : {999, 1000, 1001})
        EXPECT_EQ(describe(report.pages()[static_cast<std::size_t>(page - 1)]).back(),
                  "Footer text 1000,3600 500x200 [" + std::to_string(page) + "]");
}

// ENDPAGE with no page started adds nothing, and neither does a second ENDPAGE in a row, so two
// details give two pages.
TEST_F(Listing, EndpageBreaksWithoutBlankPages) {
    ASSERT_TRUE(report.OPEN());
    EXPECT_TRUE(report.ENDPAGE()); // nothing printed yet: no page
    print("a");
    EXPECT_TRUE(report.ENDPAGE());
    EXPECT_TRUE(report.ENDPAGE()); // the page already ended
    print("b");
    EXPECT_TRUE(report.ENDPAGE());
    ASSERT_TRUE(report.CLOSE());
    ASSERT_EQ(report.pages().size(), 2u);
    // Each detail opens its page at the top of the detail area.
    EXPECT_EQ(describe(report.pages()[1])[3], "Detail text 500,1000 2000x200 [b    ]");
    EXPECT_EQ(describe(report.pages()[1]).back(), "Footer text 1000,3600 500x200 [  2]");
}

// With no details at all, CLOSE still gives one page carrying header and footer, the count showing
// as "  0".
TEST_F(Listing, AnEmptyRunPrintsOnePageWithHeaderAndFooter) {
    count = 0;
    ASSERT_TRUE(report.OPEN());
    ASSERT_TRUE(report.CLOSE());
    ASSERT_EQ(report.pages().size(), 1u);
    EXPECT_EQ(describe(report.pages()[0]),
              (std::vector<std::string>{
                  "Header text 500,500 3000x200 [Print]", "Header text 3500,500 1000x200 [  0]",
                  "Header line 500,900 6990x0", "Footer text 500,3600 500x200 [Page]",
                  "Footer text 1000,3600 500x200 [  1]"}));
}

// The header of page 1 is placed with detail "a" while count is 1. Setting count to 2 after that
// reaches page 2's header only. The changes made just before CLOSE show nowhere.
TEST_F(Listing, ValuesAreTakenWhenTheirBandIsPlaced) {
    count = 1;
    ASSERT_TRUE(report.OPEN());
    print("a");
    count = 2; // too late for page 1's header, in time for page 2's
    print("b");
    print("c");
    entry = "z";
    count = 9;
    ASSERT_TRUE(report.CLOSE());
    ASSERT_EQ(report.pages().size(), 2u);
    EXPECT_EQ(describe(report.pages()[0])[1], "Header text 3500,500 1000x200 [  1]");
    EXPECT_EQ(describe(report.pages()[0])[3], "Detail text 500,1000 2000x200 [a    ]");
    EXPECT_EQ(describe(report.pages()[0])[4], "Detail text 500,2000 2000x200 [b    ]");
    EXPECT_EQ(describe(report.pages()[1])[1], "Header text 3500,500 1000x200 [  2]");
    EXPECT_EQ(describe(report.pages()[1])[3], "Detail text 500,1000 2000x200 [c    ]");
}

// The 4000-high band exceeds the 2500-high area, so it takes page 2 by itself after "a", and "b"
// moves on to page 3.
TEST_F(Listing, ABandTallerThanTheAreaStandsAloneAndIsClipped) {
    ReportBand& tall = report.detail("Tall", 4000);
    tall.text({0, 0, 1000, 200}, "top");
    tall.text({0, 2400, 1000, 200}, "across");
    tall.text({0, 3000, 1000, 200}, "below");
    tall.box({0, 0, 6990, 4000}, 20, 0xFFFFFF);
    tall.line({0, 0, 4000, 5000});
    ASSERT_TRUE(report.OPEN());
    print("a");
    ASSERT_TRUE(report.PRINT(tall));
    print("b");
    ASSERT_TRUE(report.CLOSE());
    ASSERT_EQ(report.pages().size(), 3u);
    // Detail area: y 1000 to 3500.
    std::vector<std::string> page2 = describe(report.pages()[1]);
    // Trimming three header and two footer items leaves the tall band. Text at 2400 starts at 3400
    // and is cut to 100 high at 3500. Text at 3000 would start at 4000 and is dropped. The box
    // shrinks to 2500. The line keeps its slope: 4000 wide over 5000 becomes 2000 over 2500.
    EXPECT_EQ(std::vector<std::string>(page2.begin() + 3, page2.end() - 2),
              (std::vector<std::string>{
                  "Tall text 500,1000 1000x200 [top]", "Tall text 500,3400 1000x100 [across]",
                  "Tall box 500,1000 6990x2500", "Tall line 500,1000 2000x2500"}));
    EXPECT_EQ(describe(report.pages()[2])[3], "Detail text 500,1000 2000x200 [b    ]");
    // A tall band as the first of a page does not leave an empty page before it.
    ASSERT_TRUE(report.OPEN());
    ASSERT_TRUE(report.PRINT(tall));
    ASSERT_TRUE(report.CLOSE());
    EXPECT_EQ(report.pages().size(), 1u);
}

// Each misuse fails and sets the error code. PRINT before OPEN gives NotOpenErr, a second OPEN
// gives IsOpenErr, a band of another report gives BadRecErr, and a header cannot be printed
// directly; none of them adds a page.
TEST_F(Listing, MisuseIsRefusedWithTheRunTimesErrors) {
    Report other("Other");
    ReportBand& foreign = other.detail("Detail", 100);
    EXPECT_FALSE(report.PRINT(*detail));
    EXPECT_EQ(rtl::ERRORCODE(), rtl::NotOpenErr);
    EXPECT_FALSE(report.ENDPAGE());
    EXPECT_FALSE(report.CLOSE());
    ASSERT_TRUE(report.OPEN());
    EXPECT_FALSE(report.OPEN());
    EXPECT_EQ(rtl::ERRORCODE(), rtl::IsOpenErr);
    EXPECT_FALSE(report.PRINT(foreign));
    EXPECT_EQ(rtl::ERRORCODE(), rtl::BadRecErr);
    EXPECT_FALSE(report.PRINT(report.header({500, 500, 6990, 500})));
    EXPECT_FALSE(report.problem().empty());
    EXPECT_TRUE(report.pages().empty());
    ASSERT_TRUE(report.CLOSE());

    // A detail area with no height is refused at OPEN with BadRecErr, and the report stays closed.
    report.detailArea.height = 0;
    EXPECT_FALSE(report.OPEN());
    EXPECT_EQ(rtl::ERRORCODE(), rtl::BadRecErr);
    EXPECT_FALSE(report.isOpen());
}

// An element's own font wins, then its band's, then the report's: "r" takes the report face, "b"
// the band face and bold, "e" its own face.
TEST(Report, FontsFallBackFromElementToBandToReport) {
    Report report("Fonts");
    report.font.face = "Report";
    ReportBand& d = report.detail("Detail", 100);
    d.text({}, "r");
    ReportBand& e = report.detail("Banded", 100);
    e.font = ReportFont{"Band", 8, true};
    e.text({}, "b");
    e.text({}, "e").font = ReportFont{"Own", 12};
    // An image item keeps its file name in the text field.
    e.image({0, 0, 100, 100}, "Globe.gif");
    ASSERT_TRUE(report.OPEN());
    ASSERT_TRUE(report.PRINT(d));
    ASSERT_TRUE(report.PRINT(e));
    ASSERT_TRUE(report.CLOSE());
    const auto& items = report.pages().at(0).items;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].font.face, "Report");
    EXPECT_EQ(items[1].font.face, "Band");
    EXPECT_TRUE(items[1].font.bold);
    EXPECT_EQ(items[2].font.face, "Own");
    EXPECT_EQ(items[3].kind, ReportItemKind::Image);
    EXPECT_EQ(items[3].text, "Globe.gif");

    // Landscape swaps the page sides, giving 11000 wide by 8500 high.
    report.landscape = true;
    EXPECT_EQ(report.pageWidth(), 11000);
    EXPECT_EQ(report.pageHeight(), 8500);
}

} // namespace
} // namespace vx::ui
