// FileListB and FileListF: the current project's file list and the form on one of its rows.
// A row's tag chooses it for a project run that imports only tagged files, so most of the
// browse is about tags: tag, untag or flip one row or every row shown, find the previous or
// next tagged row, delete the tagged rows. Every tag command stores the tag at once.
#include <functional>

#include "platform/abc/error_class.h"
#include "platform/abc/window_resizer.h"
#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "platform/rtl/expression.h"
#include "platform/rtl/system.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/feedback.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "procedures/browse/browse_filter.h"
#include "procedures/browse/file_kind.h"
#include "procedures/browse/get_from_directory.h"
#include "procedures/browse/library.h"
#include "procedures/browse/vxsmb.h"
#include "procedures/common/message.h"
#include "procedures/common/procedure_browse.h"
#include "procedures/common/procedure_form.h"
#include "procedures/common/translate.h"
#include "procedures/utility/vxsmu.h"
#include "suitedata/vxsmf.h"
#include "suiteui/list_filter.h"

namespace vxsmb {

namespace {

namespace abc = vx::abc;
namespace rtl = vx::rtl;
namespace sd = vx::suitedata;
namespace ui = vx::ui;
using namespace vxsmf;
using vx::procedures::tr;

// Runs the file-list browse and, from its insert and change buttons, the form on one row.
// FileListList fills each queue row from the FILELIST record, sets the tag text and icon from TAG,
// and calls back after every refill so the tag buttons follow whether rows show. The tag buttons,
// their pop-up menu copies and a left press in the tag column all lead to runTagCommand or tagOne.
// These read and write the FILELIST record buffer, and the whole-list commands walk the list's
// view under a file lock. TakeEvent tracks whether an accepted command came from the pop-up menu,
// which decides whether the highlight moves on.
constexpr std::string_view kBrowseModule = "vxsmb$vxsmb008";
constexpr std::string_view kBrowseWindow = "P1$BROWSEWINDOW";
constexpr std::string_view kFormModule = "vxsmb$vxsmb010";
constexpr std::string_view kFormWindow = "P1$FORMWINDOW";
// A row passes when the clipped, upper-cased filter text occurs in the upper-cased run of its
// project id, file name, description, tag and source-file fields, so one text searches all five.
constexpr std::string_view kFilterExpression =
    "INSTRING(UPPER(CLIP(LOC:Filter)),UPPER(ClIP(FIL:ProID)&ClIP(FIL:FileName)&ClIP(FIL:"
    "Description)&ClIP(FIL:Tag)&ClIP(FIL:SourceFile)),1,1)";
constexpr std::string_view kNoMoreTagged = "There are no more tagged records!";
// Icon numbers registered with SetIcon in AfterOpen and stored in each row's tagIcon.
constexpr int kTaggedIcon = 1;
constexpr int kUntaggedIcon = 2;
constexpr int kTagColumnWidth = 11;         // dialog units
constexpr long long kFillColour = 0x8080FF; // light red: a field to fill

void FileListF();

// ---------------------------------------------------------------------------------------
// The browse.

struct FileListRow {
    rtl::String<10> tag; // "*" tagged
    std::int32_t tagIcon = kUntaggedIcon;
    rtl::String<64> fileName;
    rtl::String<60> description;
    std::uint8_t filTag = 0;
    std::int32_t proId = 0;
    std::uint8_t sourceFile = 0;
    static constexpr auto fields() {
        return std::tuple(&FileListRow::tag, &FileListRow::tagIcon, &FileListRow::fileName,
                          &FileListRow::description, &FileListRow::filTag, &FileListRow::proId,
                          &FileListRow::sourceFile);
    }
};

// These events may fall between the right click and the menu's command without disarming it.
bool focusChange(int event) {
    return event == ui::EVENT_Selected || event == ui::EVENT_GainFocus ||
           event == ui::EVENT_LoseFocus;
}

// Text and icon are set together so both show the same tag; untagged means blank text.
void showTag(FileListRow& row, bool tagged) {
    row.tag = tagged ? "*" : "";
    row.tagIcon = tagged ? kTaggedIcon : kUntaggedIcon;
}

class FileListList : public vx::suiteui::ListFilterBrowse<abc::BrowseClass> {
public:
    // Points at the browse's queue_; set in the browse's constructor before any row is filled.
    rtl::Queue<FileListRow>* queue = nullptr;
    std::function<void()> afterRefill;
    bool rightClick = false; // the tag search was chosen from the pop-up menu

