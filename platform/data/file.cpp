#include "platform/data/file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <stdexcept>

#include "platform/data/ascii_driver.h"
#include "platform/data/dos_driver.h"
#include "platform/data/driver.h"
#include "platform/data/keyed_store.h"
#include "platform/rtl/error.h"
#include "platform/rtl/path.h"
#include "platform/rtl/text.h"

namespace vx::data {
namespace {

std::unique_ptr<Driver> makeDriver(const Layout& layout, void* record) {
    switch (layout.driver()) {
    case DriverKind::Ascii:
        return std::make_unique<AsciiDriver>(layout, record);
    case DriverKind::Dos:
        return std::make_unique<DosDriver>(layout, record);
    case DriverKind::KeyedStore:
        break;
    }
    return std::make_unique<KeyedStore>(layout, record);
}

bool exclusiveShare(int mode) {
    int share = mode & 0xF0;
    return share == 0x00 || share == 0x10 || share == 0x20;
}

} // namespace

const KeyDeclaration& Key::declaration() const {
    return file_->layout().keys()[index_];
}

File::File(const Layout& layout, void* record, NameSource name, NameSource owner)
    : layout_(&layout), record_(record), name_(std::move(name)), owner_(std::move(owner)),
      driver_(makeDriver(layout, record)) {
    if (layout.driver() == DriverKind::Ascii &&
        (layout.fields().empty() || !layout.fields()[0].isText()))
        throw std::invalid_argument("a text file's first field must hold the line: " +
                                    layout.name());
    for (std::size_t i = 0; i < layout.keys().size(); ++i) keys_.emplace_back(*this, i);
}

File::~File() {
    if (open_) driver_->close();
}

Key& File::key(std::string_view name) {
    auto index = layout_->keyIndex(name);
    if (!index) throw std::out_of_range("no such key: " + std::string(name));
    return keys_[*index];
}

bool File::resolvePath() {
    std::string name = name_ ? std::string(rtl::trimmed(name_())) : std::string();
    // Stored records and settings spell folders with "\" and names in any case.
    path_ = name.empty() ? name : rtl::nativePath(name);
    if (path_.empty()) {
        report(rtl::NoFileSpecifiedErr);
        return false;
    }
    // Names the system refuses are told apart from a refused permission.
    if (path_.size() > PATH_MAX - 1) {
        report(rtl::InvalidFileNameErr,
               "the path is longer than " + std::to_string(PATH_MAX - 1) + " characters");
        return false;
    }
    for (std::size_t start = 0; start < path_.size();) {
        std::size_t end = path_.find('/', start);
        if (end == std::string::npos) end = path_.size();
        if (end - start > NAME_MAX) {
            report(rtl::InvalidFileNameErr,
                   "a name in the path is longer than " + std::to_string(NAME_MAX) + " characters");
            return false;
        }
        start = end + 1;
    }
    return true;
}

void File::report(int code) {
    report(code, driver_->takeErrorDetail());
}

void File::report(int code, std::string_view detail) {
    if (code == 0)
        rtl::clearError();
    else
        rtl::setError(code, path_.empty() ? layout_->name() : path_, detail);
}

bool File::requireOpen() {
    if (open_) return true;
    report(rtl::NotOpenErr);
    return false;
}

bool File::requireKeyOf(const Key& key) {
    if (!requireOpen()) return false;
    if (&key.file() != this) {
        report(rtl::BadKeyErr);
        return false;
    }
    return true;
}

bool File::requireWrite() {
    if (!requireOpen()) return false;
    if ((mode_ & 0x0F) == 0) {
        report(rtl::NoAccessErr);
        return false;
    }
    return true;
}

void File::CREATE() {
    if (open_) return report(rtl::IsOpenErr);
    if (!resolvePath()) return;
    report(driver_->create(path_, owner_ ? owner_() : std::string()));
}

void File::createIfMissing() {
    if (open_) return report(rtl::IsOpenErr);
    if (!resolvePath()) return;
    report(driver_->createIfMissing(path_, owner_ ? owner_() : std::string()));
}

void File::OPEN(int accessMode) {
    if (open_) return report(rtl::IsOpenErr);
    if (!resolvePath()) return;
    int e = driver_->open(path_, accessMode, owner_ ? owner_() : std::string());
    if (e == 0) {
        open_ = true;
        mode_ = accessMode;
        quickScan_ = fullBuild_ = false;
    }
    report(e);
}

void File::CLOSE() {
    if (open_) driver_->close();
    open_ = false;
    rtl::clearError();
}

void File::ADD() {
    if (requireWrite()) report(driver_->add());
}

void File::ADDLINE(std::string_view line) {
    if (requireWrite()) report(driver_->addLine(line));
}

void File::APPEND() {
    ADD();
}

void File::PUT() {
    if (requireWrite()) report(driver_->put());
}

void File::DELETE() {
    if (requireWrite()) report(driver_->erase());
}

void File::GET(const Key& key) {
    if (requireKeyOf(key)) report(driver_->getByKey(key.index()));
}

void File::GET(long long position) {
    if (requireOpen()) report(driver_->getByPosition(position));
}

void File::REGET(const Key& key, long long position) {
    if (requireKeyOf(key)) report(driver_->getByPosition(position));
}

void File::SET() {
    if (requireOpen()) report(driver_->setFile(0));
}

void File::SET(long long position) {
    if (requireOpen()) report(driver_->setFile(position));
}

void File::SET(const Key& key) {
    if (requireKeyOf(key)) report(driver_->setKey(key.index(), false));
}

void File::SET(const Key& key, const Key& values) {
    if (!requireKeyOf(key)) return;
    if (&values != &key) return report(rtl::BadKeyErr);
    report(driver_->setKey(key.index(), true));
}

void File::RESET(const Key& key, long long position) {
    if (requireKeyOf(key)) report(driver_->resetKey(key.index(), position));
}

bool File::inBatch() const {
    return open_ && driver_ && driver_->inBatch();
}

std::string_view File::lineRead() const {
    return open_ && driver_ ? driver_->lineRead() : std::string_view();
}

void File::NEXT() {
    if (requireOpen()) report(driver_->next());
}

void File::PREVIOUS() {
    if (requireOpen()) report(driver_->previous());
}

long long File::POSITION() const {
    return open_ ? driver_->position() : 0;
}

long long File::RECORDS() {
    if (!requireOpen()) return 0;
    long long count = 0;
    report(driver_->records(count));
    return count;
}

long long File::countInKey(const Key& key, std::size_t leading) {
    long long count = 0;
    if (requireKeyOf(key)) report(driver_->keyCount(key.index(), leading, count));
    return count;
}

long long File::rankInKey(const Key& key, long long position) {
    long long rank = 0;
    if (requireKeyOf(key)) report(driver_->keyRank(key.index(), position, rank));
    return rank;
}

long long File::recordAtRank(const Key& key, long long rank) {
    long long position = 0;
    if (requireKeyOf(key)) report(driver_->keyRecordAt(key.index(), rank, position));
    return position;
}

void File::EMPTY() {
    if (!requireWrite()) return;
    // Others are kept out while a file is emptied, so that none reads it half emptied; within
    // a batch of a driver that holds the emptying with the batch's writes, others see the file
    // as it was until FLUSH writes both as one, and need not be kept out.
    const bool oneWithBatch = inBatch() && driver_->emptiesWithinBatch();
    if (!exclusiveShare(mode_) && !oneWithBatch) return report(rtl::ExclusiveErr);
    report(driver_->empty());
}

void File::STREAM() {
    if (requireOpen()) report(driver_->stream());
}

void File::dropBatch() {
    if (requireOpen()) report(driver_->dropBatch());
}

void File::FLUSH() {
    if (requireOpen()) report(driver_->flush());
}

void File::BUILD() {
    if (open_) {
        if (!exclusiveShare(mode_)) return report(rtl::ExclusiveErr);
        return report(driver_->build());
    }
    // A closed file is opened for the rebuild alone, denying all others.
    OPEN(mode::ReadWrite | mode::DenyAll);
    if (rtl::ERRORCODE() != 0) return;
    int e = driver_->build();
    CLOSE();
    report(e);
}

std::string File::SEND(std::string_view command) {
    // Driver strings tune the old drivers' caches and key builds; the keyed store always
    // builds its keys whole and scans through its indexes, so they are remembered only.
    std::string c = rtl::UPPER(rtl::trimmed(command));
    auto eq = c.find('=');
    std::string name = rtl::CLIP(c.substr(0, eq));
    std::string value = eq == std::string::npos ? "" : std::string(rtl::trimmed(c.substr(eq + 1)));
    bool* flag = name == "QUICKSCAN" ? &quickScan_ : name == "FULLBUILD" ? &fullBuild_ : nullptr;
    rtl::clearError();
    if (!flag) return {};
    if (value == "ON")
        *flag = true;
    else if (value == "OFF")
        *flag = false;
    return *flag ? "ON" : "OFF";
}

void File::LOCK(int seconds) {
    if (requireOpen()) report(driver_->lock(seconds));
}

void File::UNLOCK() {
    if (requireOpen()) report(driver_->unlock());
}

void File::REMOVE() {
    if (open_) return report(rtl::IsOpenErr);
    if (!resolvePath()) return;
    ShareLock exclusive;
    if (int e = exclusive.acquire(path_, mode::ReadWrite | mode::DenyAll)) return report(e);
    if (::unlink(path_.c_str()) != 0)
        return report(errno == ENOENT ? rtl::NoFileErr : rtl::NoAccessErr);
    report(0);
}

int File::beginTransaction(int seconds) {
    if (!open_) return rtl::NotOpenErr;
    if ((mode_ & 0x0F) == 0) return rtl::NoAccessErr;
    return driver_->begin(seconds);
}

int File::commitTransaction() {
    return open_ ? driver_->commit() : rtl::NotOpenErr;
}
int File::rollbackTransaction() {
    return open_ ? driver_->rollback() : rtl::NotOpenErr;
}

} // namespace vx::data
