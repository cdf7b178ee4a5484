// EnvF: the update form of one environment. Besides its fields it proposes values from the
// locale data (locale, code, language, month names, AM/PM), builds collating sequences and
// case tables, fills button and message texts from the dictionary or the English defaults,
// opens the extra messages and writes the environment file.
#include "envutil/envf.h"
#include "envutil/hooks.h"

#include <array>

#include "envutil/browse_errors.h"
#include "envutil/dictionary_lookup.h"
#include "envutil/envp.h"
#include "envutil/program_window.h"
#include "envutil/tab_colours.h"
#include "platform/nls/characters.h"
#include "platform/nls/intl_settings.h"
#include "platform/nls/locale.h"
#include "platform/rtl/queue.h"
#include "platform/rtl/system.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "utility/hex.h"
#include "utility/locales.h"
#include "utility/okcancel.h"

namespace vxev {

namespace abc = vx::abc;
namespace ui = vx::ui;
using vx::utility::LocaleEntry;

namespace {

constexpr std::string_view kResourceModule = "vxev007";
constexpr std::string_view kFormWindow = "EnvF";
constexpr std::size_t kCaseWidth = 65;
// The drop list's rows; the list shows the record's option by its row.
constexpr std::array<std::string_view, 4> kCollatingOptions = {"None", "Windows", "Auto", "Other"};

class EnvFManager : public ProgramForm {
public:
    explicit EnvFManager(ui::Window& w)
        : ProgramForm(w, "EnvF", relateEnv(), historyOf<EnvFManager>()) {}

