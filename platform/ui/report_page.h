// What a report printed: pages of placed items, ready for a display to preview, print or
// write as PDF. Positions and sizes are in thousandths of an inch from the top-left corner
// of the page; texts are as formatted when their band was printed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vx::ui {

struct ReportRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const ReportRect&, const ReportRect&) = default;
};

struct ReportFont {
    std::string face = "Arial";
    int points = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::uint32_t colour = 0; // 00BBGGRRh
    friend bool operator==(const ReportFont&, const ReportFont&) = default;
};

enum class ReportJustify { Left, Right, Centre };

enum class ReportItemKind { Text, Line, Box, Image };

struct ReportItem {
    ReportItemKind kind = ReportItemKind::Text;
    // A line runs from the top-left to the bottom-right corner of its rectangle (a height of
    // 0 is a horizontal line, a width of 0 a vertical one).
    ReportRect at;
    std::string text; // Text: what is shown; Image: the image file
    ReportFont font;  // Text only
    ReportJustify justify = ReportJustify::Left;
    int lineWidth = 0;                 // Line and Box
    std::optional<std::uint32_t> fill; // Box: its fill colour, none for hollow
    std::string band;                  // the name of the band that placed it
};

struct ReportPage {
    int number = 0;                // 1, 2, ...
    std::vector<ReportItem> items; // in the order they were placed
};

} // namespace vx::ui
