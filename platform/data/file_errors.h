// File error numbers of the run-time that the run-time core's list does not carry.
#pragma once

namespace vx::data {

// What a driver answers to a statement it does not offer (PREVIOUS on a text file, ...).
inline constexpr int FunctionNotSupportedErr = 80;

} // namespace vx::data
