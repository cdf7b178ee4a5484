// Exports whose windows come with the project, language-file and dictionary browses. Until
// then they keep the library's export list whole: they answer cancelled and change nothing.
#include "procedures/browse/vxsmb.h"
#include "suitedata/vxsmf.h"

namespace vxsmb {

namespace {
void cancelled() {
    vxsmf::GLOBALRESPONSE = 2;
}
} // namespace

void ProB() {
    cancelled();
}

} // namespace vxsmb
