// ProB: the projects, from which every action on a project starts: its file list, the project
// run into its language file, the language-file browse (here or on a thread of its own), the
// copy of the language file, the default picture settings and a key rebuild of the language
// file. Add, Edit and Delete open UT:ProF; the toolbar's filter lists only the projects whose
// fields hold a text.
//
// A command on a project first loads the highlighted row into this thread's PROJECTS record
// buffer, where the called procedure finds it; the language-file browse started on a new
// thread is handed a copy of that row, since record buffers are per thread.
#include <vector>

#include "platform/abc/locator.h"
#include "platform/abc/window_resizer.h"
#include "platform/data/statements.h"
#include "platform/rtl/path.h"
#include "platform/rtl/system.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "procedures/browse/browse_filter.h"
#include "procedures/browse/library.h"
#include "procedures/browse/vxsmb.h"
#include "procedures/common/procedure_browse.h"
#include "procedures/process/vxsmp.h"
#include "procedures/utility/vxsmu.h"
#include "suitedata/vxsmf.h"
#include "suiteui/list_filter.h"

namespace vxsmb {

namespace {

namespace abc = vx::abc;
namespace data = vx::data;
namespace rtl = vx::rtl;
namespace sd = vx::suitedata;
namespace ui = vx::ui;
using namespace vxsmf;

constexpr std::string_view kResourceModule = "vxsmb$vxsmb006";
constexpr std::string_view kWindow = "P1$BROWSEWINDOW";
constexpr int kStackSize = 25000;
constexpr int kMinWidth = 417, kMinHeight = 204;
// Every field of the row, in declared order, holds the filter text somewhere.
constexpr std::string_view kFilterExpression =
    "INSTRING(UPPER(CLIP(LOC:Filter)),UPPER(ClIP(Pro:ProID)&ClIP(Pro:Project)&ClIP(Pro:"
    "ResourceFileName)&ClIP(Pro:EnvirnmentFile)&ClIP(Pro:TaggedFiles)&ClIP(Pro:ClearFile)&ClIP("
    "Pro:TaggedLanguages)&ClIP(Pro:CollatingFile)&ClIP(Pro:Flags)),1,1)";

struct ProjectRow {
    rtl::String<20> project;
    rtl::String<64> resourceFileName;
    rtl::LONG id = 0;
    rtl::CString<65> collatingFile;
    static constexpr auto fields() {
        return std::tuple(&ProjectRow::project, &ProjectRow::resourceFileName, &ProjectRow::id,
                          &ProjectRow::collatingFile);
    }
};

// The language-file browse on a thread of its own, for the project it is given.
void browseLanguageFileOf(sd::ProjectsRecord project) {
    PROJECTS().rec = project;
    BrowseLTF();
}

class ProjectsBrowse : public vx::procedures::ProcedureBrowseOf<ProjectRow> {
public:
    explicit ProjectsBrowse(ui::Window& w)
        : ProcedureBrowseOf(library(), w, "ProB", RELATE_PROJECTS, vxsmu::UT_ProF, &list_) {}
    using ProcedureBrowseOf::Run;

    int TakeAccepted() override {
        const int field = ui::FIELD();
        if (field == filterButton_) {
            Update();
            filter_.Toggle();
            return abc::Benign;
        }
        for (const Command& c : commands_) {
            if (c.control != field) continue;
            if (c.onProject) {
                // A command on a project needs one: an empty list calls nothing.
                if (!browse.CurrentChoice()) break;
                Update();
                (this->*c.action)();
                Reset(false);
            } else {
                (this->*c.action)();
            }
            break;
        }
        return ProcedureBrowseOf::TakeAccepted();
    }

    // A completed add or change switches the filter off, so that the row it wrote is seen.
    int Run(int number, int request) override {
        const int response = ProcedureBrowseOf::Run(number, request);
        if (request == abc::InsertRecord || request == abc::ChangeRecord)
            filter_.AfterForm(response);
        return response;
    }

