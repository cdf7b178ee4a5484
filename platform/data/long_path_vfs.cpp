#include "platform/data/long_path_vfs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace vx::data {
namespace {

// Below this the Unix file access takes a path as it is (its buffers hold 512 bytes).
constexpr std::size_t kShortEnough = 400;
// A shortened name: this much of the name, ".", and 16 hexadecimal digits of its hash.
constexpr std::size_t kKeptOfName = 200;

sqlite3_vfs* unixVfs() {
    static sqlite3_vfs* unix = sqlite3_vfs_find("unix");
    return unix;
}

std::string shortenedName(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a: the same in every process
    for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    // It ends in "." and hex digits, never "-": the Unix file access then takes it for a
    // file of its own rather than looking for a database whose name it would end.
    return std::string(name.substr(0, kKeptOfName)) + "." + digits;
}

// A path as the Unix file access can take it: the path itself when it can, else the folder
// held open and named through /proc and a name that fits.
struct ShortPath {
    int folder = -1;
    std::string text;
    bool usable = true;

    explicit ShortPath(const char* path) {
        std::string_view p(path);
        std::size_t slash = p.rfind('/');
        std::string_view name = slash == std::string_view::npos ? p : p.substr(slash + 1);
        if (p.size() < kShortEnough && name.size() <= NAME_MAX) {
            text = p;
            return;
        }
        std::string dir = slash == std::string_view::npos ? "."
                          : slash == 0                    ? "/"
                                                          : std::string(p.substr(0, slash));
        folder = ::open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        usable = folder >= 0;
        text = "/proc/self/fd/" + std::to_string(folder) + "/" +
               (name.size() <= NAME_MAX ? std::string(name) : shortenedName(name));
    }
    ~ShortPath() {
        if (folder >= 0) ::close(folder);
    }
    ShortPath(const ShortPath&) = delete;
    ShortPath& operator=(const ShortPath&) = delete;
    bool changed() const { return folder >= 0; }
};

// A file opened under a short path: the Unix file keeps the path and the folder in use until
// it is closed, so both stay with it.
struct AliasFile {
    sqlite3_file base;
    sqlite3_file* inner;
    int folder;
    char* path;
};
constexpr std::size_t kInnerOffset = (sizeof(AliasFile) + 15) / 16 * 16;

sqlite3_file* inner(sqlite3_file* f) {
    return reinterpret_cast<AliasFile*>(f)->inner;
}

int aliasClose(sqlite3_file* f) {
    auto* a = reinterpret_cast<AliasFile*>(f);
    int rc = a->inner->pMethods ? a->inner->pMethods->xClose(a->inner) : SQLITE_OK;
    if (a->folder >= 0) ::close(a->folder);
    std::free(a->path);
    a->folder = -1;
    a->path = nullptr;
    return rc;
}
int aliasRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
    return inner(f)->pMethods->xRead(inner(f), buf, n, at);
}
int aliasWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
    return inner(f)->pMethods->xWrite(inner(f), buf, n, at);
}
int aliasTruncate(sqlite3_file* f, sqlite3_int64 size) {
    return inner(f)->pMethods->xTruncate(inner(f), size);
}
int aliasSync(sqlite3_file* f, int flags) {
    return inner(f)->pMethods->xSync(inner(f), flags);
}
int aliasFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return inner(f)->pMethods->xFileSize(inner(f), size);
}
int aliasLock(sqlite3_file* f, int level) {
    return inner(f)->pMethods->xLock(inner(f), level);
}
int aliasUnlock(sqlite3_file* f, int level) {
    return inner(f)->pMethods->xUnlock(inner(f), level);
}
int aliasCheckReservedLock(sqlite3_file* f, int* out) {
    return inner(f)->pMethods->xCheckReservedLock(inner(f), out);
}
int aliasFileControl(sqlite3_file* f, int op, void* arg) {
    return inner(f)->pMethods->xFileControl(inner(f), op, arg);
}
int aliasSectorSize(sqlite3_file* f) {
    return inner(f)->pMethods->xSectorSize(inner(f));
}
int aliasDeviceCharacteristics(sqlite3_file* f) {
    return inner(f)->pMethods->xDeviceCharacteristics(inner(f));
}
int aliasShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return inner(f)->pMethods->xShmMap(inner(f), page, size, extend, out);
}
int aliasShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags);
}
void aliasShmBarrier(sqlite3_file* f) {
    inner(f)->pMethods->xShmBarrier(inner(f));
}
int aliasShmUnmap(sqlite3_file* f, int deleteFlag) {
    return inner(f)->pMethods->xShmUnmap(inner(f), deleteFlag);
}
int aliasFetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
    return inner(f)->pMethods->xFetch(inner(f), at, n, out);
}
int aliasUnfetch(sqlite3_file* f, sqlite3_int64 at, void* p) {
    return inner(f)->pMethods->xUnfetch(inner(f), at, p);
}

