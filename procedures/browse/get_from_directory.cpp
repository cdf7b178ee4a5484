// GetFromDirectory: the directory pick of the file-list browse. Marks are shown by an icon
// in the name column and set or cleared by a left click or the space bar on a row.
#include "procedures/browse/get_from_directory.h"

#include "platform/abc/error_class.h"
#include "platform/abc/file_manager.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/path.h"
#include "platform/rtl/queue.h"
#include "platform/rtl/system.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "procedures/browse/file_kind.h"
#include "procedures/browse/library.h"
#include "procedures/common/message.h"
#include "procedures/common/procedure_window.h"
#include "procedures/common/translate.h"
#include "suitedata/vxsmf.h"
#include "utility/paths.h"

namespace vxsmb {

namespace {

namespace abc = vx::abc;
namespace rtl = vx::rtl;
namespace sd = vx::suitedata;
namespace ui = vx::ui;
using namespace vxsmf;
using vx::procedures::tr;

constexpr std::string_view kResourceModule = "vxsmb$vxsmb009";
constexpr std::string_view kWindow = "P1$WINDOW";
constexpr std::string_view kDefaultMask = "*.CLW";
constexpr int kMarkedIcon = 1;
constexpr int kUnmarkedIcon = 2;
constexpr int kTimer = 100; // hundredths of a second
constexpr long long kEntriesPerTick = 25;
constexpr std::size_t kFileNameLength = sizeof(sd::FileListRecord::FILENAME);

// One file found. The mark's icon follows the name, which the list's name column shows it
// beside.
struct DirectoryRow {
    rtl::String<256> name;
    std::int32_t markIcon = kUnmarkedIcon;
    rtl::String<10> type;
    rtl::String<13> shortName;
    std::int32_t date = 0;
    std::int32_t time = 0;
    std::int32_t size = 0;
    std::uint8_t attrib = 0;
    std::uint8_t mark = 0;     // 1 marked
    std::uint8_t nameHeld = 1; // 0: the code page lacks a character of the name
    static constexpr auto fields() {
        return std::tuple(&DirectoryRow::name, &DirectoryRow::markIcon, &DirectoryRow::type,
                          &DirectoryRow::shortName, &DirectoryRow::date, &DirectoryRow::time,
                          &DirectoryRow::size, &DirectoryRow::attrib, &DirectoryRow::mark,
                          &DirectoryRow::nameHeld);
    }
};

std::string withSeparator(std::string folder) {
    if (folder.empty() || (folder.back() != '/' && folder.back() != '\\')) folder += '/';
    return folder;
}

class DirectoryPick : public vx::procedures::ProcedureWindow {
public:
    explicit DirectoryPick(ui::Window& w) : ProcedureWindow(library(), w, "GetFromDirectory") {}

    int TakeAccepted() override {
        const int field = ui::FIELD();
        if (field == mask_ || field == path_) {
            refresh();
        } else if (field == dirButton_) {
            chooseFolder();
        } else if (field == markAll_ || field == unmarkAll_) {
            markAll(field == markAll_);
        } else if (field == update_) {
            startAdding();
        } else if (field == exit_) {
            if (!busy_) {
                ui::POST(ui::EVENT_CloseWindow);
            } else {
                askToStop();
            }
        }
        return ProcedureWindow::TakeAccepted();
    }

    int TakeFieldEvent() override {
        if (ui::FIELD() == list_ && ui::EVENT() == ui::EVENT_AlertKey) takeMarkKey();
        return ProcedureWindow::TakeFieldEvent();
    }

    int TakeWindowEvent() override {
        int level = ProcedureWindow::TakeWindowEvent();
        if (ui::EVENT() == ui::EVENT_Timer && busy_) addSlice();
        return level;
    }

