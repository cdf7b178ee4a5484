// CREATE: a new keyed file is built whole under a temporary name and put in place.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/data/keyed_store.h"
#include "platform/data/keyed_store_detail.h"
#include "platform/data/layout.h"
#include "platform/data/long_path_vfs.h"
#include "platform/data/owner_hash.h"
#include "platform/rtl/error.h"
#include "platform/rtl/final_link.h"
#include "platform/rtl/read_epoch.h"
#include "platform/rtl/text.h"

namespace vx::data {

using namespace keyed_store_detail;

namespace {

// A new, empty file beside `path` under a name nobody can guess or has taken: created
// exclusively, so a link planted there is never followed; a failure never leaves the name to
// be used again. Empty is a valid database; its permissions are SQLite's own (0644 less the
// umask), so others may read a new file as before. 0, or the errno of the failure.
int createTemporary(const std::string& path, std::string& temp) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr std::size_t kRandomLetters = 10;
    const std::string prefix = ".vxnew-";
    // The temporary name must fit where the file's own name does: a long name gives way.
    std::size_t slash = path.find_last_of('/');
    std::size_t nameLength = path.size() - (slash == std::string::npos ? 0 : slash + 1);
    std::size_t room = NAME_MAX - prefix.size() - kRandomLetters;
    const std::string stem =
        path.substr(0, path.size() - nameLength + std::min(nameLength, room)) + prefix;
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[kRandomLetters];
        if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random))
            return errno;
        temp = stem;
        for (unsigned char r : random) temp += kLetters[r % (sizeof kLetters - 1)];
        int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            return 0;
        }
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

// Puts the built file in place: over the old one, or only where there is none.
int putInPlace(const std::string& temp, const std::string& path, bool replace) {
    if (replace) {
        if (std::rename(temp.c_str(), path.c_str()) == 0) return 0;
    } else {
        if (renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0)
            return 0;
        // A file system without that rename: a new link fails as well where a file exists.
        if ((errno == EINVAL || errno == ENOSYS) && link(temp.c_str(), path.c_str()) == 0) {
            std::remove(temp.c_str());
            return 0;
        }
        if (errno == EEXIST) return 0; // another program created it meanwhile: keep theirs
    }
    return errno == EACCES || errno == EPERM ? rtl::NoAccessErr : rtl::FileSystemErr;
}

} // namespace

int KeyedStore::create(const std::string& path, const std::string& owner) {
    return makeFile(path, owner, true);
}

int KeyedStore::createIfMissing(const std::string& path, const std::string& owner) {
    return makeFile(path, owner, false);
}

int KeyedStore::makeFile(const std::string& named, const std::string& owner, bool replace) {
    // Built under a temporary name and renamed over the old file: an interrupted CREATE
    // leaves the old file or the new one, never half of either. Through the user's own links
    // to the file they name; never through someone else's.
    std::string path;
    if (int err = rtl::pathToWrite(named, path))
        return err == ELOOP ? rtl::NoAccessErr : folderError(named);
    if (path.size() > kMaxKeyedPathLength) return fail(rtl::InvalidFileNameErr, pathTooLong());
    ShareLock exclusive;
    struct stat st {};
    if (stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return rtl::NoAccessErr;
        if (!replace) return 0;
        if (int e = exclusive.acquire(path, 0x12)) return e;
    }
    std::string temp;
    if (int err = createTemporary(path, temp))
        return err == ENOENT || err == ENOTDIR ? rtl::NoPathErr : folderError(path);
    int result = 0;
    {
        Connection c;
        int rc = openConnection(temp, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, c.db);
        if (rc != SQLITE_OK) {
            result = (rc & 0xFF) == SQLITE_CANTOPEN ? folderError(path) : mapError(rc);
        } else {
            // No journal beside the temporary file: it is thrown away whole on a failure.
            std::string sql = std::string("PRAGMA journal_mode=MEMORY; BEGIN;") + kMetaSql + ";" +
                              tableSql(layout_) + ";";
            for (std::size_t i = 0; i < layout_.keys().size(); ++i)
                sql += indexSql(layout_, i) + ";";
            rc = sqlite3_exec(c.db, sql.c_str(), nullptr, nullptr, nullptr);
            sqlite3_stmt* s = nullptr;
            if (rc == SQLITE_OK)
                rc = sqlite3_prepare_v2(c.db, "INSERT INTO vx_meta(k, v) VALUES(?1, ?2)", -1, &s,
                                        nullptr);
            std::string ownerHash =
                rtl::clipped(owner).empty() ? "" : hashOwner(rtl::clipped(owner));
            std::string signature = layout_.signature();
            const std::pair<const char*, const std::string*> rows[] = {
                {"format", nullptr}, {"layout", &signature}, {"owner", &ownerHash}};
            for (const auto& [k, v] : rows) {
                if (rc != SQLITE_OK) break;
                if (v && v->empty()) continue;
                sqlite3_bind_text(s, 1, k, -1, SQLITE_STATIC);
                if (v)
                    sqlite3_bind_text(s, 2, v->data(), static_cast<int>(v->size()), SQLITE_STATIC);
                else
                    sqlite3_bind_text(s, 2, kFormat, -1, SQLITE_STATIC);
                rc = sqlite3_step(s) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(c.db);
                sqlite3_reset(s);
            }
            sqlite3_finalize(s);
            if (rc == SQLITE_OK) rc = sqlite3_exec(c.db, "COMMIT", nullptr, nullptr, nullptr);
            result = mapError(rc);
        }
    }
    if (result == 0) result = putInPlace(temp, path, replace);
    std::remove(temp.c_str()); // left only when it was not put in place
    rtl::advanceReadEpoch();
    return result;
}

} // namespace vx::data
