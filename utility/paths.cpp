/*
 * Splits a path, after rtl::clipped, into folder and name at its last "/" or "\", treating "." and
 * ".." specially; a bare name's folder falls back to the current directory.
 */
#include "utility/paths.h"

#include "platform/rtl/path.h"
#include "platform/rtl/text.h"

namespace vx::utility {
namespace {

bool isDots(std::string_view clippedPath) {
    return clippedPath == "." || clippedPath == "..";
}

std::size_t lastSeparator(std::string_view path) {
    return path.find_last_of("/\\");
}

} // namespace

std::string CURRENTPATH() {
    std::string path = rtl::CLIP(rtl::SHORTPATH(rtl::PATH()));
    // An empty path also gets the separator, giving "/".
    if (path.empty() || (path.back() != '/' && path.back() != '\\')) path += '/';
    return path;
}

std::string EXTRACTPATH(std::string_view path) {
    std::string_view p = rtl::clipped(path);
    if (isDots(p)) return std::string(p);
    std::size_t at = lastSeparator(p);
    if (at == std::string_view::npos) return CURRENTPATH();
    // Keeps the separator, so "a/b.txt" gives "a/".
    return std::string(p.substr(0, at + 1));
}

std::string EXTRACTNAME(std::string_view path) {
    std::string_view p = rtl::clipped(path);
    if (isDots(p)) return {};
    std::size_t at = lastSeparator(p);
    if (at == std::string_view::npos) return std::string(p);
    // A path ending in a separator, e.g. "a/", gives an empty name.
    return std::string(p.substr(at + 1));
}

} // namespace vx::utility
