// The run-time's integer types, by the names records and operations are declared with.
#pragma once

#include <cstdint>

namespace vx::rtl {

using BYTE = std::uint8_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;

} // namespace vx::rtl
