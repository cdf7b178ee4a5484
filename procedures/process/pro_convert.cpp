// PRO:Convert: the translation file wizard. Six pages (Intro, Open, Save, Trn, Dct, Finish)
// lead the user through one of nine conversions between language, string and group text
// files; Finish runs it.
//
// The wizard converts exactly the files it shows: the select buttons record the path of
// each file chosen, the entries only show its name (the user cannot type into them), and
// Finish hands the recorded paths to the conversion whatever the globals hold by then. A
// choice that fails (dialog cancelled, file that cannot be opened) keeps the earlier one.
// A target made new is written whole under a temporary name by the conversion and takes the
// chosen file's place only once complete: choosing it, Cancel, a failed or cancelled
// conversion leave a file of that name as it was.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "engine/lookup/lookup.h"
#include "platform/data/file_replacement.h"
#include "platform/data/view.h"
#include "platform/rtl/error.h"
#include "platform/rtl/path.h"
#include "platform/rtl/system.h"
#include "platform/rtl/text.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "procedures/common/message.h"
#include "procedures/common/procedure_window.h"
#include "procedures/common/translate.h"
#include "procedures/process/conversion.h"
#include "procedures/process/library.h"
#include "procedures/process/vxsmp.h"
#include "procedures/utility/vxsmu.h"
#include "suitedata/vxsmf.h"
#include "utility/paths.h"

namespace vxsmp {

namespace {

namespace abc = vx::abc;
namespace rtl = vx::rtl;
namespace ui = vx::ui;
using namespace vxsmf;

constexpr std::string_view kResourceModule = "vxsmp$vxsmp008";
constexpr std::string_view kWindow = "P1$WINDOW";
constexpr long long kFillColour = 0x8080FF; // light red: a field to fill

enum Page : std::size_t { PAGE_Intro, PAGE_Open, PAGE_Save, PAGE_Trn, PAGE_Dct, PAGE_Finish };

// The file kinds of UT:SelectFile.
enum Kind : BYTE { LanguageFile = 1, StringFile = 2, GroupFile = 3, Dictionary = 4 };

// How the target of a conversion is opened.
enum class TargetOpen { Asked, Created, Existing };

struct Conversion {
    Kind source, target;
    TargetOpen open;
    bool groupPage;      // "Trn" follows "Save"
    const char* purpose; // the first prompt of the pages
};

// By the choice's stored value (1 to 9; "8 Merge STRs" stores 9, "9 Merge TYPs" 8).
constexpr std::array<Conversion, 9> kConversions{{
    {LanguageFile, StringFile, TargetOpen::Asked, false,
     "Export a Type (TYP) file to a String (STR) file.."},
    {LanguageFile, GroupFile, TargetOpen::Created, true,
     "Export a Type (TYP) to a Group (TRN) File"},
    {StringFile, LanguageFile, TargetOpen::Asked, false,
     "Export a String (STR) to a Type (TYP) File"},
    {StringFile, GroupFile, TargetOpen::Created, true,
     "Export a String (STR) file to a Group (TRN) file."},
    {GroupFile, LanguageFile, TargetOpen::Asked, true,
     "Export a Group (TRN) file to a Type (TYP) file."},
    {GroupFile, StringFile, TargetOpen::Asked, true,
     "Export a Group (TRN) file to a String (STR) file."},
    {GroupFile, GroupFile, TargetOpen::Created, true, "Translate a TRN file."},
    {LanguageFile, LanguageFile, TargetOpen::Existing, false, "Merge Type (TYP) Files."},
    {StringFile, StringFile, TargetOpen::Existing, false, "Merge String (STR) Files."},
}};

constexpr BYTE kTranslateGroup = 7;

// The global that names the file of a kind.
String<255>& globalOf(Kind kind) {
    switch (kind) {
    case LanguageFile:
        return G_LANGFILE;
    case StringFile:
        return G_STRINGS;
    case GroupFile:
        return G_SOU;
    case Dictionary:
        break;
    }
    return G_DCT;
}

vx::data::File& fileOf(Kind kind) {
    switch (kind) {
    case LanguageFile:
        return LANGFILE();
    case StringFile:
        return STRINGS();
    case GroupFile:
        return SOURCEFILE();
    case Dictionary:
        break;
    }
    return DICTFILE();
}

using vx::procedures::tr;

// The language code entry: its look-up list is PRO:SelectCodes.
class LanguageLookup : public vx::engine::QZLOOKUPCT {
public:
    BYTE CALLLOOKUP() override {
        // A wizard that only shows must not let the user choose.
        if (WM && WM->Request == abc::ViewRecord) return 0;
        GLOBALREQUEST = abc::SelectRecord;
        PRO_SelectCodes();
        return GLOBALRESPONSE == abc::RequestCompleted ? 1 : 0;
    }
};

class ConvertWizard : public vx::procedures::ProcedureWindow {
public:
    explicit ConvertWizard(ui::Window& w) : ProcedureWindow(library(), w, "PRO:Convert") {}

