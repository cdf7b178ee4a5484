// UT:OpenPicFile: the window "Translate Pictures", in which the user chooses how picture
// tokens become the pictures of a locale (locale, currency locale, source currency symbol,
// picture flags) and, in file mode, the language file to work on. The choices are kept in
// "VXSM.ini", section "VXSM", and handed to the caller only when the user confirms them.
//
// The language file is chosen in two places: when the window opens without an open language
// file, and through "...". A "..." that the user cancels, in either of its two dialogs, or
// whose file cannot be opened, leaves the name and the open file as they were: only a file
// that opened replaces the one in use.
#include <algorithm>
#include <array>
#include <string>

#include "platform/abc/select_file.h"
#include "platform/data/file.h"
#include "platform/rtl/error.h"
#include "platform/rtl/ini.h"
#include "platform/rtl/path.h"
#include "platform/rtl/queue.h"
#include "platform/rtl/system.h"
#include "platform/rtl/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "procedures/common/message.h"
#include "procedures/common/open_error.h"
#include "procedures/common/procedure_window.h"
#include "procedures/common/translate.h"
#include "procedures/utility/library.h"
#include "procedures/utility/preferences.h"
#include "procedures/utility/vxsmu.h"
#include "suitedata/vxsmf.h"
#include "utility/hex.h"
#include "utility/locales.h"
#include "utility/okcancel.h"
#include "utility/paths.h"

namespace vxsmu {

namespace {

namespace abc = vx::abc;
namespace rtl = vx::rtl;
namespace ui = vx::ui;
using namespace vxsmf;

constexpr std::string_view kResourceModule = "VXSMU$vxsmu020";
constexpr std::string_view kWindow = "P1$WINDOW";
constexpr std::string_view kSettingsFile = "VXSM.ini";
constexpr std::string_view kSection = "VXSM";
// The locales as installed, country names in English.
constexpr ULONG kLocaleListFlags = 1;
// The bit no box shows: read and written back as it was.
constexpr ULONG kKeptFlag = 0x20;

struct FlagBox {
    std::string_view equate;
    ULONG bit;
};
constexpr std::array<FlagBox, 12> kFlagBoxes{{
    {"?DIGITS2", 0x1},
    {"?DIGITS4", 0x2},
    {"?NODAYNAME", 0x4},
    {"?DAYNAME", 0x8},
    {"?ABBREVDAYNAME", 0x10},
    {"?MONNAME", 0x40},
    {"?NODAY", 0x80},
    {"?NOSYMBOL", 0x400},
    {"?NOMINUS", 0x800},
    {"?ADDCURRPLACES", 0x1000},
    {"?NOSEPARATOR", 0x2000},
    {"?BLANKX", 0x4000},
}};

// The saved locale and currency locale, as the INI file held them at the last opening; they
// mark the rows of the two lists.
rtl::CString<9> savedLocale;
rtl::CString<9> savedCurrency;

using vx::procedures::tr;

std::string setting(std::string_view key) {
    return rtl::GETINI(kSection, key, "", kSettingsFile);
}

void store(std::string_view key, std::string_view value) {
    rtl::PUTINI(kSection, key, rtl::clipped(value), kSettingsFile);
}

// `text` into the caller's blank-padded field, cut to its length.
void copyInto(std::span<char> field, std::string_view text) {
    std::fill(field.begin(), field.end(), ' ');
    std::copy_n(text.begin(), std::min(text.size(), field.size()), field.begin());
}

// The dialog of the language-file step, then LANGFILE on the chosen name. `chosen` is the
// name proposed and receives the one picked. True when a file was picked and opened;
// false when the user cancelled (`picked` false) or gave up on a file that would not open.
bool pickAndOpen(std::string& chosen, bool& picked) {
    const std::string masks =
        tr("Language File") + "|*.ltf|TopSpeed|*.tps|Clarion|*.dat|" + tr("All") + "|*.*";
    picked = false;
    for (;;) {
        if (!ui::FILEDIALOG(tr("Open File"), chosen, masks, ui::FILE_KeepDir | ui::FILE_LongName))
            return false;
        picked = true;
        auto& ltf = LANGFILE();
        ltf.CLOSE();
        G_LANGFILE = chosen;
        rtl::clearError();
        ltf.OPEN(vx::data::mode::ReadWrite | vx::data::mode::DenyNone);
        if (rtl::ERRORCODE() == 0) return true;
        if (!vx::procedures::retryAfterOpenError(rtl::ERRORCODE(), rtl::clipped(rtl::ERROR())))
            return false;
    }
}

// The proposed name of the dialog: the file-name part of `name`, its folder made the
// current folder.
std::string proposedName(std::string_view name) {
    const std::string folder = vx::utility::EXTRACTPATH(name);
    if (!folder.empty()) rtl::SETPATH(folder);
    return vx::utility::EXTRACTNAME(name);
}

// The step at opening: no language file is open, so a cancel leaves none open.
void openingStep() {
    G_LANGFILEISOPEN = 0;
    LANGFILE().CLOSE();
    std::string chosen = proposedName(G_LANGFILE.clip());
    bool picked = false;
    if (pickAndOpen(chosen, picked)) G_LANGFILEISOPEN = 1;
}

struct LocaleRow {
    rtl::String<25> LOCALENAME;
    rtl::String<3> SLANGUAGE;
    rtl::CString<9> LOCALEID;
    static constexpr auto fields() {
        return std::tuple(&LocaleRow::LOCALENAME, &LocaleRow::SLANGUAGE, &LocaleRow::LOCALEID);
    }
};

class OpenPicFileWindow : public vx::procedures::ProcedureWindow {
public:
    OpenPicFileWindow(ui::Window& w, bool settingsOnly)
        : ProcedureWindow(library(), w, "UT:OpenPicFile"), settingsOnly_(settingsOnly) {}

