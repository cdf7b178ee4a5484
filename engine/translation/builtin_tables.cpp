/*
 * Builds the engine's five packed byte tables at compile time. Each table starts as a readable
 * array, which a constexpr lambda or packTypeRows writes into a Packed buffer. The exported
 * string_views then point at those buffers. Integers are written low byte first, and names are
 * padded with blanks to a fixed width. The buffers are namespace-scope constants, so the views
 * stay valid for the whole run.
 */
#include "engine/translation/builtin_tables.h"

#include <array>
#include <cstdint>

namespace vx::engine {
namespace {

// Little-endian packing at compile time.
template <std::size_t N> struct Packed {
    // The array starts zero-filled, and size is the write cursor: every writer appends at it and
    // advances it.
    std::array<char, N> bytes{};
    std::size_t size = 0;
    // Only the low 8 bits are kept, so 0x7C73 writes 0x73.
    constexpr void u8(unsigned v) { bytes[size++] = static_cast<char>(v & 0xFF); }
    // Low byte first: u16(0x7C73) writes 0x73, then 0x7C.
    constexpr void u16(unsigned v) {
        u8(v);
        u8(v >> 8);
    }
    // Two halves, low half first, so every value takes exactly 4 bytes.
    constexpr void u32(std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    // Writes exactly `width` bytes: "Text" at width 8 becomes "Text" plus four blanks, and a
    // longer name is cut.
    constexpr void text(std::string_view s, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i)
            u8(i < s.size() ? static_cast<unsigned char>(s[i]) : ' ');
    }
    constexpr std::string_view view() const { return {bytes.data(), size}; }
};

struct TypeProperties {
    unsigned type;
    // Unfilled slots stay 0, which is why packing skips zeros.
    std::array<unsigned, 4> properties; // 0 ends the list
};

constexpr TypeProperties kControlProperties[] = {
    {9, {0x7C00, 0x7C73, 0x7CA0}},
    {12, {0x7C00, 0x7C73, 0x7CA0}},
    {34, {0x7C85, 0x7C00}},
    {15, {0x7C00, 0x7C85, 0x7C73, 0x7CA0}},
    {8, {0x7C73, 0x7C00, 0x7CA0}},
    {13, {0x7C00, 0x7C73, 0x7CA0}},
    {14, {0x7C73, 0x7CA0, 0x7C85}},
    {11, {0x7C00, 0x7C73, 0x7CA0}},
    {10, {0x7C00}},
    {21, {0x7C00, 0x7C73, 0x7CA0}},
    {16, {0x7C00, 0x7C73, 0x7CA0}},
    {2, {0x7C00}},
    {1, {0x7C00}},
    {38, {0x7C00, 0x7C73, 0x7CA0}},
    {17, {0x7C73, 0x7CA0}},
    {19, {0x7C00, 0x7C73, 0x7CA0}},
    {20, {0x7C00, 0x7C73, 0x7CA0}},
    {4, {0x7CA0}},
};

// Each nonzero property gives one 4-byte row, with the control type first. The rows below hold 45
// properties in all, giving 180 bytes.
constexpr auto kControlPropertyBytes = [] {
    Packed<45 * 4> p;
    for (const auto& row : kControlProperties)
        for (unsigned property : row.properties)
            if (property) {
                p.u16(row.type);
                p.u16(property);
            }
    return p;
}();
// Adding or removing a property changes the count, which must then change here, in the buffer size
// and in the header.
static_assert(kControlPropertyBytes.size == 45 * 4);

// Packed as written, 4 bytes each, giving 120 bytes.
constexpr std::uint32_t kTextProperties[30] = {
    0x7C02, 0x7C03, 0x7C04, 0x7C05, 0x7C7C, 0x7C81, 0x7CA0, 0x7CC6, 0x7CFA, 0x7CFA,
    0x7CFB, 0x7CFC, 0x7C5D, 0x7C6B, 0x7C73, 0x7C66, 0x7C81, 0x7D06, 0x7C7B, 0x7D03,
    0x7C99, 0x7C88, 0x7CA0, 0x7C89, 0x7C5A, 0x7C57, 0x7C58, 0x7C08, 0x7C0C, 0x7C06};

constexpr auto kTextPropertyBytes = [] {
    Packed<30 * 4> p;
    for (auto property : kTextProperties) p.u32(property);
    return p;
}();

struct EntryType {
    std::string_view name;
    unsigned number;
    unsigned hotKey;
};
// Each row packs to 10 bytes. "MenuItem" fills all 8 name bytes, and shorter names are padded.
constexpr EntryType kEntryTypes[10] = {{"String", 1, 0},   {"Text", 2, 1},     {"Message", 3, 0},
                                       {"ToolTip", 4, 0},  {"Menu", 5, 1},     {"MenuItem", 6, 1},
                                       {"WinTitle", 7, 0}, {"HelpItem", 8, 0}, {"LBoxFmt", 9, 0},
                                       {"Picture", 10, 0}};

constexpr auto kEntryTypeBytes = [] {
    Packed<10 * 10> p;
    for (const auto& t : kEntryTypes) {
        p.text(t.name, 8);
        p.u8(t.number);
        p.u8(t.hotKey);
    }
    return p;
}();

// The second value is a number from kEntryTypes, so {19, 5} gives control type 19 texts of type
// Menu.
constexpr unsigned kTextTypes[15][2] = {{9, 2},  {21, 2},  {13, 2}, {38, 2},  {11, 2},
                                        {10, 2}, {19, 5},  {20, 6}, {24, 7},  {25, 7},
                                        {26, 7}, {15, 10}, {1, 10}, {16, 10}, {8, 10}};
// For example, {0x7C66, 8} maps that property to HelpItem.
constexpr unsigned kPropertyTypes[4][2] = {{0x7C00, 1}, {0x7C73, 3}, {0x7CA0, 4}, {0x7C66, 8}};

// Each row takes 3 bytes: {0x7C73, 3} packs as 0x73 0x7C 0x03. Only the low byte of the second
// value is kept.
template <std::size_t Rows> constexpr auto packTypeRows(const unsigned (&rows)[Rows][2]) {
    Packed<Rows * 3> p;
    for (const auto& row : rows) {
        p.u16(row[0]);
        p.u8(row[1]);
    }
    return p;
}
constexpr auto kTextTypeBytes = packTypeRows(kTextTypes);
constexpr auto kPropertyTypeBytes = packTypeRows(kPropertyTypes);

} // namespace

// These views hold raw bytes, zero bytes included (the high half of every u32 entry is zero). Read
// them by length, never as C strings.
const std::string_view kControlPropertyTable = kControlPropertyBytes.view();
const std::string_view kTextPropertyTable = kTextPropertyBytes.view();
const std::string_view kEntryTypeTable = kEntryTypeBytes.view();
const std::string_view kTextTypeTable = kTextTypeBytes.view();
const std::string_view kPropertyTypeTable = kPropertyTypeBytes.view();

} // namespace vx::engine