    void SetQueueRecord() override {
        ListFilterBrowse::SetQueueRecord();
        // Called after the base class has copied the bound fields, so the tag display comes from
        // the record's TAG.
        showTag(queue->buffer, FILELIST().rec.TAG != 0);
    }
    void ResetQueue(bool force) override {
        ListFilterBrowse::ResetQueue(force);
        // Runs after every refill, the one tagAll forces included, so the tag buttons are enabled
        // only while rows show.
        if (afterRefill) afterRefill();
    }
    // The row a tag search chose from the pop-up menu is no right click on the list.
    int TakeNewSelection() override {
        if (rightClick) {
            // Cleared at once, so only the selection that the tag search caused is changed.
            rightClick = false;
            ui::SETKEYCODE(ui::MouseLeft);
        }
        return ListFilterBrowse::TakeNewSelection();
    }
};

class FileListBrowse : public vx::procedures::ProcedureBrowseOf<FileListRow> {
public:
    explicit FileListBrowse(ui::Window& w)
        : ProcedureBrowseOf(library(), w, "FileListB", RELATE_FILELIST, FileListF, &list_) {
        list_.queue = &queue_;
        list_.afterRefill = [this] { enableTagButtons(); };
    }
    using ProcedureBrowse::Run;

    int TakeEvent() override {
        // The first command accepted after a right click on the list is the pop-up menu's
        // choice. A focus change (the window activated by that click) may come in between;
        // any other event means the menu was left without a choice.
        const int event = ui::EVENT();
        // Uses the arming left by earlier events: a right click on the list arms, and the next
        // Accepted event sees viaPopup_ true.
        viaPopup_ = popupArmed_ && event == ui::EVENT_Accepted;
        if (!focusChange(event)) popupArmed_ = false;
        const bool rightOnList = event == ui::EVENT_AlertKey && ui::FIELD() == list_.ListControl &&
                                 ui::KEYCODE() == ui::MouseRight;
        int level = ProcedureBrowse::TakeEvent();
        // Armed only after the base class has handled the click, so the click itself never counts
        // as a menu choice.
        if (rightOnList) popupArmed_ = true;
        // Left presses arrive as AlertKey events because AfterOpen alerts MouseLeft.
        if (ui::EVENT() == ui::EVENT_AlertKey && ui::KEYCODE() == ui::MouseLeft)
            takeTagColumnClick();
        return level;
    }

    int TakeAccepted() override {
        const int field = ui::FIELD();
        if (field == addFiles_) {
            GetFromDirectory();
            // Reset(true) refills the list so the files just added show.
            Reset(true);
        } else if (field == filterButton_) {
            Update();
            // Benign ends the handling here; the toggle never reaches the base class.
            filter_.Toggle();
            return abc::Benign;
        } else if (field == deleteTagged_) {
            // On Yes the call falls through to the base class's handling of the button.
            if (!deleteTagged()) return abc::Notify;
        } else if (int command = tagCommand(field)) {
            // Update loads the screen into the buffers; tagOne relies on FILELIST holding the
            // highlighted record.
            Update();
            runTagCommand(command);
            return abc::Benign;
        }
        return ProcedureBrowse::TakeAccepted();
    }

