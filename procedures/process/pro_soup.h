// PRO:SouP, internal to the process library: the text-file import of the project run.
#pragma once

namespace vxsmp {

void PRO_SouP();

} // namespace vxsmp
