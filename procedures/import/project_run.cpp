// The project run: the rows of a project's file list into its language file.
#include "procedures/import/project_run.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/data/statements.h"
#include "platform/rtl/date.h"
#include "platform/rtl/error.h"
#include "platform/rtl/folders.h"
#include "platform/rtl/ini.h"
#include "platform/rtl/path.h"
#include "platform/rtl/picture.h"
#include "procedures/import/source_import.h"
#include "suitedata/vxsmf.h"
#include "utility/paths.h"

namespace vxsmp {

namespace data = vx::data;
namespace rtl = vx::rtl;
namespace sd = vx::suitedata;
using namespace vxsmf;

namespace {

// Why the language file could not be opened. Access is denied to a file we may write only
// while another opener keeps others from writing it: most often the source manager itself,
// whose key rebuild and language-file browse hold the file until their window closes.
std::string languageFileError() {
    std::string why = rtl::ERROR() + " (" + G_LANGFILE.str() + ")";
    const std::string native = rtl::nativePath(G_LANGFILE.str());
    if (rtl::ERRORCODE() == rtl::NoAccessErr && ::access(native.c_str(), R_OK | W_OK) == 0)
        why += ": another program holds the file open and lets nobody write it, for example "
               "a source manager whose window rebuilt its keys or browses it; close that "
               "window and run again";
    return why;
}

// A file the user may not write (its mode says read-only, or the system refuses the user)
// is named as such before anything is read, rather than each of its entries being counted
// as not stored.
bool readOnlyLanguageFile(std::string& why) {
    const std::string native = rtl::nativePath(G_LANGFILE.str());
    if (!rtl::EXISTS(native) || (!rtl::isReadOnly(native) && ::access(native.c_str(), W_OK) == 0))
        return false;
    why = std::string(rtl::defaultErrorText(rtl::NoAccessErr)) + " (" + G_LANGFILE.str() +
          "): the language file is read-only, so nothing can be added to it";
    return true;
}

} // namespace

ProjectRun::ProjectRun(Importer importer, RunObserver observer)
    : importer_(std::move(importer)), observer_(std::move(observer)) {}

ProjectRun::~ProjectRun() {
    finish();
}

bool ProjectRun::begin() {
    const auto& project = PROJECTS().rec;
    taggedOnly_ = project.TAGGEDFILES != 0;
    G_LANGFILE = project.RESOURCEFILENAME.clip();
    if (G_LANGFILE.blank()) {
        outcome_.error = "The project names no language file.";
        return false;
    }
    if (readOnlyLanguageFile(outcome_.error)) return false;
    auto& ltf = LANGFILE();
    if (ltf.isOpen()) data::CLOSE(ltf);
    // The run holds the language file for its imports: one batch, written at the end. A file
    // to be emptied is emptied within that batch (startBatch), so that the file holds its old
    // entries or the new ones, never none: whether the run ends, is stopped or fills the disk.
    ltf.createIfMissing();
    if (rtl::ERRORCODE() == 0) data::OPEN(ltf, data::mode::ReadWrite | data::mode::DenyNone);
    if (rtl::ERRORCODE() != 0) {
        outcome_.error = languageFileError();
        return false;
    }
    held_.offered.clear();
    held_.batch = BatchTally{};
    held_.replacing = project.CLEARFILE != 0;
    heldLanguageFile() = &held_;
    auto& files = FILELIST();
    const bool wasOpen = files.isOpen();
    if (!wasOpen) {
        data::OPEN(files, data::mode::ReadOnly | data::mode::DenyNone);
        if (rtl::ERRORCODE() != 0) {
            outcome_.error = rtl::ERROR() + " (" + G_FILELIST.str() + ")";
            releaseLanguageFile();
            return false;
        }
    }
    const sd::FileListRecord saved = files.rec;
    files.CLEAR();
    files.rec.PROID = project.PROID;
    data::SEND(files, "QUICKSCAN=on");
    data::SET(files.key(sd::FIL_KFILEIDNAME), files.key(sd::FIL_KFILEIDNAME));
    for (;;) {
        data::NEXT(files);
        if (rtl::ERRORCODE() != 0 || files.rec.PROID != project.PROID) break;
        rows_.push_back(files.rec);
    }
    files.rec = saved;
    if (!wasOpen) data::CLOSE(files);
    G_ISBATCH = 1;
    begun_ = true;
    return true;
}

ProjectRun::BatchStart ProjectRun::startBatch() {
    if (batchStarted_) return BatchStart::Started;
    if (!begun_) return BatchStart::Failed;
    auto& ltf = LANGFILE();
    data::STREAM(ltf);
    const int code = rtl::ERRORCODE();
    if (code == 0 && ltf.inBatch() && held_.replacing) {
        // Emptied before the first row, even when every row is then skipped.
        data::EMPTY(ltf);
        if (rtl::ERRORCODE() != 0) {
            outcome_.error = rtl::ERROR() + " (" + G_LANGFILE.str() + ")";
            ltf.dropBatch();
            return BatchStart::Failed;
        }
    }
    if (code == 0 && ltf.inBatch()) {
        batchStarted_ = true;
        return BatchStart::Started;
    }
    if (code == rtl::IsLockedErr) {
        if (!waitTold_) tell(RunEvent::Kind::Waiting, G_LANGFILE.str());
        waitTold_ = true;
        return BatchStart::Locked;
    }
    outcome_.error =
        (code ? rtl::ERROR() : std::string("no batch")) + " (" + G_LANGFILE.str() + ")";
    return BatchStart::Failed;
}

void ProjectRun::tell(RunEvent::Kind kind, const std::string& file, const std::string& reason) {
    if (observer_) observer_(RunEvent{kind, next_, rows_.size(), file, reason});
}

void ProjectRun::logRow(const std::string& fileName, bool cancelled) {
    const std::string key = rtl::FORMAT(rtl::Value(static_cast<double>(rtl::TODAY())), "@D12") +
                            " " + rtl::FORMAT(rtl::Value(static_cast<double>(rtl::CLOCK())), "@T6");
    // A row the user cancelled is in the log as cancelled, not as done.
    rtl::PUTINI("Files Processed", key,
                vx::utility::EXTRACTNAME(fileName) + (cancelled ? " (cancelled)" : ""),
                rtl::inWorkFolder("QZSMLog.txt"));
}

bool ProjectRun::replacementLost() {
    if (!held_.replacing || LANGFILE().inBatch()) return false;
    if (outcome_.error.empty()) outcome_.error = keepsOldEntries(held_.batch.lostWhy);
    return true;
}

std::string ProjectRun::keepsOldEntries(const std::string& why) const {
    return G_LANGFILE.str() + " keeps its old entries: the new ones could not be written (" + why +
           ")";
}

bool ProjectRun::step() {
    if (!begun_ || !batchStarted_ || next_ >= rows_.size() || replacementLost()) return false;
    const sd::FileListRecord row = rows_[next_++];
    const std::string name(row.FILENAME.clip());
    if (name.empty()) {
        tell(RunEvent::Kind::Skipped, name, "no file name");
        return true;
    }
    G_SOU = name;
    bool cancelled = false;
    if (taggedOnly_ && row.TAG == 0) {
        tell(RunEvent::Kind::Skipped, name, "not tagged");
    } else {
        // A row naming a file that is not there, or something that is not a file, is
        // reported and skipped: the import opens its source only for reading and never makes
        // one.
        SourceLines probe;
        int error = 0;
        if (!probe.open(name, error)) {
            outcome_.unreadable.push_back(name + ": " + probe.errorText());
            tell(RunEvent::Kind::Unreadable, name, probe.errorText());
        } else {
            tell(RunEvent::Kind::Importing, name);
            FILELIST().rec = row;
            importer_(row.SOURCEFILE != 0);
            const ImportOutcome& import = lastImportOutcome();
            if (import.sourceError != 0) {
                outcome_.unreadable.push_back(name + ": " + import.sourceErrorText);
                tell(RunEvent::Kind::Unreadable, name, import.sourceErrorText);
            }
            if (!import.targetError.empty() && outcome_.error.empty())
                outcome_.error = import.targetError;
            if (import.run) ++outcome_.imported;
            // The import's own Cancel ends that import; the run goes on with the next row.
            cancelled = import.cancelled;
            if (cancelled) outcome_.cancelledFiles.push_back(name);
            outcome_.lines += import.tally.lines;
            outcome_.stored += import.tally.stored;
            if (import.tally.failed > 0 && outcome_.failed == 0)
                outcome_.firstFailure = import.tally.firstFailure;
            outcome_.failed += import.tally.failed;
        }
    }
    logRow(name, cancelled);
    return !replacementLost();
}

void ProjectRun::releaseLanguageFile() {
    if (heldLanguageFile() != &held_) return;
    heldLanguageFile() = nullptr;
    held_.offered.clear();
    auto& ltf = LANGFILE();
    if (ltf.isOpen()) {
        const bool batched = ltf.inBatch();
        if (batched && held_.replacing && outcome_.cancelled) {
            // A cancelled run that was to replace the file's entries leaves them as they were:
            // none of its entries is stored, and none failed.
            ltf.dropBatch();
            outcome_.stored -= held_.batch.pending;
            held_.batch.pending = 0;
        } else {
            data::FLUSH(ltf);
            if (rtl::ERRORCODE() != 0) {
                if (batched)
                    held_.batch.drop(rtl::ERROR());
                else if (outcome_.failed++ == 0)
                    outcome_.firstFailure = rtl::ERROR();
                if (batched && held_.replacing && outcome_.error.empty())
                    outcome_.error = keepsOldEntries(rtl::ERROR());
            }
        }
        data::CLOSE(ltf);
    }
    // Entries of a dropped batch were counted as added when they were written: they are not
    // in the file.
    if (held_.batch.lost > 0) {
        outcome_.stored -= held_.batch.lost;
        if (outcome_.failed == 0) outcome_.firstFailure = held_.batch.lostWhy;
        outcome_.failed += held_.batch.lost;
    }
    held_.batch = BatchTally{};
}

void ProjectRun::finish() {
    releaseLanguageFile();
    if (!begun_) return;
    begun_ = false;
    G_ISBATCH = 0;
    G_LABELSQ.FREE();
}

ProjectRunOutcome runProjectWithoutWindows(const RunObserver& observer, int longestWait) {
    ProjectRun run(
        [](bool sourceFile) {
            importWithoutWindow(
                sourceFile ? SourceImport::Kind::Source : SourceImport::Kind::TextFile, 1);
        },
        observer);
    if (run.begin()) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(longestWait);
        ProjectRun::BatchStart start = run.startBatch();
        while (start == ProjectRun::BatchStart::Locked &&
               std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            start = run.startBatch();
        }
        if (start == ProjectRun::BatchStart::Locked)
            run.outcome().error = "Another program kept writing the language file for " +
                                  std::to_string(longestWait) + " seconds: nothing imported (" +
                                  G_LANGFILE.str() + ")";
        if (start == ProjectRun::BatchStart::Started)
            while (run.step()) {
            }
        run.finish();
    }
    return run.outcome();
}

} // namespace vxsmp