    int Run(int number, int request) override {
        int response = ProcedureBrowse::Run(number, request);
        // The filter sees the form's response only after inserts and changes.
        if (request == abc::InsertRecord || request == abc::ChangeRecord)
            filter_.AfterForm(response);
        return response;
    }

    int Kill() override {
        filter_.Kill();
        // Removes the Tag binding made in SetUp.
        rtl::UNBIND("Tag");
        return ProcedureBrowse::Kill();
    }

protected:
    int SetUp() override {
        if (int level = ProcedureBrowse::SetUp()) return level;
        if (int level = openFile(RELATE_PROJECTS)) return level;
        // The order must follow Command from TagOne: tagCommand returns the index plus one, so
        // ?PREVTAG at index 3 gives 4, PrevTag.
        tagButtons_ = {control("?TAGONE"),  control("?UNTAGONE"), control("?FLIPONE"),
                       control("?PREVTAG"), control("?TAGALL"),   control("?UNTAGALL"),
                       control("?FLIPALL"), control("?NEXTTAG")};
        filterButton_ = control("?FILTERBTN");
        addFiles_ = control("?ADDFILES");
        deleteTagged_ = control("?DELETETAGGED");
        list_.Filter = &filter_;
        // Binds the queue buffer's tag text under the name Tag for expressions evaluated while the
        // browse runs.
        rtl::BIND("Tag", queue_.buffer.tag);
        return abc::Benign;
    }
    void SetUpBrowse() override {
        auto& fileList = FILELIST();
        browse.AddSortOrder(fileList.key(sd::FIL_KFILEIDNAME));
        // The range on PROJECTS limits the list to the current project's rows.
        browse.AddRange(*RELATE_PROJECTS);
        // value() throws std::bad_optional_access if no FIL:FILENAME field is found.
        incremental_.Init(fileList.fieldIndex("FIL:FILENAME").value());
        browse.AddLocator(incremental_);
        browse.AddField(fileList.rec.FILENAME, queue_.buffer.fileName);
        browse.AddField(fileList.rec.DESCRIPTION, queue_.buffer.description);
        browse.AddField(fileList.rec.TAG, queue_.buffer.filTag);
        browse.AddField(fileList.rec.PROID, queue_.buffer.proId);
        browse.AddField(fileList.rec.SOURCEFILE, queue_.buffer.sourceFile);
    }
    void AfterOpen() override {
        // Makes left presses reach TakeEvent as AlertKey events, which feed takeTagColumnClick.
        w_.ALERT(ui::MouseLeft);
        // Column 1 is the tag column; takeTagColumnClick reacts only to field 1.
        list_.SetIconColumn(1, kTagColumnWidth);
        list_.SetIcon(kTaggedIcon, "~BOXCHECK.ICO");
        list_.SetIcon(kUntaggedIcon, "~BOXEMPTY.ICO");
        initBrowseFilter(filter_, list_, *this, filterButton_, kFilterExpression);
        addPopupItems();
        resizer_.Init(w_, abc::AppStrategy_None, true);
        resizer_.SetMinSize(417, 204);
        // The list keeps its top-left place while the listed buttons stay at the bottom right and
        // keep their size.
        resizer_.SetStrategy(control("?LIST"), abc::Resize_FixLeft | abc::Resize_FixTop);
        for (const char* button :
             {"?ADDFILES", "?DELETETAGGED", "?SELECT", "?INSERT", "?CHANGE", "?DELETE", "?CLOSE"})
            resizer_.SetStrategy(control(button), abc::Resize_FixRight | abc::Resize_FixBottom |
                                                      abc::Resize_LockSize);
        AddItem(resizer_);
    }

private:
    // None is 0, so tagCommand's result tests false for fields that are not tag buttons; the
    // others follow tagButtons_.
    enum Command { None, TagOne, UntagOne, FlipOne, PrevTag, TagAll, UntagAll, FlipAll, NextTag };