    int Kill() override {
        queue_.FREE();
        return ProcedureWindow::Kill();
    }

protected:
    int SetUp() override {
        dirButton_ = control("?DIRBUTTON");
        folderEntry_ = control("?DIRECTORYVARIABLE");
        mask_ = control("?MASK");
        path_ = control("?FILEPATH");
        list_ = control("?LIST1");
        markAll_ = control("?MARKALL");
        update_ = control("?UPDATELIST");
        unmarkAll_ = control("?UNMARKALL");
        exit_ = control("?EXIT");
        progress_ = control("?PROGRESS");
        FirstField = folderEntry_;
        w_.USE(folderEntry_, ui::USE(folder_));
        w_.USE(mask_, ui::USE(maskText_));
        w_.USE(path_, ui::USE(pathText_));
        w_.FROM(list_, &queue_);
        if (!PROJECTS().rec.RESOURCEFILENAME.blank())
            folder_ = vx::utility::EXTRACTPATH(PROJECTS().rec.RESOURCEFILENAME.clip());
        else if (!G_LANGFILE.blank())
            folder_ = vx::utility::EXTRACTPATH(G_LANGFILE.clip());
        else
            folder_ = vx::utility::CURRENTPATH();
        maskText_ = kDefaultMask;
        return openFile(RELATE_FILELIST);
    }
    void AfterOpen() override {
        w_.setProperty(list_, ui::PROP_IconList, std::string("~BOXCHECK.ICO"), kMarkedIcon);
        w_.setProperty(list_, ui::PROP_IconList, std::string("~BOXEMPTY.ICO"), kUnmarkedIcon);
        w_.ALERT(ui::MouseLeft);
        w_.ALERT(ui::SpaceKey);
        refresh();
    }

private:
    // The files of the folder that match the mask, each with its type.
    void refresh() {
        w_.UPDATE(folderEntry_);
        w_.UPDATE(mask_);
        if (folder_.blank()) folder_ = vx::utility::CURRENTPATH();
        if (maskText_.blank()) maskText_ = kDefaultMask;
        const std::string folder = withSeparator(std::string(folder_.clip()));
        const std::string mask = rtl::UPPER(rtl::clipped(rtl::LEFT(maskText_.view())));
        pathText_ = folder + mask;
        queue_.FREE();
        for (const auto& entry : rtl::DIRECTORY(folder, mask)) {
            if (entry.folder) continue;
            queue_.buffer = DirectoryRow{};
            queue_.buffer.name = entry.name;
            queue_.buffer.shortName = entry.name.substr(0, 13);
            queue_.buffer.date = static_cast<std::int32_t>(entry.date);
            queue_.buffer.time = static_cast<std::int32_t>(entry.time);
            queue_.buffer.size = static_cast<std::int32_t>(entry.size);
            queue_.buffer.type = directoryFileType(entry.name);
            queue_.buffer.nameHeld = entry.nameHeld ? 1 : 0;
            queue_.ADD();
        }
        w_.DISPLAY();
        if (queue_.RECORDS()) w_.setProperty(list_, ui::PROP_Selected, 1);
    }

    void chooseFolder() {
        w_.UPDATE();
        std::string folder(folder_.clip());
        if (!ui::FILEDIALOG("Select Directory", folder, {},
                            ui::FILE_KeepDir | ui::FILE_LongName | ui::FILE_Directory))
            return;
        if (folder.size() > folder_.size) {
            vx::procedures::message(VXTrn.MERGE("The folder name is longer than %1 characters:",
                                                std::to_string(folder_.size)) +
                                        "|" + folder,
                                    tr("Select Directory"), rtl::ICON_EXCLAMATION);
            return;
        }
        folder_ = folder;
        w_.DISPLAY(folderEntry_);
        refresh();
    }

    // A left click on a row, or the space bar, marks or unmarks the highlighted file.
    void takeMarkKey() {
        const int key = ui::KEYCODE();
        if (key == ui::MouseLeft) {
            if (w_.property(list_, ui::PROPLIST_MouseDownZone).integer() != ui::LISTZONE_Field ||
                w_.property(list_, ui::PROPLIST_MouseDownRow).integer() < 1)
                return;
        } else if (key != ui::SpaceKey) {
            return;
        }
        const long long row = w_.property(list_, ui::PROP_Selected).integer();
        if (row < 1 || static_cast<std::size_t>(row) > queue_.RECORDS()) return;
        queue_.GET(static_cast<std::size_t>(row));
        setMark(queue_.buffer.mark == 0);
        queue_.PUT();
        w_.DISPLAY(list_);
    }
    void setMark(bool marked) {
        queue_.buffer.mark = marked ? 1 : 0;
        queue_.buffer.markIcon = marked ? kMarkedIcon : kUnmarkedIcon;
    }
    void markAll(bool marked) {
        for (std::size_t i = 1; i <= queue_.RECORDS(); ++i) {
            queue_.GET(i);
            setMark(marked);
            queue_.PUT();
        }
        w_.DISPLAY(list_);
    }

    void startAdding() {
        if (busy_) return;
        FILELIST().rec.PROID = PROJECTS().rec.PROID;
        step_ = queue_.RECORDS() ? 100.0 / static_cast<double>(queue_.RECORDS()) : 0.0;
        busy_ = true;
        position_ = 0;
        refused_.clear();
        unheld_.clear();
    }

