// BrowseLTF and UpdateLTF: the language file of the current project (the PROJECTS record of
// the calling thread), narrowed by entry type, to entries without a replacement and by the
// list filter, with "&Pictures", which rebuilds the highlighted picture entry's replacement
// for the locale of the user's picture settings.
//
// The browse reads and writes only the project's own file. The picture settings window may
// close LANGFILE or open another file in its place (the user chooses a language file there),
// so after it returns, whatever its answer, the browse opens the project's file again before
// it reads or writes a row.
#include <array>
#include <charconv>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/locale/picture_locale.h"
#include "platform/abc/locator.h"
#include "platform/abc/window_resizer.h"
#include "platform/rtl/error.h"
#include "platform/rtl/expression.h"
#include "platform/rtl/ini.h"
#include "platform/rtl/text.h"
#include "platform/ui/feedback.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "procedures/browse/browse_filter.h"
#include "procedures/browse/library.h"
#include "procedures/browse/vxsmb.h"
#include "procedures/common/message.h"
#include "procedures/common/procedure_browse.h"
#include "procedures/common/procedure_form.h"
#include "procedures/common/translate.h"
#include "procedures/utility/vxsmu.h"
#include "suitedata/vxsmf.h"
#include "suiteui/list_filter.h"
#include "utility/hex.h"

