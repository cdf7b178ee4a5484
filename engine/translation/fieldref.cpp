/*
 * Maps a caller's text field to its index in the file's record layout, and reads or writes a field
 * by index in the file's current record buffer.
 */
#include "engine/translation/fieldref.h"

#include <stdexcept>

namespace vx::engine {

std::size_t fieldIndexOf(const data::File& file, TextFieldRef field) {
    const auto* base = static_cast<const char*>(file.record());
    const auto* at = static_cast<const char*>(field.address());
    const auto& fields = file.layout().fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].isText() && base + fields[i].offset == at) return i;
    throw std::invalid_argument("not a text field of the record of " + file.layout().name());
}

std::string_view fieldText(const data::File& file, std::size_t field) {
    return file.layout().text(file.record(), field);
}

void setFieldText(data::File& file, std::size_t field, std::string_view text) {
    file.layout().setText(file.record(), field, text);
}

} // namespace vx::engine