    int tagCommand(int field) const {
        for (std::size_t i = 0; i < tagButtons_.size(); ++i)
            if (tagButtons_[i] == field) return static_cast<int>(i) + 1;
        return None;
    }

    // The menu groups the commands differently from the buttons, so each index is given by hand;
    // each item acts as its button.
    void addPopupItems() {
        auto& popup = list_.Popup;
        popup.AddItem("-", "Separator1");
        popup.AddItemMimic("TagOne", w_, tagButtons_[0]);
        popup.AddItemMimic("UntagOne", w_, tagButtons_[1]);
        popup.AddItemMimic("FlipOne", w_, tagButtons_[2]);
        popup.AddItem("-", "Separator2");
        popup.AddItemMimic("TagAll", w_, tagButtons_[4]);
        popup.AddItemMimic("UntagAll", w_, tagButtons_[5]);
        popup.AddItemMimic("FlipAll", w_, tagButtons_[6]);
        popup.AddItem("-", "Separator3");
        popup.AddItemMimic("PrevTag", w_, tagButtons_[3]);
        popup.AddItemMimic("NextTag", w_, tagButtons_[7]);
    }

    // The tag buttons work only on rows.
    void enableTagButtons() {
        const bool rows = list_.RecordsInList() > 0;
        for (int button : tagButtons_) rows ? w_.ENABLE(button) : w_.DISABLE(button);
    }

    void runTagCommand(int command) {
        switch (command) {
        case TagOne:
            tagOne(TagOne);
            break;
        case UntagOne:
            tagOne(UntagOne);
            break;
        case FlipOne:
            tagOne(FlipOne);
            break;
        case TagAll:
        case UntagAll:
        case FlipAll:
            tagAll(command);
            break;
        case PrevTag:
        case NextTag:
            findTagged(command == NextTag);
            break;
        default:
            break;
        }
    }

    // ---- one row: the highlighted one, loaded into the FILELIST buffer by the update.
    void tagOne(int command) {
        // 0 means no highlighted row, and nothing is changed.
        const std::size_t row = list_.CurrentChoice();
        if (!row) return;
        auto& fileList = FILELIST();
        queue_.GET(row);
        // The shown tag decides a flip's new display, while the record's TAG decides whether to
        // write.
        const bool shownTagged = !queue_.buffer.tag.blank();
        bool write = true;
        switch (command) {
        case TagOne:
            // Example: TagOne on a record whose TAG is already 1 skips the write; the row is still
            // redrawn and, outside the menu, moved past.
            write = fileList.rec.TAG == 0;
            fileList.rec.TAG = 1;
            break;
        case UntagOne:
            write = fileList.rec.TAG != 0;
            fileList.rec.TAG = 0;
            break;
        default:
            // A flip always writes.
            fileList.rec.TAG = fileList.rec.TAG ? 0 : 1;
            break;
        }
        bool tagged = command == TagOne || (command == FlipOne && !shownTagged);
        // A menu choice keeps the highlight; a button or a tag-column click moves to the next row.
        bool moveOn = !viaPopup_;
        if (write) {
            vx::data::PUT(fileList);
            if (rtl::ERRORCODE() != 0) {
                // The row shows what the file holds, and stays highlighted for the user to see.
                Errors->ThrowFile(abc::Msg_PutFailed, fileList.NAME());
                // Reloads the highlighted row's record so the shown tag comes from the stored TAG,
                // not the failed change.
                list_.UpdateBuffer();
                tagged = fileList.rec.TAG != 0;
                moveOn = false;
            }
        }
        showRow(row, tagged, moveOn);
    }
    void showRow(std::size_t row, bool tagged, bool moveOn) {
        // Patches the queue row in place instead of refilling; filTag follows the shown tag so
        // both copies match.
        queue_.GET(row);
        showTag(queue_.buffer, tagged);
        queue_.buffer.filTag = tagged ? 1 : 0;
        queue_.PUT();
        w_.DISPLAY(list_.ListControl);
        w_.SELECT(list_.ListControl);
        list_.SetCurrentChoice(row);
        // ScrollDown on the list moves the highlight one row down.
        if (moveOn) ui::POST(ui::EVENT_ScrollDown, list_.ListControl);
    }

