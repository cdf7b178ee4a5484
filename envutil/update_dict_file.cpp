// UpdateDictFile: one row of the dictionary. A new row is dated today.
#include "envutil/dictionary_maintenance.h"
#include "envutil/program_window.h"
#include "platform/rtl/date.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"

namespace vxev {

namespace abc = vx::abc;
namespace ui = vx::ui;

namespace {

constexpr std::string_view kResourceModule = "vxev001";
constexpr std::string_view kFormWindow = "UpdateDictFile";

class UpdateDictFileManager : public ProgramForm {
public:
    explicit UpdateDictFileManager(ui::Window& w)
        : ProgramForm(w, "UpdateDictFile", relateDictFile()) {}

    int SetUpForm() override {
        FirstField = feq("?DCT:LANGUAGE");
        static constexpr std::string_view kFields[] = {"?DCT:LANGUAGE",  "?DCT:LOOKUP",
                                                       "?DCT:LUHOTKEY",  "?DCT:REPLACEMENT",
                                                       "?DCT:REPHOTKEY", "?DCT:ADDED"};
        for (std::size_t i = 0; i < std::size(kFields); ++i) AddHistoryField(feq(kFields[i]), i);
        auto& dct = DictFile().rec;
        w_.USE(feq("?DCT:LANGUAGE"), ui::USE(dct.LANGUAGE));
        w_.USE(feq("?DCT:LOOKUP"), ui::USE(dct.LOOKUP));
        w_.USE(feq("?DCT:LUHOTKEY"), ui::USE(dct.LUHOTKEY));
        w_.USE(feq("?DCT:REPLACEMENT"), ui::USE(dct.REPLACEMENT));
        w_.USE(feq("?DCT:REPHOTKEY"), ui::USE(dct.REPHOTKEY));
        w_.USE(feq("?DCT:ADDED"), ui::USE(dct.ADDED));
        return abc::Benign;
    }
    void AfterOpen() override {
        const char* title = Request == abc::InsertRecord   ? "Adding a DictFile Record"
                            : Request == abc::ChangeRecord ? "Changing a DictFile Record"
                                                           : "View Record";
        w_.setProperty(0, ui::PROP_Text, translator().TranslateString(title));
    }
    void PrimeFields() override {
        DictFile().rec.ADDED = static_cast<std::int32_t>(vx::rtl::TODAY());
    }
};

} // namespace

void UpdateDictFile() {
    vx::suiteui::runWindow<UpdateDictFileManager>(kResourceModule, kFormWindow);
}

} // namespace vxev