    // Up to one slice of entries; the end of the queue ends the run.
    void addSlice() {
        for (long long slice = 1; slice <= kEntriesPerTick; ++slice) {
            ++position_;
            if (position_ > static_cast<long long>(queue_.RECORDS())) {
                stopAdding();
                return;
            }
            progressValue_ += step_;
            w_.CHANGE(progress_, static_cast<long long>(progressValue_));
            if (slice % 10 == 1) ui::YIELD();
            queue_.GET(static_cast<std::size_t>(position_));
            if (queue_.buffer.mark) addEntry();
        }
    }
    void addEntry() {
        const std::string folder = withSeparator(vx::utility::EXTRACTPATH(pathText_.clip()));
        const std::string name = folder + std::string(queue_.buffer.name.clip());
        if (!queue_.buffer.nameHeld) {
            // Stored with "?" in its name, the row would name no file: refused, told at the end.
            unheld_.push_back(name);
            return;
        }
        if (name.size() > kFileNameLength) {
            // Cut, the name would point at another file or at none: refused, told at the end.
            refused_.push_back(name);
            return;
        }
        auto& fileList = FILELIST();
        if (!listed(name)) {
            fileList.CLEAR();
            fileList.rec.PROID = PROJECTS().rec.PROID;
            fileList.rec.FILENAME = name;
            fileList.rec.SOURCEFILE = queue_.buffer.type.clip() == "TLF" ? 0 : 1;
            ACCESS_FILELIST->Insert();
        }
        setMark(false);
        queue_.PUT();
        w_.DISPLAY(list_);
    }
    // True when the project's list holds exactly `name`. The list's key ignores case, but on
    // this system "TEXTS.TLF" beside "texts.tlf" are two files: each is listed on its own.
    bool listed(const std::string& name) {
        auto& fileList = FILELIST();
        const auto project = PROJECTS().rec.PROID;
        fileList.CLEAR();
        fileList.rec.PROID = project;
        fileList.rec.FILENAME = name;
        auto& key = fileList.key(sd::FIL_KFILEIDNAME);
        fileList.SET(key, key);
        for (;;) {
            fileList.NEXT();
            if (rtl::ERRORCODE() != 0 || fileList.rec.PROID != project ||
                !rtl::equalsNoCase(fileList.rec.FILENAME.clip(), name))
                return false;
            if (fileList.rec.FILENAME.clip() == name) return true;
        }
    }

    void stopAdding() {
        progressValue_ = 0;
        busy_ = false;
        position_ = 0;
        w_.CHANGE(progress_, 0);
        w_.DISPLAY();
        tellRefused();
    }
    void askToStop() {
        w_.setProperty(0, ui::PROP_Timer, 0);
        int answer = vx::procedures::message(tr("Procedure interrupted. Continue?"),
                                             tr("Procedure Interrupted"), rtl::ICON_APPLICATION,
                                             rtl::BUTTON_YES + rtl::BUTTON_NO, rtl::BUTTON_NO);
        if (answer == rtl::BUTTON_NO) stopAdding();
        w_.setProperty(0, ui::PROP_Timer, kTimer);
    }
    // Files whose full name does not fit the file list's name, or whose name the code page
    // cannot hold, in one message.
    void tellRefused() {
        if (refused_.empty() && unheld_.empty()) return;
        std::string text;
        if (!refused_.empty()) {
            text = VXTrn.MERGE("These files were not added: their full names are longer than %1 "
                               "characters.",
                               std::to_string(kFileNameLength));
            for (const auto& name : refused_) text += "|" + name;
        }
        if (!unheld_.empty()) {
            if (!text.empty()) text += "||";
            text += VXTrn.MERGE("These files were not added: their names hold characters that the "
                                "code page %1 cannot show (\"?\" here).",
                                std::to_string(rtl::codePage().ansi()));
            for (const auto& name : unheld_) text += "|" + name;
        }
        refused_.clear();
        unheld_.clear();
        vx::procedures::message(text, tr("Select Files to Parse"), rtl::ICON_EXCLAMATION);
    }

    rtl::String<255> folder_;
    rtl::String<12> maskText_;
    rtl::String<255> pathText_;
    rtl::Queue<DirectoryRow> queue_;
    bool busy_ = false;
    long long position_ = 0;
    double progressValue_ = 0;
    double step_ = 0;
    std::vector<std::string> refused_, unheld_;
    int dirButton_ = 0, folderEntry_ = 0, mask_ = 0, path_ = 0, list_ = 0, markAll_ = 0,
        update_ = 0, unmarkAll_ = 0, exit_ = 0, progress_ = 0;
};

} // namespace

void GetFromDirectory() {
    vx::suiteui::runWindow<DirectoryPick>(kResourceModule, kWindow);
}

} // namespace vxsmb
