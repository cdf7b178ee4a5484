// The utility library's own objects (not exported).
#pragma once

#include "procedures/common/procedure_library.h"

namespace vxsmu {

vx::procedures::ProcedureLibrary& library();

} // namespace vxsmu
