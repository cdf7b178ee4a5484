#include "platform/rtl/final_link.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/rtl/path.h"

namespace vx::rtl {
namespace {
constexpr int kMaxLinks = 40; // as the kernel's own limit on a chain
}

int pathToWrite(const std::string& path, std::string& out) {
    std::string at = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0) {
            if (errno != ENOENT) return errno;
            out = at;
            return 0;
        }
        if (!S_ISLNK(st.st_mode)) {
            out = at;
            return 0;
        }
        if (st.st_uid != ::geteuid()) return ELOOP;
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096), '\0');
        ssize_t n = ::readlink(at.c_str(), target.data(), target.size());
        if (n < 0) return errno;
        target.resize(static_cast<std::size_t>(n));
        if (target.empty()) return ENOENT;
        at = target.front() == '/' ? target : joinPath(folderPart(at), target);
    }
    return ELOOP;
}

} // namespace vx::rtl
