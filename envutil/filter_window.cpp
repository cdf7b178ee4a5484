// UT:FilterWindow: asks for the text the list filter looks for (suiteui's filter window).
#include "suiteui/filter_window.h"
#include "envutil/dictionary_maintenance.h"
#include "envutil/program_window.h"

namespace vxev {

namespace {

constexpr std::string_view kResourceModule = "vxev026";
constexpr std::string_view kFilterWindow = "UT:FilterWindow";

} // namespace

void UT_FilterWindow(String<20>& filter) {
    vx::suiteui::runWindow<vx::suiteui::FilterWindow>(kResourceModule, kFilterWindow,
                                                      programContext(), "?FILTERTEXT",
                                                      std::span<char>(filter.data(), filter.size));
}

} // namespace vxev