    // A left press on a data cell of the tag column flips that row's tag.
    void takeTagColumnClick() {
        const int listControl = list_.ListControl;
        if (ui::FIELD() != listControl) return;
        if (w_.property(listControl, ui::PROP_Hide).truth()) return;
        // Only a data row (row 1 or more) in the field zone of column 1 counts; header presses and
        // other columns keep their normal meaning.
        if (w_.property(listControl, ui::PROPLIST_MouseDownRow).integer() < 1 ||
            w_.property(listControl, ui::PROPLIST_MouseDownZone).integer() != ui::LISTZONE_Field ||
            w_.property(listControl, ui::PROPLIST_MouseDownField).integer() != 1)
            return;
        // Loads the clicked row's record into FILELIST, as tagOne expects; viaPopup_ false makes
        // the highlight move down afterwards.
        list_.UpdateBuffer();
        viaPopup_ = false;
        tagOne(FlipOne);
    }

    // ---- every row the list can show (the user filter included), under the file's lock.
    void tagAll(int command) {
        // Kept so the same row number is highlighted after the refill, if the list still has that
        // many rows.
        const std::size_t row = list_.CurrentChoice();
        auto& fileList = FILELIST();
        int lockError = 0;
        int writeError = 0;
        {
            ui::WaitCursor wait;
            vx::data::LOCK(fileList, 1);
            lockError = rtl::ERRORCODE();
            // No write is tried without the lock.
            if (!lockError) writeError = writeTags(command);
        }
        // Told with the normal cursor back.
        if (lockError || writeError) {
            // Sets the code the message reports: the lock error, else the first write error.
            rtl::setError(lockError ? lockError : writeError, fileList.NAME());
            Errors->ThrowFile(lockError ? abc::Msg_FileLocked : abc::Msg_PutFailed,
                              fileList.NAME());
        }
        // A failed lock changed nothing, so the list stays; after a failed write it is refilled,
        // since earlier rows may already be stored.
        if (lockError) return;
        list_.ResetQueue(true);
        w_.SELECT(list_.ListControl);
        if (row && row <= list_.RecordsInList()) list_.SetCurrentChoice(row);
    }
    // Under the lock, in one batch; the first failed write ends it (its error code).
    int writeTags(int command) {
        auto& fileList = FILELIST();
        // Released on every way out.
        struct Release {
            vx::data::RecordFile<sd::FileListRecord>& file;
            // Runs on each way out of writeTags: flushes the streamed writes, then drops the lock
            // taken in tagAll.
            ~Release() {
                vx::data::FLUSH(file);
                vx::data::UNLOCK(file);
            }
        } release{fileList};
        // Streaming holds the writes until the FLUSH in Release.
        vx::data::STREAM(fileList);
        // Reading rows overwrites the FILELIST buffer, so it is saved here and restored after the
        // loop.
        const std::string saved = ACCESS_FILELIST->SaveBuffer();
        int error = 0;
        // The view's own reset walks the whole filtered range, not only the rows on screen.
        if (list_.ViewManager::Reset() == abc::Benign) {
            while (!error && list_.Next() == abc::Benign) {
                countRow();
                std::uint8_t tag = fileList.rec.TAG;
                // Example: FlipAll on a row with TAG 0 stores 1; TagAll on a row with TAG 1 is
                // skipped below.
                if (command == TagAll)
                    tag = 1;
                else if (command == UntagAll)
                    tag = 0;
                else
                    tag = tag ? 0 : 1;
                // Rows that already hold the new tag are not written, so UntagAll over untagged
                // rows stores nothing.
                if ((tag != 0) == (fileList.rec.TAG != 0)) continue;
                fileList.rec.TAG = tag;
                vx::data::PUT(fileList);
                // A nonzero code ends the loop and is returned.
                error = rtl::ERRORCODE();
            }
        }
        ACCESS_FILELIST->RestoreBuffer(saved);
        return error;
    }

