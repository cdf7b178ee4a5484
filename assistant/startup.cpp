// StartUp: the main frame. It sets up the engine for the interface language, assigns the
// dictionary, offers the program's commands with enabling by state, and asks to save a
// changed language file when it closes (after its child windows have closed).
#include <string>

#include "assistant/globals.h"
#include "assistant/hooks.h"
#include "assistant/langfile_queue.h"
#include "assistant/procedures.h"
#include "assistant/settings.h"
#include "assistant/startup_dictionary.h"
#include "assistant/vxta_window.h"
#include "platform/rtl/date.h"
#include "platform/rtl/folders.h"
#include "platform/rtl/ini.h"
#include "platform/rtl/path.h"
#include "platform/rtl/picture.h"
#include "platform/ui/runtime.h"
#include "utility/paths.h"

namespace vxta {

namespace {

constexpr int kZoneLangFile = 2;
constexpr int kZoneDictionary = 3;
constexpr int kZoneDate = 4;
constexpr int kZoneTime = 5;
// The program's own event (above the run-time's): the state the commands follow changed.
constexpr int kEventStateChanged = 0x400;

std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

class FrameManager : public VxtaWindow {
public:
    FrameManager() : VxtaWindow("StartUp", "vxta003", "P1$APPFRAME") {}

    int SetUp() override;
    void AfterOpen() override;
    int Kill() override;
    int TakeEvent() override;
    int TakeAccepted() override;
    int TakeWindowEvent() override;

private:
    void findControls();
    void setTitle();
    void applyStates();
    void enable(int control, bool on) {
        if (on)
            w_.ENABLE(control);
        else
            w_.DISABLE(control);
    }
    void showDate();
    void loadLastFile();
    void offerLastFile();
    void closeLangFile();
    void startEditor();
    void startDictionaryEditor();
    int closeFrame();

