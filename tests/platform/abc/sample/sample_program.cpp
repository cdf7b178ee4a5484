/*
 * Builds the sample program that the fixture drives. It provides the project and item layouts, one
 * shared Globals, per-thread record files, the error, access and relation managers, four windows
 * and four procedures: a project browse, an update form, a process that tags items and a project
 * report. Each procedure loads its window and runs a WindowManager subclass whose Init names the
 * procedure for errors, opens a relation manager and wires controls; Kill closes only what Init
 * opened. initManagers has to run before a procedure uses the managers and killManagers after. The
 * browse's Run reaches UpdateProject by putting the request in globals().request and reading back
 * globals().response.
 */
#include "sample/sample_program.h"

#include "platform/abc/browse_class.h"
#include "platform/abc/locator.h"
#include "platform/abc/print_preview.h"
#include "platform/abc/process_class.h"
#include "platform/abc/report_manager.h"
#include "platform/abc/toolbar.h"
#include "platform/abc/window_manager.h"
#include "platform/data/layout.h"
#include "platform/rtl/expression.h"
#include "platform/rtl/queue.h"
#include "platform/ui/report.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"

namespace vx::abc::sample {

namespace {

const data::Layout& projectLayout() {
    // Built once, on first call. Key 0 is the optional, auto-numbered primary key on ID, and key 1
    // is the case-insensitive name key. Elsewhere keys are chosen by index with key(0) and key(1).
    static const data::Layout l =
        data::Layout("PROJECT")
            .field("PRJ:ID", &ProjectRecord::ID)
            .field("PRJ:NAME", &ProjectRecord::NAME)
            .field("PRJ:NOTE", &ProjectRecord::NOTE)
            .key("PRJ:KID", {"PRJ:ID"}, {.optional = true, .primary = true, .autoNumber = true})
            .key("PRJ:KNAME", {"PRJ:NAME"}, {.caseInsensitive = true, .optional = true});
    return l;
}

const data::Layout& itemLayout() {
    // The only key, key 0, orders items by project id and then by file name, ignoring case, with
    // duplicates allowed. The relation and the tag process read items through it.
    static const data::Layout l = data::Layout("ITEM")
                                      .field("ITM:PRJID", &ItemRecord::PRJID)
                                      .field("ITM:FILE", &ItemRecord::FILE)
                                      .field("ITM:TAG", &ItemRecord::TAG)
                                      .key("ITM:KPRJ", {"ITM:PRJID", "ITM:FILE"},
                                           {.duplicates = true, .caseInsensitive = true});
    return l;
}

// Index of the name in ProjectRow::fields(), where id is 0; the browse's locator is initialised
// with it.
constexpr std::size_t kNameField = 1;

} // namespace

Globals& globals() {
    // A function-local static, so one Globals is shared by every procedure and test in the
    // process.
    static Globals g;
    return g;
}

data::RecordFile<ProjectRecord>& projectFile() {
    // thread_local, so each thread gets its own file object and record buffer, built on that
    // thread's first call.
    thread_local data::RecordFile<ProjectRecord> f(projectLayout(),
                                                   data::nameFrom(globals().projectFile));
    return f;
}

data::RecordFile<ItemRecord>& itemFile() {
    thread_local data::RecordFile<ItemRecord> f(itemLayout(), data::nameFrom(globals().itemFile));
    return f;
}

void initManagers() {
    Globals& g = globals();
    g.errors.Init();
    // The access manager gets a function rather than the file. Each call therefore reaches the
    // file object of the thread that makes it.
    g.accessProject.Init([]() -> data::File& { return projectFile(); }, g.errors);
    g.accessProject.AddKey(projectFile().key(0), "Project Id", true);
    g.accessProject.AddKey(projectFile().key(1), "Project Name");
    g.accessItem.Init([]() -> data::File& { return itemFile(); }, g.errors);
    g.accessItem.AddKey(itemFile().key(0), "Items of a Project");
    g.relateProject.Init(g.accessProject);
    g.relateItem.Init(g.accessItem);
    // Deleting a project that still has items is restricted, and changes are not carried over to
    // items. Item key 0 links the two files. The relation tests build the same link with other
    // delete actions.
    g.relateProject.AddRelation(g.relateItem, RelationAction::Restrict, RelationAction::None,
                                itemFile().key(0), {{0, 0}});
}

void killManagers() {
    // Kills in reverse order of initManagers: the relations first, then the access managers they
    // were built on, and the error manager last.
    Globals& g = globals();
    g.relateItem.Kill();
    g.relateProject.Kill();
    g.accessItem.Kill();
    g.accessProject.Kill();
    g.errors.Kill();
}

void registerSampleResources() {
    using namespace ui;
    // Procedures load these windows by the names under "abcsample", and managers and tests find
    // controls by their equates. The printing and tagging windows carry timer(1): the report test
    // sees no output until its clock advances one tick.
    registerResources("abcsample",
                      {
                          window("BrowseProjects", "Browse Projects")
                              .at(0, 0, 300, 200)
                              .resize()
                              .controls({
                                  list("30R(2)|M~Id~@n5@80L(2)|M~Name~@s20@160L(2)~Note~@s40@")
                                      .equate("?LIST")
                                      .at(4, 4, 290, 150),
                                  entry("@s20").equate("?FILTERTEXT"),
                                  button("&Filter").equate("?FILTER"),
                                  button("&Select").equate("?SELECT"),
                                  button("&Add").equate("?INSERT"),
                                  button("&Edit").equate("?CHANGE"),
                                  button("&Delete").equate("?DELETE"),
                                  button("E&xit").equate("?CLOSE"),
                              }),
                          window("UpdateProject", "Project")
                              .center()
                              .controls({
                                  sstring("@n5").equate("?PRJ:ID"),
                                  prompt("&Name:"),
                                  entry("@s20").equate("?PRJ:NAME"),
                                  prompt("N&ote:"),
                                  entry("@s40").equate("?PRJ:NOTE"),
                                  button("&OK").equate("?OK").isDefault(),
                                  button("Cancel").equate("?CANCEL"),
                                  sstring("@s40").equate("?ACTION"),
                              }),
                          window("PrintProjects", "Printing...")
                              .center()
                              .timer(1)
                              .controls({
                                  progress().equate("?PROGRESS"),
                                  string("0% Completed").equate("?PERCENT"),
                                  button("Cancel").equate("?CANCEL"),
                              }),
                          window("TagItems", "Progress...")
                              .center()
                              .timer(1)
                              .controls({
                                  progress().equate("?PROGRESS"),
                                  string("0% Completed").equate("?PERCENT"),
                                  button("Cancel").equate("?CANCEL"),
                              }),
                      });
}

// ---------------------------------------------------------------------------------------
// The browse.

namespace {

struct ProjectRow {
    std::int32_t id = 0;
    rtl::String<20> name;
    rtl::String<40> note;
    std::int32_t icon = 0; // shown when the note column shows icons
    // Members in row order: id, name, note, icon. kNameField indexes name in this list.
    static constexpr auto fields() {
        return std::tuple(&ProjectRow::id, &ProjectRow::name, &ProjectRow::note, &ProjectRow::icon);
    }
};

// Notes that are "keep" show icon 1, the others icon 2.
class ProjectBrowse : public BrowseClass {
public:
    rtl::Queue<ProjectRow>* queue = nullptr;
    // queue stays null until BrowseManager::Init sets it. The icon is set after the base call
    // fills the row, so it follows the project record just read.
    void SetQueueRecord() override {
        BrowseClass::SetQueueRecord();
        if (queue) queue->buffer.icon = projectFile().rec.NOTE.clip() == "keep" ? 1 : 2;
    }
};

class BrowseManager : public WindowManager {
public:
    // rows_ wraps the same queue that BrowseProjects owns; members are initialised in declaration
    // order, so queue_ is set before rows_.
    BrowseManager(ui::Window& w, rtl::Queue<ProjectRow>& q) : w_(w), queue_(q), rows_(q) {}
    using WindowManager::Run;

