#include "engine/translation/pictureengines.h"

#include "engine/locale/picture_locale.h"

namespace vx::engine {

// A picture the translation file does not hold is turned into the locale's own, when the
// engine has a locale object.
BYTE VXSTRPICCT::ISPICTURE(std::string_view text) {
    return isLocalePicture(PC, text);
}

std::string VXSTRPICCT::TRANSLATEPICTURE(std::string_view picture) {
    return PC ? PC->TRANSLATEPICTURE(picture) : VXSTRCT::TRANSLATEPICTURE(picture);
}

void VXSTRPICCT::SETPICTURECLASS(VXPICCT& pictures) {
    PC = &pictures;
}

BYTE VXTYPPICCT::ISPICTURE(std::string_view text) {
    return isLocalePicture(PC, text);
}

std::string VXTYPPICCT::TRANSLATEPICTURE(std::string_view picture) {
    return PC ? PC->TRANSLATEPICTURE(picture) : VXTYPCT::TRANSLATEPICTURE(picture);
}

void VXTYPPICCT::SETPICTURECLASS(VXPICCT& pictures) {
    PC = &pictures;
}

} // namespace vx::engine