    int SetUpForm() override {
        FirstField = feq("?ENV:LANGUAGECODE");
        if (!G_DICTFILE.blank() && relateDictFile().Open() == abc::Benign) dictOpen_ = true;
        bindFields();
        vx::utility::GetLocales(locales_, 1);
        w_.FROM(feq("?LOCALELIST"), &locales_);
        return abc::Benign;
    }
    void AfterOpen() override {
        EnvRecord& env = Env().rec;
        openedLcid_ = static_cast<ULONG>(vx::rtl::textToNumber(env.LCID.view()));
        if (Request == abc::InsertRecord) {
            env.LCID = std::to_string(vx::nls::GetSystemDefaultLCID());
            loadNls();
            selectLocale();
            env.LANGUAGECODE = nls_.SABBREVLANGNAME.view();
            buildFileName();
            env.LANGUAGE = nls_.SNATIVELANGNAME.view().substr(0, 20);
            env.AM = nls_.S1159.clip();
            env.PM = nls_.S2359.clip();
            buttonEntries_ = 1;
        } else {
            buttonEntries_ = env.HELPBUTTON.blank() ? 0 : 1;
            selectLocale();
        }
        actionMessage_ = Request == abc::ViewRecord ? translate("View Record") : "";
        enableSequence(env.COLLATINGDROP.clip() == "Other");
        showCollatingOption();
        tabs_.Init(w_, feq("?SHEET"));
        w_.DISPLAY();
    }
    int Kill() override {
        int level = ProgramForm::Kill();
        if (dictOpen_) relateDictFile().Close();
        dictOpen_ = false;
        return level;
    }
    int TakeEvent() override {
        int level = ProgramForm::TakeEvent();
        for (const auto& b : envButtons()) {
            std::string name(b.name.substr(5));
            w_.setProperty(feq(std::string("?PROMPT:") + name), ui::PROP_Disable, !buttonEntries_);
            w_.setProperty(feq(b.name), ui::PROP_Disable, !buttonEntries_);
        }
        return level;
    }
    int TakeNewSelection() override {
        if (ui::FIELD() == feq("?SHEET")) tabs_.TakeNewSelection();
        if (ui::FIELD() == feq("?LOCALELIST")) localeChosen();
        // A choice in the drop list arrives as a new selection (the display accepts it
        // afterwards, which changes nothing more).
        if (ui::FIELD() == feq("?ENV:COLLATINGDROP")) {
            int row = w_.property(feq("?ENV:COLLATINGDROP"), ui::PROP_Selected).integer();
            if (row >= 1 && row <= static_cast<int>(kCollatingOptions.size())) {
                Env().rec.COLLATINGDROP = kCollatingOptions[static_cast<std::size_t>(row - 1)];
                collatingChosen();
            }
        }
        return ProgramForm::TakeNewSelection();
    }
    int TakeAccepted() override {
        const int field = ui::FIELD();
        EnvRecord& env = Env().rec;
        if (field == feq("?LOCALELIST")) {
            localeChosen();
        } else if (field == feq("?CASEFILL")) {
            fillCase();
        } else if (field == feq("?UPPERFULL") || field == feq("?PROPERFULL") ||
                   field == feq("?UPPERSHORT") || field == feq("?PROPERSHORT")) {
            bool full = field == feq("?UPPERFULL") || field == feq("?PROPERFULL");
            bool upper = field == feq("?UPPERFULL") || field == feq("?UPPERSHORT");
            for (auto& m : full ? env.FULLMONTHNAME : env.SHORTMONTHNAME)
                m = upper ? characterObject().UPPER(m.view()) : characterObject().PROPER(m.view());
            w_.DISPLAY();
        } else if (field == feq("?TRANSLATEBUTTONS")) {
            TranslateButtons();
            w_.DISPLAY();
        } else if (field == feq("?TRANSLATEERRORS")) {
            TranslateErrors();
            w_.DISPLAY();
        } else if (field == feq("?ERRORDEFAULTS")) {
            ErrorDefaults();
            w_.DISPLAY();
        } else if (field == feq("?MOREERRORS")) {
            Update();
            BrowseErrors();
            w_.DISPLAY();
        } else if (field == feq("?LOOKUPFILE")) {
            std::string file(env.ENVIRONMENTFILE.clip());
            // The file is written here, so the name may be a new one: a save dialog.
            if (ui::FILEDIALOG("Choose a File", file,
                               "All Files|*.*|Environment File (*.env)|*.env", ui::FILE_Save)) {
                if (file.size() > env.ENVIRONMENTFILE.size)
                    pathTooLong(file, env.ENVIRONMENTFILE.size);
                else
                    env.ENVIRONMENTFILE = file;
                w_.DISPLAY(feq("?ENV:ENVIRONMENTFILE"));
            }
        } else if (field == feq("?CREATEFILE")) {
            createFile(true);
        } else if (field == feq("?CREATEENVFILE")) {
            createFile(false);
        }
        return ProgramForm::TakeAccepted();
    }

protected:
    // Texts the environment file could not carry as typed are refused before anything is
    // stored: a comma would split a button text, a double quote would end a month name.
    int WriteRecord() override {
        if (!validTexts()) return abc::Notify;
        return ProgramForm::WriteRecord();
    }

private:
    void bindFields() {
        EnvRecord& env = Env().rec;
        auto bind = [&](std::string_view equate, auto& variable) {
            w_.USE(feq(equate), ui::USE(variable));
        };
        bind("?ENV:LANGUAGECODE", env.LANGUAGECODE);
        bind("?ENV:ENVIRONMENTFILE", env.ENVIRONMENTFILE);
        bind("?ENV:COLLATINGSEQUENCE", env.COLLATINGSEQUENCE);
        bind("?ENV:AM", env.AM);
        bind("?ENV:PM", env.PM);
        bind("?ENV:DIGRAPHS", env.DIGRAPHS);
        bind("?ENV:UPPERCASE", env.UPPERCASE);
        bind("?ENV:LOWERCASE", env.LOWERCASE);
        for (int i = 0; i < 12; ++i) {
            std::string n = std::to_string(i + 1);
            bind("?ENV:FULLMONTHNAME[" + n + "]", env.FULLMONTHNAME[i]);
            bind("?ENV:SHORTMONTHNAME[" + n + "]", env.SHORTMONTHNAME[i]);
        }
        for (const auto& b : envButtons()) bind(b.name, env.*b.field);
        for (const auto& m : envMessages()) bind(m.name, env.*m.field);
        bind("?ENABLEBUTTONS", buttonEntries_);
        bind("?ACTIONMESSAGE", actionMessage_);
    }

    // The locale's data into the work group; month names and AM/PM follow the locale.
    void loadNls() {
        EnvRecord& env = Env().rec;
        nls_ = vx::engine::NLSGT{};
        localeObject().GETNLSGROUP(nls_,
                                   static_cast<ULONG>(vx::rtl::textToNumber(env.LCID.view())));
        for (int i = 1; i <= 12; ++i) {
            env.FULLMONTHNAME[i - 1] = nls_.MONTHARRAY(i);
            env.SHORTMONTHNAME[i - 1] = nls_.MONARRAY(i);
        }
        env.AM = nls_.S1159.clip();
        env.PM = nls_.S2359.clip();
        w_.DISPLAY();
    }