    int TakeAccepted() override {
        const int field = ui::FIELD();
        if (field == next_) {
            next();
        } else if (field == back_) {
            back();
        } else if (field == finish_) {
            finish();
        } else if (field == sourceButton_) {
            chooseSource();
        } else if (field == targetButton_) {
            chooseTarget();
        } else if (field == dictionaryButton_) {
            chooseDictionary();
        } else {
            return ProcedureWindow::TakeAccepted();
        }
        return abc::Benign;
    }

    int Kill() override {
        languageLookup_.KILL();
        codesView_.CLOSE();
        return ProcedureWindow::Kill();
    }

protected:
    int SetUp() override {
        if (int level = openFile(RELATE_CODES)) return level;
        sheet_ = control("?WIZARD");
        tabs_ = {control("?INTROTAB"), control("?OPENTAB"), control("?SAVETAB"),
                 control("?TRNTAB"),   control("?DCTTAB"),  control("?FINISHTAB")};
        for (std::size_t p = PAGE_Open; p <= PAGE_Finish; ++p) {
            static constexpr std::array<const char*, 6> kNames{"",    "OPEN", "SAVE",
                                                               "TRN", "DCT",  "FINISH"};
            const std::string name = kNames[p];
            pagePrompts_[p] = {control("?" + name + "PROMPT1"), control("?" + name + "PROMPT2"),
                               control("?" + name + "GROUP")};
        }
        back_ = control("?BACK");
        next_ = control("?NEXT");
        finish_ = control("?FINISH");
        sourceButton_ = control("?SOURCEBTN");
        targetButton_ = control("?TARGETBTN");
        dictionaryButton_ = control("?DCTBTN");
        languageEntry_ = control("?L:LANGUAGE");
        groupNamePrompt_ = control("?GROUPNAMEPROMPT");
        groupNameEntry_ = control("?L:GROUPNAME");
        trnTypeOption_ = control("?L:TRNTYPE");
        FirstField = control("?L:CHOICE");
        w_.USE(FirstField, ui::USE(choice_));
        w_.USE(trnTypeOption_, ui::USE(trnType_));
        w_.USE(groupNameEntry_, ui::USE(groupName_));
        w_.USE(languageEntry_, ui::USE(language_));
        w_.USE(control("?L:DCT"), ui::USE(dictionaryName_));
        w_.USE(control("?LDS"), ui::USE(displaySource_));
        w_.USE(control("?LDT"), ui::USE(displayTarget_));
        w_.USE(control("?L:DISPLAYSOURCE"), ui::USE(displaySource_));
        w_.USE(control("?L:DISPLAYTARGET"), ui::USE(displayTarget_));
        AddItem(control("?CANCEL"), abc::RequestCancelled);
        return abc::Benign;
    }

    void AfterOpen() override {
        // The dictionary's name only shows what its select button chose: greyed on the fill
        // colour it would not be readable.
        for (int c : {groupNameEntry_, languageEntry_})
            w_.setProperty(c, ui::PROP_Fill, kFillColour);
        auto& codes = CODES();
        languageLookup_.INIT(*this, ui::USE(language_), ui::USE(codes.rec.COD), codesView_,
                             *ACCESS_CODES, codes.key(vx::suitedata::COD_KCODE), {}, std::nullopt,
                             std::nullopt, control("?LOOKUP"), languageEntry_);
        AddItem(languageLookup_);
        goTo(PAGE_Intro);
    }

private:
    const Conversion& conversion() const {
        return kConversions[static_cast<std::size_t>(std::clamp<int>(choice_, 1, 9) - 1)];
    }

    // Makes `page` the current one: its buttons and its prompts.
    void goTo(Page page) {
        page_ = page;
        w_.setProperty(sheet_, ui::PROP_Choice, tabs_[page]);
        const bool first = page == PAGE_Intro || page == PAGE_Open;
        first ? w_.DISABLE(back_) : w_.ENABLE(back_);
        page == PAGE_Finish ? w_.DISABLE(next_) : w_.ENABLE(next_);
        page == PAGE_Finish ? w_.ENABLE(finish_) : w_.DISABLE(finish_);
        fillPrompts(page);
        w_.DISPLAY();
    }

