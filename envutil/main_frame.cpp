// Main: the application frame. Its opening sets up the program's engine, locale object and
// run-time environment for the interface language; its menu starts the other procedures.
#include "engine/translation/stringengine.h"
#include "envutil/hooks.h"
#include "envutil/program.h"
#include "envutil/program_window.h"
#include "platform/rtl/folders.h"
#include "platform/rtl/path.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "utility/paths.h"

namespace vxev {

namespace abc = vx::abc;
namespace ui = vx::ui;

namespace {

constexpr std::string_view kResourceModule = "vxev003";
constexpr std::string_view kFrameWindow = "Main";
constexpr int kStack = 25000;

void setUpEngine() {
    if (G_LOCALE == 0) G_LOCALE = 1033;
    localeObject().INIT(G_LOCALE, 0, G_LOCALE);
    localeObject().SETENTRYFLAGS(0);
    localeObject().SETDISPLAYFLAGS(0);
    translator().INIT(engine(), localeObject(),
                      vx::engine::ENGINE_Load | vx::engine::ENGINE_Export |
                          vx::engine::ENGINE_HotKeys);
    engine().SETFILE(G_VXSMLF.str());
    engine().FREE();
    engine().LOAD();
    engine().SETEXPORTFILE(G_VXSMLF.str());
    engine().INITHOOKS(&messageHook, &stopHook, &haltHook);
    engine().SETHOOKS(vx::engine::HOOK_All);
    globalErrors().Kill();
    globalErrors().INIT(engine(), 1);
    environmentObject().INIT(engine(), 4607, localeObject());
    environmentObject().SETENV();
}

class FrameManager : public ProgramWindow {
public:
    explicit FrameManager(ui::Window& w) : ProgramWindow(w, "Main") {}

    int Init() override {
        startFolder_ = vx::rtl::PATH();
        G_WORKDIR = vx::rtl::workFolder();
        vx::rtl::SETPATH(G_WORKDIR.view());
        LoadSetup();
        setUpEngine();
        GLOBALREQUEST = GLOBALRESPONSE = 0;
        return ProgramWindow::Init();
    }
    int SetUp() override {
        if (openFile(&relateCTL()) != abc::Benign) return abc::Notify;
        CheckDataPath();
        preferences_ = feq("?PREFERENCES");
        environmentFiles_ = feq("?ENVIRONMENTFILES");
        nlsFiles_ = feq("?NLSFILES");
        openDictionary_ = feq("?OPENDICTIONARY");
        editDictionary_ = feq("?EDITDICTIONARY");
        about_ = feq("?ABOUT");
        return abc::Benign;
    }
    void AfterOpen() override {
        ui::START(&Splash, 50000);
        setText(0, "QZ Environment Utility - environments for translated applications");
        showDictionary();
    }
    int Kill() override {
        int level = ProgramWindow::Kill();
        vx::rtl::SETPATH(startFolder_);
        return level;
    }
    int TakeEvent() override {
        int level = ProgramWindow::TakeEvent();
        w_.setProperty(editDictionary_, ui::PROP_Disable, G_DICTASSIGNED == 1 ? 0 : 1);
        return level;
    }
    int TakeWindowEvent() override {
        if (ui::EVENT() == ui::EVENT_Timer) showDictionary();
        return ProgramWindow::TakeWindowEvent();
    }
    int TakeAccepted() override {
        int field = ui::FIELD();
        if (field == preferences_) {
            ui::START(&UT_Setup, kStack);
            if (G_RESTART == 1) ui::POST(ui::EVENT_CloseWindow);
        } else if (field == environmentFiles_) {
            ui::START(&EnvB, kStack);
        } else if (field == nlsFiles_) {
            CreateNlsFile();
        } else if (field == openDictionary_) {
            OpenDictionaryFile();
            showDictionary();
        } else if (field == editDictionary_) {
            ui::START(&BrowseDictionary, kStack);
        } else if (field == about_) {
            ui::HELP("~ABOUT");
        }
        return ProgramWindow::TakeAccepted();
    }

private:
    void showDictionary() {
        // The file's name is the user's: only the words around it are translated.
        w_.setProperty(0, ui::PROP_StatusText,
                       translate("Dictionary:") + " " +
                           (G_DICTASSIGNED == 1 ? vx::utility::EXTRACTNAME(G_DICTFILE.clip())
                                                : translate("None")),
                       2);
    }

    std::string startFolder_;
    int preferences_ = 0, environmentFiles_ = 0, nlsFiles_ = 0, openDictionary_ = 0,
        editDictionary_ = 0, about_ = 0;
};

} // namespace

void Main() {
    vx::suiteui::runWindow<FrameManager>(kResourceModule, kFrameWindow);
}

} // namespace vxev
