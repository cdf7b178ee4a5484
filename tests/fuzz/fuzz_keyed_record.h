// The record and keyed layout the data layer's fuzz targets open their files with: a text
// key without case, and an optional, auto-numbered key with duplicates over two fields.
#pragma once

#include <cstdint>

#include "platform/data/layout.h"
#include "platform/rtl/text.h"

namespace vx::data::fuzz {

struct KeyedRecord {
    vx::rtl::String<20> name;
    std::int32_t number = 0;
    vx::rtl::CString<8> code;
};

inline Layout keyedRecordLayout(const char* prefix) {
    return Layout(prefix)
        .field("F:NAME", &KeyedRecord::name)
        .field("F:NUMBER", &KeyedRecord::number)
        .field("F:CODE", &KeyedRecord::code)
        .key("F:KNAME", {"F:NAME"}, {.caseInsensitive = true})
        .key("F:KNUMBER", {"F:CODE", "F:NUMBER"},
             {.duplicates = true, .optional = true, .autoNumber = true});
}

} // namespace vx::data::fuzz
