// Resource module "vxta010": the language-file listing.
#include "resources/vxta/listing.h"

namespace vxta {

ListingBands declareLangFileListing(vx::ui::Report& report, const ListingValues& values) {
    return declareListing(report,
                          {"Language File Maintenance Utility: Language File Print",
                           {500, 1375, 6990, 9479},
                           "Entry Type",
                           "@s8"},
                          values);
}

} // namespace vxta
