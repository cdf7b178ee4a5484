// The browse library's objects, its module routine and its INIT and KILL exports. The
// objects come first in this file and the module table last, so loading runs once they
// exist and unloading before they go.
#include "procedures/browse/library.h"

#include "platform/rtl/library_modules.h"
#include "procedures/browse/vxsmb.h"
#include "resources/vxsmb/vxsmb_resources.h"

namespace vxsmb {

namespace {

vx::procedures::ProcedureLibrary objects("vxsmb", "vxsmb.INI");

void load() {
    vx::resources::registerVxsmbResources();
    objects.load();
}

const vx::rtl::LibraryModules modules({{5, load, [] { objects.unload(); }, "vxsmb"}});

} // namespace

vx::procedures::ProcedureLibrary& library() {
    return objects;
}

void VXSMB_INIT(vx::engine::QZTYPPICERRORCLASS* errors, vx::abc::IniClass* ini) {
    objects.INIT(errors, ini);
}

void VXSMB_KILL() {}

} // namespace vxsmb