    // ---- the previous or next tagged row from the highlighted one.
    void findTagged(bool forward) {
        // Marks the selection this search may cause, so TakeNewSelection treats it as a left click
        // and not as the right click that opened the menu.
        if (viaPopup_) list_.rightClick = true;
        const std::size_t row = list_.CurrentChoice();
        if (!row) return;
        bool found = false;
        {
            ui::WaitCursor wait;
            const std::string saved = ACCESS_FILELIST->SaveBuffer();
            auto step = [&] { return forward ? list_.Next() : list_.Previous(); };
            // The first step from the highlighted row's position is not tested for a tag; only
            // rows reached by later steps are, until a step fails at the end of the range.
            if (list_.Reposition(list_.RowPosition(row)) == abc::Benign && step() == abc::Benign) {
                for (;;) {
                    countRow();
                    if (step() != abc::Benign) break;
                    if (FILELIST().rec.TAG != 0) {
                        found = true;
                        break;
                    }
                }
            }
            // Clears the error left by the step that ran past the end.
            rtl::clearError();
            if (found) {
                // Refills the list from the found row and posts a new selection for it.
                list_.ResetFrom(list_.Position());
                ui::POST(ui::EVENT_NewSelection, list_.ListControl);
                Reset(false);
            }
            // Restored whether or not a row was found.
            ACCESS_FILELIST->RestoreBuffer(saved);
        }
        if (!found) {
            vx::procedures::message(tr(kNoMoreTagged), "", rtl::ICON_EXCLAMATION);
            w_.SELECT(list_.ListControl);
            list_.SetCurrentChoice(row);
            // No selection follows, so the flag would otherwise change a later one.
            list_.rightClick = false;
        }
    }

    // Long tag commands let the other threads and the painting run.
    void countRow() {
        // Example: the 10th, 20th and 30th rows yield; the count carries on across commands.
        if (++rowsCounted_ % 10 == 0) ui::YIELD();
    }

    // ---- "De&lete Tagged": false when the user said No.
    bool deleteTagged() {
        // No is the default button.
        const int answer =
            vx::procedures::message(tr("This procedure will delete all tagged records.  Continue?"),
                                    tr("Delete Tagged Records"), rtl::ICON_APPLICATION,
                                    rtl::BUTTON_YES + rtl::BUTTON_NO, rtl::BUTTON_NO);
        if (answer != rtl::BUTTON_YES) return false;
        Update();
        // Runs in its own progress window over the current project's tagged rows.
        DeleteTaggedFileList();
        Reset(false);
        // Reset(true) forces the refill, so the deleted rows drop out.
        Reset(true);
        return true;
    }

    FileListList list_;
    abc::IncrementalLocatorClass incremental_;
    abc::WindowResizeClass resizer_;
    vx::suiteui::ListFilter filter_;
    std::vector<int> tagButtons_; // in the order of Command, from TagOne
    int filterButton_ = 0, addFiles_ = 0, deleteTagged_ = 0;
    long long rowsCounted_ = 0;
    // Set by a right click on the list, kept over focus changes, and cleared by any other event.
    bool popupArmed_ = false;
    // True only while handling the event that followed an armed right click, when that event is an
    // accepted command.
    bool viaPopup_ = false;
};

// ---------------------------------------------------------------------------------------
// The form.

class FileListForm : public vx::procedures::ProcedureForm {
public:
    explicit FileListForm(ui::Window& w)
        : ProcedureForm(library(), w, "FileListF", RELATE_FILELIST, historyOf<FileListForm>()) {}

