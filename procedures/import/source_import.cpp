// The source and text-file imports: reading, scanning, storing and the two import logs.
#include "procedures/import/source_import.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "platform/rtl/folders.h"
#include "platform/rtl/ini.h"
#include "platform/rtl/path.h"
#include "procedures/common/translate.h"
#include "suitedata/vxsmf.h"
#include "utility/paths.h"

namespace vxsmp {

namespace data = vx::data;
namespace engine = vx::engine;
namespace rtl = vx::rtl;
namespace sd = vx::suitedata;
using namespace vxsmf;
using vx::procedures::tr;

namespace {

constexpr std::size_t kLineCapacity = 3000;
constexpr std::size_t kReadBlock = 1 << 16;
// A physical line is kept up to this size and the rest of it dropped: far more than a logical
// line holds, so that no file, however it is made, makes the import's memory grow.
constexpr std::size_t kLongestLine = 1 << 20;
constexpr int kDuplicateKey = 40;
// The line log is written once this many lines on and at the end of each file: writing it for
// every line would cost more than the import itself.
constexpr long long kLineLogInterval = 4096;

} // namespace

bool isToolbarGroup(std::string_view path) {
    std::string name = vx::utility::EXTRACTNAME(path);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name == "ABTOOLBA.TRN";
}

// --- SourceLines ----------------------------------------------------------------------------

SourceLines::~SourceLines() {
    if (file_) std::fclose(file_);
}

bool SourceLines::open(const std::string& path, int& error) {
    error = 0;
    errorText_.clear();
    const std::string native = rtl::nativePath(path);
    // Opened without waiting: a pipe would block here until someone writes into it. Only a
    // regular file is read; a pipe, socket or device would never end or never answer.
    const int fd = ::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = (errno == ENOENT || errno == ENOTDIR) ? 2 : 5;
        errorText_ = rtl::defaultErrorText(error);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        error = 5;
        errorText_ = folder ? "a folder, not a file"
                            : "not a regular file (a pipe, socket or device): not read";
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file_ = ::fdopen(fd, "rb");
    if (!file_) {
        ::close(fd);
        error = 5;
        errorText_ = rtl::defaultErrorText(error);
        return false;
    }
    size_ = static_cast<std::uint64_t>(st.st_size);
    buffer_.resize(kReadBlock);
    return true;
}

bool SourceLines::fill() {
    if (!file_) return false;
    begin_ = 0;
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    return end_ > 0;
}

bool SourceLines::next(std::string& line) {
    line.clear();
    bool any = false;
    for (;;) {
        if (begin_ == end_ && !fill()) {
            if (!any) return false;
            break;
        }
        any = true;
        const char* start = buffer_.data() + begin_;
        const void* lf = std::memchr(start, '\n', end_ - begin_);
        const std::size_t n =
            lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) : end_ - begin_;
        if (line.size() < kLongestLine) line.append(start, std::min(n, kLongestLine - line.size()));
        begin_ += n;
        consumed_ += n;
        if (lf) {
            ++begin_;
            ++consumed_;
            break;
        }
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// --- SourceImport ---------------------------------------------------------------------------

SourceImport::SourceImport(Kind kind, int mode) : kind_(kind), mode_(mode) {
    if (kind_ == Kind::TextFile) mode_ = 1;
}

SourceImport::~SourceImport() {
    close();
}

void SourceImport::loadUserLabels() {
    // The user's labels come from their file when there is one; a missing file is no error
    // and is never created here.
    if (G_LABELS.blank() || !rtl::EXISTS(rtl::nativePath(G_LABELS.str()))) return;
    auto& labels = LABELS();
    const bool wasOpen = labels.isOpen();
    if (!wasOpen) {
        data::OPEN(labels, data::mode::ReadOnly | data::mode::DenyNone);
        if (rtl::ERRORCODE() != 0) return;
    }
    data::SET(labels.key(sd::LAB_KLABEL));
    for (;;) {
        data::NEXT(labels);
        if (rtl::ERRORCODE() != 0) break;
        if (labels.rec.FLAGS & 1u)
            scanner_.removeLabel(labels.rec.LABEL.clip());
        else
            scanner_.addLabel(labels.rec.LABEL.clip(), labels.rec.TYPE.clip());
    }
    if (!wasOpen) data::CLOSE(labels);
}

bool SourceImport::openTarget() {
    data::File& target =
        mode_ == 1 ? static_cast<data::File&>(LANGFILE()) : static_cast<data::File&>(STRINGS());
    if (mode_ == 1 ? G_LANGFILE.blank() : G_STRINGS.blank()) {
        // Refused, so that nothing is stored under a name made of nothing.
        targetError_ = tr(mode_ == 1 ? "No language file is named." : "No string file is named.");
        return false;
    }
    HeldLanguageFile* held = heldLanguageFile();
    if (mode_ == 1 && held && target.isOpen()) {
        targetHeld_ = targetOpen_ = true;
        replacing_ = held->replacing;
        stopped_ = replacing_ && !target.inBatch();
        offered_ = &held->offered;
        batch_ = &held->batch;
        return true;
    }
    if (target.isOpen()) data::CLOSE(target);
    // The target of a new project does not exist yet: it is made, the source never.
    if (!rtl::EXISTS(rtl::nativePath(mode_ == 1 ? G_LANGFILE.str() : G_STRINGS.str()))) {
        data::CREATE(target);
        if (rtl::ERRORCODE() != 0) {
            targetError_ = rtl::ERROR() + " (" + rtl::ERRORFILE() + ")";
            return false;
        }
    }
    data::OPEN(target, data::mode::ReadWrite | data::mode::DenyNone);
    if (rtl::ERRORCODE() != 0) {
        targetError_ = rtl::ERROR() + " (" + rtl::ERRORFILE() + ")";
        return false;
    }
    data::STREAM(target);
    targetOpen_ = true;
    return true;
}

bool SourceImport::open() {
    sourceName_ = G_SOU.str();
    extractHotKeys_ = G_EXTRACTHOTKEYS != 0;
    // The file actually being imported decides, not a row of the file list read earlier.
    toolbarGroup_ = isToolbarGroup(sourceName_);
    if (!lines_.open(sourceName_, sourceError_)) return false;
    if ((mode_ == 1 || mode_ == 2) && !openTarget()) return false;
    if (kind_ == Kind::Source) {
        loadUserLabels();
        scanner_.collectPictures((PROJECTS().rec.FLAGS & 0x20u) != 0);
    }
    rtl::PUTINI("QZSM", "File", vx::utility::EXTRACTNAME(sourceName_),
                rtl::inWorkFolder("VXSM.LOG"));
    open_ = true;
    return true;
}

void SourceImport::logLine() {
    rtl::PUTINI("QZSM", "Line", std::to_string(tally_.lines), rtl::inWorkFolder("QZSM.LOG"));
}

bool SourceImport::nextLine(std::string& line) {
    if (!lines_.next(line)) return false;
    ++tally_.lines;
    if (tally_.lines % kLineLogInterval == 0) logLine();
    return true;
}

bool SourceImport::step(long long count) {
    if (!open_ || stopped_) return false;
    std::string line;
    for (long long i = 0; i < count; ++i) {
        if (!nextLine(line)) return false;
        if (kind_ == Kind::Source)
            importSourceLine(line);
        else
            importTextLine(line);
    }
    return true;
}

void SourceImport::importSourceLine(std::string& line) {
    std::size_t first = 0;
    while (first < line.size() && (line[first] == ' ' || line[first] == '\t')) ++first;
    if (first == line.size()) return;
    buffer_.assign(line, first);
    engine::JoinSourceLine([this](std::string& next) { return nextLine(next); }, buffer_,
                           kLineCapacity);
    if (buffer_.find_first_not_of(" \t") == std::string::npos) return;
    found_.clear();
    scanner_.scan(buffer_, found_);
    for (const auto& literal : found_) store(literal);
}

void SourceImport::importTextLine(const std::string& line) {
    std::string type, text;
    if (!engine::parseTextFileLine(line, type, text)) return;
    store(engine::SourceLiteral{text, type});
}

bool SourceImport::firstOffer(std::string_view type, std::string_view text) {
    return offered_->firstOffer(type, text);
}

void SourceImport::store(const engine::SourceLiteral& literal) {
    if (literal.text.empty() || !targetOpen_ || stopped_) return;
    if (mode_ == 2) {
        if (!firstOffer({}, literal.text)) return;
        auto& strings = STRINGS();
        strings.CLEAR();
        strings.rec.SOURCE = literal.text;
        addToTarget(strings);
    } else {
        storeEntry(engine::languageEntry(literal, extractHotKeys_,
                                         kind_ == Kind::Source && toolbarGroup_));
    }
}

void SourceImport::storeEntry(const engine::SourceEntry& entry) {
    if (!firstOffer(entry.type, entry.text)) return;
    auto& ltf = LANGFILE();
    ltf.CLEAR();
    ltf.rec.LOOKUP = entry.text;
    ltf.rec.LUHOTKEY = entry.hotKey;
    ltf.rec.ENTRYTYPE = entry.type;
    addToTarget(ltf);
}

void SourceImport::addToTarget(data::File& target) {
    const bool batched = target.inBatch();
    data::ADD(target);
    const int code = rtl::ERRORCODE();
    if (code == 0) {
        ++tally_.stored;
        if (batched) ++batch_->pending;
        return;
    }
    if (code == kDuplicateKey) return;
    const std::string why = rtl::ERROR();
    if (tally_.failed++ == 0) tally_.firstFailure = why;
    if (batched && !target.inBatch()) {
        // The batch went with this write: what it held is not in the file. What follows goes
        // into a new batch rather than a transaction a record; unless the batch was to replace
        // the file's entries, which the file now keeps: then nothing more is written.
        batch_->drop(why);
        if (replacing_)
            stopped_ = true;
        else
            data::STREAM(target);
    }
}

void SourceImport::close() {
    if (targetHeld_) {
        targetHeld_ = targetOpen_ = false;
    } else if (targetOpen_) {
        data::File& target =
            mode_ == 2 ? static_cast<data::File&>(STRINGS()) : static_cast<data::File&>(LANGFILE());
        const bool batched = target.inBatch();
        data::FLUSH(target);
        if (rtl::ERRORCODE() != 0) {
            if (batched)
                ownBatch_.drop(rtl::ERROR());
            else if (tally_.failed++ == 0)
                tally_.firstFailure = rtl::ERROR();
        }
        data::CLOSE(target);
        targetOpen_ = false;
        // Entries of a dropped batch were counted as stored when they were added.
        tally_.stored -= ownBatch_.lost;
        tally_.failed += ownBatch_.lost;
        if (ownBatch_.lost > 0 && tally_.firstFailure.empty())
            tally_.firstFailure = ownBatch_.lostWhy;
        ownBatch_ = BatchTally{};
    }
    if (open_) {
        logLine();
        open_ = false;
    }
}

int SourceImport::percentDone() const {
    if (lines_.size() == 0) return 100;
    return static_cast<int>(lines_.consumed() * 100 / lines_.size());
}

} // namespace vxsmp

namespace vxsmp {

HeldLanguageFile*& heldLanguageFile() {
    thread_local HeldLanguageFile* held = nullptr;
    return held;
}

ImportOutcome& lastImportOutcome() {
    thread_local ImportOutcome outcome;
    return outcome;
}

ImportOutcome importWithoutWindow(SourceImport::Kind kind, int mode) {
    ImportOutcome outcome;
    SourceImport import(kind, mode);
    if (import.open()) {
        while (import.step(1 << 20)) {
        }
        import.close();
        outcome.run = true;
    }
    outcome.sourceError = import.sourceError();
    outcome.sourceErrorText = import.sourceErrorText();
    outcome.targetError = import.targetError();
    outcome.tally = import.tally();
    lastImportOutcome() = outcome;
    return outcome;
}

} // namespace vxsmp
