// LOGOUT, COMMIT and ROLLBACK over the files of the calling thread's transaction.
#include <vector>

#include "platform/data/statements.h"
#include "platform/rtl/error.h"

namespace vx::data {
namespace {
thread_local std::vector<File*> tTransaction;
thread_local bool tActive = false;
} // namespace

void LOGOUT(int seconds, std::initializer_list<File*> files) {
    if (tActive) return rtl::setError(rtl::LogoutActiveErr);
    std::vector<File*> begun;
    for (File* f : files) {
        if (int e = f->beginTransaction(seconds)) {
            for (File* b : begun) b->rollbackTransaction();
            return rtl::setError(e, f->physicalName());
        }
        begun.push_back(f);
    }
    tTransaction = std::move(begun);
    tActive = true;
    rtl::clearError();
}

void COMMIT() {
    if (!tActive) return rtl::setError(rtl::NoLogoutErr);
    int first = 0;
    std::string file;
    for (File* f : tTransaction) {
        int e = f->isOpen() ? f->commitTransaction() : 0;
        if (e && !first) first = e, file = f->physicalName();
    }
    tTransaction.clear();
    tActive = false;
    if (first)
        rtl::setError(first, file);
    else
        rtl::clearError();
}

void ROLLBACK() {
    if (!tActive) return rtl::setError(rtl::NoLogoutErr);
    for (File* f : tTransaction)
        if (f->isOpen()) f->rollbackTransaction();
    tTransaction.clear();
    tActive = false;
    rtl::clearError();
}

} // namespace vx::data