const sqlite3_io_methods kAliasMethods = {
    3,
    aliasClose,
    aliasRead,
    aliasWrite,
    aliasTruncate,
    aliasSync,
    aliasFileSize,
    aliasLock,
    aliasUnlock,
    aliasCheckReservedLock,
    aliasFileControl,
    aliasSectorSize,
    aliasDeviceCharacteristics,
    aliasShmMap,
    aliasShmLock,
    aliasShmBarrier,
    aliasShmUnmap,
    aliasFetch,
    aliasUnfetch,
};

int openFile(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    sqlite3_vfs* unix = unixVfs();
    if (!name) return unix->xOpen(unix, name, file, flags, outFlags);
    ShortPath path(name);
    if (!path.changed()) {
        if (!path.usable) return SQLITE_CANTOPEN;
        // The Unix file in place of ours: its own methods, nothing added.
        return unix->xOpen(unix, name, file, flags, outFlags);
    }
    auto* a = reinterpret_cast<AliasFile*>(file);
    a->base.pMethods = nullptr;
    a->inner = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kInnerOffset);
    a->inner->pMethods = nullptr;
    // Ended like a database name of SQLite's own (a list of parameters, empty).
    a->path = static_cast<char*>(std::calloc(path.text.size() + 4, 1));
    if (!a->path) return SQLITE_NOMEM;
    std::memcpy(a->path, path.text.data(), path.text.size());
    a->folder = path.folder;
    path.folder = -1;
    int rc = unix->xOpen(unix, a->path, a->inner, flags, outFlags);
    if (rc != SQLITE_OK) {
        aliasClose(file);
        return rc;
    }
    a->base.pMethods = &kAliasMethods;
    return SQLITE_OK;
}

int deleteFile(sqlite3_vfs*, const char* name, int syncFolder) {
    ShortPath path(name);
    if (!path.usable) return SQLITE_IOERR_DELETE_NOENT;
    return unixVfs()->xDelete(unixVfs(), path.text.c_str(), syncFolder);
}

int access(sqlite3_vfs*, const char* name, int flags, int* result) {
    ShortPath path(name);
    if (!path.usable) {
        *result = 0;
        return SQLITE_OK;
    }
    return unixVfs()->xAccess(unixVfs(), path.text.c_str(), flags, result);
}

int fullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    // The Unix file access makes a relative path absolute in a buffer of its own size.
    std::string path = name;
    if (path.empty() || path[0] != '/') {
        char* cwd = getcwd(nullptr, 0);
        if (!cwd) return SQLITE_CANTOPEN;
        path = std::string(cwd) + "/" + path;
        std::free(cwd);
    }
    return unixVfs()->xFullPathname(unixVfs(), path.c_str(), size, out);
}

} // namespace

const char* longPathVfs() {
    static const char* name = [] {
        static sqlite3_vfs vfs = *unixVfs();
        vfs.pNext = nullptr;
        vfs.zName = "vx-long-path";
        vfs.mxPathname = PATH_MAX + 64;
        vfs.szOsFile = static_cast<int>(kInnerOffset) + unixVfs()->szOsFile;
        vfs.xOpen = openFile;
        vfs.xDelete = deleteFile;
        vfs.xAccess = access;
        vfs.xFullPathname = fullPathname;
        sqlite3_vfs_register(&vfs, 0);
        return vfs.zName;
    }();
    return name;
}

} // namespace vx::data