    // What the user confirmed (nothing when the window closed otherwise).
    bool confirmed() const { return confirmed_; }
    const std::string& localeId() const { return localeId_; }
    const std::string& currencyId() const { return currencyId_; }
    ULONG flags() const { return flags_; }
    std::string symbol() const { return std::string(rtl::trimmed(symbol_.view())); }

    int TakeAccepted() override {
        const int field = ui::FIELD();
        if (field == ok_) return takeOk();
        int level = ProcedureWindow::TakeAccepted();
        if (field == fileButton_) chooseFile();
        return level;
    }

    int Kill() override {
        int level = ProcedureWindow::Kill();
        locales_.FREE();
        currencies_.FREE();
        return level;
    }

protected:
    int SetUp() override {
        ok_ = control("?OKBUTTON");
        fileEntry_ = control("?G:LANGFILE");
        fileButton_ = control("?LANGFILEBTN");
        filePrompt_ = control("?LANGFILEPROMPT");
        localeList_ = control("?LOCALEQUEUEENTRY");
        currencyList_ = control("?CURRENCY");
        symbolEntry_ = control("?SOURCECURRENCYSYMBOL");
        AddItem(control("?CANCELBUTTON"), abc::RequestCancelled);
        if (!settingsOnly_) {
            if (G_LANGFILEISOPEN == 0 || G_LANGFILE.blank()) openingStep();
            if (G_LANGFILEISOPEN == 0) return abc::Notify;
            if (int level = openFile(RELATE_LANGFILE)) return level;
        }
        w_.USE(fileEntry_, ui::USE(G_LANGFILE));
        w_.USE(symbolEntry_, ui::USE(symbol_));
        for (std::size_t i = 0; i < kFlagBoxes.size(); ++i)
            w_.USE(control(kFlagBoxes[i].equate), ui::USE(boxes_[i]));
        readSettings();
        fileMask_.Init();
        fileMask_.WindowTitle = "Select Langauge File";
        fileMask_.LongNames = true;
        fileMask_.DefaultDirectory = rtl::SHORTPATH(rtl::PATH());
        const std::string ext(G_LTFEXT.view().substr(0, 3));
        fileMask_.DefaultFile = "*" + ext;
        fileMask_.SetMask(tr("Language (LTF)") + "|*." + ext + "|" + tr("ALL") + "|*.*");
        return abc::Benign;
    }

