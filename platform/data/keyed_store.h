// The keyed-file driver: one file is one SQLite database holding one table "data", a table
// "vx_meta" with the layout the file was created under, and one index a key (a partial index
// for an optional key). Navigation is one LIMIT 1 row-value query a step over the key's index,
// the rowid breaking ties of duplicates; the rowid is the record's position.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/driver.h"
#include "platform/data/share_lock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vx::data {

class Layout;

class KeyedStore : public Driver {
public:
    KeyedStore(const Layout& layout, void* record);
    ~KeyedStore() override;

    int create(const std::string& path, const std::string& owner) override;
    int open(const std::string& path, int mode, const std::string& owner) override;
    void close() override;
    int add() override;
    int put() override;
    int erase() override;
    int getByKey(std::size_t key) override;
    int getByPosition(long long position) override;
    int setKey(std::size_t key, bool fromBuffer) override;
    int setFile(long long position) override;
    int resetKey(std::size_t key, long long position) override;
    int next() override;
    int previous() override;
    long long position() const override { return current_; }
    int records(long long& count) override;
    int empty() override;
    int stream() override;
    int flush() override;
    int build() override;
    int lock(int seconds) override;
    int unlock() override;
    int begin(int seconds) override;
    int commit() override;
    int rollback() override;

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* s) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
    struct KeyStatements {
        Statement first, last, next, previous, exact, highest;
    };
    enum class Sequence { None, Physical, Key };

    int prepareAll();
    int prepare(const std::string& sql, Statement& out);
    int exec(const char* sql);
    // Binds the record's fields to ?1..?n.
    void bindRecord(sqlite3_stmt* s, const char* record) const;
    // Binds the key's fields of `record` to ?1..?k and, when given, a rowid to ?k+1.
    void bindKey(sqlite3_stmt* s, std::size_t key, const char* record,
                 const long long* rowid) const;
    // Steps a SELECT of (rowid, fields...); on a row fills the record buffer. 0, `missing`
    // when no row, else the error.
    int readOne(sqlite3_stmt* s, int missing);
    int beginWrite();
    int endWrite(int result, bool began);
    void autoNumber();
    int step(int direction);

    const Layout& layout_;
    char* record_;
    std::size_t recordBytes_;
    sqlite3* db_ = nullptr;
    ShareLock share_;
    bool readOnly_ = false;
    bool streaming_ = false;
    bool logout_ = false;

    Statement byRowid_, insert_, update_, delete_, count_, physFirst_, physLast_, physNext_,
        physPrevious_;
    std::vector<KeyStatements> keys_;

    long long current_ = 0; // record last read or written
    Sequence sequence_ = Sequence::None;
    std::size_t sequenceKey_ = 0;
    bool fromStart_ = true;        // no position yet: NEXT reads the first, PREVIOUS the last
    std::vector<char> position_;   // key values of the position
    long long nextAfter_ = 0;      // NEXT reads past (values, nextAfter_)
    long long previousBefore_ = 0; // PREVIOUS reads before (values, previousBefore_)
};

} // namespace vx::data
