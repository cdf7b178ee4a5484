// The utility library's objects, its module routine and its INIT and KILL exports. The
// objects come first in this file and the module table last, so loading runs once they
// exist and unloading before they go.
#include "procedures/utility/library.h"

#include "platform/rtl/library_modules.h"
#include "procedures/utility/vxsmu.h"
#include "resources/vxsmu/vxsmu_resources.h"

namespace vxsmu {

namespace {

vx::procedures::ProcedureLibrary objects("vxsmu", "VXSMU.INI");

void load() {
    vx::resources::registerVxsmuResources();
    objects.load();
}

const vx::rtl::LibraryModules modules({{5, load, [] { objects.unload(); }, "vxsmu"}});

} // namespace

vx::procedures::ProcedureLibrary& library() {
    return objects;
}

void VXSMU_INIT(vx::engine::QZTYPPICERRORCLASS* errors, vx::abc::IniClass* ini) {
    objects.INIT(errors, ini);
}

void VXSMU_KILL() {}

} // namespace vxsmu
