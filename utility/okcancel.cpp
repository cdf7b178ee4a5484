/*
 * Asks an OK/Cancel question through rtl::MESSAGE, mapping optional byte codes for icon, default
 * button and modality to its arguments and folding its answer to OK or Cancel.
 */
#include "utility/okcancel.h"

#include <string>

#include "platform/rtl/system.h"

namespace vx::utility {

rtl::LONG OkCancel(std::string_view caption, std::string_view text, std::optional<rtl::BYTE> icon,
                   std::optional<rtl::BYTE> defaultButton, std::optional<rtl::BYTE> modality) {
    // The icon text is built per call rather than kept in a shared buffer, so two threads
    // may ask at once.
    std::optional<std::string> iconText;
    // An absent icon becomes 0, which matches no case, so no icon is passed.
    switch (icon.value_or(0)) {
    case OKCANCEL_INFORMATION:
        iconText = rtl::ICON_ASTERISK;
        break;
    case OKCANCEL_EXCLAMATION:
        iconText = rtl::ICON_EXCLAMATION;
        break;
    case OKCANCEL_APPLICATION:
        iconText = rtl::ICON_APPLICATION;
        break;
    case OKCANCEL_QUESTION:
        iconText = rtl::ICON_QUESTION;
        break;
    default:
        break;
    }
    int defaultValue = 0;
    // An empty optional equals neither 1 nor 2, leaving defaultValue at 0.
    if (defaultButton == 1) defaultValue = rtl::BUTTON_OK;
    if (defaultButton == 2) defaultValue = rtl::BUTTON_CANCEL;
    // An absent modality or one above 1, e.g. 5, gives style 0.
    int style = modality && *modality <= 1 ? *modality : 0;
    std::optional<std::string_view> iconView;
    if (iconText) iconView = *iconText;
    int chosen =
        rtl::MESSAGE(text, caption, iconView, std::to_string(rtl::BUTTON_OK + rtl::BUTTON_CANCEL),
                     defaultValue, style);
    // Any answer but Cancel is reported as OK.
    return chosen == rtl::BUTTON_CANCEL ? rtl::BUTTON_CANCEL : rtl::BUTTON_OK;
}

} // namespace vx::utility
