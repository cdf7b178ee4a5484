// UT:Setup: the preferences window. A navigation list chooses the page of the sheet; the
// page controls edit the preference globals directly. OK writes them; when the interface
// language changed and "Apply Language Change" is set, the host's frame (thread 1) is asked
// to close, and the host builds it again in the new language. Cancel puts back every
// preference as it was when the window opened.
#include <array>
#include <string>

#include "platform/abc/error_class.h"
#include "platform/rtl/queue.h"
#include "platform/rtl/system.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "procedures/common/message.h"
#include "procedures/common/procedure_window.h"
#include "procedures/common/translate.h"
#include "procedures/utility/library.h"
#include "procedures/utility/vxsmu.h"
#include "suitedata/vxsmf.h"

namespace vxsmu {

namespace {

namespace abc = vx::abc;
namespace rtl = vx::rtl;
namespace ui = vx::ui;
using namespace vxsmf;
using vx::procedures::tr;

constexpr std::string_view kResourceModule = "VXSMU$vxsmu002";
constexpr std::string_view kWindow = "P1$WINDOW";

struct NavigationRow {
    rtl::String<250> text;
    vx::rtl::LONG level = 1;
    static constexpr auto fields() {
        return std::tuple(&NavigationRow::text, &NavigationRow::level);
    }
};

// The preference globals as they were when the window opened.
struct SavedPreferences {
    decltype(G_USERLANGUAGE) language = G_USERLANGUAGE;
    decltype(G_VXSMLF) languageFile = G_VXSMLF;
    decltype(G_LOCALE) locale = G_LOCALE;
    decltype(G_SLANGUAGE) sLanguage = G_SLANGUAGE;
    decltype(G_EXTRACTHOTKEYS) hotKeys = G_EXTRACTHOTKEYS;
    decltype(G_LTFEXT) ltfExt = G_LTFEXT;
    decltype(G_DCT) dictionary = G_DCT;
    void restore() const {
        G_USERLANGUAGE = language;
        G_VXSMLF = languageFile;
        G_LOCALE = locale;
        G_SLANGUAGE = sLanguage;
        G_EXTRACTHOTKEYS = hotKeys;
        G_LTFEXT = ltfExt;
        G_DCT = dictionary;
    }
};

class SetupWindow : public vx::procedures::ProcedureWindow {
public:
    explicit SetupWindow(ui::Window& w) : ProcedureWindow(library(), w, "UT:Setup") {}

    int TakeEvent() override {
        enableFileGroup();
        int level = ProcedureWindow::TakeEvent();
        enableFileGroup();
        return level;
    }

    int TakeAccepted() override {
        const int field = ui::FIELD();
        if (field == ok_) {
            Update();
            ui::POST(ui::EVENT_Completed);
            return abc::Benign;
        }
        if (field == cancel_) {
            G_RESTART = 0;
            saved_.restore();
            Response = abc::RequestCancelled;
            ui::POST(ui::EVENT_CloseWindow);
            return abc::Benign;
        }
        if (field == fileButton_) {
            chooseLanguageFile();
            return abc::Benign;
        }
        if (field == dictionaryButton_) {
            chooseDictionary();
            return abc::Benign;
        }
        return ProcedureWindow::TakeAccepted();
    }

    int TakeNewSelection() override {
        if (ui::FIELD() == navigation_) showPage();
        return ProcedureWindow::TakeNewSelection();
    }

    int TakeCompleted() override {
        UT_SetPreferences();
        Response = abc::RequestCompleted;
        if (G_RESTART && G_USERLANGUAGE.clip() != languageAtOpening_.clip()) {
            // The host's frame runs on thread 1; closing it closes this window too.
            ui::POST(ui::EVENT_CloseWindow, 0, 1);
        } else {
            G_RESTART = 0; // no restart asked: a later Exit ends the program
            ui::POST(ui::EVENT_CloseWindow);
        }
        return abc::Benign;
    }

protected:
    int BeforeInit() override {
        UT_GetPreferences();
        languageAtOpening_ = G_USERLANGUAGE;
        saved_ = SavedPreferences{};
        return abc::Benign;
    }

