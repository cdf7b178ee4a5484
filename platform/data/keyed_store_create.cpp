// CREATE: a new keyed file is built whole under a temporary name and put in place.
#include <sqlite3.h>

#include <string>
#include <utility>

#include "platform/data/file_replacement.h"
#include "platform/data/keyed_store.h"
#include "platform/data/keyed_store_detail.h"
#include "platform/data/layout.h"
#include "platform/data/long_path_vfs.h"
#include "platform/data/owner_hash.h"
#include "platform/rtl/error.h"
#include "platform/rtl/text.h"

namespace vx::data {

using namespace keyed_store_detail;

// CREATE replaces a file that exists, while createIfMissing (replace false) answers 0 and leaves
// an existing file untouched.
int KeyedStore::create(const std::string& path, const std::string& owner) {
    return makeFile(path, owner, true);
}

int KeyedStore::createIfMissing(const std::string& path, const std::string& owner) {
    return makeFile(path, owner, false);
}

int KeyedStore::makeFile(const std::string& named, const std::string& owner, bool replace) {
    // Built under a temporary name and renamed over the old file: an interrupted CREATE
    // leaves the old file or the new one, never half of either.
    FileReplacement file;
    if (int e = file.begin(named, replace)) return fail(e, file.detail());
    if (file.target().size() > kMaxKeyedPathLength)
        return fail(rtl::InvalidFileNameErr, pathTooLong());
    // An existing file that is to be kept returns 0 here, before any connection is opened on the
    // temporary name.
    if (file.exists() && !replace) return 0;
    const std::string& temp = file.temporary();
    int result = 0;
    {
        // The block's end closes the connection through Connection's destructor, and this happens
        // before putInPlace moves the temporary file into place.
        Connection c;
        int rc = openConnection(temp, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, c.db);
        if (rc != SQLITE_OK) {
            // Extended result codes keep the primary code in their low byte, so any CANTOPEN
            // variant is reported as a folder error on the target path.
            result = (rc & 0xFF) == SQLITE_CANTOPEN ? folderError(file.target()) : mapError(rc);
        } else {
            // No journal beside the temporary file: it is thrown away whole on a failure.
            std::string sql = std::string("PRAGMA journal_mode=MEMORY; BEGIN;") + kMetaSql + ";" +
                              tableSql(layout_) + ";";
            for (std::size_t i = 0; i < layout_.keys().size(); ++i)
                sql += indexSql(layout_, i) + ";";
            rc = sqlite3_exec(c.db, sql.c_str(), nullptr, nullptr, nullptr);
            sqlite3_stmt* s = nullptr;
            // Each later step runs only while rc is still SQLITE_OK, so the first failure carries
            // through to mapError and the COMMIT is skipped; s stays null if prepare is never
            // reached, which sqlite3_finalize accepts.
            if (rc == SQLITE_OK)
                rc = sqlite3_prepare_v2(c.db, "INSERT INTO vx_meta(k, v) VALUES(?1, ?2)", -1, &s,
                                        nullptr);
            std::string ownerHash =
                rtl::clipped(owner).empty() ? "" : hashOwner(rtl::clipped(owner));
            std::string signature = layout_.signature();
            // A null value stands for the fixed kFormat text; the others point at strings that
            // live until finalize, which SQLITE_STATIC needs.
            const std::pair<const char*, const std::string*> rows[] = {
                {"format", nullptr}, {"layout", &signature}, {"owner", &ownerHash}};
            for (const auto& [k, v] : rows) {
                if (rc != SQLITE_OK) break;
                // An empty layout signature or a blank owner writes no row, so such a file has no
                // 'layout' or 'owner' entry in vx_meta.
                if (v && v->empty()) continue;
                sqlite3_bind_text(s, 1, k, -1, SQLITE_STATIC);
                if (v)
                    sqlite3_bind_text(s, 2, v->data(), static_cast<int>(v->size()), SQLITE_STATIC);
                else
                    sqlite3_bind_text(s, 2, kFormat, -1, SQLITE_STATIC);
                // A row counts as written only on SQLITE_DONE; the reset that follows readies the
                // statement for the next pair.
                rc = sqlite3_step(s) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(c.db);
                sqlite3_reset(s);
            }
            sqlite3_finalize(s);
            if (rc == SQLITE_OK) rc = sqlite3_exec(c.db, "COMMIT", nullptr, nullptr, nullptr);
            result = mapError(rc);
        }
    }
    // The file is put in place only after a successful commit, and a failure to do so is reported
    // with the replacement's own detail.
    if (result == 0 && file.putInPlace() != 0) return fail(rtl::ERRORCODE(), file.detail());
    return result;
}

} // namespace vx::data
