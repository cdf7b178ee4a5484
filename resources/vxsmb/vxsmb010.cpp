// Module vxsmb$vxsmb010: the file-list form of FileListF.
#include "platform/ui/keycodes.h"
#include "platform/ui/resource.h"

namespace vx::resources {

void registerVxsmb010() {
    using namespace ui;
    registerResources(
        "vxsmb$vxsmb010",
        {window("P1$FORMWINDOW", "Text File")
             .at(0, 0, 300, 138)
             .center()
             .hlp("~RESOURCE_MANAGER")
             .controls({
                 prompt("&File Name:").equate("?FIL:FILENAME:PROMPT").at(8, 10, 50, 10),
                 entry("@s64")
                     .equate("?FIL:FILENAME")
                     .msg("Path and name of text resource file.")
                     .at(62, 10, 212, 10),
                 button("")
                     .equate("?FILEBUTTON")
                     .icon("Altdown.ico")
                     .key(AltKey + DownKey)
                     .tip("Choose the file")
                     .at(278, 9, 14, 12),
                 prompt("&Description:").equate("?FIL:DESCRIPTION:PROMPT").at(8, 26, 50, 10),
                 entry("@s60")
                     .equate("?FIL:DESCRIPTION")
                     .msg("Text resource file description.")
                     .at(62, 26, 230, 10),
                 option("File and String Type",
                        {
                            radio("TLF (TextFile)").value("0").at(70, 54, 80, 10),
                            radio("Source Code").value("1").at(170, 54, 80, 10),
                        })
                     .equate("?FIL:SOURCEFILE")
                     .at(62, 42, 230, 26),
                 prompt("TLF: created with the Text Utility Template.  Source code:  CLW, TPL, "
                        "TPW, TXA, INC, TRN Files")
                     .at(8, 74, 284, 20),
                 button("OK").equate("?OK").isDefault().at(190, 100, 48, 16),
                 button("Cancel").equate("?CANCEL").icon("CANCEL.ICO").at(244, 100, 48, 16),
                 sstring("@S40").equate("?ACTIONMESSAGE").at(8, 124, 284, 10),
             })});
}

} // namespace vx::resources
