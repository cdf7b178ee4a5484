// What the copy and the conversions between language, string and group text files share:
// the read pass in the progress window "Progress..." (the source is read on the window's
// timer a slice at a time; Cancel ends it and the caller then writes nothing), the check
// that a source and a target are not one file, and the tally of refused inserts.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "procedures/common/same_file.h"

namespace vx::data {
class File;
}

namespace vxsmp {

// Reads the source in the progress window: `readOne` reads and collects one record and
// answers false at the end of the source; `total` records are expected (the bar's 100%).
// `afterOpen` runs once the window is open. True when the source was read to its end, false
// when the user cancelled.
bool runReadPass(std::string_view procedure, long long total, const std::function<bool()>& readOne,
                 const std::function<void()>& afterOpen = {}, std::string_view userString = {});

using vx::procedures::refuseSameFile;
using vx::procedures::sameFile;

// Inserts of one conversion: a duplicate is skipped silently, any other refusal is counted
// and told once at the end with the first error.
class InsertTally {
public:
    // ADD of the file's record buffer: true when it went in, false when refused
    // (`duplicate` tells which).
    bool insert(vx::data::File& file, bool* duplicate = nullptr);
    int failed() const { return failed_; }
    // FLUSH of the file's batch: a batch that cannot be written counts as a refusal.
    void flush(vx::data::File& file);
    // The target could not be opened (its file manager has said why): nothing was written.
    void targetNotOpened() { opened_ = false; }
    // True when the target was opened and took every entry but duplicates.
    bool complete() const { return opened_ && failed_ == 0; }
    // Shows the count and the first error when any insert failed.
    void report() const;
    // Counts a refusal that the last statement's error describes.
    void fail();

private:
    int failed_ = 0;
    bool opened_ = true;
    std::string first_;
};

// Tells that the finished file could not take the place of `target` (ERRORCODE says why):
// the file there stays as it was.
void reportNotReplaced(const std::string& target);

// Appends `lines` whole to the text file G_SOU (opened through its file manager, created
// when missing); a line that cannot be written counts as a refused insert. False (and the
// tally told) when the file could not be opened.
bool appendTextLines(const std::vector<std::string>& lines, InsertTally& tally);

// The conversions the wizard runs besides PRO:GrpTo (not exported):
// the language file G_LANGFILE merged into the language file `text` (1), into the string
// file G_STRINGS (2), or as the group `text` into the text file G_SOU (3);
void PRO_TypTo(unsigned char mode, std::optional<std::string_view> text = {});
// the string file G_STRINGS into the language file G_LANGFILE (1), merged into the string
// file `text` (2), or as the group `text` into the text file G_SOU (3).
void PRO_StrTo(unsigned char mode, std::optional<std::string_view> text = {});

// Reads the next record of `file` in physical order (after SET); false at the end or on an
// error.
bool nextRecord(vx::data::File& file);

} // namespace vxsmp
