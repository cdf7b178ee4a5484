// Writes committed as one: a STREAM batch (until FLUSH) and a LOGOUT transaction (until
// COMMIT or ROLLBACK), each holding the file's write turn throughout.
#include <sqlite3.h>

#include <algorithm>
#include <chrono>

#include "platform/data/keyed_store.h"
#include "platform/data/keyed_store_detail.h"
#include "platform/rtl/error.h"
#include "platform/rtl/read_epoch.h"

namespace vx::data {

using namespace keyed_store_detail;

int KeyedStore::stream() {
    if (streaming_ || logout_) return 0;
    if (readOnly_) return 0; // nothing to batch; reads are not affected
    if (share_.lockedByOther()) return rtl::IsLockedErr;
    if (int e = share_.takeWriteTurn(kWriteTurnWait)) return e;
    raiseCache();
    int e = exec("BEGIN IMMEDIATE");
    if (e == 0)
        streaming_ = true;
    else
        share_.releaseWriteTurn();
    lockCheckedLocks_ = ~0u; // the first ADD looks again
    return e;
}

int KeyedStore::flush() {
    if (!streaming_) return 0;
    if (sqlite3_get_autocommit(db_)) { // SQLite dropped the batch when a write of it failed
        streaming_ = false;
        share_.releaseWriteTurn();
        return 0;
    }
    int e = exec("COMMIT");
    if (e == 0) {
        streaming_ = false;
    } else if (e != rtl::IsLockedErr) { // a batch others keep from being written stays
        if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK");
        streaming_ = false;
    }
    if (!streaming_) share_.releaseWriteTurn();
    rtl::advanceReadEpoch();
    return e;
}

int KeyedStore::dropBatch() {
    if (!streaming_) return 0;
    dropPage();
    int e = sqlite3_get_autocommit(db_) ? 0 : exec("ROLLBACK");
    streaming_ = false;
    share_.releaseWriteTurn();
    rtl::advanceReadEpoch();
    return e;
}

bool KeyedStore::inBatch() const {
    return streaming_ && db_ && !sqlite3_get_autocommit(db_);
}

int KeyedStore::begin(int seconds) {
    if (logout_) return rtl::LogoutActiveErr;
    if (readOnly_) return rtl::NoAccessErr;
    if (streaming_) {
        if (int e = flush()) return e;
    }
    if (share_.takeWriteTurn(std::chrono::seconds(std::max(0, seconds)))) return rtl::LogoutErr;
    sqlite3_busy_timeout(db_, std::max(0, seconds) * 1000);
    int e = exec("BEGIN IMMEDIATE");
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    if (e == 0)
        logout_ = true;
    else
        share_.releaseWriteTurn();
    return e == rtl::IsLockedErr ? rtl::LogoutErr : e;
}

int KeyedStore::commit() {
    dropPage();
    if (!logout_) return rtl::NoLogoutErr;
    int e = exec("COMMIT");
    if (e != 0) exec("ROLLBACK");
    rtl::advanceReadEpoch();
    logout_ = false;
    share_.releaseWriteTurn();
    return e;
}

int KeyedStore::rollback() {
    dropPage();
    if (!logout_) return rtl::NoLogoutErr;
    logout_ = false;
    int e = exec("ROLLBACK");
    rtl::advanceReadEpoch();
    share_.releaseWriteTurn();
    return e;
}

} // namespace vx::data
