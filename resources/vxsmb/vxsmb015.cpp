// Module vxsmb$vxsmb015: the language code form of UpdateCodes.
#include "platform/ui/resource.h"

namespace vx::resources {

void registerVxsmb015() {
    using namespace ui;
    registerResources(
        "vxsmb$vxsmb015",
        {window("P1$QUICKWINDOW", "Update the Codes File")
             .at(0, 0, 176, 70)
             .center()
             .mdi()
             .resize()
             .controls({
                 group("Update Language Code",
                       {prompt("Code:").at(10, 16, 44, 10),
                        entry("@s3").equate("?COD:COD").at(60, 16, 24, 10).immediate(),
                        prompt("Description:").at(10, 30, 44, 10),
                        entry("@s25")
                            .equate("?COD:DESCRIPTIONS")
                            .at(60, 30, 106, 10)
                            .msg("Code Descriptions")})
                     .at(4, 4, 168, 42),
                 button("OK").equate("?OK").at(30, 52, 45, 14).isDefault(),
                 button("Cancel").equate("?CANCEL").at(79, 52, 45, 14),
                 button("Help").equate("?HELP").at(128, 52, 45, 14).disable(),
             })});
}

} // namespace vx::resources
