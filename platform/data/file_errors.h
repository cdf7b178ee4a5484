// File error numbers: the run-time core keeps them all (rtl/error.h); the data layer names
// the one it uses most under its own namespace.
#pragma once

#include "platform/rtl/error.h"

namespace vx::data {

// What a driver answers to a statement it does not offer (PREVIOUS on a text file, ...).
inline constexpr int FunctionNotSupportedErr = rtl::FunctionNotSupportedErr;

} // namespace vx::data
