// Text fields of a caller's record buffer, as a caller names them when binding an engine to
// its file (LTF.LOOKUP). The engine keeps the field's place in the record, not the address,
// so that the buffer of the calling thread is used.
#pragma once

#include <cstddef>

#include "platform/data/file.h"
#include "platform/rtl/text.h"

namespace vx::engine {

class TextFieldRef {
public:
    template <std::size_t N> TextFieldRef(rtl::String<N>& field) : address_(field.data()) {}
    const void* address() const { return address_; }

private:
    const void* address_;
};

// The index of the field in the file's record; throws std::invalid_argument when the field
// is not a text field of that record buffer.
std::size_t fieldIndexOf(const data::File& file, TextFieldRef field);

// Reads and writes a field of the file's record buffer by index.
std::string_view fieldText(const data::File& file, std::size_t field);
void setFieldText(data::File& file, std::size_t field, std::string_view text);

} // namespace vx::engine