namespace vxsmb {

namespace {

namespace abc = vx::abc;
namespace rtl = vx::rtl;
namespace sd = vx::suitedata;
namespace ui = vx::ui;
using namespace vxsmf;
using vx::procedures::tr;

constexpr std::string_view kBrowseModule = "vxsmb$vxsmb020";
constexpr std::string_view kFormModule = "vxsmb$vxsmb021";
constexpr std::string_view kBrowseWindow = "P1$BROWSEWINDOW";
constexpr std::string_view kFormWindow = "P1$FORMWINDOW";
constexpr std::string_view kBaseFilter =
    "((L:EntryType='All' OR LTF:Entrytype=L:EntryType) AND (NOT L:Empty OR NOT LTF:Replacement))";
constexpr std::string_view kFilterExpression =
    "INSTRING(UPPER(CLIP(LOC:Filter)),UPPER(ClIP(Ltf:Lookup)&ClIP(Ltf:LuHotKey)&ClIP(Ltf:"
    "Replacement)&ClIP(Ltf:RepHotKey)&ClIP(Ltf:EntryType)),1,1)";
constexpr std::string_view kSettingsFile = "VXSM.ini";
constexpr std::string_view kSettingsSection = "VXSM";
constexpr int kExclamationBeep = 0x30;
constexpr long long kSourceColour = 0x8080FF; // RGB(255, 128, 128) as 00BBGGRR
constexpr BYTE kListHeaderType = 9;           // LBoxFmt

// The row icons by entry type (exact, case-sensitive); 10 ("~QUEST.ICO") is listed but no
// type selects it.
struct TypeIcon {
    std::string_view type;
    LONG icon;
};
constexpr TypeIcon kTypeIcons[] = {
    {"String", 1},  {"Menu", 2},     {"MenuItem", 3}, {"Message", 4},  {"Text", 5},
    {"ToolTip", 6}, {"WinTitle", 7}, {"LBoxFmt", 8},  {"HelpItem", 9}, {"Picture", 11},
};
constexpr std::string_view kIconFiles[] = {
    "~STR.ICO",      "~MENU.ICO",    "~MENUITEM.ICO", "~MESSAGE.ICO", "~TEXT.ICO", "~TIP.ICO",
    "~WINTITLE.ICO", "~LBOXFMT.ICO", "~HELPITEM.ICO", "~QUEST.ICO",   "~PIC.ICO",
};

LONG iconOf(std::string_view type) {
    for (const auto& t : kTypeIcons)
        if (rtl::clipped(type) == t.type) return t.icon;
    return 0;
}

// The first column's header for each entry-type choice.
struct TypeHeader {
    std::string_view type;
    std::string_view header;
};
constexpr TypeHeader kHeaders[] = {
    {"All", "All Source Strings"},
    {"String", "Strings"},
    {"Text", "Text"},
    {"Message", "Messages"},
    {"ToolTip", "Tips"},
    {"Menu", "Menus"},
    {"MenuItem", "Menu Items"},
    {"WinTitle", "Window Titles"},
    {"HelpItem", "Help ID's"},
    {"LBoxFmt", "List Box Headers"},
    {"Picture", "Clarion Picture Tokens"},
};

// A number saved as decimal text; anything else is 0.
ULONG decimal(std::string_view text) {
    text = rtl::trimmed(text);
    ULONG value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// True when the two names are one file (also when spelled differently).
bool sameFile(const std::string& a, const std::string& b) {
    if (a == b) return true;
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

void UpdateLTF();

// ---------------------------------------------------------------------------------------
// The browse.

struct LtfRow {
    rtl::String<255> lookup;
    LONG icon = 0;
    rtl::String<1> luHotKey;
    rtl::String<255> replacement;
    rtl::String<1> repHotKey;
    rtl::String<8> entryType;
    static constexpr auto fields() {
        return std::tuple(&LtfRow::lookup, &LtfRow::icon, &LtfRow::luHotKey, &LtfRow::replacement,
                          &LtfRow::repHotKey, &LtfRow::entryType);
    }
};

class LtfBrowse;

// The list: each row gets its type's icon; every change of the highlighted row tells the
// window, which enables "&Pictures" for picture rows.
class LtfList : public vx::suiteui::ListFilterBrowse<abc::BrowseClass> {
public:
    explicit LtfList(LtfBrowse& owner) : owner_(owner) {}
    rtl::Queue<LtfRow> queue;
    void SetQueueRecord() override;
    int TakeNewSelection() override;
    void ResetQueue(bool force) override;

private:
    LtfBrowse& owner_;
};

class LtfBrowse : public vx::procedures::ProcedureBrowse {
public:
    explicit LtfBrowse(ui::Window& w)
        : ProcedureBrowse(library(), w, "BrowseLTF", RELATE_LANGFILE, UpdateLTF, &list_),
          list_(*this) {
        equates_.list = "?BROWSE:1";
        equates_.insert = "?INSERT:2";
        equates_.change = "?CHANGE:2";
        equates_.remove = "?DELETE:2";
    }
    using ProcedureBrowse::Run;

    // "&Pictures" only on a picture row (any case).
    void showPictureButton() {
        if (!picButton_ || !hasWindow()) return;
        const std::size_t row = list_.CurrentChoice();
        bool picture = false;
        if (row) {
            list_.queue.GET(row);
            picture = rtl::UPPER(list_.queue.buffer.entryType.clip()) == "PICTURE";
        }
        picture ? w_.ENABLE(picButton_) : w_.DISABLE(picButton_);
    }

    int TakeAccepted() override {
        const int field = ui::FIELD();
        if (field == typeOption_) {
            Update();
            showHeader();
            Reset(true);
        } else if (field == emptyCheck_) {
            Update();
            Reset(true);
        } else if (field == picButton_) {
            if (!translateHighlightedPicture()) return abc::Benign;
        }
        int level = ProcedureBrowse::TakeAccepted();
        if (field == filterButton_) filter_.Toggle();
        return level;
    }

    int Run(int number, int request) override {
        const int response = ProcedureBrowse::Run(number, request);
        if (request == abc::InsertRecord || request == abc::ChangeRecord) {
            filter_.AfterForm(response);
            Reset(true);
        }
        return response;
    }

    int Kill() override {
        if (picturesReady_) pictures_.KILL();
        picturesReady_ = false;
        filter_.Kill();
        for (const char* name : {"L:EntryType", "L:Empty"}) rtl::UNBIND(name);
        return ProcedureBrowse::Kill();
    }

protected:
    abc::BrowseQueue& rows() override { return rows_; }

    int SetUp() override {
        // The browse always shows the current project's language file.
        projectFile_ = std::string(PROJECTS().rec.RESOURCEFILENAME.clip());
        G_LANGFILE = projectFile_;
        return ProcedureBrowse::SetUp();
    }

    void SetUpBrowse() override {
        auto& ltf = LANGFILE();
        auto& rec = ltf.rec;
        list_.AddSortOrder(ltf.key(sd::LTF_LOOKUPKEY));
        locator_.Init(ltf.fieldIndex("LTF:LOOKUP").value(), 0, false);
        list_.AddLocator(locator_);
        list_.AddField(rec.LOOKUP, list_.queue.buffer.lookup);
        list_.AddField(rec.LUHOTKEY, list_.queue.buffer.luHotKey);
        list_.AddField(rec.REPLACEMENT, list_.queue.buffer.replacement);
        list_.AddField(rec.REPHOTKEY, list_.queue.buffer.repHotKey);
        list_.AddField(rec.ENTRYTYPE, list_.queue.buffer.entryType);
        entryType_ = "All";
        empty_ = 0;
        rtl::BIND("L:EntryType", entryType_);
        rtl::BIND("L:Empty", empty_);
        list_.SetFilter(kBaseFilter);
        list_.ApplyFilter();
        list_.Filter = &filter_;
        typeOption_ = control("?L:ENTRYTYPE");
        emptyCheck_ = control("?L:EMPTY");
        filterButton_ = control("?FILTERBTN");
        picButton_ = control("?PICBUTTON");
        w_.USE(typeOption_, ui::USE(entryType_));
        w_.USE(emptyCheck_, ui::USE(empty_));
    }

    void AfterOpen() override {
        // The list grows with the window; the buttons keep their size at its bottom.
        resizer_.Init(w_, abc::AppStrategy_None, true);
        for (const char* grows : {"?LISTGROUP", "?BROWSE:1"})
            resizer_.SetStrategy(control(grows), abc::Resize_FixLeft | abc::Resize_FixTop);
        resizer_.SetStrategy(picButton_,
                             abc::Resize_FixLeft | abc::Resize_FixBottom | abc::Resize_LockSize);
        for (const char* button : {"?INSERT:2", "?CHANGE:2", "?DELETE:2", "?CLOSE", "?HELP"})
            resizer_.SetStrategy(control(button), abc::Resize_FixRight | abc::Resize_FixBottom |
                                                      abc::Resize_LockSize);
        AddItem(resizer_);
        for (std::size_t i = 0; i < std::size(kIconFiles); ++i)
            list_.SetIcon(static_cast<int>(i + 1), kIconFiles[i]);
        initBrowseFilter(filter_, list_, *this, filterButton_, kFilterExpression);
        showPictureButton();
    }

private:
    void showHeader() {
        std::string_view header;
        for (const auto& h : kHeaders)
            if (entryType_.clip() == h.type) header = h.header;
        w_.setProperty(list_.ListControl, ui::PROPLIST_Header,
                       VXTrn.TRANSLATESTRING(header, kListHeaderType), 1);
    }

    // The project's file in LANGFILE again, after a window that may have closed it or
    // opened another in its place. The view is opened afresh over it.
    bool keepProjectFile() {
        G_LANGFILE = projectFile_;
        list_.Close();
        auto& ltf = LANGFILE();
        if (ltf.isOpen() && sameFile(ltf.NAME(), projectFile_)) return true;
        ltf.CLOSE();
        return ACCESS_LANGFILE->Open() == abc::Benign;
    }

    // The picture settings: those saved, or the settings window's. False when the user
    // did not confirm the window.
    bool pictureSettings() {
        const auto setting = [](std::string_view key) {
            return rtl::GETINI(kSettingsSection, key, "", kSettingsFile);
        };
        if (setting("Setup") == "TRUE") {
            symbol_ = setting("SourceCurrencySymbol");
            flags_ = decimal(setting("Flags"));
            locale_ = vx::utility::HexToDec(setting("Primary  (Hex)").substr(0, 5));
            currencyLocale_ = vx::utility::HexToDec(setting("Currency (Hex)").substr(0, 5));
            return true;
        }
        rtl::String<32> name;
        const BYTE confirmed =
            vxsmu::UT_OpenPicFile({name.data(), name.size}, locale_, currencyLocale_,
                                  {symbol_.data(), symbol_.size}, flags_, 0);
        const bool fileBack = keepProjectFile();
        return confirmed && fileBack;
    }

    // False when the settings window was not confirmed: the event ends there.
    bool translateHighlightedPicture() {
        if (!pictureSettings()) {
            Reset(true);
            return false;
        }
        if (picturesReady_) pictures_.KILL();
        pictures_.INIT(locale_, flags_, currencyLocale_, symbol_.clip());
        picturesReady_ = true;
        if (!pictures_.INITIALIZED) {
            // Without the locale's data the picture would come back as it is: nothing written.
            vx::procedures::message(
                tr("The locale could not be loaded:") + " " + vx::utility::DecToHex(locale_, 4, 1),
                VXTrn.TRANSLATESTRING("Translate Pictures"), rtl::ICON_EXCLAMATION);
            return true;
        }
        const std::size_t row = list_.CurrentChoice();
        if (!row || list_.Reget(list_.RowPosition(row)) != abc::Benign) return true;
        auto& rec = LANGFILE().rec;
        const std::string_view lookup = rec.LOOKUP.clip();
        // Only a picture token is rebuilt: any other text would just gain an "@".
        if (lookup.empty() || lookup.front() != '@') return true;
        rec.REPLACEMENT = pictures_.TRANSLATEPICTURE(lookup);
        if (list_.PutRecord() != abc::Benign) return true;
        Reset(true);
        ui::BEEP(kExclamationBeep);
        return true;
    }

    LtfList list_;
    abc::BrowseQueueOf<LtfRow> rows_{list_.queue};
    abc::IncrementalLocatorClass locator_;
    vx::suiteui::ListFilter filter_;
    abc::WindowResizeClass resizer_;
    std::string projectFile_;
    rtl::String<8> entryType_;
    BYTE empty_ = 0;
    ULONG locale_ = 0, currencyLocale_ = 0, flags_ = 0;
    rtl::String<6> symbol_;
    vx::engine::VXPICCT pictures_;
    bool picturesReady_ = false;
    int typeOption_ = 0, emptyCheck_ = 0, filterButton_ = 0, picButton_ = 0;
};

void LtfList::SetQueueRecord() {
    ListFilterBrowse::SetQueueRecord();
    queue.buffer.icon = iconOf(LANGFILE().rec.ENTRYTYPE.view());
}

int LtfList::TakeNewSelection() {
    int level = ListFilterBrowse::TakeNewSelection();
    owner_.showPictureButton();
    return level;
}

void LtfList::ResetQueue(bool force) {
    ListFilterBrowse::ResetQueue(force);
    owner_.showPictureButton();
}

// ---------------------------------------------------------------------------------------
// The form.

class LtfForm : public vx::procedures::ProcedureForm {
public:
    explicit LtfForm(ui::Window& w)
        : ProcedureForm(library(), w, "UpdateLTF", RELATE_LANGFILE, historyOf<LtfForm>()) {}

    void PrimeFields() override {
        LANGFILE().rec.ENTRYTYPE = "String";
        ProcedureForm::PrimeFields();
    }

    int TakeAccepted() override {
        if (ui::FIELD() == typeOption_) {
            Update();
            showHotKeys();
        }
        return ProcedureForm::TakeAccepted();
    }

protected:
    int SetUpForm() override {
        auto& rec = LANGFILE().rec;
        source_ = control("?LTF:LOOKUP");
        typeOption_ = control("?LTF:ENTRYTYPE");
        hotKeyControls_ = {control("?LTF:LUHOTKEY:PROMPT"), control("?LTF:LUHOTKEY"),
                           control("?LTF:REPHOTKEY:PROMPT"), control("?LTF:REPHOTKEY")};
        FirstField = source_;
        w_.USE(source_, ui::USE(rec.LOOKUP));
        w_.USE(control("?LTF:LUHOTKEY"), ui::USE(rec.LUHOTKEY));
        w_.USE(control("?LTF:REPLACEMENT"), ui::USE(rec.REPLACEMENT));
        w_.USE(control("?LTF:REPHOTKEY"), ui::USE(rec.REPHOTKEY));
        w_.USE(typeOption_, ui::USE(rec.ENTRYTYPE));
        const auto& ltf = LANGFILE();
        historyFields({{"?LTF:LOOKUP", ltf.fieldIndex("LTF:LOOKUP").value()},
                       {"?LTF:LUHOTKEY", ltf.fieldIndex("LTF:LUHOTKEY").value()},
                       {"?LTF:REPLACEMENT", ltf.fieldIndex("LTF:REPLACEMENT").value()},
                       {"?LTF:REPHOTKEY", ltf.fieldIndex("LTF:REPHOTKEY").value()},
                       {"?LTF:ENTRYTYPE", ltf.fieldIndex("LTF:ENTRYTYPE").value()}});
        return abc::Benign;
    }

    void AfterOpen() override {
        w_.setProperty(source_, ui::PROP_Fill, kSourceColour);
        // The texts grow in width with the window; the buttons keep to its bottom right.
        resizer_.Init(w_, abc::AppStrategy_None, true);
        resizer_.SetStrategy(control("?FORMGROUP"), abc::Resize_FixLeft | abc::Resize_FixTop);
        for (const char* text : {"?LTF:LOOKUP", "?LTF:REPLACEMENT"})
            resizer_.SetStrategy(control(text),
                                 abc::Resize_FixLeft | abc::Resize_FixTop | abc::Resize_LockHeight);
        for (const char* button : {"?OK", "?CANCEL", "?HELP"})
            resizer_.SetStrategy(control(button), abc::Resize_FixRight | abc::Resize_FixBottom |
                                                      abc::Resize_LockSize);
        AddItem(resizer_);
        showHotKeys();
        setText(0, title());
    }

private:
    // Hot keys belong to the types that carry one; an unknown type leaves them as they are.
    void showHotKeys() {
        const std::string_view type = LANGFILE().rec.ENTRYTYPE.clip();
        bool show = false;
        if (type == "Text" || type == "Menu" || type == "MenuItem") {
            show = true;
        } else if (!(type == "String" || type == "Message" || type == "ToolTip" ||
                     type == "WinTitle" || type == "HelpItem" || type == "LBoxFmt" ||
                     type == "Picture")) {
            return;
        }
        for (int c : hotKeyControls_) show ? w_.UNHIDE(c) : w_.HIDE(c);
        w_.DISPLAY();
    }

    std::string title() const {
        switch (Request) {
        case abc::ViewRecord:
            return "View Record";
        case abc::InsertRecord:
            return "Adding a QZCON Record";
        case abc::ChangeRecord:
            return "Changing a QZCON Record";
        default:
            return {};
        }
    }

    abc::WindowResizeClass resizer_;
    std::array<int, 4> hotKeyControls_{};
    int source_ = 0, typeOption_ = 0;
};

void UpdateLTF() {
    vx::suiteui::runWindow<LtfForm>(kFormModule, kFormWindow);
}

} // namespace

void BrowseLTF() {
    vx::suiteui::runWindow<LtfBrowse>(kBrowseModule, kBrowseWindow);
}

} // namespace vxsmb
