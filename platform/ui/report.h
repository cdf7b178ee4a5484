// REPORT: a page model laid out by the run-time's statements. A report is declared in C++:
// its paper, the detail area the printed bands fill, and its bands with their elements.
// Units are thousandths of an inch, as report resources give them.
//
//   OPEN      starts a print run (the pages of a previous run are dropped).
//   PRINT     places a detail band at the current position in the detail area. A band that
//             does not fit in what is left of the page ends the page and starts the next.
//             Each page gets its form band and header band when it starts (header texts are
//             captured then) and its footer band when it ends.
//   ENDPAGE   ends the current page; the next PRINT starts a new one. Without a current page
//             it does nothing, so no blank pages come of it.
//   CLOSE     ends the last page. A run that printed no band still gives one page with form,
//             header and footer ("Entries: 0" reports print their header).
//
// A detail band taller than the whole detail area is placed alone on a page of its own and
// clipped at the bottom of the area: items below it are left out, items across it are cut.
// Values of string elements are read and formatted when their band is placed; changing the
// variable afterwards does not change a printed page.
//
// The statements return false and set ERRORCODE() on misuse: 37 (not open) for PRINT,
// ENDPAGE or CLOSE without OPEN, 52 (already open) for a second OPEN, 47 (invalid
// declaration) for a report whose paper or detail area is empty or a PRINT of a band that
// is not one of the report's detail bands; problem() says what was wrong.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/value.h"
#include "platform/ui/report_page.h"

namespace vx::ui {

class Report;

enum class ReportElementKind { Text, String, PageNumber, Line, Box, Image };

struct ReportElement {
    ReportElementKind kind = ReportElementKind::Text;
    ReportRect at;                     // relative to the top-left corner of its band
    std::string text;                  // Text: the literal; Image: the image file
    std::string picture;               // String and PageNumber: the display picture ("@n_3")
    std::function<rtl::Value()> value; // String: read when the band is placed
    std::optional<ReportFont> font;    // none: the band's, else the report's
    ReportJustify justify = ReportJustify::Left;
    int lineWidth = 10;                // Line and Box
    std::optional<std::uint32_t> fill; // Box
};

enum class ReportBandKind { Form, Header, Detail, Footer };

class ReportBand {
public:
    ReportBandKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    // Detail bands: the height taken from the detail area. Form, header and footer: where
    // the band stands on the page.
    int height() const { return at_.height; }
    const ReportRect& at() const { return at_; }
    const std::vector<ReportElement>& elements() const { return elements_; }
    // For a translator that changes texts and pictures before the report prints.
    std::vector<ReportElement>& elements() { return elements_; }

    std::optional<ReportFont> font; // the default of its elements; none: the report's

    // Elements; each returns the new element so that font and justification can be set.
    ReportElement& text(ReportRect at, std::string literal);
    ReportElement& string(ReportRect at, std::string picture, std::function<rtl::Value()> value);
    ReportElement& pageNumber(ReportRect at, std::string picture);
    ReportElement& line(ReportRect at, int width = 10);
    ReportElement& box(ReportRect at, int lineWidth = 10,
                       std::optional<std::uint32_t> fill = std::nullopt);
    ReportElement& image(ReportRect at, std::string file);

private:
    friend class Report;
    ReportBand(const Report* owner, ReportBandKind kind, std::string name, ReportRect at)
        : owner_(owner), kind_(kind), name_(std::move(name)), at_(at) {}
    const Report* owner_;
    ReportBandKind kind_;
    std::string name_;
    ReportRect at_;
    std::vector<ReportElement> elements_;
};

class Report {
public:
    explicit Report(std::string name);
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    const std::string& name() const { return name_; }

    // Declaration.
    int paperWidth = 8500; // portrait, as the paper is fed
    int paperHeight = 11000;
    bool landscape = false;
    ReportRect detailArea{1000, 1000, 6500, 9000};
    ReportFont font; // the default of every element

    // The page as printed: paper turned for landscape.
    int pageWidth() const { return landscape ? paperHeight : paperWidth; }
    int pageHeight() const { return landscape ? paperWidth : paperHeight; }

    // Form, header and footer stand at `at` on every page; declaring one again moves it and
    // keeps its elements. Detail bands are printed where PRINT puts them.
    ReportBand& form(ReportRect at);
    ReportBand& header(ReportRect at);
    ReportBand& footer(ReportRect at);
    ReportBand& detail(std::string name, int height);
    // Every band declared, in the order declared (a translator walks them before OPEN).
    std::deque<ReportBand>& bands() { return bands_; }

    // Statements.
    bool OPEN();
    bool PRINT(const ReportBand& band);
    bool ENDPAGE();
    bool CLOSE();

    bool isOpen() const { return open_; }
    // The page being printed (or last printed); 0 before the first.
    int page() const { return pageNumber_; }
    // What was printed, page by page; while open the last page may still lack its footer.
    const std::vector<ReportPage>& pages() const { return pages_; }
    const std::string& problem() const { return problem_; }

private:
    bool refuse(int code, std::string problem);
    ReportBand& fixedBand(ReportBand*& slot, ReportBandKind kind, const char* name, ReportRect at);
    void startPage();
    void finishPage();
    // Places the band's elements with their origin at (x, y); nothing below `clipBottom`.
    void place(const ReportBand& band, int x, int y, std::optional<int> clipBottom);

    std::string name_;
    std::deque<ReportBand> bands_; // a deque keeps band references valid
    ReportBand* form_ = nullptr;
    ReportBand* header_ = nullptr;
    ReportBand* footer_ = nullptr;

    bool open_ = false;
    bool pageOpen_ = false;
    int pageNumber_ = 0;
    int cursor_ = 0; // where the next detail band goes
    std::vector<ReportPage> pages_;
    std::string problem_;
};

} // namespace vx::ui
