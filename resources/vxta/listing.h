// The layout both listings of the program share: a header with the title, the print date,
// the file and the entry count over three columns, detail lines of two texts and a third
// column, a notice line, and the page number at the foot. Units are thousandths of an inch.
#pragma once

#include "platform/ui/report.h"
#include "resources/vxta/vxta_resources.h"

namespace vxta {

struct ListingLayout {
    const char* title;
    vx::ui::ReportRect detailArea; // the header fills the room above it
    const char* thirdTitle;        // the third column's title
    const char* thirdPicture;      // and its picture
};

ListingBands declareListing(vx::ui::Report& report, const ListingLayout& layout,
                            const ListingValues& values);

} // namespace vxta
