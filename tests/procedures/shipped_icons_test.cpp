// Every icon and image the source manager's windows name is drawn and shipped beside the
// program: a missing one leaves a button with its text alone, a list row without its mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/resource.h"
#include "resources/vxsm/vxsm_resources.h"
#include "tests/platform/ui/resource_files.h"

namespace vx {
namespace {

class ShippedIconsTest : public ::testing::Test {
protected:
    ShippedIconsTest() { ui::setResourceFolder(VXSM_ICON_DIR); }
    ~ShippedIconsTest() override { ui::setResourceFolder(""); }
};

TEST_F(ShippedIconsTest, EveryFileTheWindowsNameIsThere) {
    // The procedure libraries register their windows when they load; the host's frame is
    // registered by the host.
    resources::registerVxsmResources();
    const auto named = ui::test::filesNamedByModules("VXSM");
    ASSERT_GT(named.size(), 40u) << "the libraries' windows are registered";
    for (const auto& f : named)
        EXPECT_NE(ui::findResourceFile(f.file), "") << f.file << " named by " << f.where;
}

TEST_F(ShippedIconsTest, EveryIconTheProceduresSetIsThere) {
    // Set at run time: tag marks of the file list and the directory pick, the list filter's
    // button, the language-file browse's row icon per entry type.
    for (const char* file :
         {"~BOXCHECK.ICO", "~BOXEMPTY.ICO", "~Filter.ico", "~FilterOff.ico", "~STR.ICO",
          "~MENU.ICO", "~MENUITEM.ICO", "~MESSAGE.ICO", "~TEXT.ICO", "~TIP.ICO", "~WINTITLE.ICO",
          "~LBOXFMT.ICO", "~HELPITEM.ICO", "~QUEST.ICO", "~PIC.ICO"})
        EXPECT_NE(ui::findResourceFile(file), "") << file;
}

} // namespace
} // namespace vx
