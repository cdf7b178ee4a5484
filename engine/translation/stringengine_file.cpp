// The string engine's file work: open with the open log, LOAD, the export of untranslated
// texts, and the key rebuild.
#include "engine/translation/stringengine.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "platform/rtl/expression.h"
#include "platform/rtl/folders.h"
#include "platform/rtl/ini.h"
#include "platform/rtl/text.h"
#include "platform/rtl/value.h"

namespace vx::engine {

std::string openLogPath() {
    return rtl::inWorkFolder(kOpenLogName);
}

void logFileOpen(std::string_view outcome) {
    // Each entry replaces the last: the log holds the outcome of the latest open. A program
    // opens the same file at each start: the log is read first, and written only when it
    // holds another outcome (reading costs far less than replacing the file).
    const std::string path = openLogPath();
    constexpr std::string_view kSection = "File Error", kKey = "File Open Error";
    if (rtl::GETINI(kSection, kKey, {}, path) == outcome) {
        rtl::clearError(); // as the write would
        return;
    }
    rtl::PUTINI(kSection, kKey, outcome, path);
}

namespace {

std::string errorOutcome(const data::File& file) {
    return data::NAME(file) + ": " + rtl::ERROR();
}

} // namespace

BYTE VXSTRCT::OPEN(data::File* file) {
    if (!file) return 1;
    data::CLOSE(*file);
    data::OPEN(*file, data::mode::ReadWrite | data::mode::DenyNone);
    const int code = rtl::ERRORCODE();
    if (code == 0 || code == rtl::IsOpenErr) {
        logFileOpen("None: " + data::NAME(*file));
        return 0;
    }
    if (code != rtl::NoFileErr) {
        logFileOpen(errorOutcome(*file));
        return 1;
    }
    // Other programs may be creating the same file at this moment: the create keeps a file
    // that one of them made, and the open shares it as the first one does, so that every
    // program's texts reach it.
    bool failed = false;
    file->createIfMissing();
    if (rtl::ERRORCODE() != 0) {
        logFileOpen(errorOutcome(*file));
        failed = true;
    }
    data::OPEN(*file, data::mode::ReadWrite | data::mode::DenyNone);
    const bool opened = rtl::ERRORCODE() == 0;
    logFileOpen(data::NAME(*file) + ": " + (opened ? std::string() : rtl::ERROR()));
    return failed || !opened ? 1 : 0;
}

bool VXSTRCT::setOwnFileName(rtl::String<kFileNameWidth>& name, rtl::String<kOwnerWidth>* owner,
                             const std::optional<std::string>& path,
                             const std::optional<std::string>& ownerText) {
    // A name or owner that does not fit is refused: a cut path would open another file.
    auto refuse = [](const std::string& what) {
        rtl::setError(rtl::InvalidFileNameErr, what);
        logFileOpen(what + ": " + rtl::ERROR());
        return false;
    };
    if (path && rtl::clippedLength(*path) > name.size) return refuse(*path);
    if (owner && ownerText && rtl::clippedLength(*ownerText) > owner->size)
        return refuse(path ? *path : std::string(name.clip()));
    if (path) name = *path;
    if (owner && ownerText) *owner = *ownerText;
    return true;
}

void VXSTRCT::readTranslatedRecords(const FileAndView& f, std::size_t replacement,
                                    const std::function<void(data::File&)>& add) {
    data::File& file = *f.file;
    data::View& view = *f.view;
    // The view's filter reads the translation field of this thread's record buffer.
    rtl::PUSHBIND();
    struct Reader {
        const data::File* file;
        std::size_t field;
    } reader{&file, replacement};
    rtl::detail::bindText("SELF.Replacement", &reader, [](const void* p) {
        const auto* r = static_cast<const Reader*>(p);
        return fieldText(*r->file, r->field);
    });
    view.CLOSE();
    file.CLEAR();
    data::SET(file);
    // The filter "SELF.Replacement" (a text is true unless blank or a number equal to 0),
    // tested in C++: an expression evaluated a record cost more than reading it.
    view.setFilter([&file, replacement] {
        const std::string_view text = rtl::trimmed(fieldText(file, replacement));
        return !text.empty() && !(rtl::NUMERIC(text) && rtl::textToNumber(text) == 0.0);
    });
    view.OPEN();
    int error = rtl::ERRORCODE();
    while (error == 0) {
        view.NEXT();
        error = rtl::ERRORCODE();
        if (error == 0) add(file);
    }
    const std::string failure = error == rtl::NoRecErr ? std::string() : errorOutcome(file);
    view.CLOSE();
    data::CLOSE(file);
    rtl::POPBIND();
    // A read that ended before the end of the file (a damaged file) is logged and left in
    // ERRORCODE(): the table holds what was read up to there. Adding to such a file would
    // spread the damage, so the export leaves it alone.
    if (!failure.empty()) {
        damagedFile_ = data::NAME(file);
        damagedOutcome_ = failure;
        logFileOpen(failure);
        rtl::setError(error, data::NAME(file));
    } else if (damagedFile_ == data::NAME(file)) {
        damagedFile_.clear();
        damagedOutcome_.clear();
    }
}

void VXSTRCT::reserveFor(TranslationTable& table, data::File& file) {
    // Counting the records reads the whole of a key; the last record number is found in one
    // descent and is at least the count. Where records were deleted it can be far more: the
    // file's size bounds it, as no record takes fewer than kLeastRecordBytes of the file.
    constexpr std::size_t kLeastRecordBytes = 16;
    std::error_code ec;
    const auto fileBytes = std::filesystem::file_size(file.physicalName(), ec);
    if (ec) return;
    data::SET(file);
    data::PREVIOUS(file);
    const long long last = rtl::ERRORCODE() == 0 ? data::POINTER(file) : 0;
    rtl::clearError();
    if (last <= 0) return;
    const std::size_t rows = std::min(static_cast<std::size_t>(last),
                                      static_cast<std::size_t>(fileBytes) / kLeastRecordBytes);
    // The texts cannot take more bytes than the file holds; room not filled costs nothing.
    table.reserve(rows, static_cast<std::size_t>(fileBytes) + rows);
}

void VXSTRCT::LOAD() {
    if (FILE.own == &threadStringFile || !FILE.bound()) {
        if (!setOwnFileName(stringFileName(), &stringFileOwner(), FULLPATH, OWNER)) return;
    }
    if (!INITIALIZED) return;
    if (!FILE.bound()) {
        // A path given by SETFILE to an engine bound to no file: its own declaration reads it.
        if (!FULLPATH) return;
        FILE = FileBinding{};
        FILE.own = &threadStringFile;
        FILE.source = 0;
        FILE.replacement = 1;
    }
    const FileAndView f = FILE.resolve();
    data::CLOSE(*f.file);
    if (OPEN(f.file) != 0) return;
    const std::size_t source = FILE.source;
    const std::size_t replacement = FILE.replacement;
    if (REPLACEMENTQ) reserveFor(*REPLACEMENTQ, *f.file);
    readTranslatedRecords(f, replacement, [&](data::File& file) {
        ADDTRANSLATION(fieldText(file, source), fieldText(file, replacement));
    });
}

void VXSTRCT::EXPORTTOFILE() {
    if (NOTFOUNDQ) EXPORTTOFILE(*NOTFOUNDQ);
}

void VXSTRCT::EXPORTTOFILE(const MissingTexts& queue) {
    if (!EXPORTFLAG || !EXPORTFILE.bound()) return;
    const FileAndView f = EXPORTFILE.resolve();
    if (EXPORTFILE.own) {
        rtl::String<kFileNameWidth>& name =
            EXPORTFILE.own == &threadStringFile ? stringFileName() : typeFileName();
        rtl::String<kOwnerWidth>* owner =
            EXPORTFILE.own == &threadStringFile ? &stringFileOwner() : nullptr;
        const auto& path = EXPORTFULLPATH ? EXPORTFULLPATH : FULLPATH;
        const auto& ownerText = EXPORTOWNER ? EXPORTOWNER : OWNER;
        if (!setOwnFileName(name, owner, path, ownerText)) return;
    }
    data::File& file = *f.file;
    data::CLOSE(file);
    if (OPEN(&file) != 0) return;
    if (!damagedFile_.empty() && data::NAME(file) == damagedFile_) {
        // Found damaged by LOAD: as a file that cannot be opened, it is not written.
        data::CLOSE(file);
        logFileOpen(damagedOutcome_);
        return;
    }
    data::STREAM(file);
    for (const MissingText& entry : queue.sorted()) {
        file.CLEAR();
        ASSIGNEXPORTRECORD(file, entry);
        // A text the file's key already holds (a case variant, or one left untranslated) is
        // skipped; a failed add does not stop the export.
        data::ADD(file);
    }
    data::FLUSH(file);
    data::CLOSE(file);
}

void VXSTRCT::ASSIGNEXPORTRECORD(data::File& file, const MissingText& entry) {
    setFieldText(file, EXPORTFILE.source, entry.source);
}

void VXSTRCT::rebuildKeys(data::File& file) {
    data::CLOSE(file);
    data::OPEN(file, data::mode::ReadWrite | data::mode::DenyWrite);
    data::SEND(file, "FULLBUILD=on");
    data::BUILD(file);
    data::CLOSE(file);
}

void VXSTRCT::BUILD() {
    if (FILE.bound()) rebuildKeys(*FILE.resolve().file);
    if (EXPORTFILE.bound()) {
        data::File* exportFile = EXPORTFILE.resolve().file;
        if (!FILE.bound() || exportFile != FILE.resolve().file) rebuildKeys(*exportFile);
    }
}

} // namespace vx::engine
