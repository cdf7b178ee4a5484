// Every icon and image the Environment Utility's windows name is drawn and shipped beside
// the program: a missing one leaves a button with its text alone.
#include <gtest/gtest.h>

#include "platform/ui/resource.h"
#include "resources/vxev/vxev_resources.h"
#include "tests/platform/ui/resource_files.h"

namespace vx {
namespace {

TEST(VxevShippedIconsTest, EveryFileTheWindowsNameIsThere) {
    ui::setResourceFolder(VXEV_ICON_DIR);
    vxev::resources::registerAll();
    const auto named = ui::test::filesNamedByModules("VXEV");
    ASSERT_GT(named.size(), 8u) << "the windows are registered";
    for (const auto& f : named)
        EXPECT_NE(ui::findResourceFile(f.file), "") << f.file << " named by " << f.where;
    // Set at run time: the list filter's button.
    for (const char* file : {"~Filter.ico", "~FilterOff.ico"})
        EXPECT_NE(ui::findResourceFile(file), "") << file;
    ui::setResourceFolder("");
}

} // namespace
} // namespace vx
