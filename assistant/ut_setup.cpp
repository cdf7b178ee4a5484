// UT:Setup: the program's settings. It edits copies and assigns them on OK; Cancel, in the
// window or in its file choosers, changes nothing. It refuses to work while windows other
// than the frame are open, because a change of the interface language rebuilds the frame.
#include <string>

#include "assistant/globals.h"
#include "assistant/procedures.h"
#include "assistant/settings.h"
#include "assistant/vxta_window.h"
#include "platform/rtl/queue.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/runtime.h"

namespace vxta {

namespace {

struct TreeEntry {
    String<250> text;
    LONG level = 0;
    static constexpr auto fields() { return std::tuple(&TreeEntry::text, &TreeEntry::level); }
};

class SetupWindow : public VxtaWindow {
public:
    SetupWindow() : VxtaWindow("UT:Setup", "vxta020", "UT:Setup") {}

    int Init() override;
    int SetUp() override;
    void AfterOpen() override;
    int TakeEvent() override;
    int TakeAccepted() override;
    int TakeNewSelection() override;

private:
    bool otherWindowsOpen();
    void showPage();
    void ok();

    String<3> userLanguage_;
    String<255> interfaceFile_;
    String<3> extension_;
    BYTE restart_ = 0;
    String<3> L_SLANGUAGE;
    CString<255> L_DICTFILE;
    String<6> L_LANGOPENOPTION;
    std::string languageAtOpen_;
    rtl::Queue<TreeEntry> tree_;
    int list_ = 0, sheet_ = 0, languageTab_ = 0, translationTab_ = 0, dictionaryTab_ = 0,
        fileGroup_ = 0, lookupFile_ = 0, lookupDict_ = 0, ok_ = 0, cancel_ = 0;
};

// Besides the frame, only this window may be open: the settings it edits are shared with
// every window without a lock.
int SetupWindow::Init() {
    if (int level = VxtaWindow::Init()) return level;
    if (otherWindowsOpen()) return abc::Notify;
    return abc::Benign;
}

int SetupWindow::SetUp() {
    ReadSettings();
    userLanguage_ = G_USERLANGUAGE;
    interfaceFile_ = G_QZTALF;
    extension_ = G_LFEXT;
    restart_ = G_RESTART;
    L_SLANGUAGE = G_SLANGUAGE;
    L_DICTFILE = G_DICTFILE.view();
    L_LANGOPENOPTION = readLoadLastTranslation();
    languageAtOpen_ = std::string(G_USERLANGUAGE.clip());
    list_ = need("?LIST");
    sheet_ = need("?SHEET");
    languageTab_ = need("?QZTATF");
    translationTab_ = need("?TRANSLATIONTAB");
    dictionaryTab_ = need("?DICTIONARYTAB");
    fileGroup_ = need("?FILEGRP");
    lookupFile_ = need("?LOOKUPFILE");
    lookupDict_ = need("?LOOKUPFILE:2");
    ok_ = need("?OK");
    cancel_ = need("?CANCEL");
    w_.USE(need("?G:USERLANGUAGE"), ui::USE(userLanguage_));
    w_.USE(need("?G:QZTALF"), ui::USE(interfaceFile_));
    w_.USE(need("?G:RESTART"), ui::USE(restart_));
    w_.USE(need("?G:LFEXT"), ui::USE(extension_));
    w_.USE(need("?L:LANGOPENOPTION"), ui::USE(L_LANGOPENOPTION));
    w_.USE(need("?L:DICTFILE"), ui::USE(L_DICTFILE));
    w_.USE(need("?L:SLANGUAGE"), ui::USE(L_SLANGUAGE));
    for (auto [text, level] :
         {std::pair{"Setup", 1}, {"Language", 2}, {"Translation Files", 2}, {"Dictionary", 2}}) {
        tree_.buffer.text = tr(text);
        tree_.buffer.level = level;
        tree_.ADD();
    }
    w_.FROM(list_, &tree_);
    return abc::Benign;
}

void SetupWindow::AfterOpen() {
    w_.HIDE(sheet_);
}

// Counts windows, not thread numbers: a thread that has ended leaves no window behind.
bool SetupWindow::otherWindowsOpen() {
    if (ui::openWindowCount({G_FRAMEWINDOW, w_.id()}) == 0) return false;
    rtl::MESSAGE("Please close all other active windows before calling this procedure",
                 "Other Windows Open", rtl::ICON_EXCLAMATION);
    return true;
}

int SetupWindow::TakeEvent() {
    int level = VxtaWindow::TakeEvent();
    if (level == abc::Benign && Opened) {
        if (userLanguage_.clip() == "OTH")
            w_.ENABLE(fileGroup_);
        else
            w_.DISABLE(fileGroup_);
    }
    return level;
}

void SetupWindow::showPage() {
    std::size_t row = static_cast<std::size_t>(w_.property(list_, ui::PROP_Selected).integer());
    w_.UNHIDE(sheet_);
    switch (row) {
    case 1:
        w_.HIDE(sheet_);
        break;
    case 2:
        w_.setProperty(sheet_, ui::PROP_Choice, languageTab_);
        break;
    case 3:
        w_.setProperty(sheet_, ui::PROP_Choice, translationTab_);
        break;
    case 4:
        w_.setProperty(sheet_, ui::PROP_Choice, dictionaryTab_);
        break;
    default:
        break;
    }
    w_.DISPLAY();
}

int SetupWindow::TakeNewSelection() {
    if (ui::FIELD() == list_) showPage();
    return VxtaWindow::TakeNewSelection();
}

void SetupWindow::ok() {
    w_.UPDATE();
    if (otherWindowsOpen()) return;
    G_SLANGUAGE = L_SLANGUAGE;
    G_DICTFILE = L_DICTFILE.view();
    G_USERLANGUAGE = userLanguage_;
    G_QZTALF = interfaceFile_;
    G_LFEXT = extension_;
    WriteSettings();
    INIMgr.Update(kSetupSection, "Load Last Translation", L_LANGOPENOPTION.clip());
    bool rebuild = restart_ && G_USERLANGUAGE.clip() != languageAtOpen_;
    // Without a rebuild the flag is cleared, so a later close of the frame ends the program.
    G_RESTART = rebuild ? 1 : 0;
    ui::POST(ui::EVENT_CloseWindow);
    if (rebuild) ui::POSTTO(G_FRAMEWINDOW, ui::EVENT_CloseWindow);
}

int SetupWindow::TakeAccepted() {
    int field = ui::FIELD();
    if (field == lookupFile_) {
        w_.UPDATE();
        std::string file = "*.ltf";
        if (ui::FILEDIALOG(tr("Translation File"), file,
                           "LTF Files|*.ltf|TopSpeed File|*.tps|All|*.*", ui::FILE_KeepDir) &&
            file.size() <= interfaceFile_.size)
            interfaceFile_ = file;
        w_.DISPLAY();
    } else if (field == lookupDict_) {
        w_.UPDATE();
        std::string file(L_DICTFILE.view());
        if (ui::FILEDIALOG(tr("Select Dictionary File"), file,
                           "TopSpeed|*.tps|Dictionary|*.ldf|All Files|*.*", ui::FILE_KeepDir) &&
            file.size() < L_DICTFILE.size)
            L_DICTFILE = file;
        w_.DISPLAY();
    } else if (field == ok_) {
        ok();
    } else if (field == cancel_) {
        ui::POST(ui::EVENT_CloseWindow);
    }
    return VxtaWindow::TakeAccepted();
}

} // namespace

void UT_Setup() {
    SetupWindow setup;
    setup.Run();
}

} // namespace vxta