    void selectLocale() {
        EnvRecord& env = Env().rec;
        std::string hex =
            vx::utility::DecToHex(static_cast<ULONG>(vx::rtl::textToNumber(env.LCID.view())), 4, 1);
        for (std::size_t i = 1; i <= locales_.RECORDS(); ++i) {
            locales_.GET(i);
            if (locales_.buffer.LOCALEID.view() != hex) continue;
            env.COUNTRY = locales_.buffer.LOCALENAME.view();
            env.LANGUAGECODE = locales_.buffer.SLANGUAGE.view();
            w_.setProperty(feq("?LOCALELIST"), ui::PROP_Selected, static_cast<int>(i));
            w_.DISPLAY();
            return;
        }
    }

    void localeChosen() {
        if (AcceptingAll()) return;
        int row = w_.property(feq("?LOCALELIST"), ui::PROP_Selected).integer();
        if (row < 1 || static_cast<std::size_t>(row) > locales_.RECORDS()) return;
        locales_.GET(static_cast<std::size_t>(row));
        EnvRecord& env = Env().rec;
        env.LANGUAGECODE = locales_.buffer.SLANGUAGE.view();
        env.LCID = std::to_string(vx::utility::HexToDec(locales_.buffer.LOCALEID.view()));
        loadNls();
        selectLocale();
        buildFileName();
        env.LANGUAGE = nls_.SNATIVELANGNAME.view().substr(0, 20);
        w_.DISPLAY();
    }

    void buildFileName() {
        EnvRecord& env = Env().rec;
        std::string path = pathIn(G_DATAPATH.view(), std::string(env.LANGUAGECODE.clip()) + ".env",
                                  env.ENVIRONMENTFILE.size);
        if (path.empty())
            pathTooLong(std::string(G_DATAPATH.clip()) + "/" + env.LANGUAGECODE.str() + ".env",
                        env.ENVIRONMENTFILE.size);
        else
            env.ENVIRONMENTFILE = path;
        w_.DISPLAY(feq("?ENV:ENVIRONMENTFILE"));
    }

    void pathTooLong(const std::string& path, std::size_t width) {
        message(translated("The path is too long for the environment file name:") + "|" + path +
                    "|" + translated("Up to") + " " + std::to_string(width) + " " +
                    translated("characters fit."),
                translated("Invalid Path"), vx::rtl::ICON_EXCLAMATION);
    }

    void enableSequence(bool on) {
        w_.setProperty(feq("?COLSEQPROMPT"), ui::PROP_Disable, on ? 0 : 1);
        w_.setProperty(feq("?ENV:COLLATINGSEQUENCE"), ui::PROP_Disable, on ? 0 : 1);
    }

    void showCollatingOption() {
        int row = 0;
        for (std::size_t i = 0; i < kCollatingOptions.size(); ++i)
            if (Env().rec.COLLATINGDROP.clip() == kCollatingOptions[i])
                row = static_cast<int>(i) + 1;
        w_.setProperty(feq("?ENV:COLLATINGDROP"), ui::PROP_Selected, row);
    }

    void collatingChosen() {
        EnvRecord& env = Env().rec;
        enableSequence(false);
        std::string_view option = env.COLLATINGDROP.clip();
        if (option == "None") {
            env.COLLATINGSEQUENCE = "";
        } else if (option == "Windows") {
            env.COLLATINGSEQUENCE = "WINDOWS";
        } else if (option == "Auto") {
            if (!AcceptingAll()) automaticSequence();
        } else if (option == "Other") {
            enableSequence(true);
        }
        w_.DISPLAY();
    }

    void automaticSequence() {
        EnvRecord& env = Env().rec;
        std::string system = vx::nls::intlLanguage();
        if (vx::rtl::UPPER(env.LANGUAGECODE.clip()) != vx::rtl::UPPER(system)) {
            int answer = message(
                translated("The selected langauge does not match the system language:") + " " +
                    system + " " + translated("The resulting sequency may not be appropriate."),
                translated("Language Mismatch:") + " " + env.LANGUAGECODE.str(),
                vx::rtl::ICON_QUESTION, vx::rtl::BUTTON_OK + vx::rtl::BUTTON_CANCEL,
                vx::rtl::BUTTON_CANCEL);
            if (answer == vx::rtl::BUTTON_CANCEL) {
                env.COLLATINGDROP = "Other";
                showCollatingOption();
                enableSequence(true);
                ui::SELECT(feq("?ENV:COLLATINGDROP"));
            }
        }
        env.COLLATINGSEQUENCE = environmentObject().GETCOLSEQ();
        w_.DISPLAY(feq("?ENV:COLLATINGSEQUENCE"));
    }

