// The picture-aware engines: VXSTRPICCT (string engine) and VXTYPPICCT (typed engine) hand
// a date, time or number picture that the translation file does not hold to a locale
// object (VXPICCT), which turns it into the picture of its locale.
//
// Until the locale object exists ISPICTURE answers 0, so every picture is looked up as an
// ordinary text and TRANSLATEPICTURE falls back to TRANSLATESTRING.
#pragma once

#include <string>
#include <string_view>

#include "engine/translation/stringengine.h"
#include "engine/translation/typedengine.h"

namespace vx::engine {

class VXPICCT;

class VXSTRPICCT : public VXSTRCT {
public:
    BYTE ISPICTURE(std::string_view text) override;
    std::string TRANSLATEPICTURE(std::string_view picture) override;
    virtual void SETPICTURECLASS(VXPICCT& pictures);

    VXPICCT* PC = nullptr;
};

class VXTYPPICCT : public VXTYPCT {
public:
    BYTE ISPICTURE(std::string_view text) override;
    std::string TRANSLATEPICTURE(std::string_view picture) override;
    virtual void SETPICTURECLASS(VXPICCT& pictures);

    VXPICCT* PC = nullptr;
};

} // namespace vx::engine
