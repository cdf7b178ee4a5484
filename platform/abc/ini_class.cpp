#include "platform/abc/ini_class.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "platform/rtl/ini.h"
#include "platform/rtl/text.h"
#include "platform/rtl/value.h"
#include "platform/ui/properties.h"
#include "platform/ui/window.h"

namespace vx::abc {

namespace {

struct PositionKey {
    const char* key;
    int property;
};
constexpr PositionKey kPositionKeys[] = {{"XPos", ui::PROP_Xpos},
                                         {"YPos", ui::PROP_Ypos},
                                         {"Width", ui::PROP_Width},
                                         {"Height", ui::PROP_Height}};
constexpr std::string_view kMaximizeKey = "Maximize";

} // namespace

void IniClass::Init(std::string_view fileName) {
    file_ = rtl::clipped(fileName);
}

void IniClass::Kill() {
    file_.clear();
}

std::string IniClass::Fetch(std::string_view section, std::string_view key,
                            std::string_view defaultValue) {
    return rtl::GETINI(section, key, defaultValue, file_);
}

bool IniClass::Update(std::string_view section, std::string_view key, std::string_view value) {
    return rtl::PUTINI(section, key, rtl::clipped(value), file_);
}

void IniClass::Fetch(std::string_view procedure, ui::Window& window) {
    std::optional<long long> values[4];
    for (int i = 0; i < 4; ++i) {
        std::string text = Fetch(procedure, kPositionKeys[i].key);
        // A number beyond any position (the run-time's LONG) is unusable too.
        if (rtl::NUMERIC(text))
            if (auto n = rtl::integerWithin(text, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max()))
                values[i] = *n;
    }
    // Position and size each count only whole; a window the user never moved has no saved
    // position, but may have a saved size.
    if (values[0] && values[1]) {
        window.setProperty(0, ui::PROP_Xpos, *values[0]);
        window.setProperty(0, ui::PROP_Ypos, *values[1]);
        // Where the user put it wins over centring.
        window.setProperty(0, ui::PROP_Center, 0);
    }
    if (values[2] && values[3] && *values[2] > 0 && *values[3] > 0) {
        window.setProperty(0, ui::PROP_Width, *values[2]);
        window.setProperty(0, ui::PROP_Height, *values[3]);
    }
    // Opened maximised when it was closed so, over the size it is restored to.
    const std::string maximised(rtl::trimmed(Fetch(procedure, kMaximizeKey)));
    if (maximised == "1" || maximised == "0")
        window.setProperty(0, ui::PROP_Maximize, maximised == "1" ? 1 : 0);
}

bool IniClass::Update(std::string_view procedure, ui::Window& window) {
    // A window still centred was never moved: it has no place of its own to keep, and opens
    // centred again (its design X and Y are no place on the screen).
    const bool centred = window.property(0, ui::PROP_Center).truth();
    // A maximised window keeps the size it is restored to: the maximised one is the frame's.
    const auto [width, height] = window.normalSize();
    bool ok = true;
    for (const auto& k : kPositionKeys) {
        if (centred && (k.property == ui::PROP_Xpos || k.property == ui::PROP_Ypos)) continue;
        rtl::Value value = k.property == ui::PROP_Width    ? width
                           : k.property == ui::PROP_Height ? height
                                                           : window.property(0, k.property);
        // A size nobody knows (a window that declares none) is no size to restore.
        if (rtl::trimmed(value.text()).empty()) continue;
        ok = Update(procedure, k.key, value.text()) && ok;
    }
    // Only a window the user can size can be maximised or restored by the user.
    const bool maximised = window.property(0, ui::PROP_Maximize).truth();
    if (window.property(0, ui::PROP_Resize).truth() || maximised)
        ok = Update(procedure, kMaximizeKey, maximised ? "1" : "0") && ok;
    return ok;
}

} // namespace vx::abc