    int Kill() override {
        filter_.Kill();
        G_PROISUSED = 0;
        return ProcedureBrowseOf::Kill();
    }

protected:
    void SetUpBrowse() override {
        auto& projects = PROJECTS();
        browse.AddSortOrder(projects.key(sd::PRO_KPROJECT));
        locator_.Init(projects.fieldIndex("PRO:PROJECT").value());
        browse.AddLocator(locator_);
        browse.AddField(projects.rec.PROJECT, queue_.buffer.project);
        browse.AddField(projects.rec.RESOURCEFILENAME, queue_.buffer.resourceFileName);
        browse.AddField(projects.rec.PROID, queue_.buffer.id);
        browse.AddField(projects.rec.COLLATINGFILE, queue_.buffer.collatingFile);
        filterButton_ = control("?FILTERBTN");
        list_.Filter = &filter_;
        commands_ = {
            {control("?BROWSEFILELIST"), true, &ProjectsBrowse::fileList},
            {control("?FILESBUTTON"), true, &ProjectsBrowse::fileList},
            {control("?CREATELANGFILE"), true, &ProjectsBrowse::projectRun},
            {control("?MERGESOURCEFILES"), true, &ProjectsBrowse::projectRun},
            {control("?MERGEBUTTON"), true, &ProjectsBrowse::projectRun},
            {control("?BROWSELANGFILE"), true, &ProjectsBrowse::languageFileOnNewThread},
            {control("?VIEWBUTTON"), true, &ProjectsBrowse::languageFile},
            {control("?NEWLANGRECORDS"), true, &ProjectsBrowse::copyLanguageFile},
            {control("?COPYBUTTON"), true, &ProjectsBrowse::copyLanguageFile},
            {control("?DEFAULTBUTTON"), false, &ProjectsBrowse::pictureDefaults},
            {control("?REBUILDLANGFILE"), false, &ProjectsBrowse::rebuildLanguageFile},
        };
    }
    void AfterOpen() override {
        initBrowseFilter(filter_, list_, *this, filterButton_, kFilterExpression);
        G_PROISUSED = 1;
        attachResizer();
    }

private:
    struct Command {
        int control;
        bool onProject; // the window's update first, the window reset after
        void (ProjectsBrowse::*action)();
    };

    // The list grows with the window; the buttons keep their size and their distance to the
    // lower right corner ("&Select": to the bottom and the nearer side).
    void attachResizer() {
        using namespace abc;
        resizer_.Init(w_, AppStrategy_None, true);
        resizer_.SetMinSize(kMinWidth, kMinHeight);
        resizer_.SetStrategy(control("?LIST"), Resize_FixLeft | Resize_FixTop);
        for (const char* button : {"?INSERT", "?CHANGE", "?DELETE", "?CLOSE"})
            resizer_.SetStrategy(control(button),
                                 Resize_FixRight | Resize_FixBottom | Resize_LockSize);
        resizer_.SetStrategy(control("?SELECT"),
                             Resize_FixNearestX | Resize_FixBottom | Resize_LockSize);
        AddItem(resizer_);
    }

    void fileList() { FileListB(); }
    void projectRun() { vxsmp::PRO_FileListP(); }
    void languageFile() { BrowseLTF(); }
    void copyLanguageFile() { vxsmp::PRO_CopyLangFile(); }

    // Returns at once: the browse runs beside this window with a copy of the project.
    void languageFileOnNewThread() {
        ui::START([project = PROJECTS().rec] { browseLanguageFileOf(project); }, kStackSize);
    }

    // The picture settings window edits the defaults alone; what it hands back is dropped.
    void pictureDefaults() {
        rtl::String<1> file;
        rtl::String<6> currency;
        ULONG locale = 0, currencyLocale = 0, flags = 0;
        vxsmu::UT_OpenPicFile(std::span<char>(file.data(), file.size), locale, currencyLocale,
                              std::span<char>(currency.data(), currency.size), flags, 1);
    }

    // The keys of the highlighted project's language file built afresh. Nothing is checked
    // or told, and the file stays open on this thread.
    void rebuildLanguageFile() {
        if (!browse.CurrentChoice()) return;
        browse.UpdateBuffer();
        const std::string path(PROJECTS().rec.RESOURCEFILENAME.clip());
        if (path.empty() || !rtl::EXISTS(rtl::nativePath(path))) return;
        auto& ltf = LANGFILE();
        data::CLOSE(ltf);
        G_LANGFILE = path;
        data::OPEN(ltf, data::mode::ReadWrite | data::mode::DenyWrite);
        data::SEND(ltf, "FULLBUILD=on");
        data::BUILD(ltf);
    }

    vx::suiteui::ListFilterBrowse<abc::BrowseClass> list_;
    vx::suiteui::ListFilter filter_;
    int filterButton_ = 0;
    abc::IncrementalLocatorClass locator_;
    abc::WindowResizeClass resizer_;
    std::vector<Command> commands_;
};

} // namespace

void ProB() {
    vx::suiteui::runWindow<ProjectsBrowse>(kResourceModule, kWindow);
}

} // namespace vxsmb
