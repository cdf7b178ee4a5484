#include "resources/vxev/vxev_resources.h"

namespace vxev::resources {

void registerAll() {
    registerEnvP();
    registerFrame();
    registerSplash();
    registerEnvironmentForm();
    registerEnvironmentBrowse();
    registerErrorWindows();
    registerNlsWindow();
    registerSetupWindow();
    registerDictionaryWindows();
}

} // namespace vxev::resources
