// CreateNlsFile: the national-language data of one locale with the currency of another,
// written as an NLS file through the program's locale object (which is put back after).
#include "envutil/hooks.h"
#include "envutil/program.h"
#include "envutil/program_window.h"
#include "platform/rtl/error.h"
#include "platform/rtl/queue.h"
#include "platform/rtl/system.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "utility/hex.h"
#include "utility/locales.h"

namespace vxev {

namespace abc = vx::abc;
namespace ui = vx::ui;
using vx::utility::LocaleEntry;

namespace {

constexpr std::string_view kResourceModule = "vxev012";
constexpr std::string_view kNlsWindow = "CreateNlsFile";

class CreateNlsManager : public ProgramWindow {
public:
    explicit CreateNlsManager(ui::Window& w) : ProgramWindow(w, "CreateNlsFile") {
        translated_ = false;
    }
    int SetUp() override {
        vx::utility::GetLocales(locales_, 1);
        vx::utility::GetLocales(currencies_, 1);
        w_.FROM(feq("?LOCALELIST"), &locales_);
        w_.FROM(feq("?CURRENCYLIST"), &currencies_);
        AddItem(feq("?CLOSE"), abc::RequestCancelled);
        return abc::Benign;
    }
    void AfterOpen() override {
        w_.setProperty(feq("?LOCALELIST"), ui::PROP_Selected, 1);
        w_.setProperty(feq("?CURRENCYLIST"), ui::PROP_Selected, 1);
    }
    int TakeNewSelection() override {
        if (ui::FIELD() == feq("?LOCALELIST")) sameCurrency();
        return ProgramWindow::TakeNewSelection();
    }
    int TakeAccepted() override {
        int field = ui::FIELD();
        if (field == feq("?LOCALELIST")) sameCurrency();
        if (field == feq("?CREATE")) create();
        return ProgramWindow::TakeAccepted();
    }

private:
    std::string chosenId(vx::rtl::Queue<LocaleEntry>& list, std::string_view control) {
        int row = w_.property(feq(control), ui::PROP_Selected).integer();
        if (row < 1 || static_cast<std::size_t>(row) > list.RECORDS()) return {};
        list.GET(static_cast<std::size_t>(row));
        return std::string(list.buffer.LOCALEID.view());
    }

    // The currency list follows the locale chosen.
    void sameCurrency() {
        std::string id = chosenId(locales_, "?LOCALELIST");
        for (std::size_t i = 1; i <= currencies_.RECORDS(); ++i) {
            currencies_.GET(i);
            if (currencies_.buffer.LOCALEID.view() != id) continue;
            w_.setProperty(feq("?CURRENCYLIST"), ui::PROP_Selected, static_cast<int>(i));
            return;
        }
    }

    void create() {
        std::string locale = chosenId(locales_, "?LOCALELIST");
        std::string currency = chosenId(currencies_, "?CURRENCYLIST");
        if (locale.empty() || currency.empty()) return;
        // The currency chosen for this file is set before the values are read, so the
        // file's currency values are those of its "CurrLCID".
        group_.CURRLCID = vx::utility::HexToDec(currency);
        auto& pictures = localeObject();
        if (pictures.GETNLSGROUP(group_, vx::utility::HexToDec(locale)) != 0) {
            failed("", pictures.LASTERRORCODE);
            return;
        }
        std::string file = std::string(group_.SLANGUAGE.clip()) + ".nls";
        if (!ui::FILEDIALOG("NLS File", file, "Nls File|*.nls", ui::FILE_Save | ui::FILE_KeepDir))
            return;
        vx::engine::NLSGT saved;
        pictures.GETCURRENTNLSGROUP(saved);
        pictures.SETNLSGROUP(group_);
        pictures.LASTERRORCODE = 0;
        pictures.CREATENLS(file);
        vx::rtl::LONG error = pictures.LASTERRORCODE;
        // The file's own error says why (a pipe or a device is no file to write).
        std::string why = error != 0 && vx::rtl::ERRORCODE() == error ? vx::rtl::ERROR() : "";
        pictures.SETNLSGROUP(saved);
        if (error != 0) failed(file, error, why);
    }

    void failed(const std::string& file, vx::rtl::LONG error, const std::string& why = {}) {
        message(translated("The NLS file could not be written.") + "|" + file + "|" +
                    translated("Error") + " " + std::to_string(error) +
                    (why.empty() ? "" : " " + why),
                translated("NLS File"), vx::rtl::ICON_EXCLAMATION);
    }

    vx::rtl::Queue<LocaleEntry> locales_;
    vx::rtl::Queue<LocaleEntry> currencies_;
    vx::engine::NLSGT group_; // kept from one file to the next
};

} // namespace

void CreateNlsFile() {
    vx::suiteui::runWindow<CreateNlsManager>(kResourceModule, kNlsWindow);
}

} // namespace vxev
