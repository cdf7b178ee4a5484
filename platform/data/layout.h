// A file's record declaration: its fields, its keys and the driver that stores it.
//
// A record buffer is a C++ struct of fixed-width fields (String<N>, CString<N>, integer
// types); the layout names each field, its type and where it sits in the struct, so that a
// file can be used generically (field access by index or name) as well as through its struct.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/rtl/text.h"
#include "platform/rtl/value.h"

namespace vx::data {

enum class FieldType : std::uint8_t { BYTE, SHORT, USHORT, LONG, ULONG, STRING, CSTRING };

enum class DriverKind : std::uint8_t {
    KeyedStore, // keyed records in one SQLite database a file
    Ascii,      // a text file, one line a record
    Dos,        // a file of bytes, one fixed-size record at a time
};

struct FieldDeclaration {
    std::string name; // external name, e.g. "LTF:LOOKUP"
    FieldType type;
    std::size_t size;   // bytes: n of STRING(n)/CSTRING(n), 1/2/4 for numbers
    std::size_t offset; // where the field sits in the record struct
    bool isText() const { return type == FieldType::STRING || type == FieldType::CSTRING; }
};

struct KeyFlags {
    bool duplicates = false;      // else unique
    bool caseInsensitive = false; // text compares through the code page's upper-case table
    bool optional = false;        // records whose key fields are all blank or zero are left out
    bool primary = false;
    bool autoNumber = false; // a zero last component gets the highest + 1 on ADD
};

struct KeyDeclaration {
    std::string name;                    // e.g. "LTF:LOOKUPKEY"
    std::vector<std::size_t> components; // field indexes, in key order
    KeyFlags flags;
};

class Layout {
public:
    explicit Layout(std::string name, DriverKind driver = DriverKind::KeyedStore)
        : name_(std::move(name)), driver_(driver) {}

    // Declares the next field from a member of the record struct.
    template <class Record, class Member> Layout& field(std::string name, Member Record::*member) {
        static_assert(std::is_default_constructible_v<Record>);
        Record probe{};
        auto offset = static_cast<std::size_t>(reinterpret_cast<const char*>(&(probe.*member)) -
                                               reinterpret_cast<const char*>(&probe));
        addField(std::move(name), fieldTypeOf<Member>(), sizeof(Member), offset);
        recordStructSize_ = sizeof(Record);
        return *this;
    }
    // Declares a dimensioned field (`name` of M elements) as M fields "name[1]" ...
    // "name[M]": each element is stored, compared and reached by name like any field.
    template <class Record, class Element, std::size_t M>
    Layout& field(const std::string& name, std::array<Element, M> Record::*member) {
        static_assert(std::is_default_constructible_v<Record>);
        static_assert(M > 0, "a dimensioned field has at least one element");
        Record probe{};
        const auto& elements = probe.*member;
        for (std::size_t i = 0; i < M; ++i) {
            auto offset = static_cast<std::size_t>(reinterpret_cast<const char*>(&elements[i]) -
                                                   reinterpret_cast<const char*>(&probe));
            addField(name + "[" + std::to_string(i + 1) + "]", fieldTypeOf<Element>(),
                     sizeof(Element), offset);
        }
        recordStructSize_ = sizeof(Record);
        return *this;
    }
    // Declares a key over fields named in key order.
    Layout& key(std::string name, std::initializer_list<std::string_view> fieldNames,
                KeyFlags flags = {});

    const std::string& name() const { return name_; }
    DriverKind driver() const { return driver_; }
    const std::vector<FieldDeclaration>& fields() const { return fields_; }
    const std::vector<KeyDeclaration>& keys() const { return keys_; }
    // Index of a field or key by name (without regard to case), none when not declared.
    std::optional<std::size_t> fieldIndex(std::string_view name) const;
    std::optional<std::size_t> keyIndex(std::string_view name) const;
    // Bytes of the record with its fields packed one after the other (little-endian numbers).
    std::size_t packedSize() const;
    std::size_t recordStructSize() const { return recordStructSize_; }
    // A text that changes whenever the stored form of the record or a key changes: a file
    // written under one layout is refused under another.
    std::string signature() const;

    // Field access on a record buffer laid out as declared.
    std::string_view text(const void* record, std::size_t field) const; // as held (CSTRING to 0)
    long long number(const void* record, std::size_t field) const;
    void setText(void* record, std::size_t field, std::string_view text) const;
    void setNumber(void* record, std::size_t field, long long n) const;
    rtl::Value value(const void* record, std::size_t field) const;
    void setValue(void* record, std::size_t field, const rtl::Value& v) const;
    // True when the field is blank (text) or zero (number).
    bool isEmpty(const void* record, std::size_t field) const;
    void clear(void* record) const; // text blank (CSTRING empty), numbers 0
    void pack(const void* record, char* out) const;
    void unpack(const char* in, void* record) const;

private:
    template <class Member> static constexpr FieldType fieldTypeOf() {
        if constexpr (std::is_same_v<Member, std::uint8_t>)
            return FieldType::BYTE;
        else if constexpr (std::is_same_v<Member, std::int16_t>)
            return FieldType::SHORT;
        else if constexpr (std::is_same_v<Member, std::uint16_t>)
            return FieldType::USHORT;
        else if constexpr (std::is_same_v<Member, std::int32_t>)
            return FieldType::LONG;
        else if constexpr (std::is_same_v<Member, std::uint32_t>)
            return FieldType::ULONG;
        else if constexpr (isString<Member>(nullptr))
            return FieldType::STRING;
        else {
            static_assert(isCString<Member>(nullptr), "not a field type of a record");
            return FieldType::CSTRING;
        }
    }
    template <class T> static constexpr bool isString(...) { return false; }
    template <class T> static constexpr bool isString(decltype(T::size)*) {
        return std::is_same_v<T, rtl::String<T::size>>;
    }
    template <class T> static constexpr bool isCString(...) { return false; }
    template <class T> static constexpr bool isCString(decltype(T::size)*) {
        return std::is_same_v<T, rtl::CString<T::size>>;
    }
    void addField(std::string name, FieldType type, std::size_t size, std::size_t offset);

    std::string name_;
    DriverKind driver_;
    std::vector<FieldDeclaration> fields_;
    std::vector<KeyDeclaration> keys_;
    std::size_t recordStructSize_ = 0;
};

} // namespace vx::data
