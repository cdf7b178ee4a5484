// Damage to a keyed file as a failing disk, a copy cut short or a broken index leaves it, done
// on the file's bytes: record numbers lowered inside a page, a page cut short, a last byte
// lost, pages zeroed, a header of another format; and indexes rebuilt out of their keys'
// order. Shared by the data and engine tests and the damaged-file fuzz target.
#pragma once

#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// Loses the file's last byte, as a copy that stopped one byte short leaves it.
inline void cutOneByte(Bytes& b) {
    if (!b.empty()) b.pop_back();
}

// Zeroes `count` pages from the middle of the file on, as a failing disk leaves them; the
// pages zeroed.
inline std::size_t zeroPages(Bytes& b, std::size_t count) {
    const std::size_t page = pageSize(b);
    if (page == 0) return 0;
    const std::size_t pages = b.size() / page;
    const std::size_t first = std::max<std::size_t>(1, pages / 2 - std::min(pages / 2, count / 2));
    std::size_t zeroed = 0;
    for (std::size_t p = first; p < pages && zeroed < count; ++p, ++zeroed)
        std::fill(b.begin() + static_cast<std::ptrdiff_t>(p * page),
                  b.begin() + static_cast<std::ptrdiff_t>((p + 1) * page), std::uint8_t{0});
    return zeroed;
}

// Rebuilds every index of the keyed file at `path` in the reverse of its key's order, as an
// index written under another collation leaves it: every record still reads, and nothing but
// the order is wrong. True when it was done.
inline bool reverseIndexOrder(const std::string& path) {
    const auto reversed = [](void*, int n1, const void* p1, int n2, const void* p2) {
        const int c = std::memcmp(p1, p2, static_cast<std::size_t>(std::min(n1, n2)));
        const int order = c != 0 ? c : n1 - n2;
        return order < 0 ? 1 : (order > 0 ? -1 : 0);
    };
    sqlite3* db = nullptr;
    bool done = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    for (const char* name : {"VXCASE", "VXNOCASE"})
        done = done && sqlite3_create_collation_v2(db, name, SQLITE_UTF8, nullptr, reversed,
                                                   nullptr) == SQLITE_OK;
    done = done && sqlite3_exec(db, "REINDEX", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return done;
}

// Puts the header of another kind of file (a ZIP archive's) over the first 100 bytes.
inline void foreignHeader(Bytes& b) {
    static const char zip[] = "PK\x03\x04\x14\x00\x00\x00\x08\x00";
    for (std::size_t i = 0; i < 100 && i < b.size(); ++i)
        b[i] = i < sizeof zip - 1 ? static_cast<std::uint8_t>(zip[i]) : std::uint8_t{0};
}

} // namespace vx::data::test
