// The NLS file window.
#include "platform/ui/resource.h"
#include "resources/vxev/vxev_resources.h"

namespace vxev::resources {

using namespace vx::ui;

void registerNlsWindow() {
    registerResources(
        "vxev012",
        {
            window("CreateNlsFile", "Create NLS File")
                .center()
                .icon("ENV.ICO")
                .hlp("~CREATING_NLS_FILES")
                .at(0, 0, 250, 150)
                .controls({
                    prompt("&Locale:").at(8, 8, 40, 10),
                    list("108L(2)|M~Locale~@s25@26L(2)|M~Code~@s3@28L(2)~Id~@s9@")
                        .equate("?LOCALELIST")
                        .at(8, 20, 180, 50),
                    prompt("&Currency:").at(8, 74, 40, 10),
                    list("108L(2)|M~Locale~@s25@26L(2)|M~Code~@s3@28L(2)~Id~@s9@")
                        .equate("?CURRENCYLIST")
                        .at(8, 86, 180, 50),
                    button("&Create")
                        .equate("?CREATE")
                        .icon("ENV.ICO")
                        .tip("Create the NLS file")
                        .at(196, 20, 46, 20),
                    button("Close").equate("?CLOSE").icon("CLOSE.ICO").at(196, 46, 46, 20),
                }),
        });
}

} // namespace vxev::resources