    void AfterOpen() override {
        if (settingsOnly_)
            for (int c : {filePrompt_, fileEntry_, fileButton_}) w_.HIDE(c);
        vx::utility::GetLocales(locales_, kLocaleListFlags);
        w_.FROM(localeList_, &locales_);
        mark(locales_, localeList_, savedLocale.view());
        currencies_.FREE();
        for (std::size_t i = 1; i <= locales_.RECORDS(); ++i) {
            locales_.GET(i);
            currencies_.buffer = locales_.buffer;
            currencies_.ADD();
        }
        w_.FROM(currencyList_, &currencies_);
        mark(currencies_, currencyList_, savedCurrency.view());
        w_.DISPLAY();
        w_.SELECT(settingsOnly_ ? localeList_ : fileEntry_);
    }

private:
    void readSettings() {
        symbol_ = setting("SourceCurrencySymbol");
        flags_ = static_cast<ULONG>(numberOf(setting("Flags")));
        savedLocale = setting("Primary  (Hex)");
        savedCurrency = setting("Currency (Hex)");
        for (std::size_t i = 0; i < kFlagBoxes.size(); ++i)
            boxes_[i] = (flags_ & kFlagBoxes[i].bit) ? 1 : 0;
        keptFlag_ = (flags_ & kKeptFlag) != 0;
    }

    // The row whose id is `saved` is marked; row 1 when none is saved or the saved locale
    // is not listed (a list with no marked row would leave OK nothing to confirm but a row
    // the user never saw chosen).
    static std::size_t rowOf(rtl::Queue<LocaleRow>& rows, std::string_view saved) {
        if (rtl::clipped(saved).empty()) return 1;
        for (std::size_t i = 1; i <= rows.RECORDS(); ++i) {
            rows.GET(i);
            if (rows.buffer.LOCALEID.view() == rtl::clipped(saved)) return i;
        }
        return 1;
    }
    void mark(rtl::Queue<LocaleRow>& rows, int list, std::string_view saved) {
        if (rows.RECORDS() == 0) return;
        w_.setProperty(list, ui::PROP_Selected, static_cast<long long>(rowOf(rows, saved)));
    }

    // The list's current row, null for none.
    const LocaleRow* current(rtl::Queue<LocaleRow>& rows, int list) const {
        const long long row = w_.property(list, ui::PROP_Selected).integer();
        if (row < 1 || static_cast<std::size_t>(row) > rows.RECORDS()) return nullptr;
        rows.GET(static_cast<std::size_t>(row));
        return &rows.buffer;
    }

