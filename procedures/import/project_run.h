// The project run without its windows: the rows of the current project's file list, each
// source file or text file imported into the project's language file, each visited row
// logged in ".\QZSMLog.txt". PRO:FileListP runs it a row per timer event with the imports'
// own windows; the command line of vxsm runs it straight through.
//
// The whole run is one batch on the language file, written at its end. When another program
// is writing the file, the batch cannot start: the run waits (startBatch answers Locked, the
// caller tells the user and tries again) rather than write entry by entry, each entry a
// transaction of its own.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "procedures/common/export.h"
#include "procedures/import/source_import.h"
#include "suitedata/records.h"

namespace vxsmp {

struct ProjectRunOutcome {
    std::string error;                       // the run could not start or go on (language file)
    std::size_t imported = 0;                // files imported
    std::vector<std::string> unreadable;     // rows whose file could not be read: skipped
    std::vector<std::string> cancelledFiles; // rows whose import the user cancelled
    long long lines = 0;
    long long stored = 0; // entries in the language file that were not there before
    long long failed = 0; // entries not stored for another reason than a duplicate key
    std::string firstFailure;
    bool cancelled = false; // the user ended the run
    bool ok() const {
        return error.empty() && unreadable.empty() && cancelledFiles.empty() && failed == 0 &&
               !cancelled;
    }
};

// What the run does with a row (or the file), as it goes.
struct RunEvent {
    enum class Kind {
        Waiting,    // another program is writing the language file: the run waits for it
        Importing,  // the row's file is imported now
        Skipped,    // the row is not imported: `reason` says why
        Unreadable, // the row's file cannot be read: `reason` says why
    };
    Kind kind;
    std::size_t row = 0, rows = 0;
    std::string file; // the row's file (blank for a row without one); Waiting: the language file
    std::string reason;
};
using RunObserver = std::function<void(const RunEvent&)>;

class VXSM_EXPORT ProjectRun {
public:
    // Imports G_SOU, a source file (true) or a text file, leaving how it went in
    // lastImportOutcome(); the current FILELIST record is the row.
    using Importer = std::function<void(bool sourceFile)>;
    explicit ProjectRun(Importer importer, RunObserver observer = {});
    ~ProjectRun();

    // Takes the calling thread's current PROJECTS record: names its language file, reads the
    // project's rows. False when the run cannot start (outcome().error says why).
    bool begin();
    // The run's batch on the language file, before the first row; it first empties the file
    // when the project asks, so that the file's old entries are replaced as one change: the
    // batch is written whole at finish(), or, when the run is cancelled or a write of it fails,
    // not at all.
    enum class BatchStart { Started, Locked, Failed };
    // Started (also when it already was); Locked while another program writes the file (a
    // Waiting event is told the first time); Failed with outcome().error set.
    BatchStart startBatch();
    bool batchStarted() const { return batchStarted_; }
    // Imports the next row; false when none is left (or the batch is not started).
    bool step();
    void finish();

    std::size_t rowCount() const { return rows_.size(); }
    std::size_t rowsDone() const { return next_; }
    const ProjectRunOutcome& outcome() const { return outcome_; }
    ProjectRunOutcome& outcome() { return outcome_; }

private:
    void logRow(const std::string& fileName, bool cancelled);
    void tell(RunEvent::Kind kind, const std::string& file, const std::string& reason = {});
    void releaseLanguageFile();
    // True when the batch that was to replace the file's entries is gone (a write of it
    // failed): the file keeps its old entries, which outcome().error then says.
    bool replacementLost();
    std::string keepsOldEntries(const std::string& why) const;
    HeldLanguageFile held_;
    Importer importer_;
    RunObserver observer_;
    std::vector<vx::suitedata::FileListRecord> rows_;
    std::size_t next_ = 0;
    bool begun_ = false;
    bool batchStarted_ = false;
    bool waitTold_ = false;
    bool taggedOnly_ = false;
    ProjectRunOutcome outcome_;
};

// The whole run without windows: the command line's run. While another program writes the
// language file it waits, telling `observer` once, up to `longestWait` seconds; then it stops
// with an error.
VXSM_EXPORT ProjectRunOutcome runProjectWithoutWindows(const RunObserver& observer = {},
                                                       int longestWait = 60);

} // namespace vxsmp
