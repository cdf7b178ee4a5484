#include "envutil/browse_errors.h"

#include "envutil/program_browse.h"
#include "platform/abc/locator.h"
#include "platform/ui/resource.h"

namespace vxev {

namespace abc = vx::abc;
namespace ui = vx::ui;

namespace {

constexpr std::string_view kResourceModule = "vxev024";
constexpr std::string_view kBrowseWindow = "BrowseErrors";

struct ErrorRow {
    std::int32_t number = 0;
    String<255> source;
    String<255> translation;
    static constexpr auto fields() {
        return std::tuple(&ErrorRow::number, &ErrorRow::source, &ErrorRow::translation);
    }
};

class BrowseErrorsManager : public ProgramBrowse<ErrorRow> {
public:
    explicit BrowseErrorsManager(ui::Window& w)
        : ProgramBrowse(w, "BrowseErrors", relateErrors(), &UpdateErrors) {
        equates_.list = "?Browse:1";
    }

    int SetUp() override {
        if (int level = ProgramBrowse::SetUp()) return level;
        return openFile(&relateEnv());
    }
    void SetUpBrowse() override {
        ErrorsRecord& err = vxev::Errors().rec;
        browse.AddSortOrder(vxev::Errors().key(ERR_KENVID));
        browse.AddRange(relateEnv());
        locator.Init(*errorsLayout().fieldIndex("ERR:ERRORNUMBER"));
        browse.AddLocator(locator);
        browse.AddField(err.ERRORNUMBER, queue_.buffer.number);
        browse.AddField(err.SOURCE, queue_.buffer.source);
        browse.AddField(err.TRANSLATION, queue_.buffer.translation);
    }
};

} // namespace

void BrowseErrors() {
    vx::suiteui::runWindow<BrowseErrorsManager>(kResourceModule, kBrowseWindow);
}

} // namespace vxev
