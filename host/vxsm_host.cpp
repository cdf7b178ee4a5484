// The host's start-up, frame and restart loop.
#include "host/vxsm_host.h"

#include <functional>

#include "engine/translation/stringengine.h"
#include "platform/abc/levels.h"
#include "platform/rtl/folders.h"
#include "platform/rtl/path.h"
#include "platform/rtl/system.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "procedures/browse/vxsmb.h"
#include "procedures/process/vxsmp.h"
#include "procedures/utility/vxsmu.h"
#include "resources/vxsm/vxsm_resources.h"
#include "suitedata/vxsmf.h"

namespace vx::host {

namespace {

using namespace vxsmf;

constexpr std::string_view kResourceModule = "vxsm001";
constexpr std::string_view kFrame = "P1$APPFRAME";
constexpr int kStackSize = 25000;
// Load the file; collect the texts it lacks and add them to it; take hot keys apart.
constexpr BYTE kEngineFlags = 1 | 2 | 4;

// The program's hooks: every message, stop and halt text goes through VXTrn.
int messageHook(const rtl::MessageRequest& r) {
    return VXTrn.TMESSAGE(r.text, r.caption, r.icon, r.buttons, r.defaultButton, r.style);
}
void stopHook(const std::optional<std::string>& text) {
    VXTrn.TSTOP(text);
}
void haltHook(int code, const std::optional<std::string>& text) {
    VXTrn.THALT(code, text);
}

// The interface language into VXTrn, with its hooks; only once every procedure library is
// loaded, since each load empties VXTrn. The engine collects the texts of the windows that
// the file lacks and adds them to it when it is set up again (another language) or killed
// (the program ends), a file that is not there yet being made: a translator then translates
// them in vxta.
void loadInterfaceLanguage() {
    VXTrn.INIT(kEngineFlags, std::string(G_VXSMLF.clip()));
    VXTrn.INITHOOKS(messageHook, stopHook, haltHook);
    VXTrn.SETHOOKS(0);
}

// The data-path form changes the control record when there is one, else adds it.
void openDataPath() {
    auto& ctl = CTL();
    RELATE_CTL->Open();
    ctl.SET();
    GLOBALREQUEST = ACCESS_CTL->Next() == abc::Benign ? abc::ChangeRecord : abc::InsertRecord;
    vxsmb::CtlF();
    RELATE_CTL->Close();
    // The database files follow the data folder from now on.
    vxsmu::UT_SetFilePaths();
}

struct MenuEntry {
    std::string_view equate;
    std::function<void()> procedure;
};

const std::vector<MenuEntry>& menuEntries() {
    static const std::vector<MenuEntry> entries{
        {"?SETUP", vxsmu::UT_Setup},
        {"?CTLF", openDataPath},
        {"?REBUILD", vxsmu::UT_RebuildFiles},
        {"?PROB", vxsmb::ProB},
        {"?LABELS", vxsmb::BrowseLabels},
        {"?CODES", vxsmb::BrowseCODES},
        {"?DICTIONARY", vxsmb::BrowseDictFile},
        {"?CONVERT", vxsmp::PRO_Convert},
        {"?PICTURES", vxsmp::PRO_TranslatePictures},
        {"?ABOUT", vxsmb::AboutIRF},
        {"?SPLASH", vxsmu::UT_Splash},
    };
    return entries;
}

// The frame: translated as it opens, the splash shown over it.
void frame() {
    ui::Window w = ui::loadWindow(kResourceModule, kFrame);
    std::vector<std::pair<int, const MenuEntry*>> items;
    for (const auto& entry : menuEntries()) items.emplace_back(w.feq(entry.equate), &entry);
    const int exitItem = w.feq("?EXIT");
    w.OPEN("Main");
    VXTrn.TRANSLATE(w);
    ui::START(vxsmu::UT_Splash, kStackSize);
    while (ui::ACCEPT()) {
        if (ui::EVENT() != ui::EVENT_Accepted) continue;
        const int field = ui::FIELD();
        if (field == exitItem) {
            ui::POST(ui::EVENT_CloseWindow);
            continue;
        }
        for (const auto& [control, entry] : items)
            if (control == field) ui::START(entry->procedure, kStackSize);
    }
    w.CLOSE();
}

int hostMain() {
    vx::resources::registerVxsmResources();
    G_PROGRAMPATH = rtl::programFolder();
    G_INSERTMESSAGE = "Record Will Be Added";
    G_CHANGEMESSAGE = "Record Will Be Changed";
    vxsmu::UT_GetPreferences();
    vxsmu::UT_SetFilePaths();
    vxsmu::UT_Logon();
    do {
        // Only the setup window asks for a new frame.
        G_RESTART = 0;
        loadInterfaceLanguage();
        frame();
    } while (G_RESTART);
    VXTrn.KILL(); // the texts collected go into the interface-language file
    vxsmu::UT_Logoff();
    return 0;
}

} // namespace

ui::Program vxsmProgram() {
    return ui::Program{"vxsm", {}, hostMain};
}

} // namespace vx::host
