// UT:FilterWindow: asks for a filter text (suiteui's filter window); the caller's field takes
// it on OK.
#include <algorithm>

#include "assistant/globals.h"
#include "assistant/procedures.h"
#include "assistant/vxta_window.h"
#include "suiteui/filter_window.h"

namespace vxta {

void UT_FilterWindow(long width, String<20>& field) {
    const auto length = std::min(static_cast<std::size_t>(std::max(width, 0L)), field.size);
    vx::suiteui::runWindow<vx::suiteui::FilterWindow>("vxta028", "UT:FilterWindow", vxtaContext(),
                                                      "?L:FILTER",
                                                      std::span<char>(field.data(), length));
}

} // namespace vxta
