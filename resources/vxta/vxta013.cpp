// Resource module "vxta013": the differences between dictionary and language file.
#include "platform/ui/resource.h"
#include "resources/vxta/vxta_resources.h"

namespace vxta {

using namespace vx::ui;

namespace {

// Source, the dictionary's replacement and the file's, each with its four colours, under
// one heading.
std::string differencesFormat(const std::string& heading) {
    return "[80L(2)|M*~Source~@s255@80L(2)|M*~Dict Replacement~@s255@80L(2)|M*~Replace "
           "With~@s255@]|~" +
           heading + "~";
}

} // namespace

void registerVxta013() {
    registerResources(
        "vxta013", {
                       window("SyncDifferencesWindow",
                              "Syncronize Differences Between Dictionary and Translation Files")
                           .center()
                           .resize()
                           .at(0, 0, 520, 220)
                           .controls({
                               list(differencesFormat("SYNCRONIZED WITH DICTIONARY FILE"))
                                   .equate("?LIST1")
                                   .at(2, 2, 247, 202),
                               button("").equate("?ADDRIGHT").icon("RIGHT.ICO").at(251, 80, 18, 18),
                               button("").equate("?ADDLEFT").icon("LEFT.ICO").at(251, 102, 18, 18),
                               list(differencesFormat("SYNCRONIZED WITH TRANSLATION FILE"))
                                   .equate("?LIST2")
                                   .at(271, 2, 247, 202),
                               button("&Remove").equate("?REMOVELEFT").at(2, 206, 45, 12),
                               button("R&emove").equate("?REMOVERIGHT").at(267, 206, 45, 12),
                               button("OK").equate("?OKBUTTON").isDefault().at(396, 206, 56, 12),
                               button("Cancel").equate("?CANCELBUTTON").at(458, 206, 56, 12),
                           }),
                   });
}

} // namespace vxta