    std::string entryDirectory_;
    std::string startOption_;
    bool offerLast_ = false;
    // Commands.
    int preferences_ = 0, exit_ = 0, setLanguageCode_ = 0, openLang_ = 0, editLang_ = 0,
        closeLang_ = 0, saveLang_ = 0, printLang_ = 0, importStrings_ = 0, newDict_ = 0,
        openDict_ = 0, editDict_ = 0, printDict_ = 0, copy_ = 0, cut_ = 0, paste_ = 0, about_ = 0,
        setupButton_ = 0, openLangButton_ = 0, editLangButton_ = 0, saveLangButton_ = 0,
        printLangButton_ = 0, newDictButton_ = 0, openDictButton_ = 0, editDictButton_ = 0,
        printDictButton_ = 0, languageButton_ = 0;
};

void FrameManager::findControls() {
    preferences_ = need("?PREFERENCES");
    exit_ = need("?EXIT");
    setLanguageCode_ = need("?SETLANGUAGECODE");
    openLang_ = need("?OPENLANGFILE");
    editLang_ = need("?EDITLANGFILE");
    closeLang_ = need("?CLOSELANGFILE");
    saveLang_ = need("?SAVELANGFILE");
    printLang_ = need("?PRINTLANGFILE");
    importStrings_ = need("?IMPORTSTRINGS");
    newDict_ = need("?NEWDICTFILE");
    openDict_ = need("?OPENDICTFILE");
    editDict_ = need("?EDITDICTFILE");
    printDict_ = need("?PRINTDICTFILE");
    copy_ = need("?COPY");
    cut_ = need("?CUT");
    paste_ = need("?PASTE");
    about_ = need("?ABOUT");
    setupButton_ = need("?SETUPBUTTON");
    openLangButton_ = need("?OPENLANGBUTTON");
    editLangButton_ = need("?EDITLANGBUTTON");
    saveLangButton_ = need("?SAVELANGBUTTON");
    printLangButton_ = need("?PRINTLANGBUTTON");
    newDictButton_ = need("?NEWDICTBUTTON");
    openDictButton_ = need("?OPENDICTBUTTON");
    editDictButton_ = need("?EDITDICTBUTTON");
    printDictButton_ = need("?PRINTDICTBUTTON");
    languageButton_ = need("?LANGUAGEBUTTON");
}

int FrameManager::SetUp() {
    findControls();
    // The working folder: the program's files live there. The folder the program runs in
    // is recorded in WIN.INI; started elsewhere, the recorded one is taken.
    entryDirectory_ = rtl::PATH();
    G_WORKDIR = withoutTrailingSlash(entryDirectory_);
    if (withoutTrailingSlash(rtl::PATH()) == withoutTrailingSlash(rtl::workFolder())) {
        rtl::PUTINI(kWinIniSection, kWinIniKey, G_WORKDIR.clip(), kWinIni);
    } else {
        G_WORKDIR = rtl::GETINI(kWinIniSection, kWinIniKey, "", kWinIni);
        if (G_WORKDIR.blank()) {
            rtl::MESSAGE("The VXTA working directory could not be found.  Please run this "
                         "program from its working direcotory before using it.",
                         "Invalid Working Directory", rtl::ICON_EXCLAMATION);
            G_WORKDIR = withoutTrailingSlash(rtl::PATH());
        }
        rtl::SETPATH(G_WORKDIR.clip());
    }
    ReadSettings();
    VXPic.INIT(G_LOCALE, 0, 0);
    VXPic.SETENTRYFLAGS(2);
    VXPic.SETDISPLAYFLAGS(42);
    VXPic.SETSOURCECURR("$");
    VXTranslator.INIT(VXTrn, VXPic,
                      engine::ENGINE_Load | engine::ENGINE_Export | engine::ENGINE_HotKeys);
    VXTrn.SETFILE(engine::OptionalText(G_QZTALF.clip()));
    VXTrn.FREE();
    VXTrn.LOAD();
    VXTrn.INITHOOKS(MessageHookProc, StopHookProc, HaltHookProc);
    VXTrn.SETHOOKS(engine::HOOK_All);
    GlobalErrors.Kill();
    GlobalErrors.INIT(VXTrn, 1);
    VXEnv.INIT(VXTrn, 4607, VXPic);
    VXEnv.SETENV();
    assignDictionaryAtStart();
    // A file still loaded from the previous pass of the restart is not offered again.
    G_LASTFILE = rtl::GETINI(kSetupSection, "LastFile", G_LASTFILE.clip(), kIniFile);
    G_LASTTYPE = static_cast<BYTE>(rtl::textToNumber(
        rtl::GETINI(kSetupSection, "LastType", std::to_string(G_LASTTYPE), kIniFile)));
    if (!G_LANGLOADED && !G_LASTFILE.blank() && (G_LASTTYPE == 1 || G_LASTTYPE == 2)) {
        if (G_LASTTYPE == KIND_Type) {
            G_TYPFILE = G_LASTFILE.clip();
            bindLangFile(KIND_Type);
        } else {
            G_STRFILE = G_LASTFILE.clip();
            bindLangFile(KIND_String);
        }
        startOption_ = readLoadLastTranslation();
        offerLast_ = true;
    }
    return abc::Benign;
}

void FrameManager::AfterOpen() {
    G_FRAMEWINDOW = w_.id();
    for (int control : w_.controls()) w_.ENABLE(control);
}

int FrameManager::Kill() {
    G_FRAMEWINDOW = 0;
    rtl::SETPATH(entryDirectory_);
    return VxtaWindow::Kill();
}

void FrameManager::setTitle() {
    w_.setProperty(0, ui::PROP_Text,
                   tr("QZ Translation Assistant --") + " " + tr("Language Code:") + " " +
                       std::string(G_SLANGUAGE.view()));
}

int FrameManager::TakeEvent() {
    setTitle();
    int level = VxtaWindow::TakeEvent();
    if (level == abc::Benign && Opened) applyStates();
    return level;
}

void FrameManager::showDate() {
    w_.setProperty(0, ui::PROP_StatusText, VXPic.GETLONGDATE(rtl::TODAY()), kZoneDate);
}

void FrameManager::applyStates() {
    enable(copy_, true);
    enable(cut_, true);
    enable(paste_, true);
    if (G_LANGLOADED) {
        if (G_LANGEDITING) {
            for (int c : {editLang_, closeLang_, saveLang_, importStrings_, editLangButton_,
                          saveLangButton_})
                enable(c, false);
        } else {
            for (int c : {editLang_, closeLang_, importStrings_, editLangButton_}) enable(c, true);
            enable(saveLang_, G_LANGCHANGED != 0);
            enable(saveLangButton_, G_LANGCHANGED != 0);
        }
        enable(openLang_, false);
        enable(openLangButton_, false);
        enable(printLang_, true);
        enable(printLangButton_, true);
        w_.setProperty(0, ui::PROP_StatusText,
                       rtl::UPPER(vx::utility::EXTRACTNAME(boundFileName())), kZoneLangFile);
    } else {
        for (int c : {editLang_, closeLang_, saveLang_, printLang_, importStrings_, editLangButton_,
                      saveLangButton_, printLangButton_})
            enable(c, false);
        enable(openLang_, true);
        enable(openLangButton_, true);
        w_.setProperty(0, ui::PROP_StatusText, tr("No Language File Loaded"), kZoneLangFile);
    }
    showDate();
    if (G_DICTASSIGNED) {
        bool editing = G_DICTEDITING != 0;
        for (int c : {setLanguageCode_, newDict_, openDict_, editDict_, newDictButton_,
                      openDictButton_, editDictButton_, languageButton_})
            enable(c, !editing);
        enable(printDict_, true);
        enable(printDictButton_, true);
        w_.setProperty(0, ui::PROP_StatusText,
                       rtl::UPPER(vx::utility::EXTRACTNAME(G_DICTFILE.clip())), kZoneDictionary);
    } else {
        for (int c : {newDict_, openDict_, newDictButton_, openDictButton_}) enable(c, true);
        for (int c : {editDict_, printDict_, editDictButton_, printDictButton_}) enable(c, false);
        w_.setProperty(0, ui::PROP_StatusText, tr("No Dictionary Assigned"), kZoneDictionary);
    }
}

int FrameManager::TakeWindowEvent() {
    switch (ui::EVENT()) {
    case ui::EVENT_OpenWindow:
        About();
        G_SLANGUAGE = "enu";
        G_SLANGUAGE = rtl::GETINI(kSetupSection, "sLanguage", "enu", kIniFile);
        if (offerLast_ && !G_LANGLOADED) offerLastFile();
        offerLast_ = false;
        break;
    case ui::EVENT_Timer:
        showDate();
        w_.setProperty(0, ui::PROP_StatusText, rtl::FORMAT(rtl::CLOCK(), "@t7"), kZoneTime);
        break;
    case ui::EVENT_CloseWindow:
        return closeFrame();
    default:
        break;
    }
    return VxtaWindow::TakeWindowEvent();
}

void FrameManager::offerLastFile() {
    std::string option = rtl::UPPER(startOption_);
    if (option == "ASK") {
        if (!rtl::EXISTS(G_LASTFILE.clip())) return;
        long answer =
            messageWithValue("Would you like to load the last file you were editing?||Last File: ",
                             G_LASTFILE.clip(), "Last File", rtl::ICON_QUESTION,
                             std::to_string(rtl::BUTTON_YES + rtl::BUTTON_NO), rtl::BUTTON_YES);
        if (answer == rtl::BUTTON_YES) loadLastFile();
    } else if (option == "ALWAYS") {
        if (rtl::EXISTS(G_LASTFILE.clip())) loadLastFile();
    }
}

void FrameManager::loadLastFile() {
    data::File& file = LangFileBinding().kind == KIND_Type ? static_cast<data::File&>(TYP())
                                                           : static_cast<data::File&>(STR());
    file.CLOSE();
    file.OPEN(kOpenShared);
    // Said as the menu's open says it: a file that once loaded and now does not has changed
    // since, which the user must learn before the next save or open.
    if (rtl::ERRORCODE() != 0)
        return ReportLangFileOpenError(false, rtl::ERROR(), std::string(G_LASTFILE.clip()));
    G_LANGLOADED = 1;
    const bool read = ReadLangFile();
    file.CLOSE();
    if (!read) return forgetLangFile();
    ui::POSTTO(w_.id(), ui::EVENT_Accepted, editLang_);
}

void FrameManager::closeLangFile() {
    if (G_LANGEDITING) return;
    if (G_LANGCHANGED) {
        int answer =
            rtl::MESSAGE("Data has changed. Are you sure that you|wish to abandon changes?",
                         "Confirmation Required", rtl::ICON_QUESTION,
                         std::to_string(rtl::BUTTON_YES + rtl::BUTTON_NO), rtl::BUTTON_NO);
        if (answer == rtl::BUTTON_NO) return;
    }
    forgetLangFile();
}

void FrameManager::startEditor() {
    // Set here, not only in the editor: a second request queued before the editor's thread
    // has run must not start a second editor.
    if (G_LANGEDITING || !G_LANGLOADED) return;
    G_LANGEDITING = 1;
    ui::START(EditLangFile, 25000);
}

void FrameManager::startDictionaryEditor() {
    // Set here as well as in the editor: a second request before the editor's thread has
    // run must not start a second editor.
    if (G_DICTEDITING || !G_DICTASSIGNED) return;
    G_DICTEDITING = 1;
    ui::START(EditDictFile, 25000);
}

int FrameManager::closeFrame() {
    // The child windows close first (the editor gives back the whole file); one that
    // refuses keeps the frame open and nothing is cleared.
    if (!ui::closeOtherWindows()) return abc::Notify;
    if (G_LANGLOADED && G_LANGCHANGED) {
        int answer =
            rtl::MESSAGE("Save Changes to Language File?", "File Changed", rtl::ICON_QUESTION,
                         std::to_string(rtl::BUTTON_YES + rtl::BUTTON_NO), rtl::BUTTON_YES);
        if (answer == rtl::BUTTON_YES) {
            // Not written: the frame stays, so the user may try again or abandon.
            if (!WriteLangFile()) return abc::Notify;
            G_LANGCHANGED = 0;
        }
        G_LANGLOADED = 0;
    }
    if (G_DICTASSIGNED) {
        DICTFILE().CLOSE();
        G_DICTASSIGNED = 0;
    }
    return VxtaWindow::TakeWindowEvent();
}

int FrameManager::TakeAccepted() {
    int field = ui::FIELD();
    if (field == preferences_ || field == setupButton_) {
        ui::START(UT_Setup, 25000);
    } else if (field == exit_) {
        ui::POST(ui::EVENT_CloseWindow);
    } else if (field == setLanguageCode_ || field == languageButton_) {
        if (!G_DICTEDITING) SetLanguageCode();
    } else if (field == openLang_ || field == openLangButton_) {
        if (!G_LANGEDITING) OpenLangFile();
    } else if (field == editLang_ || field == editLangButton_) {
        startEditor();
    } else if (field == closeLang_) {
        closeLangFile();
    } else if (field == saveLang_ || field == saveLangButton_) {
        if (!G_LANGEDITING) WriteLangFile();
    } else if (field == importStrings_) {
        if (!G_LANGEDITING) ImportSourceStrings();
    } else if (field == printLang_) {
        PrintLangFile();
    } else if (field == printLangButton_) {
        ui::START(PrintLangFile, 25000);
    } else if (field == printDict_) {
        PrintDictionary();
    } else if (field == printDictButton_) {
        ui::START(PrintDictionary, 25000);
    } else if (field == newDict_ || field == newDictButton_) {
        if (!G_DICTEDITING) newDictionary();
    } else if (field == openDict_ || field == openDictButton_) {
        if (!G_DICTEDITING) assignDictionary();
    } else if (field == editDict_ || field == editDictButton_) {
        startDictionaryEditor();
    } else if (field == about_) {
        About();
    }
    return VxtaWindow::TakeAccepted();
}

} // namespace

void StartUp() {
    FrameManager frame;
    frame.Run();
}

void FrameFollowsState() {
    // Any event runs the frame's enabling after it; this one does nothing else.
    if (G_FRAMEWINDOW) ui::POSTTO(G_FRAMEWINDOW, kEventStateChanged);
}

long messageWithValue(std::string_view fixedText, std::string_view value, std::string_view caption,
                      std::string_view icon, std::string_view buttons, long defaultButton) {
    // The lookup comes back clipped: the blanks that part it from the value go back on.
    std::string_view fixed = rtl::clipped(fixedText);
    std::string text = tr(fixed) + std::string(fixedText.substr(fixed.size())) + std::string(value);
    std::string translatedCaption = tr(caption);
    return VXTrn.MESSAGE(
        text, translatedCaption, icon.empty() ? engine::OptionalText() : engine::OptionalText(icon),
        buttons.empty() ? engine::OptionalText() : engine::OptionalText(buttons), defaultButton);
}

} // namespace vxta
