/*
 * Gives two picture classes the same overrides: ISPICTURE never accepts a text, TRANSLATEPICTURE
 * defers to the base class, and SETPICTURECLASS keeps only an address, so the picture set must
 * outlive its use.
 */
#include "engine/pictureengines.h"

namespace vx::engine {

BYTE VXSTRPICCT::ISPICTURE(std::string_view) {
    return 0;
}

std::string VXSTRPICCT::TRANSLATEPICTURE(std::string_view picture) {
    return VXSTRCT::TRANSLATEPICTURE(picture);
}

void VXSTRPICCT::SETPICTURECLASS(VXPICCT& pictures) {
    PC = &pictures;
}

BYTE VXTYPPICCT::ISPICTURE(std::string_view) {
    return 0;
}

std::string VXTYPPICCT::TRANSLATEPICTURE(std::string_view picture) {
    return VXTYPCT::TRANSLATEPICTURE(picture);
}

void VXTYPPICCT::SETPICTURECLASS(VXPICCT& pictures) {
    PC = &pictures;
}

} // namespace vx::engine
