// The text-file driver: one line a record, held in the layout's first field. Lines end in
// CR LF or LF; a line longer than the field is cut to it in the record buffer, and kept whole
// for lineRead (up to kLongestLine bytes, so no file makes memory grow without bound).
// Records are written with CR LF. The position of a record is its 1-based byte offset.
// addLine writes a line of any length, wider than the field.
#pragma once

#include "platform/data/byte_file.h"

namespace vx::data {

class AsciiDriver : public ByteFile {
public:
    using ByteFile::ByteFile;
    int add() override;
    int addLine(std::string_view line) override;
    int put() override;
    int getByPosition(long long position) override;
    int next() override;
    int records(long long& count) override;
    std::string_view lineRead() const override { return line_; }

    static constexpr std::size_t kLongestLine = 1 << 20;

private:
    // Reads the line at `offset`; `end` receives the offset after its line end.
    int readLine(long long offset, long long& end);
    std::string buffer_;
    std::string line_;
};

} // namespace vx::data
