// GetLastError(): the last error of the national-language functions on the calling thread,
// with the numbers Windows gives them.
#pragma once

#include "platform/rtl/types.h"

namespace vx::nls {

using rtl::ULONG;

inline constexpr ULONG ERROR_SUCCESS = 0;
inline constexpr ULONG ERROR_INVALID_PARAMETER = 87; // unknown locale or item, bad argument
// Never given here; named for the callers that tell it apart.
inline constexpr ULONG ERROR_CALL_NOT_IMPLEMENTED = 120;
inline constexpr ULONG ERROR_INSUFFICIENT_BUFFER = 122; // the buffer cannot hold the answer
inline constexpr ULONG ERROR_INVALID_FLAGS = 1004;      // flags the function does not take
inline constexpr ULONG ERROR_BADDB = 1009;              // the locale data could not be built

// The functions of this layer set the code on failure and clear it (ERROR_SUCCESS) on
// success, so a caller that reads it after a successful call never sees an old failure.
ULONG GetLastError();
void SetLastError(ULONG code);

} // namespace vx::nls
