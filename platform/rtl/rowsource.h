// What a list box shows: rows of fields. A QUEUE is one; a list box reads it through this
// interface without knowing the record type. Rows are numbered from 1, as POINTER counts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/rtl/value.h"

namespace vx::rtl {

class RowSource {
public:
    virtual ~RowSource() = default;
    virtual std::size_t rowCount() const = 0;
    virtual std::size_t fieldCount() const = 0;
    // Field `field` (0-based, declaration order) of row `row` (1-based).
    virtual Value cell(std::size_t row, std::size_t field) const = 0;
    // In-place editing writes a cell back.
    virtual void setCell(std::size_t row, std::size_t field, const Value& value) = 0;
    // Changes each time the rows change, so a display knows when to read them again.
    virtual std::uint64_t revision() const = 0;
};

} // namespace vx::rtl