    int Init() override {
        Globals& g = globals();
        // Set before anything can fail, so errors raised during Init already carry this procedure;
        // Kill clears it again.
        g.errors.SetProcedureName("BrowseProjects");
        Request = g.request;
        if (int level = WindowManager::Init()) return level;
        FirstField = w_.feq("?LIST");
        Errors = &g.errors;
        // Cleared once read, so the request does not linger for the next procedure. Run sets it
        // again just before calling the form.
        g.request = g.response = 0;
        AddItem(g.translator);
        // If the relation manager will not open, Init returns Notify and opened_ stays false, so
        // Kill does not close it.
        if (g.relateProject.Open() != Benign) return Notify;
        opened_ = true;
        ProjectRecord& rec = projectFile().rec;
        browse.Init(w_.feq("?LIST"), rows_, g.relateProject, *this);
        // Rows come in name order through key 1, ignoring case.
        browse.AddSortOrder(projectFile().key(1));
        locator.Init(kNameField, 0, true);
        browse.AddLocator(locator);
        browse.AddField(rec.ID, queue_.buffer.id);
        browse.AddField(rec.NAME, queue_.buffer.name);
        browse.AddField(rec.NOTE, queue_.buffer.note);
        browse.AskProcedure = 1;
        browse.SelectControl = w_.feq("?SELECT");
        // In view mode the add, change and delete buttons are never tied to the browse.
        if (Request != ViewRecord) {
            browse.InsertControl = w_.feq("?INSERT");
            browse.ChangeControl = w_.feq("?CHANGE");
            browse.DeleteControl = w_.feq("?DELETE");
        }
        // A base filter set by a test is applied when the window opens. The ?FILTER button later
        // sets a second filter named "User".
        if (!g.baseFilter.empty()) browse.SetFilter(g.baseFilter);
        browse.queue = &queue_;
        if (g.toolbar) {
            toolbar.Init(w_);
            toolbar.CreateButtons();
            AddItem(toolbar);
            browse.AddToolbarTarget(toolbar);
        }
        if (g.ini) KeepPosition(*g.ini);
        browse.Popup.SetTranslator(&g.translator);
        browse.Popup.AddItem("&Refresh", "Refresh");
        // Bound by name so the filter expression in TakeAccepted can read filterText_; Kill
        // unbinds it.
        rtl::BIND("Loc:Filter", filterText_);
        browse.ApplyFilter();
        w_.USE(w_.feq("?FILTERTEXT"), ui::USE(filterText_));
        AddItem(w_.feq("?CLOSE"), RequestCancelled);
        Open(w_);
        if (g.icons) {
            browse.SetIcon(1, "~KEEP.ICO");
            browse.SetIcon(2, "~OTHER.ICO");
            // Column 3 is the Note column, where icon 1 or 2 from SetQueueRecord is shown.
            browse.SetIconColumn(3, 160);
        }
        SetAlerts();
        return Benign;
    }
    int Kill() override {
        if (int level = WindowManager::Kill()) return level;
        rtl::UNBIND("Loc:Filter");
        if (opened_) globals().relateProject.Close();
        globals().errors.SetProcedureName();
        return Benign;
    }
    int Run(int, int request) override {
        // In view mode any edit request is answered with RequestCancelled, and the form never
        // opens.
        if (Request == ViewRecord) return RequestCancelled;
        globals().request = request;
        UpdateProject();
        return globals().response;
    }
    int TakeAccepted() override {
        if (ui::FIELD() == w_.feq("?FILTER")) {
            Update();
            // Update first copies the entry into filterText_. Blank text clears the user filter.
            // Otherwise a project stays if its name followed by its note contains the text,
            // ignoring case: for "eep", Beta gives "BETAKEEP", which contains "EEP", so Beta
            // stays. Reset(true) then re-reads the list.
            browse.SetFilter(filterText_.blank()
                                 ? ""
                                 : "INSTRING(UPPER(CLIP(Loc:Filter)),UPPER(CLIP(PRJ:NAME)&"
                                   "CLIP(PRJ:NOTE)),1,1)",
                             "User");
            browse.ApplyFilter();
            Reset(true);
            return Benign;
        }
        return WindowManager::TakeAccepted();
    }

