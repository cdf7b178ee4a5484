// The list filter of this library's browses.
#include "procedures/browse/browse_filter.h"

#include <span>
#include <string>

#include "procedures/browse/library.h"
#include "procedures/common/message.h"
#include "procedures/utility/vxsmu.h"

namespace vxsmb {

// Starts the filter with UT:FilterWindow as its text editor and the library's translator, then
// sends its messages to the suite's message box.
void initBrowseFilter(vx::suiteui::ListFilter& filter, vx::abc::BrowseClass& list,
                      vx::abc::WindowManager& window, int button, std::string_view expression) {
    filter.Init(
        list, window, button, std::string(expression),
        [](vx::rtl::String<20>& text) {
            // The window edits the filter text in place, through a span over the string's whole
            // fixed-size buffer.
            vxsmu::UT_FilterWindow(std::span<char>(text.data(), text.size));
        },
        &library().translator());
    // Set after Init, so messages use the asterisk icon.
    filter.showMessage = [](const std::string& text, const std::string& caption) {
        vx::procedures::message(text, caption, vx::rtl::ICON_ASTERISK);
    };
}

} // namespace vxsmb
