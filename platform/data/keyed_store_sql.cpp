// The SQL of a keyed file, written from its layout: the schema CREATE makes and OPEN expects,
// and the statements that read and write the records.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/data/key_collation.h"
#include "platform/data/keyed_store.h"
#include "platform/data/keyed_store_detail.h"
#include "platform/data/layout.h"

namespace vx::data {
namespace keyed_store_detail {
namespace {

std::string column(std::size_t field) {
    return "\"c" + std::to_string(field) + "\"";
}

const char* sqlType(const FieldDeclaration& f) {
    return f.isText() ? "TEXT" : "INTEGER";
}

std::string componentSql(const Layout& layout, std::size_t field, bool caseInsensitive) {
    std::string s = column(field);
    if (layout.fields()[field].isText())
        s += std::string(" COLLATE ") + (caseInsensitive ? kNoCaseCollation : kCaseCollation);
    return s;
}

std::string keyColumns(const Layout& layout, const KeyDeclaration& k, const char* suffix) {
    std::string s;
    for (std::size_t c : k.components) {
        if (!s.empty()) s += ", ";
        s += componentSql(layout, c, k.flags.caseInsensitive) + suffix;
    }
    return s;
}

// An optional key leaves out the records whose key fields are all blank or zero. Text is
// stored without trailing blanks (CSTRING as held), so blank is ''.
std::string optionalCondition(const Layout& layout, const KeyDeclaration& k) {
    if (!k.flags.optional) return {};
    std::string s = "(";
    for (std::size_t i = 0; i < k.components.size(); ++i) {
        const auto& f = layout.fields()[k.components[i]];
        if (i) s += " OR ";
        if (f.type == FieldType::CSTRING)
            s += "rtrim(" + column(k.components[i]) + ", ' ') <> ''";
        else if (f.isText())
            s += column(k.components[i]) + " <> ''";
        else
            s += column(k.components[i]) + " <> 0";
    }
    return s + ")";
}

std::string selectColumns(const Layout& layout) {
    std::string s = "rowid";
    for (std::size_t i = 0; i < layout.fields().size(); ++i) s += ", " + column(i);
    return s;
}

} // namespace

std::string tableSql(const Layout& layout) {
    std::string s = "CREATE TABLE data(";
    for (std::size_t i = 0; i < layout.fields().size(); ++i) {
        if (i) s += ", ";
        s += column(i) + " " + sqlType(layout.fields()[i]);
    }
    return s + ")";
}

std::string indexSql(const Layout& layout, std::size_t index) {
    const auto& k = layout.keys()[index];
    std::string s = k.flags.duplicates ? "CREATE INDEX " : "CREATE UNIQUE INDEX ";
    s += "\"k" + std::to_string(index) + "\" ON data(" + keyColumns(layout, k, "") + ")";
    std::string cond = optionalCondition(layout, k);
    if (!cond.empty()) s += " WHERE " + cond;
    return s;
}

std::string keyScanSql(const Layout& layout, std::size_t index) {
    const auto& k = layout.keys()[index];
    std::string s = "SELECT ";
    for (std::size_t c : k.components) s += column(c) + ", ";
    s += "rowid FROM data INDEXED BY \"k" + std::to_string(index) + "\"";
    const std::string cond = optionalCondition(layout, k);
    return cond.empty() ? s : s + " WHERE " + cond;
}

std::string keyRowCountSql(const Layout& layout, std::size_t index) {
    const std::string cond = optionalCondition(layout, layout.keys()[index]);
    return "SELECT count(*) FROM data NOT INDEXED" + (cond.empty() ? "" : " WHERE " + cond);
}

// The schema that CREATE gives a file of `layout`, in sqlite_master's order of no account.
std::vector<SchemaRow> expectedSchema(const Layout& layout) {
    std::vector<SchemaRow> rows = {
        {"table", "vx_meta", "vx_meta", kMetaSql},
        {"index", "sqlite_autoindex_vx_meta_1", "vx_meta", kNoSql},
        {"table", "data", "data", tableSql(layout)},
    };
    for (std::size_t i = 0; i < layout.keys().size(); ++i)
        rows.push_back({"index", "k" + std::to_string(i), "data", indexSql(layout, i)});
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace keyed_store_detail

using namespace keyed_store_detail;

std::string KeyedStore::sqlOf(Query q) const {
    const auto& fields = layout_.fields();
    const std::string cols = selectColumns(layout_);
    switch (q) {
    case Query::ByRowid:
        return "SELECT " + cols + " FROM data WHERE rowid = ?1";
    case Query::Insert: {
        // A record a unique key refuses is left out without an error of SQLite's own: the ADD
        // answers the duplicate from the count of rows it added, and no error text is built
        // for each refused record (an import offers many).
        std::string names, params;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            names += (i ? ", " : "") + column(i);
            params += (i ? ", ?" : "?") + std::to_string(i + 1);
        }
        return "INSERT OR IGNORE INTO data(" + names + ") VALUES(" + params + ")";
    }
    case Query::Update: {
        std::string sets;
        for (std::size_t i = 0; i < fields.size(); ++i)
            sets += (i ? ", " : "") + column(i) + " = ?" + std::to_string(i + 1);
        return "UPDATE data SET " + sets + " WHERE rowid = ?" + std::to_string(fields.size() + 1);
    }
    case Query::Delete:
        return "DELETE FROM data WHERE rowid = ?1";
    case Query::Count:
        return "SELECT count(*) FROM data";
    case Query::PhysFirst:
        return "SELECT " + cols + " FROM data ORDER BY rowid LIMIT ?1";
    case Query::PhysLast:
        return "SELECT " + cols + " FROM data ORDER BY rowid DESC LIMIT ?1";
    case Query::PhysNext:
        return "SELECT " + cols + " FROM data WHERE rowid > ?1 ORDER BY rowid LIMIT ?2";
    case Query::PhysPrevious:
        return "SELECT " + cols + " FROM data WHERE rowid < ?1 ORDER BY rowid DESC LIMIT ?2";
    case Query::Queries:
        break;
    }
    return {};
}

std::string KeyedStore::countSql(std::size_t k, std::size_t leading) const {
    const auto& key = layout_.keys()[k];
    std::string where = optionalCondition(layout_, key);
    for (std::size_t i = 0; i < leading && i < key.components.size(); ++i)
        where += (where.empty() ? "" : " AND ") +
                 componentSql(layout_, key.components[i], key.flags.caseInsensitive) + " = ?" +
                 std::to_string(i + 1);
    return "SELECT count(*) FROM data" + (where.empty() ? "" : " WHERE " + where);
}

std::string KeyedStore::sqlOf(std::size_t k, KeyQuery q) const {
    const auto& key = layout_.keys()[k];
    if (q == KeyQuery::Highest)
        return "SELECT max(" + column(key.components.back()) + ") FROM data";
    const std::string base = "SELECT " + selectColumns(layout_) + " FROM data";
    const std::string cond = optionalCondition(layout_, key);
    const std::string asc = " ORDER BY " + keyColumns(layout_, key, "") + ", rowid";
    const std::string desc = " ORDER BY " + keyColumns(layout_, key, " DESC") + ", rowid DESC";
    if (q == KeyQuery::RecordAt)
        return "SELECT rowid FROM data" + (cond.empty() ? "" : " WHERE " + cond) + asc +
               " LIMIT 1 OFFSET ?1";
    // A page from the start or end: the limit is ?1.
    if (q == KeyQuery::First || q == KeyQuery::Last)
        return base + (cond.empty() ? "" : " WHERE " + cond) + (q == KeyQuery::First ? asc : desc) +
               " LIMIT ?1";
    const std::string where = cond.empty() ? " WHERE " : " WHERE " + cond + " AND ";
    // The collation goes on the values: SQLite then searches the index for the range (on the
    // columns it would only scan it).
    std::string row = "(", values = "(", equal;
    for (std::size_t i = 0; i < key.components.size(); ++i) {
        std::string param = "?" + std::to_string(i + 1);
        std::size_t f = key.components[i];
        row += column(f) + ", ";
        values += param;
        if (layout_.fields()[f].isText())
            values += std::string(" COLLATE ") +
                      (key.flags.caseInsensitive ? kNoCaseCollation : kCaseCollation);
        values += ", ";
        equal += (i ? " AND " : "") + componentSql(layout_, f, key.flags.caseInsensitive) + " = " +
                 param;
    }
    row += "rowid)";
    values += "?" + std::to_string(key.components.size() + 1) + ")";
    if (q == KeyQuery::Exact) return base + where + equal + asc + " LIMIT 1";
    if (q == KeyQuery::Rank) return "SELECT count(*) FROM data" + where + row + " < " + values;
    // A page after a position: the limit is the parameter after its values and rowid.
    const std::string pageLimit = " LIMIT ?" + std::to_string(key.components.size() + 2);
    if (q == KeyQuery::Next) return base + where + row + " > " + values + asc + pageLimit;
    return base + where + row + " < " + values + desc + pageLimit;
}

} // namespace vx::data
