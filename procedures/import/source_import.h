// The work of the source and text-file imports without their windows: one import reads a
// file line by line, finds its literals (source files: the label-call scan; text files:
// "Type=Text" lines) and stores them into the language file or the string file of the calling
// thread, writing the two import logs.
//
// The windows (PRO:ImportSource, PRO:SouP) drive it a slice at a time from their timer, the
// command-line run of vxsm straight through. Lines are streamed: memory stays flat in the
// file's size whatever the file holds.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/source/source_literals.h"
#include "platform/data/file.h"
#include "procedures/common/export.h"
#include "procedures/import/offered_entries.h"

namespace vxsmp {

// The entries written into a STREAM batch of the target: added, but in the file only once the
// batch is flushed. A batch that is dropped (its FLUSH or one of its writes failed: no room,
// an I/O error) takes them all with it, and they count as not stored.
struct BatchTally {
    long long pending = 0; // added since the batch began
    long long lost = 0;    // added, then dropped with their batch
    std::string lostWhy;   // the error that dropped the first of them
    void drop(const std::string& why) {
        lost += pending;
        pending = 0;
        if (lostWhy.empty()) lostWhy = why;
    }
};

// What an import did. An entry the target's key already holds is neither stored nor failed.
struct ImportTally {
    long long lines = 0;      // physical lines read
    long long stored = 0;     // entries added
    long long failed = 0;     // entries refused for another reason than a duplicate key
    std::string firstFailure; // the error text of the first of them
};

// Reads the lines of a text file whatever their length, ending in CR LF, LF or nothing.
// The file is opened for reading only, so a read-only file imports and nothing else is
// kept from opening it.
class VXSM_EXPORT SourceLines {
public:
    ~SourceLines();
    // False when the file cannot be opened or is not a regular file: `error` holds the
    // run-time's error code (2 not found, 5 access denied, also for a folder, a pipe or a
    // device, which are never read), errorText() says why in words.
    bool open(const std::string& path, int& error);
    const std::string& errorText() const { return errorText_; }
    // The next line without its end; false at the end of the file.
    bool next(std::string& line);
    std::uint64_t size() const { return size_; }
    std::uint64_t consumed() const { return consumed_; }

private:
    bool fill();
    std::FILE* file_ = nullptr;
    std::vector<char> buffer_;
    std::size_t begin_ = 0, end_ = 0;
    std::uint64_t size_ = 0, consumed_ = 0;
    std::string errorText_;
};

class VXSM_EXPORT SourceImport {
public:
    enum class Kind { Source, TextFile };
    // `mode`: 1 the language file (LANGFILE, named by G_LANGFILE), 2 the string file (STRINGS,
    // G_STRINGS), any other: read and scan, store nothing (text files always store into the
    // language file). The source is G_SOU; hot keys follow G_EXTRACTHOTKEYS, pictures bit 20h
    // of the calling thread's PROJECTS record.
    SourceImport(Kind kind, int mode);
    ~SourceImport();
    SourceImport(const SourceImport&) = delete;
    SourceImport& operator=(const SourceImport&) = delete;

    // Opens the source, the user's labels and the target. False when the source cannot be
    // read (sourceError() holds the error code) or the target cannot be opened or is not
    // named (targetError() holds the text); nothing is stored then.
    bool open();
    int sourceError() const { return sourceError_; }
    const std::string& sourceErrorText() const { return lines_.errorText(); }
    const std::string& targetError() const { return targetError_; }

    // Imports up to `lines` further physical lines; false once the file is read to its end.
    bool step(long long lines);
    // Flushes the stored entries and closes what open() opened; the logs get their last
    // values. Called by the destructor when not called before.
    void close();

    int percentDone() const;
    const ImportTally& tally() const { return tally_; }

private:
    bool openTarget();
    bool nextLine(std::string& line);
    void importSourceLine(std::string& line);
    void importTextLine(const std::string& line);
    void store(const vx::engine::SourceLiteral& literal);
    void storeEntry(const vx::engine::SourceEntry& entry);
    // The ADD of the target's record buffer, counted: stored, a duplicate (neither), or
    // failed; a failure that dropped the batch counts the batch's entries as lost and starts
    // a new batch for what follows.
    void addToTarget(vx::data::File& target);
    void logLine();
    // True the first time this import meets the entry.
    bool firstOffer(std::string_view type, std::string_view text);
    void loadUserLabels();

    Kind kind_;
    int mode_;
    bool extractHotKeys_ = false;
    bool toolbarGroup_ = false;
    bool targetOpen_ = false;
    bool targetHeld_ = false; // the project run's: neither flushed nor closed here
    bool replacing_ = false;  // the held target's batch replaces the file's entries
    bool stopped_ = false;    // that batch was dropped: nothing more is stored
    bool open_ = false;
    int sourceError_ = 0;
    std::string targetError_;
    std::string sourceName_;
    SourceLines lines_;
    vx::engine::SourceLiteralScanner scanner_;
    std::vector<vx::engine::SourceLiteral> found_;
    std::string buffer_;
    // The entries this import has already offered to the target: a literal met again (most
    // are) costs no second trip to the file.
    OfferedEntries ownOffered_;
    OfferedEntries* offered_ = &ownOffered_;
    BatchTally ownBatch_;
    BatchTally* batch_ = &ownBatch_;
    ImportTally tally_;
};

// While the project run holds the calling thread's language file open and streamed, the
// imports of the run store into it as it stands: the whole run is one batch, written at its
// end, and an entry offered by one file is not offered again by the next.
struct HeldLanguageFile {
    OfferedEntries offered;
    BatchTally batch;
    // The batch replaces the file's entries (it emptied the file first): it is written whole
    // or not at all, so once it is dropped nothing more is written and the imports stop.
    bool replacing = false;
};
VXSM_EXPORT HeldLanguageFile*& heldLanguageFile();

// The name the toolbar's text group has: every literal it holds is a tool tip.
VXSM_EXPORT bool isToolbarGroup(std::string_view path);

} // namespace vxsmp

namespace vxsmp {

// How the last import of the calling thread ended, for the project run and the command line.
struct ImportOutcome {
    bool run = false; // the file was read (to its end or until cancelled)
    bool cancelled = false;
    int sourceError = 0;         // the source could not be read: the run-time's error code
    std::string sourceErrorText; // and why, in words
    std::string targetError;     // the target could not be opened or is not named
    ImportTally tally;
};
VXSM_EXPORT ImportOutcome& lastImportOutcome();

// Runs a whole import without a window (the command line, the tests): open, every line,
// close. The outcome also goes to lastImportOutcome().
VXSM_EXPORT ImportOutcome importWithoutWindow(SourceImport::Kind kind, int mode);

} // namespace vxsmp
