// The string engine's window translation: titles, the properties of each control that the
// control-property table lists, list formats and entry pictures.
#include <algorithm>

#include "engine/translation/entrypicture.h"
#include "engine/translation/listformattranslation.h"
#include "engine/translation/stringengine.h"
#include "platform/rtl/text.h"
#include "platform/ui/properties.h"
#include "platform/ui/window.h"

namespace vx::engine {

namespace {

// Entry-like controls whose text property holds a picture rather than a label; TRANSLATEPROPERTY
// looks their text up as a picture.
bool showsPicture(LONG type) {
    return type == ui::CREATE_Entry || type == ui::CREATE_SString || type == ui::CREATE_Spin ||
           type == ui::CREATE_Combo;
}

// Writes the property only when the translation differs, so a text the engine leaves as it is
// never causes a property write.
void setIfChanged(ui::Window& window, LONG control, LONG property, const std::string& before,
                  const std::string& after) {
    if (after != before) window.setProperty(control, property, after);
}

} // namespace

// Translates the title first, then follows the PROP_NextField chain from control 0 until it
// returns 0, passing each control to TRANSLATEPROPERTIES.
void VXSTRCT::TRANSLATE(ui::Window& window) {
    if (!INITIALIZED) return;
    const std::string title = window.property(0, ui::PROP_Text).text();
    setIfChanged(window, 0, ui::PROP_Text, title, TRANSLATETITLE(window));
    for (LONG control = static_cast<LONG>(window.property(0, ui::PROP_NextField, 0).integer());
         control != 0;
         control = static_cast<LONG>(window.property(0, ui::PROP_NextField, control).integer()))
        TRANSLATEPROPERTIES(window, control);
}

std::string VXSTRCT::TRANSLATETITLE(ui::Window& window) {
    return TRANSLATESTRING(window.property(0, ui::PROP_Text).text());
}

void VXSTRCT::TRANSLATECONTROL(ui::Window& window, LONG control) {
    TRANSLATEPROPERTIES(window, control);
}

void VXSTRCT::TRANSLATECONTROLS(ui::Window& window, LONG first, LONG last) {
    for (LONG control = first; control <= last; ++control) TRANSLATEPROPERTIES(window, control);
}

// A control whose type is not in the control-property table keeps all its texts.
void VXSTRCT::TRANSLATEPROPERTIES(ui::Window& window, LONG control) {
    if (!INITIALIZED) return;
    const auto type = static_cast<LONG>(window.property(control, ui::PROP_Type).integer());
    const ControlProperties* properties = controlProperties(type);
    if (!properties) return;
    for (LONG property : properties->PROPQ) TRANSLATEPROPERTY(window, control, property);
}

void VXSTRCT::TRANSLATEPROPERTY(ui::Window& window, LONG control, LONG property) {
    // Outside an application frame only the body's controls are translated.
    if (window.property(0, ui::PROP_Type).integer() != ui::CREATE_Application &&
        (control < 1 || control > 2999))
        return;
    const std::string value = window.property(control, property).text();
    if (property == ui::PROP_Format) {
        setIfChanged(window, control, property, value, TRANSLATEFORMAT(value));
        return;
    }
    // A From value that is blank or holds no '|' is left untranslated.
    if (property == ui::PROP_From) {
        // The item list is translated as one text, separators included.
        if (!rtl::clipped(value).empty() && value.find('|') != std::string::npos)
            setIfChanged(window, control, property, value, TRANSLATESTRING(value));
        return;
    }
    const auto type = static_cast<LONG>(window.property(control, ui::PROP_Type).integer());
    // Every property other than a picture-showing control's text is looked up as a plain string.
    if (!showsPicture(type) || property != ui::PROP_Text) {
        setIfChanged(window, control, property, value, TRANSLATESTRING(value));
        return;
    }
    // String pictures stay as they are.
    std::string picture = entryPicture(value);
    if (isStringPicture(picture)) return;
    // The first two characters are upper-cased, so "@d6" is looked up as "@D6", the same key
    // report translation uses.
    for (std::size_t i = 0; i < 2 && i < picture.size(); ++i)
        picture[i] = static_cast<char>(rtl::upperChar(static_cast<unsigned char>(picture[i])));
    setIfChanged(window, control, property, value, TRANSLATESTRING(picture));
}

// A blank format, or any format before INIT, comes back clipped. Otherwise translateListFormat
// passes each header and picture to the two virtual methods, so a derived engine can treat them
// differently.
std::string VXSTRCT::TRANSLATEFORMAT(std::string_view format) {
    if (!INITIALIZED || rtl::clipped(format).empty()) return std::string(rtl::clipped(format));
    return translateListFormat(
        format, [this](std::string_view header) { return TRANSLATEHEADER(header); },
        [this](std::string_view picture) { return TRANSLATEFMTPICTURE(picture); });
}

// The string engine looks headers and format pictures up as any other text.
std::string VXSTRCT::TRANSLATEHEADER(std::string_view header) {
    return TRANSLATESTRING(header);
}

std::string VXSTRCT::TRANSLATEFMTPICTURE(std::string_view picture) {
    return TRANSLATESTRING(picture);
}

} // namespace vx::engine