    void fillCase() {
        int answer = message(translated("Press YES to use API upper and lower case functions."),
                             translated("CLACASE"), vx::rtl::ICON_QUESTION,
                             vx::rtl::BUTTON_YES + vx::rtl::BUTTON_CANCEL, vx::rtl::BUTTON_YES);
        if (answer != vx::rtl::BUTTON_YES) return;
        std::string lower, upper;
        for (int c = 32; c <= 255; ++c) {
            char ch = static_cast<char>(c);
            if (!vx::nls::IsCharAlphaA(ch) || !vx::nls::IsCharLowerA(ch)) continue;
            if (lower.size() == kCaseWidth) {
                message(translated("Subscript exceeds size of variable.") + " " + "J=" +
                            std::to_string(lower.size() + 1) + " Cstr1=" + std::string(1, ch),
                        translated("Subscript Error"));
                break;
            }
            lower += ch;
            upper += vx::nls::CharUpperA(ch);
        }
        Env().rec.LOWERCASE = lower;
        Env().rec.UPPERCASE = upper;
        w_.DISPLAY();
    }

    bool validTexts() {
        EnvRecord& env = Env().rec;
        for (const auto& b : envButtons()) {
            if ((env.*b.field).clip().find(',') == std::string_view::npos) continue;
            message(translated("A button text cannot hold a comma:") + " " + (env.*b.field).str(),
                    translated("Invalid Button Text"), vx::rtl::ICON_EXCLAMATION);
            ui::SELECT(feq(b.name));
            return false;
        }
        for (auto* months : {&env.FULLMONTHNAME, &env.SHORTMONTHNAME}) {
            for (int i = 0; i < 12; ++i) {
                if ((*months)[i].clip().find('"') == std::string_view::npos) continue;
                message(translated("A month name cannot hold a double quote:") + " " +
                            (*months)[i].str(),
                        translated("Invalid Month Name"), vx::rtl::ICON_EXCLAMATION);
                std::string n = std::to_string(i + 1);
                ui::SELECT(feq((months == &env.FULLMONTHNAME ? "?ENV:FULLMONTHNAME["
                                                             : "?ENV:SHORTMONTHNAME[") +
                               n + "]"));
                return false;
            }
        }
        return true;
    }

    // The record is stored through the form first (a refused save writes nothing); then the
    // stored row is written, which is the one on the screen. Cancel afterwards still leaves
    // the record as the form found it; the file written stays.
    void createFile(bool ask) {
        Update();
        EnvRecord& env = Env().rec;
        if (ask && !env.ENVIRONMENTFILE.blank() &&
            okCancel(translated("Create File"),
                     translated("Create Environment File:") + " " + env.ENVIRONMENTFILE.str()) !=
                vx::rtl::BUTTON_OK)
            return;
        if (env.ENVIRONMENTFILE.blank()) {
            TEXTFILE_NAME = "";
            EnvP(); // says that the file has no name
            return;
        }
        if (Request != abc::ViewRecord && WriteRecordForNow() != abc::Benign) return;
        std::string screen = accessEnv().SaveBuffer();
        TEXTFILE_NAME = env.ENVIRONMENTFILE.view();
        EnvP();
        accessEnv().RestoreBuffer(screen);
        w_.DISPLAY();
    }

    vx::rtl::Queue<LocaleEntry> locales_;
    vx::engine::NLSGT nls_;
    BYTE buttonEntries_ = 0;
    String<20> actionMessage_;
    ULONG openedLcid_ = 0;
    bool dictOpen_ = false;
    TabColours tabs_;
};

} // namespace

void TranslateButtons() {
    EnvRecord& env = Env().rec;
    for (const auto& b : envButtons())
        if ((env.*b.field).blank()) env.*b.field = LookupDictionaryText(b.englishText);
}

void TranslateErrors() {
    EnvRecord& env = Env().rec;
    auto messages = envMessages().first(kTranslatedMessages);
    for (const auto& m : messages)
        if ((env.*m.field).blank()) env.*m.field = LookupDictionaryText(m.defaultText);
}

void ErrorDefaults() {
    EnvRecord& env = Env().rec;
    for (const auto& m : envMessages())
        if ((env.*m.field).blank()) env.*m.field = m.defaultText;
}

void EnvF() {
    vx::suiteui::runWindow<EnvFManager>(kResourceModule, kFormWindow);
}

} // namespace vxev