    void PrimeFields() override {
        ProcedureForm::PrimeFields();
        // A new row gets the current project's id.
        FILELIST().rec.PROID = PROJECTS().rec.PROID;
    }

    int TakeAccepted() override {
        // The base class runs first, so FILENAME already holds the typed name when the type is
        // taken from it.
        int level = ProcedureForm::TakeAccepted();
        const int field = ui::FIELD();
        // While OK accepts every field the user's own choice of type stands.
        if (field == fileName_ && Request == abc::InsertRecord && !AcceptingAll()) typeFromName();
        if (field == fileButton_) chooseFile();
        return level;
    }

protected:
    int SetUpForm() override {
        auto& rec = FILELIST().rec;
        fileName_ = control("?FIL:FILENAME");
        fileButton_ = control("?FILEBUTTON");
        type_ = control("?FIL:SOURCEFILE");
        // The cursor starts on the file name's prompt.
        FirstField = control("?FIL:FILENAME:PROMPT");
        w_.USE(fileName_, ui::USE(rec.FILENAME));
        w_.USE(control("?FIL:DESCRIPTION"), ui::USE(rec.DESCRIPTION));
        w_.USE(type_, ui::USE(rec.SOURCEFILE));
        w_.USE(control("?ACTIONMESSAGE"), ui::USE(actionMessage_));
        if (Request == abc::InsertRecord) rec.PROID = PROJECTS().rec.PROID;
        return abc::Benign;
    }
    void AfterOpen() override {
        w_.setProperty(fileName_, ui::PROP_Fill, static_cast<double>(kFillColour));
        // Cut to 40 characters to fit actionMessage_.
        actionMessage_ = actionText().substr(0, 40);
        w_.DISPLAY(control("?ACTIONMESSAGE"));
    }

private:
    void typeFromName() {
        auto& rec = FILELIST().rec;
        // A name without a dot leaves the type as it is; otherwise 0 or 1 is stored and shown:
        // main.clw gives 1, notes.txt 0.
        if (auto source = formSourceFile(rec.FILENAME.clip())) {
            rec.SOURCEFILE = *source;
            w_.DISPLAY(type_);
        }
    }
    void chooseFile() {
        Update();
        auto& rec = FILELIST().rec;
        // The dialog starts from the typed name, or from the last chosen name when the field is
        // blank.
        if (!rec.FILENAME.blank()) dialogName_ = rec.FILENAME.clip();
        std::string chosen = dialogName_;
        // A cancelled dialog changes nothing but the final redraw.
        if (ui::FILEDIALOG("Source File", chosen,
                           "TLF File|*.tlf|TXA File|*.txa|TPL File|*.tpl|TPW File|*.tpw|INC "
                           "File|*.inc|TRN File|*.trn|All|*.*",
                           ui::FILE_KeepDir | ui::FILE_LongName)) {
            if (chosen.size() > rec.FILENAME.size) {
                // Cut, the name would point at another file or at none.
                vx::procedures::message(VXTrn.MERGE("The file name is longer than %1 characters:",
                                                    std::to_string(rec.FILENAME.size)) +
                                            "|" + chosen,
                                        tr("Source File"), rtl::ICON_EXCLAMATION);
            } else {
                dialogName_ = chosen;
                rec.FILENAME = chosen;
            }
        }
        w_.DISPLAY();
    }
    // Kept between presses of the file button for the life of the window.
    std::string dialogName_;
    rtl::CString<40> actionMessage_;
    int fileName_ = 0, fileButton_ = 0, type_ = 0;
};

// Opens the row form from its own resource module; the browse calls it for its record actions.
void FileListF() {
    vx::suiteui::runWindow<FileListForm>(kFormModule, kFormWindow);
}

} // namespace

// Opens the file-list browse window and runs it until it closes.
void FileListB() {
    vx::suiteui::runWindow<FileListBrowse>(kBrowseModule, kBrowseWindow);
}

} // namespace vxsmb
