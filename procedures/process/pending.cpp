// Exports whose procedures come with the source import and the conversions. Until then
// they keep the library's export list whole: they answer cancelled and change nothing.
#include "procedures/process/vxsmp.h"
#include "suitedata/vxsmf.h"

namespace vxsmp {

namespace {
void cancelled() {
    vxsmf::GLOBALRESPONSE = 2;
}
} // namespace

void PRO_TranslatePictures() {
    cancelled();
}

} // namespace vxsmp
