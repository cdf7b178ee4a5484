// Resource module "vxta009": the dictionary listing.
#include "resources/vxta/listing.h"

namespace vxta {

ListingBands declareDictionaryListing(vx::ui::Report& report, const ListingValues& values) {
    return declareListing(report,
                          {"Language File Maintenance Utility: Language Dictionary Print",
                           {500, 1031, 6990, 9823},
                           "Date Added",
                           "@d6"},
                          values);
}

} // namespace vxta
