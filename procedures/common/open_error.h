// The box a file chooser of the procedure libraries shows when the file the user chose does
// not open: "An error occured opening this file", the error's number and text, and Retry (the
// chooser shows its dialog again) or Cancel.
#pragma once

#include <string_view>

namespace vx::procedures {

// Shows the box for the error `code` with its text `errorText`; true when the user chose
// Retry.
bool retryAfterOpenError(int code, std::string_view errorText);

} // namespace vx::procedures
