// The texts a procedure puts together itself (message parts, dialog titles, file masks),
// translated by the shared engine VXTrn as the library's windows are.
#pragma once

#include <string>
#include <string_view>

#include "suitedata/vxsmf.h"

namespace vx::procedures {

inline std::string tr(std::string_view text) {
    return vxsmf::VXTrn.TRANSLATESTRING(text);
}

} // namespace vx::procedures