    void setPrompts(Page page, std::string_view first, std::string_view second,
                    std::string_view caption) {
        const auto& [prompt1, prompt2, group] = pagePrompts_[page];
        w_.setProperty(prompt1, ui::PROP_Text, tr(first));
        w_.setProperty(prompt2, ui::PROP_Text, tr(second));
        w_.setProperty(group, ui::PROP_Text, tr(caption));
    }

    void fillPrompts(Page page) {
        const std::string_view purpose = conversion().purpose;
        const bool exportToGroup = choice_ == 2 || choice_ == 4;
        switch (page) {
        case PAGE_Intro:
            break;
        case PAGE_Open:
            setPrompts(PAGE_Open, purpose, "Press the Select Button to select the Source File.",
                       "Select the Source File");
            break;
        case PAGE_Save:
            setPrompts(PAGE_Save, choice_ == kTranslateGroup ? "Translate a (TRN)." : purpose,
                       "Press the Select Button to enter the Target File",
                       "Select the Target file.");
            break;
        case PAGE_Trn:
            // The group name is what an export names its group; a group file read ignores it.
            for (int c : {groupNamePrompt_, groupNameEntry_})
                exportToGroup ? w_.UNHIDE(c) : w_.HIDE(c);
            exportToGroup ? w_.HIDE(trnTypeOption_) : w_.UNHIDE(trnTypeOption_);
            setPrompts(PAGE_Trn,
                       choice_ == 2 ? "Export a Type (TYP) file translations to a Group (TRN) File"
                       : choice_ == 4
                           ? "Export a String (STR) translations to to a Group (TRN) file."
                           : purpose,
                       exportToGroup ? "Select the type of group in the TRN file.  Note that the "
                                       "group will be created with replacement strings."
                                     : "Select the type of group in the TRN file.  Note stings "
                                       "will be treated as source strings unless paired.",
                       "TRN File Type");
            break;
        case PAGE_Dct:
            setPrompts(PAGE_Dct, "Translate a TRN file.",
                       "Enter the language code and dictionary file to use.",
                       "TRN to TRN Translation.");
            break;
        case PAGE_Finish:
            setPrompts(PAGE_Finish, purpose,
                       "Press the Finish Button to export strings to the Target File.", "");
            break;
        }
    }

    void next() {
        w_.UPDATE();
        switch (page_) {
        case PAGE_Intro:
            return goTo(PAGE_Open);
        case PAGE_Open:
            if (source_.empty()) return missing("Please select a Source File", sourceButton_);
            return goTo(PAGE_Save);
        case PAGE_Save:
            if (target_.empty()) return missing("Please select a Target File", targetButton_);
            return goTo(conversion().groupPage ? PAGE_Trn : PAGE_Finish);
        case PAGE_Trn:
            return goTo(choice_ == kTranslateGroup ? PAGE_Dct : PAGE_Finish);
        case PAGE_Dct:
            if (language_.blank()) return ui::SELECT(languageEntry_);
            if (dictionaryName_.blank()) return ui::SELECT(dictionaryButton_);
            return goTo(PAGE_Finish);
        case PAGE_Finish:
            return;
        }
    }

    void back() {
        w_.UPDATE();
        switch (page_) {
        case PAGE_Save:
            return goTo(PAGE_Open);
        case PAGE_Trn:
            return goTo(PAGE_Save);
        case PAGE_Dct:
            return goTo(PAGE_Trn);
        case PAGE_Finish:
            return goTo(choice_ == kTranslateGroup ? PAGE_Dct
                        : conversion().groupPage   ? PAGE_Trn
                                                   : PAGE_Save);
        case PAGE_Intro:
        case PAGE_Open:
            return;
        }
    }

    void missing(std::string_view text, int button) {
        vx::procedures::message(tr(text), tr("Select File"), rtl::ICON_ASTERISK);
        ui::SELECT(button);
    }

    // UT:SelectFile on the global of `kind`; the path chosen, or none when the choice failed
    // (the global then names what it named before). The file is closed again at once: the
    // conversion opens it itself.
    std::optional<std::string> select(Kind kind, BYTE create, std::string_view notThisFile = {}) {
        String<255>& global = globalOf(kind);
        BYTE opened = 0;
        BYTE* flag = &opened;
        if (kind == LanguageFile) flag = &G_LANGFILEISOPEN;
        if (kind == GroupFile) flag = &G_TXTISUSED;
        const BYTE flagBefore = *flag;
        const BYTE chosen =
            vxsmu::UT_SelectFile(kind, {global.data(), global.size}, create, flag, notThisFile);
        if (!chosen) return std::nullopt;
        fileOf(kind).CLOSE();
        *flag = flagBefore; // the file is closed again: the flag tells what it told before
        return global.str();
    }

