// Damage to a keyed file as a failing disk or a copy cut short leaves it, done on the file's
// bytes: record numbers lowered inside a page, a page cut short, a header of another format.
// Shared by the data and engine tests and the damaged-file fuzz target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vx::data::test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline std::size_t readBigEndian16(const Bytes& b, std::size_t at) {
    return at + 1 < b.size() ? (std::size_t{b[at]} << 8) | b[at + 1] : 0;
}

// The page size the file's header gives (1 stands for 65536), 0 for no usable header.
inline std::size_t pageSize(const Bytes& b) {
    std::size_t size = readBigEndian16(b, 16);
    if (size == 1) return 65536;
    return size >= 512 && (size & (size - 1)) == 0 ? size : 0;
}

// The length of the variable-length integer at `at` (1 to 9 bytes), 0 when it runs off the end.
inline std::size_t varintLength(const Bytes& b, std::size_t at) {
    for (std::size_t i = 0; i < 9; ++i) {
        if (at + i >= b.size()) return 0;
        if (i == 8 || (b[at + i] & 0x80) == 0) return i + 1;
    }
    return 0;
}

// Gives `count` cells in the middle of each table leaf page but the first that holds at least
// `minCells` records the record number 1, in the same number of bytes: the page then holds
// record numbers out of order and lower than the pages before it. Returns the cells changed.
inline std::size_t lowerRecordNumbers(Bytes& b, std::size_t minCells = 8, std::size_t count = 3) {
    const std::size_t page = pageSize(b);
    if (page == 0) return 0;
    std::size_t changed = 0;
    bool first = true;
    for (std::size_t start = page; start + page <= b.size(); start += page) {
        if (b[start] != 0x0D) continue; // a table leaf page
        const std::size_t cells = readBigEndian16(b, start + 3);
        if (cells < minCells || cells > page / 4) continue;
        if (first) { // keep the first leaf whole, so that reads have somewhere to go back to
            first = false;
            continue;
        }
        for (std::size_t i = cells / 2; i < cells / 2 + count && i < cells; ++i) {
            std::size_t cell = start + readBigEndian16(b, start + 8 + 2 * i);
            if (cell < start || cell >= start + page) continue;
            std::size_t payload = varintLength(b, cell);
            if (payload == 0) continue;
            std::size_t rowid = cell + payload;
            std::size_t length = varintLength(b, rowid);
            if (length == 0 || length == 9) continue;
            for (std::size_t j = 0; j + 1 < length; ++j) b[rowid + j] = 0x80;
            b[rowid + length - 1] = 0x01;
            ++changed;
        }
    }
    return changed;
}

// Cuts the file in the middle of its last page but one.
inline void cutShort(Bytes& b) {
    const std::size_t page = pageSize(b);
    if (page == 0 || b.size() < 3 * page) return b.resize(b.size() / 2);
    b.resize(b.size() - page - page / 2);
}

// Puts the header of another kind of file (a ZIP archive's) over the first 100 bytes.
inline void foreignHeader(Bytes& b) {
    static const char zip[] = "PK\x03\x04\x14\x00\x00\x00\x08\x00";
    for (std::size_t i = 0; i < 100 && i < b.size(); ++i)
        b[i] = i < sizeof zip - 1 ? static_cast<std::uint8_t>(zip[i]) : std::uint8_t{0};
}

} // namespace vx::data::test
