// UpdateDictFile: one row of the dictionary. A new row is dated today.
#include "envutil/dictionary_maintenance.h"
#include "envutil/program_window.h"
#include "platform/rtl/date.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "suiteui/dictionary_entries.h"

namespace vxev {

namespace abc = vx::abc;
namespace ui = vx::ui;

namespace {

constexpr std::string_view kResourceModule = "vxev001";
constexpr std::string_view kFormWindow = "UpdateDictFile";

class UpdateDictFileManager : public ProgramForm {
public:
    explicit UpdateDictFileManager(ui::Window& w)
        : ProgramForm(w, "UpdateDictFile", relateDictFile(), historyOf<UpdateDictFileManager>()) {}

    int SetUpForm() override {
        using vx::suiteui::kDictionaryEntries;
        FirstField = feq(kDictionaryEntries[0]);
        for (std::size_t i = 0; i < kDictionaryEntries.size(); ++i)
            AddHistoryField(feq(kDictionaryEntries[i]), i);
        vx::suiteui::useDictionaryEntries(w_, DictFile().rec,
                                          [this](std::string_view entry) { return feq(entry); });
        return abc::Benign;
    }
    void AfterOpen() override { setText(0, recordTitle("DictFile", "View Record")); }
    void PrimeFields() override {
        DictFile().rec.ADDED = static_cast<std::int32_t>(vx::rtl::TODAY());
    }
};

} // namespace

void UpdateDictFile() {
    vx::suiteui::runWindow<UpdateDictFileManager>(kResourceModule, kFormWindow);
}

} // namespace vxev
