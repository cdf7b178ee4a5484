// UT:Setup: the user's preferences (interface language and its file, the language-file
// extension, the default dictionary). OK saves them and, when the language changed and the
// user asked for it, has the frame built again in the new language; Cancel puts back what
// the program ran with when the window opened.
#include "envutil/dictionary_file.h"
#include "envutil/hooks.h"
#include "envutil/program.h"
#include "envutil/program_window.h"
#include "platform/rtl/queue.h"
#include "platform/rtl/system.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"

namespace vxev {

namespace abc = vx::abc;
namespace ui = vx::ui;

namespace {

constexpr std::string_view kResourceModule = "vxev018";
constexpr std::string_view kSetupWindow = "UT:Setup";
constexpr std::string_view kWebLink = "https://qz-software.example/";
constexpr std::string_view kSupportLink = "mailto:support@qz-software.example";

struct NavigationRow {
    String<30> text;
    std::int32_t level = 0;
    static constexpr auto fields() {
        return std::tuple(&NavigationRow::text, &NavigationRow::level);
    }
};

// The settings as the program ran with them, to put back on Cancel.
struct Settings {
    String<20> userLanguage = G_USERLANGUAGE;
    ULONG locale = G_LOCALE;
    String<3> sLanguage = G_SLANGUAGE;
    BYTE extractHotKeys = G_EXTRACTHOTKEYS;
    String<3> ltfExt = G_LTFEXT;
    String<255> vxsmlf = G_VXSMLF;
    String<255> dictFile = G_DICTFILE;
    BYTE dictAssigned = G_DICTASSIGNED;
    String<255> env = ENV_NAME, codes = CODES_NAME, textFile = TEXTFILE_NAME, errors = ERRORS_NAME;
    void restore() const {
        G_USERLANGUAGE = userLanguage;
        G_LOCALE = locale;
        G_SLANGUAGE = sLanguage;
        G_EXTRACTHOTKEYS = extractHotKeys;
        G_LTFEXT = ltfExt;
        G_VXSMLF = vxsmlf;
        G_DICTFILE = dictFile;
        G_DICTASSIGNED = dictAssigned;
        ENV_NAME = env;
        CODES_NAME = codes;
        TEXTFILE_NAME = textFile;
        ERRORS_NAME = errors;
    }
};

class SetupManager : public ProgramWindow {
public:
    explicit SetupManager(ui::Window& w) : ProgramWindow(w, "UT:Setup") {}

    int Init() override {
        LoadSetup();
        openedLanguage_ = G_USERLANGUAGE;
        return ProgramWindow::Init();
    }
    int SetUp() override {
        for (auto [text, level] : {std::pair{"Setup", 1},
                                   {"Language", 2},
                                   {"Processing Options", 2},
                                   {"Dictionary File", 2}}) {
            navigation_.buffer.text = translated(text);
            navigation_.buffer.level = level;
            navigation_.ADD();
        }
        w_.FROM(feq("?NAVLIST"), &navigation_);
        w_.USE(feq("?USERLANGUAGE"), ui::USE(G_USERLANGUAGE));
        w_.USE(feq("?G:VXSMLF"), ui::USE(G_VXSMLF));
        w_.USE(feq("?G:RESTART"), ui::USE(G_RESTART));
        w_.USE(feq("?G:LTFEXT"), ui::USE(G_LTFEXT));
        w_.USE(feq("?G:DICTFILE"), ui::USE(G_DICTFILE));
        if (G_LTFEXT.blank()) G_LTFEXT = "Typ";
        return abc::Benign;
    }
    void AfterOpen() override {
        w_.HIDE(feq("?SHEET"));
        // Besides the frame, only this window may be open: the settings it edits are shared
        // with every window without a lock.
        if (ui::openWindowCount({w_.id()}) > 1) {
            message(translated("Please close all other active windows before calling "
                               "this procedure"),
                    translated("Other Windows Open"), vx::rtl::ICON_EXCLAMATION);
            ui::POST(ui::EVENT_CloseWindow);
            return;
        }
        w_.setProperty(feq("?NAVLIST"), ui::PROP_Selected, 1);
        ui::POST(ui::EVENT_NewSelection, feq("?NAVLIST"));
    }
    int TakeEvent() override {
        int level = ProgramWindow::TakeEvent();
        w_.UPDATE(feq("?USERLANGUAGE"));
        bool other = G_USERLANGUAGE.clip() == "OTH";
        for (const char* c : {"?LTFPROMPT", "?G:VXSMLF", "?LOOKUPLTF"})
            w_.setProperty(feq(c), ui::PROP_Disable, other ? 0 : 1);
        return level;
    }
    int TakeNewSelection() override {
        if (ui::FIELD() == feq("?NAVLIST")) {
            static constexpr std::string_view kTabs[] = {"?TAB:TITLE", "?TAB:LANGUAGE",
                                                         "?TAB:PROCESSING", "?TAB:DCT"};
            int row = w_.property(feq("?NAVLIST"), ui::PROP_Selected).integer();
            if (row >= 1 && row <= 4) {
                w_.UNHIDE(feq("?SHEET"));
                w_.setProperty(feq("?SHEET"), ui::PROP_Choice, feq(kTabs[row - 1]));
                Reset();
            }
        }
        return ProgramWindow::TakeNewSelection();
    }
    int TakeAccepted() override {
        const int field = ui::FIELD();
        if (field == feq("?WEBLINK")) {
            ui::OPENLINK(kWebLink);
        } else if (field == feq("?MAILLINK")) {
            ui::OPENLINK(kSupportLink);
        } else if (field == feq("?LOOKUPLTF")) {
            ui::FILEDIALOG(translated("Translation File"), G_VXSMLF,
                           translated("Language Files") + "|*." + G_LTFEXT.str() + "|" +
                               translated("All") + "|*.*");
            w_.DISPLAY(feq("?G:VXSMLF"));
        } else if (field == feq("?SELECTDICTIONARY")) {
            int answer = message(translated("Create a new dictioary file?"),
                                 translated("Create File"), vx::rtl::ICON_QUESTION,
                                 vx::rtl::BUTTON_YES + vx::rtl::BUTTON_NO, vx::rtl::BUTTON_NO);
            if (SelectDictionaryFile(1, answer == vx::rtl::BUTTON_YES ? 1 : 0) == 1)
                w_.DISPLAY(feq("?G:DICTFILE"));
        } else if (field == feq("?OK")) {
            Update();
            SaveSetup();
            saved_ = true;
            if (G_RESTART == 1 && G_USERLANGUAGE.clip() != openedLanguage_.clip()) {
                ui::POST(ui::EVENT_CloseWindow, 0, 1); // the frame is built again
            } else {
                G_RESTART = 0;
            }
            ui::POST(ui::EVENT_CloseWindow);
            return abc::Benign;
        } else if (field == feq("?CANCEL")) {
            ui::POST(ui::EVENT_CloseWindow);
            return abc::Benign;
        }
        return ProgramWindow::TakeAccepted();
    }
    int Kill() override {
        // Cancel, the close box or a refusal: nothing is saved and the program goes on with
        // what it had.
        if (!saved_) {
            opened_.restore();
            G_RESTART = 0;
        }
        return ProgramWindow::Kill();
    }

private:
    Settings opened_;
    String<20> openedLanguage_;
    vx::rtl::Queue<NavigationRow> navigation_;
    bool saved_ = false;
};

} // namespace

void UT_Setup() {
    vx::suiteui::runWindow<SetupManager>(kResourceModule, kSetupWindow);
}

} // namespace vxev
