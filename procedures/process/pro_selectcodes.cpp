// PRO:SelectCodes: the select list of language codes that the wizard's language look-up and
// the dictionary browse open.
#include "platform/ui/resource.h"
#include "procedures/common/codes_list.h"
#include "procedures/process/library.h"
#include "procedures/process/vxsmp.h"

namespace vxsmp {

namespace {

namespace abc = vx::abc;
namespace ui = vx::ui;

constexpr std::string_view kResourceModule = "vxsmp$vxsmp002";
constexpr std::string_view kWindow = "P1$QUICKWINDOW";

class SelectCodesWindow : public vx::procedures::CodesList {
public:
    explicit SelectCodesWindow(ui::Window& w)
        : CodesList(library(), w, "PRO:SelectCodes", nullptr) {}

protected:
    abc::LocatorClass& codeLocator() override { return incremental_; }

private:
    abc::IncrementalLocatorClass incremental_;
};

} // namespace

void PRO_SelectCodes() {
    vx::suiteui::runWindow<SelectCodesWindow>(kResourceModule, kWindow);
}

} // namespace vxsmp
