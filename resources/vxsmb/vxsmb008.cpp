// Module vxsmb$vxsmb008: the file-list browse of FileListB.
#include "platform/ui/keycodes.h"
#include "platform/ui/resource.h"

namespace vx::resources {

void registerVxsmb008() {
    using namespace ui;
    auto tool = [](std::string text, std::string equate, std::string icon, std::string help) {
        return button(std::move(text))
            .equate(std::move(equate))
            .icon(std::move(icon))
            .msg(help)
            .tip(help);
    };
    registerResources(
        "vxsmb$vxsmb008",
        {window("P1$BROWSEWINDOW", "File List")
             .at(0, 0, 417, 204)
             .center()
             .resize()
             .icon("Lion.ico")
             .hlp("~TEXT_FILE_BROWSE")
             .toolbar({
                 tool("&Tag", "?TAGONE", "TAGONE.ICO", "Tag this item").at(4, 2, 44, 24),
                 tool("&Untag", "?UNTAGONE", "UNTAGONE.ICO", "Untag this item").at(50, 2, 44, 24),
                 tool("&Flip", "?FLIPONE", "FLIPONE.ICO", "Flip the tag on this item")
                     .at(96, 2, 44, 24),
                 tool("&Prev Tag", "?PREVTAG", "PREVTAG.ICO", "Go to previous tagged item")
                     .at(142, 2, 44, 24),
                 button("&Filter Off").equate("?FILTERBTN").icon("Filter.ico").at(188, 2, 44, 24),
                 tool("Tag &All", "?TAGALL", "TAGALL2.ICO", "Tag all items").at(234, 2, 44, 24),
                 tool("Unta&g All", "?UNTAGALL", "UNTAGAL2.ICO", "Untag all items")
                     .at(280, 2, 44, 24),
                 tool("F&lip All", "?FLIPALL", "FLIPALL2.ICO", "Flip the tags on all items")
                     .at(326, 2, 44, 24),
                 tool("&Next Tag", "?NEXTTAG", "NEXTTAG.ICO", "Go to next tagged item")
                     .at(372, 2, 44, 24),
             })
             .controls({
                 list("40L(4)|M@s10@241L(4)|M~File Name~@s64@240L(4)M~Description~@s60@")
                     .equate("?LIST")
                     .msg("Browsing Records")
                     .at(4, 4, 409, 172),
                 button("Add Files").equate("?ADDFILES").icon("Lboxfmt.ico").at(4, 182, 60, 16),
                 button("De&lete Tagged")
                     .equate("?DELETETAGGED")
                     .icon("Delete.ico")
                     .at(68, 182, 76, 16),
                 button("&Select")
                     .equate("?SELECT")
                     .icon("Find.ico")
                     .key(EnterKey)
                     .at(157, 182, 48, 16),
                 button("&Add")
                     .equate("?INSERT")
                     .icon("INSERT.ICO")
                     .key(InsertKey)
                     .at(209, 182, 48, 16),
                 button("Edit")
                     .equate("?CHANGE")
                     .icon("edit.ico")
                     .key(CtrlKey + EnterKey)
                     .at(261, 182, 48, 16),
                 button("&Delete")
                     .equate("?DELETE")
                     .icon("DELETE.ICO")
                     .key(DeleteKey)
                     .at(313, 182, 48, 16),
                 button("E&xit").equate("?CLOSE").icon("exits.ico").at(365, 182, 48, 16),
             })});
}

} // namespace vx::resources
