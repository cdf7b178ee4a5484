// The debug log behind E: opened for each line, so that no file stays open and lines of
// several threads or programs stay whole (one write of a line in append mode).
#include "utility/debug_log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vx::utility {

rtl::BYTE E(std::string_view text, rtl::BYTE value) {
    const char* log = std::getenv("VX_DEBUG_LOG");
    if (!log || !*log) return 0;
    const std::string line = std::string(text) + " " + std::to_string(value) + "\n";
    if (FILE* f = std::fopen(log, "ab")) {
        std::fwrite(line.data(), 1, line.size(), f);
        std::fclose(f);
    }
    return 0;
}

} // namespace vx::utility
