// The texts a procedure puts together itself (message parts, dialog titles, file masks),
// translated by the shared engine VXTrn as the library's windows are. Only fixed texts go
// through it: a text the language file lacks is collected for it, so the user's data is put
// in after the translation, never looked up.
#pragma once

#include <string>
#include <string_view>

#include "platform/rtl/text.h"
#include "suitedata/vxsmf.h"

namespace vx::procedures {

inline std::string tr(std::string_view text) {
    // A stored translation may end in the spare blank that takes its hot-key marker.
    return std::string(rtl::clipped(vxsmf::VXTrn.TRANSLATESTRING(text)));
}

} // namespace vx::procedures
