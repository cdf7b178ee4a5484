#include "platform/nls/last_error.h"

namespace vx::nls {

namespace {
thread_local ULONG lastError = ERROR_SUCCESS;
} // namespace

ULONG GetLastError() {
    return lastError;
}
void SetLastError(ULONG code) {
    lastError = code;
}

} // namespace vx::nls
