// Every icon and image the Translation Assistant's windows name is drawn and shipped beside
// the program: a missing one leaves a button with its text alone.
#include <gtest/gtest.h>

#include "platform/ui/resource.h"
#include "resources/vxta/vxta_resources.h"
#include "tests/platform/ui/resource_files.h"

namespace vx {
namespace {

TEST(VxtaShippedIconsTest, EveryFileTheWindowsNameIsThere) {
    ui::setResourceFolder(VXTA_ICON_DIR);
    vxta::registerVxtaResources();
    const auto named = ui::test::filesNamedByModules("VXTA");
    ASSERT_GT(named.size(), 20u) << "the windows are registered";
    for (const auto& f : named)
        EXPECT_NE(ui::findResourceFile(f.file), "") << f.file << " named by " << f.where;
    ui::setResourceFolder("");
}

} // namespace
} // namespace vx
