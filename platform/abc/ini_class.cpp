#include "platform/abc/ini_class.h"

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
    long long values[4];
    for (int i = 0; i < 4; ++i) {
        std::string text = Fetch(procedure, kPositionKeys[i].key);
        if (!rtl::NUMERIC(text)) return;
        values[i] = static_cast<long long>(rtl::textToNumber(text));
    }
    if (values[2] <= 0 || values[3] <= 0) return;
    for (int i = 0; i < 4; ++i) window.setProperty(0, kPositionKeys[i].property, values[i]);
}

bool IniClass::Update(std::string_view procedure, ui::Window& window) {
    bool ok = true;
    for (const auto& k : kPositionKeys)
        ok = Update(procedure, k.key, window.property(0, k.property).text()) && ok;
    return ok;
}

} // namespace vx::abc
