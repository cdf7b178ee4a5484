// The files that the registered windows of a program name (icons of windows and controls,
// wallpapers, images), each with the window and control that names it, for tests that check
// a program ships every one of them beside itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/text.h"
#include "platform/ui/resource.h"

namespace vx::ui::test {

struct NamedFile {
    std::string file;  // as the window names it ("~Filter.ico", "VXSM.ICO")
    std::string where; // module, window and control
};

namespace detail {

inline void collectFiles(const ControlSpec& c, const std::string& window,
                         std::vector<NamedFile>& out) {
    const std::string where =
        window + " " + (c.equateName().empty() ? "(no equate)" : c.equateName());
    for (const auto& p : c.properties()) {
        const bool names = p.property == PROP_Icon; // an image names its file here too
        if (names && !p.value.text().empty()) out.push_back({p.value.text(), where});
    }
    for (const auto& child : c.childList()) collectFiles(child, window, out);
}

} // namespace detail

// Every file named by a window of the modules whose names begin with `modulePrefix`
// (compared without regard to case).
inline std::vector<NamedFile> filesNamedByModules(std::string_view modulePrefix) {
    const std::string prefix = rtl::UPPER(modulePrefix);
    std::vector<NamedFile> out;
    for (const auto& [module, windows] : registeredResources()) {
        if (!module.starts_with(prefix)) continue;
        for (const auto& w : windows) {
            const std::string window = module + " " + w.name();
            for (const auto& p : w.properties())
                if ((p.property == PROP_Icon || p.property == PROP_Wallpaper) &&
                    !p.value.text().empty())
                    out.push_back({p.value.text(), window});
            for (const auto* list : {&w.menubarList(), &w.toolbarList(), &w.bodyList()})
                for (const auto& c : *list) detail::collectFiles(c, window, out);
        }
    }
    return out;
}

} // namespace vx::ui::test
