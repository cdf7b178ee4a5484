// The project run: the rows of a project's file list into its language file.
#include "procedures/import/project_run.h"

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

ProjectRun::ProjectRun(Importer importer) : importer_(std::move(importer)) {}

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
    auto& ltf = LANGFILE();
    if (ltf.isOpen()) data::CLOSE(ltf);
    if (project.CLEARFILE) {
        // Emptied before the first row, even when every row is then skipped; a file that
        // cannot be made anew (another program holds it) ends the run before anything is
        // imported.
        data::CREATE(ltf);
        if (rtl::ERRORCODE() == 0) {
            data::OPEN(ltf, data::mode::ReadWrite | data::mode::DenyNone);
            if (rtl::ERRORCODE() == 0) data::CLOSE(ltf);
        }
        if (rtl::ERRORCODE() != 0) {
            outcome_.error = rtl::ERROR() + " (" + G_LANGFILE.str() + ")";
            return false;
        }
    }
    // The run holds the language file for its imports: one batch, written at the end.
    if (!rtl::EXISTS(rtl::nativePath(G_LANGFILE.str()))) data::CREATE(ltf);
    if (rtl::ERRORCODE() == 0) data::OPEN(ltf, data::mode::ReadWrite | data::mode::DenyNone);
    if (rtl::ERRORCODE() != 0) {
        outcome_.error = rtl::ERROR() + " (" + G_LANGFILE.str() + ")";
        return false;
    }
    data::STREAM(ltf);
    held_.offered.clear();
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

void ProjectRun::logRow(const std::string& fileName) {
    const std::string key = rtl::FORMAT(rtl::Value(static_cast<double>(rtl::TODAY())), "@D12") +
                            " " + rtl::FORMAT(rtl::Value(static_cast<double>(rtl::CLOCK())), "@T6");
    rtl::PUTINI("Files Processed", key, vx::utility::EXTRACTNAME(fileName),
                rtl::inWorkFolder("QZSMLog.txt"));
}

bool ProjectRun::step() {
    if (!begun_ || next_ >= rows_.size()) return false;
    const sd::FileListRecord row = rows_[next_++];
    const std::string name(row.FILENAME.clip());
    if (name.empty()) return true;
    G_SOU = name;
    if (!taggedOnly_ || row.TAG != 0) {
        // A row naming a file that is not there is reported and skipped: the import opens
        // its source only for reading and never makes one.
        SourceLines probe;
        int error = 0;
        if (!probe.open(name, error)) {
            outcome_.unreadable.push_back(name + ": " + std::string(rtl::defaultErrorText(error)));
        } else {
            FILELIST().rec = row;
            importer_(row.SOURCEFILE != 0);
            const ImportOutcome& import = lastImportOutcome();
            if (import.sourceError != 0)
                outcome_.unreadable.push_back(
                    name + ": " + std::string(rtl::defaultErrorText(import.sourceError)));
            if (!import.targetError.empty() && outcome_.error.empty())
                outcome_.error = import.targetError;
            if (import.run) ++outcome_.imported;
            if (import.cancelled) outcome_.cancelled = true;
            outcome_.lines += import.tally.lines;
            outcome_.stored += import.tally.stored;
            if (import.tally.failed > 0 && outcome_.failed == 0)
                outcome_.firstFailure = import.tally.firstFailure;
            outcome_.failed += import.tally.failed;
        }
    }
    logRow(name);
    return true;
}

std::string ProjectRun::nextFileName() const {
    return next_ < rows_.size() ? std::string(rows_[next_].FILENAME.clip()) : std::string();
}

void ProjectRun::releaseLanguageFile() {
    if (heldLanguageFile() != &held_) return;
    heldLanguageFile() = nullptr;
    held_.offered.clear();
    auto& ltf = LANGFILE();
    if (!ltf.isOpen()) return;
    data::FLUSH(ltf);
    if (rtl::ERRORCODE() != 0) {
        if (outcome_.failed++ == 0) outcome_.firstFailure = rtl::ERROR();
    }
    data::CLOSE(ltf);
}

void ProjectRun::finish() {
    releaseLanguageFile();
    if (!begun_) return;
    begun_ = false;
    G_ISBATCH = 0;
    G_LABELSQ.FREE();
}

ProjectRunOutcome runProjectWithoutWindows(
    const std::function<void(std::size_t, std::size_t, const std::string&)>& progress) {
    ProjectRun run([](bool sourceFile) {
        importWithoutWindow(sourceFile ? SourceImport::Kind::Source : SourceImport::Kind::TextFile,
                            1);
    });
    if (run.begin()) {
        for (;;) {
            if (progress && run.rowsDone() < run.rowCount())
                progress(run.rowsDone() + 1, run.rowCount(), run.nextFileName());
            if (!run.step()) break;
        }
        run.finish();
    }
    return run.outcome();
}

} // namespace vxsmp
