// The shared layout of the two listings.
#include "resources/vxta/listing.h"

namespace vxta {

using namespace vx::ui;

ListingBands declareListing(Report& report, const ListingLayout& layout,
                            const ListingValues& values) {
    const int left = layout.detailArea.x;
    const int width = layout.detailArea.width;
    const int top = 250;
    report.detailArea = layout.detailArea;
    report.font = ReportFont{"Arial", 8};

    // The header ends just above the detail area; its column titles and line at its foot.
    const int headerHeight = layout.detailArea.y - top;
    ReportBand& header = report.header({left, top, width, headerHeight});
    ReportElement& title = header.text({0, 0, width, 220}, layout.title);
    title.font = ReportFont{"Arial", 12, true};
    title.justify = ReportJustify::Centre;
    header.text({0, 250, 900, 150}, "Print Date:");
    header.string({900, 250, 1500, 150}, "@d6", values.printDate);
    header.text({4990, 250, 800, 150}, "Entries:");
    header.string({5790, 250, 1200, 150}, "@n8", values.entries).justify = ReportJustify::Right;
    header.text({0, 400, 900, 150}, "File:");
    header.string({900, 400, width - 900, 150}, "@s128", values.file);
    const int columns = headerHeight - 200;
    const ReportFont bold{"Arial", 8, true};
    header.text({0, columns, 3000, 150}, "Lookup Value").font = bold;
    header.text({3100, columns, 3000, 150}, "Replacement Value").font = bold;
    header.text({6150, columns, width - 6150, 150}, layout.thirdTitle).font = bold;
    header.line({0, headerHeight - 20, width, 0}, 15);

    ReportBand& detail = report.detail("Detail", 190);
    detail.string({0, 10, 3000, 170}, "@s64", values.lookup);
    detail.string({3100, 10, 3000, 170}, "@s64", values.replacement);
    detail.string({6150, 10, width - 6150, 170}, layout.thirdPicture, values.third);

    ReportBand& notice = report.detail("Notice", 300);
    notice.string({0, 90, width, 170}, "@s255", values.notice).font = ReportFont{"Arial", 8, true};

    const int footerTop = layout.detailArea.y + layout.detailArea.height;
    ReportBand& footer = report.footer({left, footerTop, width, 140});
    footer.text({width / 2 - 450, 0, 450, 140}, "Page").justify = ReportJustify::Right;
    footer.pageNumber({width / 2 + 50, 0, 450, 140}, "@n_3");
    return {&detail, &notice};
}

} // namespace vxta