    int takeOk() {
        Update();
        const LocaleRow* localeRow = current(locales_, localeList_);
        const std::string locale = localeRow ? std::string(localeRow->LOCALENAME.clip()) : "";
        const std::string localeId = localeRow ? std::string(localeRow->LOCALEID.view()) : "";
        const LocaleRow* currencyRow = current(currencies_, currencyList_);
        const std::string currency = currencyRow ? std::string(currencyRow->LOCALENAME.clip()) : "";
        const std::string currencyId = currencyRow ? std::string(currencyRow->LOCALEID.view()) : "";
        if (locale.empty()) {
            w_.SELECT(localeList_);
            return abc::Notify;
        }
        if (currency.empty()) {
            w_.SELECT(currencyList_);
            return abc::Notify;
        }
        if (!settingsOnly_ && G_LANGFILE.blank()) {
            w_.SELECT(fileEntry_);
            return abc::Notify;
        }
        const std::string text = tr("Translate Pictures:") + "||" + tr("File:") + " " +
                                 std::string(G_LANGFILE.clip()) + "|" + tr("Locale:") + " " +
                                 locale + "|" + tr("Currency:") + " " + currency;
        const auto answer = vx::procedures::okCancel(tr("Translate Pictures"), text,
                                                     vx::utility::OKCANCEL_EXCLAMATION, 1);
        if (answer == rtl::BUTTON_OK) {
            flags_ = keptFlag_ ? kKeptFlag : 0;
            for (std::size_t i = 0; i < kFlagBoxes.size(); ++i)
                if (boxes_[i]) flags_ |= kFlagBoxes[i].bit;
            store("Setup", "TRUE");
            store("Flags", std::to_string(flags_));
            store("SourceCurrencySymbol", symbol_.view());
            store("Primary  (Hex)", localeId);
            store("Currency (Hex)", currencyId);
            localeId_ = localeId;
            currencyId_ = currencyId;
            confirmed_ = true;
            Response = abc::RequestCompleted;
        } else {
            Response = abc::RequestCancelled;
        }
        ui::POST(ui::EVENT_CloseWindow);
        return abc::Notify;
    }

    // "...": the select-file dialog proposes a name, the step's own dialog confirms and opens
    // it. Only a file that opened replaces the name and the file in use.
    void chooseFile() {
        Update();
        const std::string before(G_LANGFILE.clip());
        const std::string picked = fileMask_.Ask(true);
        if (rtl::clipped(picked).empty()) return;
        const std::string savedPath = rtl::PATH();
        G_LANGFILE = picked;
        w_.DISPLAY(fileEntry_);
        auto& ltf = LANGFILE();
        const bool wasOpen = ltf.isOpen();
        const std::string wasOpenOn = ltf.NAME();
        std::string chosen = proposedName(picked);
        bool dialogPicked = false;
        if (pickAndOpen(chosen, dialogPicked)) {
            G_LANGFILEISOPEN = 1;
        } else {
            G_LANGFILE = before;
            if (dialogPicked && wasOpen) {
                // The file in use was closed for the one that would not open: back to it.
                rtl::SETPATH(savedPath);
                ltf.CLOSE();
                rtl::clearError();
                ltf.OPEN(vx::data::mode::ReadWrite | vx::data::mode::DenyNone);
                if (rtl::ERRORCODE() != 0 || ltf.NAME() != wasOpenOn) G_LANGFILEISOPEN = 0;
            }
        }
        rtl::SETPATH(savedPath);
        w_.DISPLAY(fileEntry_);
    }

    bool settingsOnly_;
    rtl::Queue<LocaleRow> locales_;
    rtl::Queue<LocaleRow> currencies_;
    rtl::String<6> symbol_;
    std::array<BYTE, kFlagBoxes.size()> boxes_{};
    bool keptFlag_ = false;
    ULONG flags_ = 0;
    abc::SelectFileClass fileMask_;
    bool confirmed_ = false;
    std::string localeId_, currencyId_;
    int ok_ = 0, fileEntry_ = 0, fileButton_ = 0, filePrompt_ = 0;
    int localeList_ = 0, currencyList_ = 0, symbolEntry_ = 0;
};

} // namespace

BYTE UT_OpenPicFile(std::span<char> ltfName, ULONG& picLocale, ULONG& picCurrencyLocale,
                    std::span<char> picCurrencySymbol, ULONG& pictureFlags, BYTE settingsOnly) {
    ui::Window w = ui::loadWindow(kResourceModule, kWindow);
    OpenPicFileWindow manager(w, settingsOnly != 0);
    manager.run();
    if (!manager.confirmed()) return 0;
    copyInto(ltfName, G_LANGFILE.clip());
    picLocale = vx::utility::HexToDec(manager.localeId());
    picCurrencyLocale = vx::utility::HexToDec(manager.currencyId());
    copyInto(picCurrencySymbol, manager.symbol());
    pictureFlags = manager.flags();
    return 1;
}

} // namespace vxsmu
