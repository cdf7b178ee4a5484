// The process library's objects, its module routine and its INIT and KILL exports. The
// objects come first in this file and the module table last, so loading runs once they
// exist and unloading before they go.
#include "procedures/process/library.h"

#include "platform/rtl/library_modules.h"
#include "procedures/process/vxsmp.h"
#include "resources/vxsmp/vxsmp_resources.h"

namespace vxsmp {

namespace {

vx::procedures::ProcedureLibrary objects("vxsmp", "vxsmp.INI");

void load() {
    vx::resources::registerVxsmpResources();
    objects.load();
}

const vx::rtl::LibraryModules modules({{5, load, [] { objects.unload(); }, "vxsmp"}});

} // namespace

vx::procedures::ProcedureLibrary& library() {
    return objects;
}

void VXSMP_INIT(vx::engine::QZTYPPICERRORCLASS* errors, vx::abc::IniClass* ini) {
    objects.INIT(errors, ini);
}

void VXSMP_KILL() {}

} // namespace vxsmp
