#include "platform/data/dos_driver.h"

#include "platform/data/layout.h"
#include "platform/rtl/error.h"

namespace vx::data {

int DosDriver::readRecord(long long offset) {
    std::string bytes;
    std::size_t size = layout_.packedSize();
    if (int e = readAt(offset, size, bytes)) return e;
    if (bytes.empty()) return rtl::NoRecErr;
    bytesRead_ = bytes.size();
    bytes.resize(size, '\0');
    layout_.unpack(bytes.data(), record_);
    current_ = offset + 1;
    currentSize_ = bytesRead_;
    return 0;
}

int DosDriver::next() {
    int e = readRecord(readFrom_);
    if (e == 0) readFrom_ += static_cast<long long>(bytesRead_);
    return e;
}

int DosDriver::getByPosition(long long position) {
    if (position < 1) return rtl::RecordNotFoundErr;
    int e = readRecord(position - 1);
    return e == rtl::NoRecErr ? rtl::RecordNotFoundErr : e;
}

int DosDriver::add() {
    std::string bytes(layout_.packedSize(), '\0');
    layout_.pack(record_, bytes.data());
    return append(bytes);
}

int DosDriver::put() {
    if (current_ == 0) return rtl::NoRecErr;
    std::string bytes(layout_.packedSize(), '\0');
    layout_.pack(record_, bytes.data());
    return writeAt(current_ - 1, bytes);
}

int DosDriver::records(long long& count) {
    auto size = static_cast<long long>(layout_.packedSize());
    long long bytes = fileSize();
    count = size == 0 ? 0 : (bytes + size - 1) / size;
    return 0;
}

} // namespace vx::data