    int SetUp() override {
        navigation_ = control("?NAVLIST");
        sheet_ = control("?SHEET");
        ok_ = control("?OK");
        cancel_ = control("?CANCEL");
        fileButton_ = control("?LOOKUPFILE");
        dictionaryButton_ = control("?DCTBUTTON");
        filePrompt_ = control("?FILEPROMPT");
        fileEntry_ = control("?G:VXSMLF");
        tabs_ = {control("?LANGUAGETAB"), control("?PROCESSINGTAB"), control("?DICTIONARYTAB")};
        FirstField = navigation_;
        // Preferences change only while no other window is open (the host's frame aside).
        if (ui::openWindowCount({ui::applicationFrame()}) > 0) {
            vx::procedures::message(
                tr("Please close all other active windows before calling this procedure"),
                tr("Other Windows Open"), rtl::ICON_EXCLAMATION);
            return abc::Notify;
        }
        w_.USE(control("?G:USERLANGUAGE"), ui::USE(G_USERLANGUAGE));
        w_.USE(fileEntry_, ui::USE(G_VXSMLF));
        w_.USE(control("?G:RESTART"), ui::USE(G_RESTART));
        w_.USE(control("?G:LTFEXT"), ui::USE(G_LTFEXT));
        w_.USE(control("?G:EXTRACTHOTKEYS"), ui::USE(G_EXTRACTHOTKEYS));
        w_.USE(control("?G:DCT"), ui::USE(G_DCT));
        w_.FROM(navigation_, &rows_);
        return abc::Benign;
    }

    void AfterOpen() override {
        for (auto [text, level] : {std::pair{"Setup", 1},
                                   {"Language", 2},
                                   {"Processing Options", 2},
                                   {"Dictionary File", 2}}) {
            rows_.buffer.text = text;
            rows_.buffer.level = level;
            rows_.ADD();
        }
        w_.HIDE(sheet_);
        w_.DISPLAY();
        enableFileGroup();
    }

private:
    void enableFileGroup() {
        const bool other = G_USERLANGUAGE.clip() == "OTH";
        for (int c : {filePrompt_, fileEntry_, fileButton_}) other ? w_.ENABLE(c) : w_.DISABLE(c);
    }

    void showPage() {
        w_.UNHIDE(sheet_);
        const auto row =
            static_cast<std::size_t>(w_.property(navigation_, ui::PROP_Selected).integer());
        if (row <= 1) {
            w_.HIDE(sheet_);
        } else if (row - 2 < tabs_.size()) {
            w_.setProperty(sheet_, ui::PROP_Choice, tabs_[row - 2]);
        }
        Reset();
    }

    // "...": the user's own interface-language file. A cancelled dialog keeps the old name.
    void chooseLanguageFile() {
        Update();
        std::string file = "*.ltf";
        if (!ui::FILEDIALOG("Translation File", file, "LTF Files|*.ltf|TopSpeed File|*.tps|All|*.*",
                            ui::FILE_KeepDir | ui::FILE_LongName))
            return;
        if (file.size() > G_VXSMLF.size) {
            vx::procedures::message(
                VXTrn.MERGE("This path is longer than %1 characters and cannot be used:",
                            std::to_string(G_VXSMLF.size)) +
                    "|" + file,
                tr("Translation File"), rtl::ICON_EXCLAMATION);
            return;
        }
        G_VXSMLF = file;
        w_.DISPLAY();
    }

    void chooseDictionary() {
        int answer = vx::procedures::message(tr("Create a new dictioary file?"), tr("Create File"),
                                             rtl::ICON_QUESTION, rtl::BUTTON_YES + rtl::BUTTON_NO,
                                             rtl::BUTTON_NO);
        BYTE opened = 0;
        if (UT_SelectFile(4, {G_DCT.data(), G_DCT.size}, answer == rtl::BUTTON_YES ? 1 : 0,
                          &opened)) {
            DICTFILE().CLOSE(); // chosen, not used here
            w_.DISPLAY(control("?G:DCT"));
        }
    }

    rtl::Queue<NavigationRow> rows_;
    SavedPreferences saved_;
    decltype(G_USERLANGUAGE) languageAtOpening_;
    int navigation_ = 0, sheet_ = 0, ok_ = 0, cancel_ = 0, fileButton_ = 0, dictionaryButton_ = 0;
    int filePrompt_ = 0, fileEntry_ = 0;
    std::array<int, 3> tabs_{};
};

} // namespace

void UT_Setup() {
    vx::suiteui::runWindow<SetupWindow>(kResourceModule, kWindow);
}

} // namespace vxsmu
