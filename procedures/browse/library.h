// The browse library's own objects (not exported).
#pragma once

#include "procedures/common/procedure_library.h"

namespace vxsmb {

vx::procedures::ProcedureLibrary& library();

} // namespace vxsmb
