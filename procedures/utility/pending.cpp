// Exports whose procedures come with the source import, the project browse and the picture
// settings. Until then they keep the library's export list whole: the windows answer
// cancelled and change nothing.
#include "procedures/utility/vxsmu.h"
#include "suitedata/vxsmf.h"

namespace vxsmu {

void UT_OpenPicFile(std::span<char>, ULONG&, ULONG&, std::span<char>, ULONG&, BYTE) {}

} // namespace vxsmu
