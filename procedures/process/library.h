// The process library's own objects (not exported).
#pragma once

#include "procedures/common/procedure_library.h"

namespace vxsmp {

vx::procedures::ProcedureLibrary& library();

} // namespace vxsmp