    ProjectBrowse browse;
    IncrementalLocatorClass locator;
    ToolbarClass toolbar;

private:
    ui::Window& w_;
    rtl::Queue<ProjectRow>& queue_;
    BrowseQueueOf<ProjectRow> rows_;
    // Holds the ?FILTERTEXT entry, which is bound as Loc:Filter.
    rtl::String<20> filterText_;
    bool opened_ = false;
};

} // namespace

void BrowseProjects() {
    rtl::Queue<ProjectRow> queue;
    ui::Window w = ui::loadWindow("abcsample", "BrowseProjects");
    BrowseManager manager(w, queue);
    globals().response = manager.Run();
}

// ---------------------------------------------------------------------------------------
// The update form.

namespace {

class FormManager : public WindowManager {
public:
    explicit FormManager(ui::Window& w) : w_(w) {}
    using WindowManager::Run;

    int Init() override {
        Globals& g = globals();
        g.errors.SetProcedureName("UpdateProject");
        Request = g.request;
        if (int level = WindowManager::Init()) return level;
        FirstField = w_.feq("?PRJ:NAME");
        Errors = &g.errors;
        g.request = g.response = 0;
        AddItem(g.translator);
        if (g.relateProject.Open() != Benign) return Notify;
        opened_ = true;
        Primary = &g.relateProject;
        CancelControl = w_.feq("?CANCEL");
        // In view mode there is no OK control, so OK cannot save; TakeAccepted closes the window
        // instead.
        if (Request != ViewRecord) OkControl = w_.feq("?OK");
        // static, so one history buffer outlives each FormManager and is shared by every run of
        // the form.
        static HistoryRecord history;
        AddHistoryFile(history);
        AddHistoryField(w_.feq("?PRJ:NOTE"), 2);
        // A nonzero level from PrimeUpdate ends Init before any control is tied to the record or
        // the window opens.
        if (int level = PrimeUpdate()) return level;
        ProjectRecord& rec = projectFile().rec;
        w_.USE(w_.feq("?PRJ:ID"), ui::USE(rec.ID));
        w_.USE(w_.feq("?PRJ:NAME"), ui::USE(rec.NAME));
        w_.USE(w_.feq("?PRJ:NOTE"), ui::USE(rec.NOTE));
        w_.USE(w_.feq("?ACTION"), ui::USE(action_));
        Open(w_);
        // For example InsertRecord gives "Adding a Project", and any other request that is not a
        // view gives "Changing a Project".
        action_ = Request == ViewRecord     ? "View Record"
                  : Request == InsertRecord ? "Adding a Project"
                                            : "Changing a Project";
        SetAlerts();
        return Benign;
    }
    int Kill() override {
        if (int level = WindowManager::Kill()) return level;
        if (opened_) globals().relateProject.Close();
        globals().errors.SetProcedureName();
        return Benign;
    }
    int Run() override {
        int response = WindowManager::Run();
        // A view always reports RequestCancelled, whatever the base Run returned.
        return Request == ViewRecord ? RequestCancelled : response;
    }
    int TakeAccepted() override {
        int level = WindowManager::TakeAccepted();
        if (ui::FIELD() == w_.feq("?OK") && Request == ViewRecord) ui::POST(ui::EVENT_CloseWindow);
        return level;
    }
    void PrimeFields() override {
        // Only a blank note is replaced, so a note already in the buffer is kept.
        if (projectFile().rec.NOTE.blank()) projectFile().rec.NOTE = "new";
    }

private:
    ui::Window& w_;
    rtl::String<40> action_;
    bool opened_ = false;
};

} // namespace

void UpdateProject() {
    ui::Window w = ui::loadWindow("abcsample", "UpdateProject");
    FormManager manager(w);
    globals().response = manager.Run();
}

// ---------------------------------------------------------------------------------------
// The process: tags every item.

namespace {

class TagProcess : public ProcessClass {
public:
    int TakeRecord() override {
        // A nonzero level from the base is passed on unchanged. Otherwise the item is marked,
        // written back, and any failed write is turned into Fatal.
        if (int level = ProcessClass::TakeRecord()) return level;
        itemFile().rec.TAG = 1;
        return PutRecord() == Benign ? Benign : Fatal;
    }
};

class TagManager : public ReportManager {
public:
    explicit TagManager(ui::Window& w) : w_(w) {}
    using WindowManager::Open;
    int Init() override {
        Globals& g = globals();
        g.errors.SetProcedureName("TagItems");
        if (int level = WindowManager::Init()) return level;
        Errors = &g.errors;
        if (g.relateItem.Open() != Benign) return Notify;
        opened_ = true;
        process.Init(g.relateItem);
        process.AddSortOrder(itemFile().key(0));
        // Taken from globals, so a caller decides how many items each timer cycle handles.
        process.RecordsPerCycle = g.processCycle;
        process.ProgressControl = w_.feq("?PROGRESS");
        process.PercentControl = w_.feq("?PERCENT");
        // Only the process is passed, with no report or preview, unlike PrintManager.
        ReportManager::Init(process);
        CancelControl = w_.feq("?CANCEL");
        Open(w_);
        return Benign;
    }
    int Kill() override {
        // The base Kill runs first, and a nonzero level from it stops the rest. Then the process
        // is killed, and the relation is closed only if Init opened it.
        if (int level = ReportManager::Kill()) return level;
        process.Kill();
        if (opened_) globals().relateItem.Close();
        return Benign;
    }
    TagProcess process;

private:
    ui::Window& w_;
    bool opened_ = false;
};

} // namespace

void TagItems() {
    ui::Window w = ui::loadWindow("abcsample", "TagItems");
    TagManager manager(w);
    globals().response = manager.Run();
}

// ---------------------------------------------------------------------------------------
// The report: a line a project, in name order, ending in the preview.

namespace {

class PrintManager : public ReportManager {
public:
    explicit PrintManager(ui::Window& w) : w_(w) {
        // The header prints "Projects". Each detail line, 250 high, shows the ID and the clipped
        // name. The lambdas read the project buffer when a line is printed, so every line shows
        // the record the process has just read.
        report.detailArea = {500, 1000, 7500, 9000};
        report.header({500, 500, 7500, 400}).text({0, 0, 4000, 200}, "Projects");
        ui::ReportBand& detail = report.detail("Detail", 250);
        detail.string({0, 0, 600, 200}, "@n5", [] { return projectFile().rec.ID; });
        detail.string({700, 0, 3000, 200}, "@s20", [] { return projectFile().rec.NAME.clip(); });
        Detail = &detail;
    }
    using WindowManager::Open;
    int Init() override {
        Globals& g = globals();
        g.errors.SetProcedureName("PrintProjects");
        if (int level = WindowManager::Init()) return level;
        Errors = &g.errors;
        if (g.relateProject.Open() != Benign) return Notify;
        opened_ = true;
        process.Init(g.relateProject);
        // Name order through key 1, so the lines come out Alpha, Beta, Gamma.
        process.AddSortOrder(projectFile().key(1));
        process.ProgressControl = w_.feq("?PROGRESS");
        process.PercentControl = w_.feq("?PERCENT");
        // Unlike TagManager, this passes the report and the preview.
        ReportManager::Init(process, &report, &preview);
        CancelControl = w_.feq("?CANCEL");
        Open(w_);
        return Benign;
    }
    int Kill() override {
        if (int level = ReportManager::Kill()) return level;
        process.Kill();
        if (opened_) globals().relateProject.Close();
        // Copied to globals so the caller can tell a printed run from one that was cancelled or
        // closed at the preview.
        globals().printed = Printed;
        return Benign;
    }
    ProcessClass process;
    ui::Report report{"Project List"};
    PrintPreviewClass preview;

private:
    ui::Window& w_;
    bool opened_ = false;
};

} // namespace

void PrintProjects() {
    ui::Window w = ui::loadWindow("abcsample", "PrintProjects");
    PrintManager manager(w);
    // The response from Run is left in globals for the caller.
    globals().response = manager.Run();
}

} // namespace vx::abc::sample
