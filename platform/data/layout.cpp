#include "platform/data/layout.h"

#include <cstring>
#include <stdexcept>

#include "platform/rtl/text.h"
#include "platform/rtl/value.h"

namespace vx::data {
namespace {

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && rtl::compareNoCase(a, b) == 0;
}

const char* typeName(FieldType t) {
    switch (t) {
    case FieldType::BYTE:
        return "BYTE";
    case FieldType::SHORT:
        return "SHORT";
    case FieldType::USHORT:
        return "USHORT";
    case FieldType::LONG:
        return "LONG";
    case FieldType::ULONG:
        return "ULONG";
    case FieldType::STRING:
        return "STRING";
    case FieldType::CSTRING:
        return "CSTRING";
    }
    return "?";
}

// Numbers wrap into their field's width the way an assignment to the field does.
long long narrow(FieldType t, long long n) {
    switch (t) {
    case FieldType::BYTE:
        return static_cast<std::uint8_t>(n);
    case FieldType::SHORT:
        return static_cast<std::int16_t>(n);
    case FieldType::USHORT:
        return static_cast<std::uint16_t>(n);
    case FieldType::LONG:
        return static_cast<std::int32_t>(n);
    case FieldType::ULONG:
        return static_cast<std::uint32_t>(n);
    default:
        return n;
    }
}

} // namespace

void Layout::addField(std::string name, FieldType type, std::size_t size, std::size_t offset) {
    if (fieldIndex(name)) throw std::invalid_argument("field declared twice: " + name);
    fields_.push_back({std::move(name), type, size, offset});
}

Layout& Layout::key(std::string name, std::initializer_list<std::string_view> fieldNames,
                    KeyFlags flags) {
    KeyDeclaration k{std::move(name), {}, flags};
    for (std::string_view f : fieldNames) {
        auto index = fieldIndex(f);
        if (!index) throw std::invalid_argument("key component is not a field: " + std::string(f));
        k.components.push_back(*index);
    }
    if (k.components.empty()) throw std::invalid_argument("key without components: " + k.name);
    if (flags.autoNumber && fields_[k.components.back()].isText())
        throw std::invalid_argument("auto-numbered key must end in a number: " + k.name);
    keys_.push_back(std::move(k));
    return *this;
}

std::optional<std::size_t> Layout::fieldIndex(std::string_view name) const {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (sameName(fields_[i].name, name)) return i;
    return std::nullopt;
}

std::optional<std::size_t> Layout::keyIndex(std::string_view name) const {
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (sameName(keys_[i].name, name)) return i;
    return std::nullopt;
}

std::size_t Layout::packedSize() const {
    std::size_t n = 0;
    for (const auto& f : fields_) n += f.size;
    return n;
}

std::string Layout::signature() const {
    // Names are part of it: the generic field access of another program finds fields by name.
    std::string s = "fields";
    for (const auto& f : fields_)
        s += ";" + rtl::UPPER(f.name) + " " + typeName(f.type) + "(" + std::to_string(f.size) + ")";
    s += "|keys";
    for (const auto& k : keys_) {
        s += ";" + rtl::UPPER(k.name) + "(";
        for (std::size_t c : k.components) s += std::to_string(c) + ",";
        s += ")";
        s += k.flags.duplicates ? "D" : "U";
        if (k.flags.caseInsensitive) s += "I";
        if (k.flags.optional) s += "O";
        if (k.flags.primary) s += "P";
        if (k.flags.autoNumber) s += "A";
    }
    return s;
}

std::string_view Layout::text(const void* record, std::size_t field) const {
    const auto& f = fields_[field];
    const char* p = static_cast<const char*>(record) + f.offset;
    if (f.type == FieldType::CSTRING) return {p, strnlen(p, f.size)};
    return {p, f.size};
}

long long Layout::number(const void* record, std::size_t field) const {
    const auto& f = fields_[field];
    const char* p = static_cast<const char*>(record) + f.offset;
    switch (f.type) {
    case FieldType::BYTE: {
        std::uint8_t v;
        std::memcpy(&v, p, 1);
        return v;
    }
    case FieldType::SHORT: {
        std::int16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    case FieldType::USHORT: {
        std::uint16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    case FieldType::LONG: {
        std::int32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    case FieldType::ULONG: {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    default:
        return rtl::clampedInteger(rtl::textToNumber(text(record, field)));
    }
}

void Layout::setText(void* record, std::size_t field, std::string_view s) const {
    const auto& f = fields_[field];
    char* p = static_cast<char*>(record) + f.offset;
    if (f.type == FieldType::STRING) {
        std::size_t n = std::min(s.size(), f.size);
        if (n > 0) std::memcpy(p, s.data(), n);
        std::memset(p + n, ' ', f.size - n);
    } else if (f.type == FieldType::CSTRING) {
        std::size_t n = std::min(s.size(), f.size - 1);
        if (n > 0) std::memcpy(p, s.data(), n);
        std::memset(p + n, 0, f.size - n);
    } else {
        setNumber(record, field, rtl::clampedInteger(rtl::textToNumber(s)));
    }
}

void Layout::setNumber(void* record, std::size_t field, long long n) const {
    const auto& f = fields_[field];
    char* p = static_cast<char*>(record) + f.offset;
    n = narrow(f.type, n);
    switch (f.type) {
    case FieldType::BYTE: {
        auto v = static_cast<std::uint8_t>(n);
        std::memcpy(p, &v, 1);
        break;
    }
    case FieldType::SHORT:
    case FieldType::USHORT: {
        auto v = static_cast<std::uint16_t>(n);
        std::memcpy(p, &v, 2);
        break;
    }
    case FieldType::LONG:
    case FieldType::ULONG: {
        auto v = static_cast<std::uint32_t>(n);
        std::memcpy(p, &v, 4);
        break;
    }
    default:
        setText(record, field, std::to_string(n));
    }
}

rtl::Value Layout::value(const void* record, std::size_t field) const {
    if (fields_[field].isText()) return rtl::Value(std::string(text(record, field)));
    return rtl::Value(number(record, field));
}

void Layout::setValue(void* record, std::size_t field, const rtl::Value& v) const {
    if (fields_[field].isText())
        setText(record, field, v.text());
    else
        setNumber(record, field, v.integer());
}

bool Layout::isEmpty(const void* record, std::size_t field) const {
    if (fields_[field].isText()) return rtl::clipped(text(record, field)).empty();
    return number(record, field) == 0;
}

void Layout::clear(void* record) const {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i].isText())
            setText(record, i, {});
        else
            setNumber(record, i, 0);
    }
}

void Layout::pack(const void* record, char* out) const {
    for (const auto& f : fields_) {
        const char* p = static_cast<const char*>(record) + f.offset;
        // Numbers are held little-endian in memory on every machine we build for.
        std::memcpy(out, p, f.size);
        out += f.size;
    }
}

void Layout::unpack(const char* in, void* record) const {
    for (const auto& f : fields_) {
        char* p = static_cast<char*>(record) + f.offset;
        std::memcpy(p, in, f.size);
        if (f.type == FieldType::CSTRING && f.size > 0) p[f.size - 1] = '\0';
        in += f.size;
    }
}

} // namespace vx::data
