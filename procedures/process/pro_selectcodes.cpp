// PRO:SelectCodes: the select list of language codes that the wizard's language look-up and
// the dictionary browse open.
#include "platform/ui/resource.h"
#include "procedures/common/procedure_browse.h"
#include "procedures/process/library.h"
#include "procedures/process/vxsmp.h"
#include "suitedata/vxsmf.h"

namespace vxsmp {

namespace {

namespace abc = vx::abc;
namespace rtl = vx::rtl;
namespace sd = vx::suitedata;
namespace ui = vx::ui;
using namespace vxsmf;

constexpr std::string_view kResourceModule = "vxsmp$vxsmp002";
constexpr std::string_view kWindow = "P1$QUICKWINDOW";

struct CodeRow {
    rtl::String<3> code;
    rtl::String<25> descriptions;
    vx::rtl::ULONG id = 0;
    static constexpr auto fields() {
        return std::tuple(&CodeRow::code, &CodeRow::descriptions, &CodeRow::id);
    }
};

class SelectCodesWindow : public vx::procedures::ProcedureBrowse {
public:
    explicit SelectCodesWindow(ui::Window& w)
        : ProcedureBrowse(library(), w, "PRO:SelectCodes", RELATE_CODES, nullptr) {}

protected:
    abc::BrowseQueue& rows() override { return rows_; }
    void SetUpBrowse() override {
        auto& codes = CODES();
        browse.AddSortOrder(codes.key(sd::COD_KCODE));
        incremental_.Init(codes.fieldIndex("COD:COD").value());
        browse.AddLocator(incremental_);
        browse.AddField(codes.rec.COD, queue_.buffer.code);
        browse.AddField(codes.rec.DESCRIPTIONS, queue_.buffer.descriptions);
        browse.AddField(codes.rec.CODID, queue_.buffer.id);
    }

private:
    rtl::Queue<CodeRow> queue_;
    abc::BrowseQueueOf<CodeRow> rows_{queue_};
    abc::IncrementalLocatorClass incremental_;
};

} // namespace

void PRO_SelectCodes() {
    ui::Window w = ui::loadWindow(kResourceModule, kWindow);
    SelectCodesWindow manager(w);
    manager.run();
}

} // namespace vxsmp