    static std::string shownName(std::string_view path) {
        return rtl::UPPER(vx::utility::EXTRACTNAME(path));
    }

    void chooseSource() {
        // Either file chosen first, the other may not be the same one.
        if (auto path = select(conversion().source, 0, target_)) {
            source_ = *path;
            displaySource_ = shownName(source_);
            w_.DISPLAY();
        }
    }

    void chooseTarget() {
        BYTE create = 0;
        switch (conversion().open) {
        case TargetOpen::Existing:
            break;
        case TargetOpen::Created:
            create = 1;
            break;
        case TargetOpen::Asked:
            create = vx::procedures::message(tr("Append strings to an existing file?"),
                                             tr("Append File"), rtl::ICON_EXCLAMATION,
                                             rtl::BUTTON_YES | rtl::BUTTON_NO) == rtl::BUTTON_YES
                         ? 0
                         : 1;
            break;
        }
        if (auto path =
                select(conversion().target, create ? vxsmu::kSelectNewTarget : 0, source_)) {
            target_ = *path;
            newTarget_ = create != 0;
            displayTarget_ = shownName(target_);
            w_.DISPLAY();
        }
    }

    void chooseDictionary() {
        if (auto path = select(Dictionary, 0)) {
            dictionary_ = *path;
            dictionaryName_ = shownName(dictionary_);
            w_.DISPLAY();
        }
    }

    // The new target's temporary file, made empty: false after a message when it cannot be.
    bool startNewTarget(Kind kind, vx::data::FileReplacement& replacement) {
        if (replacement.begin(rtl::nativePath(target_)) == 0) {
            globalOf(kind) = replacement.temporary();
            // A text file is an empty file; a keyed file holds its layout from the start.
            if (kind == GroupFile) return true;
            fileOf(kind).CREATE();
            if (rtl::ERRORCODE() == 0) return true;
        }
        vx::procedures::message(target_ + "|" + rtl::ERROR(), tr("File Error"),
                                rtl::ICON_EXCLAMATION);
        return false;
    }

    // Runs the conversion on the recorded files, then closes with the completed response.
    void finish() {
        w_.UPDATE();
        const Conversion& c = conversion();
        vx::data::FileReplacement replacement;
        if (newTarget_ && !startNewTarget(c.target, replacement)) return;
        const std::string target = newTarget_ ? replacement.temporary() : target_;
        globalOf(c.source) = source_;
        if (c.source != c.target) globalOf(c.target) = target;
        const std::string group(groupName_.clip());
        switch (choice_) {
        case 1:
            PRO_TypTo(2);
            break;
        case 2:
            PRO_TypTo(3, group);
            break;
        case 3:
            PRO_StrTo(1);
            break;
        case 4:
            PRO_StrTo(3, group);
            break;
        case 5:
            PRO_GrpTo(1, trnType_);
            break;
        case 6:
            PRO_GrpTo(2, trnType_);
            break;
        case 7:
            G_DCT = dictionary_;
            PRO_GrpTo(3, trnType_, language_.clip(), target);
            break;
        case 8:
            PRO_TypTo(1, target_);
            break;
        case 9:
            PRO_StrTo(2, target_);
            break;
        default:
            break;
        }
        if (newTarget_) {
            if (GLOBALRESPONSE == abc::RequestCompleted && replacement.putInPlace() != 0)
                reportNotReplaced(replacement.target());
            globalOf(c.target) = target_;
        }
        Response = abc::RequestCompleted;
        ui::POST(ui::EVENT_CloseWindow);
    }

    BYTE choice_ = 1;
    BYTE trnType_ = 1;
    String<40> groupName_;
    String<3> language_;
    String<255> dictionaryName_;
    String<20> displaySource_, displayTarget_;
    // The files chosen through the select buttons.
    std::string source_, target_, dictionary_;
    bool newTarget_ = false; // the target is made anew by the conversion

    Page page_ = PAGE_Intro;
    int sheet_ = 0, back_ = 0, next_ = 0, finish_ = 0;
    int sourceButton_ = 0, targetButton_ = 0, dictionaryButton_ = 0;
    int languageEntry_ = 0, groupNamePrompt_ = 0, groupNameEntry_ = 0, trnTypeOption_ = 0;
    std::array<int, 6> tabs_{};
    struct PagePrompts {
        int first = 0, second = 0, group = 0;
    };
    std::array<PagePrompts, 6> pagePrompts_{};

    vx::data::View codesView_{CODES(), &CODES().key(vx::suitedata::COD_KCODE)};
    LanguageLookup languageLookup_;
};

} // namespace

void PRO_Convert() {
    vx::suiteui::runWindow<ConvertWizard>(kResourceModule, kWindow);
}

} // namespace vxsmp
