// The keyed-file driver: one file is one SQLite database holding one table "data", a table
// "vx_meta" with the layout the file was created under, and one index a key (a partial index
// for an optional key). Navigation is a row-value query over the key's index, the rowid
// breaking ties of duplicates; the rowid is the record's position.
//
// Sequential reads (NEXT, PREVIOUS) read ahead: one query reads a page of the rows that
// follow the position (a few at first, more while the reading goes on the same way), and the
// statement is reset at once, so no read lock outlives the page. The page is dropped by a new
// position (SET, RESET), a turn of direction, a write through any handle of the process, and
// the thread giving up the run lock (ACCEPT, YIELD), after which other programs may have
// written (rtl::readEpoch). Another program's write while the reader runs on is seen from the
// next page.
//
// Reads of a damaged file end: a step that would not move on in its order (a record number
// or key values at or before the last record read) answers "Invalid Data File" (36), so no
// read visits a record twice. A read-only opener rolls back a write that a killed program
// left half done, or, where the file or its folder cannot be written, answers 36 saying the
// file needs recovery.
//
// Writes take the share lock's write turn (from BEGIN to COMMIT or ROLLBACK, a batch from
// STREAM to FLUSH), so that writers of several programs follow one another fairly instead of
// racing SQLite's busy wait, in which one that keeps committing starves another into
// "locked".
//
// STREAM batches: a batch that fails (for want of space or memory, on an I/O error, or one
// that SQLite rolled back) is dropped whole, its error answered by the statement that met
// it, and the file leaves batch mode: later writes commit one by one and FLUSH answers 0.
// A record refused on its own (a duplicate key) leaves the batch going. EMPTY within a batch
// is a part of it, so a batch can replace the file's records as one change.
#pragma once

#include <array>
#include <chrono>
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
    int createIfMissing(const std::string& path, const std::string& owner) override;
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
    int keyCount(std::size_t key, std::size_t leading, long long& count) override;
    int keyRank(std::size_t key, long long position, long long& rank) override;
    int keyRecordAt(std::size_t key, long long rank, long long& position) override;
    int empty() override;
    int stream() override;
    int flush() override;
    bool inBatch() const override;
    int dropBatch() override;
    bool emptiesWithinBatch() const override { return true; }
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
    // The statements of the file and of each key. Each is prepared at its first use and kept
    // until CLOSE: a LOAD uses three of the fifteen of a one-key file, and preparing them all
    // took 0.4 ms of every OPEN.
    enum class Query {
        ByRowid,
        Insert,
        Update,
        Delete,
        Count,
        PhysFirst,
        PhysLast,
        PhysNext,
        PhysPrevious,
        Queries
    };
    // First/Last/Next/Previous read a page: their last parameter is the page's row limit.
    // Rank counts the records before a position; RecordAt skips ?1 records of the order.
    enum class KeyQuery { First, Last, Next, Previous, Exact, Highest, Rank, RecordAt, Queries };
    // Rows read ahead, in the order they are handed out; each field a number or a text in
    // `text`.
    struct Cell {
        long long number;
        std::uint32_t offset;
        std::uint32_t length;
    };
    struct Page {
        int direction = 0; // +1 read by NEXT, -1 by PREVIOUS, 0 none
        std::vector<long long> rowids;
        std::vector<Cell> cells; // rowids.size() x fields
        std::string text;
        std::size_t handedOut = 0; // rows already handed out
        bool last = false;         // the query ended within the page: nothing lies beyond
        std::uint64_t epoch = 0;
        std::size_t nextSize = 0; // rows the next query reads
    };
    enum class Sequence { None, Physical, Key };

    int makeFile(const std::string& path, const std::string& owner, bool replace);
    int prepare(const std::string& sql, Statement& out);
    // The statement, prepared now when it is first used: 0, or the error of a failed prepare
    // (tried again at the next use).
    int statement(Query q, sqlite3_stmt*& out);
    int statement(std::size_t key, KeyQuery q, sqlite3_stmt*& out);
    std::string sqlOf(Query q) const;
    std::string sqlOf(std::size_t key, KeyQuery q) const;
    // Counts the records of a key whose first `leading` fields equal ?1..?leading.
    std::string countSql(std::size_t key, std::size_t leading) const;
    int exec(const char* sql);
    // Binds the record's fields to ?1..?n.
    void bindRecord(sqlite3_stmt* s, const char* record) const;
    // Binds the key's fields of `record` to ?1..?k and, when given, a rowid to ?k+1.
    void bindKey(sqlite3_stmt* s, std::size_t key, const char* record,
                 const long long* rowid) const;
    // Steps a SELECT of (rowid, fields...); on a row fills the record buffer. 0, `missing`
    // when no row, else the error.
    int readOne(sqlite3_stmt* s, int missing);
    int stepReading(sqlite3_stmt* s);
    bool lockedByOther();
    int beginWrite(bool& began);
    int endWrite(int result, bool began);
    void endFailedBatch(int result);
    // The order of (key values, record number) of two record buffers: <0, 0, >0.
    int compareKeyOrder(std::size_t key, const char* a, long long rowA, const char* b,
                        long long rowB) const;
    int autoNumber();
    int step(int direction);
    void raiseCache();
    // Reads the page that follows the position in `direction`.
    int readPage(int direction);
    // Hands out the page's next row into the record buffer.
    void handOut();
    // True while nothing may have changed the file since the page was read.
    bool pageValid() const;
    void dropPage();

    const Layout& layout_;
    char* record_;
    std::size_t recordBytes_;
    sqlite3* db_ = nullptr;
    std::string path_;
    ShareLock share_;
    bool readOnly_ = false;
    bool streaming_ = false;
    bool logout_ = false;

    std::array<Statement, static_cast<std::size_t>(Query::Queries)> statements_;
    std::vector<std::array<Statement, static_cast<std::size_t>(KeyQuery::Queries)>> keyStatements_;

    long long current_ = 0; // record last read or written
    Sequence sequence_ = Sequence::None;
    std::size_t sequenceKey_ = 0;
    bool fromStart_ = true;        // no position yet: NEXT reads the first, PREVIOUS the last
    std::vector<char> position_;   // key values of the position
    long long nextAfter_ = 0;      // NEXT reads past (values, nextAfter_)
    long long previousBefore_ = 0; // PREVIOUS reads before (values, previousBefore_)
    Page page_;
    bool largeCache_ = false; // the page cache was raised for key-order reads
    // The last time a batch found no other opener's LOCK (see lockedByOther).
    std::chrono::steady_clock::time_point lockCheckedAt_{};
    unsigned lockCheckedLocks_ = ~0u;
};

} // namespace vx::data
