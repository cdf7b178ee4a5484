#include "platform/rtl/folders.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "platform/rtl/error.h"
#include "platform/rtl/path.h"

namespace vx::rtl {
namespace {

std::string fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string trimSeparators(std::string folder) {
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    return folder;
}

struct ProgramFolderOverride {
    std::mutex lock;
    std::string folder;
};
ProgramFolderOverride& programOverride() {
    static ProgramFolderOverride instance;
    return instance;
}

} // namespace

std::string workFolder() {
    std::string folder = fromEnvironment("VX_WORK_DIR");
    if (folder.empty()) {
        std::string data = fromEnvironment("XDG_DATA_HOME");
        if (!data.empty()) folder = joinPath(data, "vx");
    }
    if (folder.empty()) {
        std::string home = fromEnvironment("HOME");
        folder = joinPath(home.empty() ? std::string("/") : home, ".local/share/vx");
    }
    folder = trimSeparators(nativePath(folder));
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !isFolder(folder)) {
        setFileError(error ? error.value() : ENOTDIR, folder);
        return "";
    }
    return folder;
}

bool namesFolder(std::string_view name) {
    if (name.find_first_of("/\\") != std::string_view::npos) return true;
    return name.size() >= 2 && name[1] == ':';
}

std::string inWorkFolder(std::string_view name) {
    if (name.empty() || namesFolder(name)) return std::string(name);
    std::string folder = workFolder();
    return folder.empty() ? std::string(name) : joinPath(folder, name);
}

std::string programFolder() {
    {
        std::lock_guard<std::mutex> guard(programOverride().lock);
        if (!programOverride().folder.empty()) return programOverride().folder;
    }
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return trimSeparators(std::filesystem::current_path(error).string());
    return trimSeparators(exe.parent_path().string());
}

void setProgramFolder(std::string folder) {
    std::lock_guard<std::mutex> guard(programOverride().lock);
    programOverride().folder = trimSeparators(std::move(folder));
}

} // namespace vx::rtl
