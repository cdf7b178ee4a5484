// The binary-file driver: the file is a run of fixed-size records, the layout's fields
// packed one after the other. The position of a record is its 1-based byte offset; the last
// record of a file whose size is not a multiple of the record is read short, zero-filled.
#pragma once

#include "platform/data/byte_file.h"

namespace vx::data {

class DosDriver : public ByteFile {
public:
    using ByteFile::ByteFile;
    int add() override;
    int put() override;
    int getByPosition(long long position) override;
    int next() override;
    int records(long long& count) override;
    // Bytes read by the last NEXT or GET (the run-time's BYTES()).
    std::size_t bytesRead() const { return bytesRead_; }

private:
    int readRecord(long long offset);
    std::size_t bytesRead_ = 0;
};

} // namespace vx::data
