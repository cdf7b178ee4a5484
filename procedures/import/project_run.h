// The project run without its windows: the rows of the current project's file list, each
// source file or text file imported into the project's language file, each visited row
// logged in ".\QZSMLog.txt". PRO:FileListP runs it a row per timer event with the imports'
// own windows; the command line of vxsm runs it straight through.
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
    std::string error;        // the run could not start (language file): nothing imported
    std::size_t imported = 0; // files imported
    std::vector<std::string> unreadable; // rows whose file could not be read: skipped
    long long lines = 0;
    long long stored = 0;
    long long failed = 0; // entries refused for another reason than a duplicate key
    std::string firstFailure;
    bool cancelled = false;
    bool ok() const { return error.empty() && unreadable.empty() && failed == 0 && !cancelled; }
};

class VXSM_EXPORT ProjectRun {
public:
    // Imports G_SOU, a source file (true) or a text file, leaving how it went in
    // lastImportOutcome(); the current FILELIST record is the row.
    using Importer = std::function<void(bool sourceFile)>;
    explicit ProjectRun(Importer importer);
    ~ProjectRun();

    // Takes the calling thread's current PROJECTS record: names its language file, empties it
    // when the project asks, reads the project's rows. False when the run cannot start
    // (outcome().error says why).
    bool begin();
    // Imports the next row; false when none is left.
    bool step();
    void finish();

    std::size_t rowCount() const { return rows_.size(); }
    std::size_t rowsDone() const { return next_; }
    // The file of the row step() takes next (blank when none is left).
    std::string nextFileName() const;
    const ProjectRunOutcome& outcome() const { return outcome_; }
    ProjectRunOutcome& outcome() { return outcome_; }

private:
    void logRow(const std::string& fileName);
    void releaseLanguageFile();
    HeldLanguageFile held_;
    Importer importer_;
    std::vector<vx::suitedata::FileListRecord> rows_;
    std::size_t next_ = 0;
    bool begun_ = false;
    bool taggedOnly_ = false;
    ProjectRunOutcome outcome_;
};

// The whole run without windows, printing nothing: the command line's run.
VXSM_EXPORT ProjectRunOutcome runProjectWithoutWindows(
    const std::function<void(std::size_t row, std::size_t rows, const std::string& file)>&
        progress = {});

} // namespace vxsmp
