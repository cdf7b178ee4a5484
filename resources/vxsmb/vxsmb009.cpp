// Module vxsmb$vxsmb009: the directory pick of GetFromDirectory.
#include "platform/ui/resource.h"

namespace vx::resources {

void registerVxsmb009() {
    using namespace ui;
    registerResources(
        "vxsmb$vxsmb009",
        {window("P1$WINDOW", "Select Files to Parse")
             .at(0, 0, 285, 227)
             .center()
             .timer(100)
             .controls({
                 prompt("Select Path:").at(8, 8, 50, 10),
                 button("...").equate("?DIRBUTTON").tip("Select Directory").at(60, 7, 14, 12),
                 entry("@s255").equate("?DIRECTORYVARIABLE").at(78, 8, 199, 10),
                 prompt("&Mask:").at(8, 24, 50, 10),
                 combo("@s12")
                     .equate("?MASK")
                     .from("*.CLW|*.TLF|*.TXA|*.TPL|*.TPW|*.TRN|*.INC")
                     .at(78, 24, 60, 10),
                 entry("@s255").equate("?FILEPATH").at(8, 40, 269, 10),
                 group("Select Files from List",
                       {
                           list("199L(2)|MI~Name~@s255@48L(2)|M~Type~@s10@")
                               .equate("?LIST1")
                               .at(12, 64, 261, 96),
                       })
                     .at(8, 54, 269, 110),
                 button("Mark &All").equate("?MARKALL").at(8, 168, 60, 14),
                 button("&Update File List").equate("?UPDATELIST").at(74, 168, 70, 14),
                 button("&Unmark All").equate("?UNMARKALL").at(150, 168, 60, 14),
                 button("Exit").equate("?EXIT").at(217, 168, 60, 14),
                 prompt("Enter path and mask to list files.  Press mouseleft or space bar to mark "
                        "or unmark a file.")
                     .at(8, 186, 269, 18),
                 progress().equate("?PROGRESS").at(8, 208, 269, 10),
             })});
}

} // namespace vx::resources
