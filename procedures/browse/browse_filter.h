// The list filter as the browses of this library set it up: the filter window is
// UT:FilterWindow, and the button's texts and the filter's messages go through the library's
// translator.
#pragma once

#include <string_view>

#include "suiteui/list_filter.h"

namespace vx::abc {
class BrowseClass;
class WindowManager;
} // namespace vx::abc

namespace vxsmb {

// Starts `filter` on `list` (whose Filter points at it) for the filter button `button` of
// `window`; `expression` is the browse's test of one row. Call once the window is open.
void initBrowseFilter(vx::suiteui::ListFilter& filter, vx::abc::BrowseClass& list,
                      vx::abc::WindowManager& window, int button, std::string_view expression);

} // namespace vxsmb
