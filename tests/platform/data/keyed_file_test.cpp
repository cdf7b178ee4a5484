// The keyed store through the suite's own record layouts: key rules, navigation, errors.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/dictionary_owner.h"
#include "platform/data/key_collation.h"
#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "suite_records.h"
#include "temp_folder.h"

namespace vx::data::test {
namespace {

using rtl::ERRORCODE;

// Fixture: each test gets a fresh temporary folder, and `name` holds the path the record files
// use. The tests assign `name` after a RecordFile is built and expect CREATE and OPEN to take the
// value it holds at that moment.
class KeyedFileTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string name;

    // Creates the file at `name` and opens it shared for reading and writing; every later call in
    // a test works on that open handle.
    template <class Record> void createAndOpen(RecordFile<Record>& f, const std::string& file) {
        name = folder.file(file);
        CREATE(f);
        ASSERT_EQ(ERRORCODE(), 0) << rtl::ERROR();
        OPEN(f, mode::ReadWrite | mode::DenyNone);
        ASSERT_EQ(ERRORCODE(), 0) << rtl::ERROR();
    }

    // A strings file made afresh as `file`, then changed by `sql` through a connection of its
    // own, as another program would.
    void createThenAlter(RecordFile<StringsRecord>& strings, const std::string& file,
                         const char* sql) {
        name = folder.file(file);
        // Any file left by an earlier case of the same test is removed, so CREATE starts from
        // nothing and only `sql` sets the file apart from a new one.
        std::remove(name.c_str());
        CREATE(strings);
        ASSERT_EQ(ERRORCODE(), 0);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(name.c_str(), &db), SQLITE_OK);
        // Registered on this connection too, so that SQL run here can use the store's key
        // collations.
        ASSERT_EQ(registerKeyCollations(db), SQLITE_OK);
        // An ASSERT failing in this helper ends only the helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        // Closed before the store opens the file, so no second connection stays behind.
        sqlite3_close(db);
    }
};

// Each record layout's packed size is pinned to a fixed byte count, so any change to a field's
// width or type in the suite's layouts fails here first.
TEST_F(KeyedFileTest, DeclaredSizesAreTheStoredRecordSizes) {
    EXPECT_EQ(stringsLayout().packedSize(), 510u);
    EXPECT_EQ(projectsLayout().packedSize(), 224u);
    EXPECT_EQ(fileListLayout().packedSize(), 130u);
    EXPECT_EQ(langFileLayout().packedSize(), 520u);
    EXPECT_EQ(dictFileLayout().packedSize(), 519u);
    EXPECT_EQ(codesLayout().packedSize(), 33u);
    EXPECT_EQ(labelsLayout().packedSize(), 104u);
}

// Key 0 of the strings file is unique and case-insensitive, and trailing blanks do not count:
// "OPEN FILE  " matches the stored "Open File", so the second ADD fails with DupKeyErr and the
// count stays at one.
TEST_F(KeyedFileTest, CaseOnlyDuplicateIsRefusedByCaseInsensitiveUniqueKey) {
    RecordFile<StringsRecord> strings(stringsLayout(), nameFrom(name));
    createAndOpen(strings, "s.str");
    strings.rec.SOURCE = "Open File";
    strings.rec.REPLACEMENT = "Datei öffnen";
    ADD(strings);
    ASSERT_EQ(ERRORCODE(), 0);
    strings.rec.SOURCE = "OPEN FILE  ";
    strings.rec.REPLACEMENT = "other";
    ADD(strings);
    EXPECT_EQ(ERRORCODE(), rtl::DupKeyErr);
    EXPECT_EQ(RECORDS(strings), 1);
    // The lookup finds the stored record whatever the case.
    strings.rec.SOURCE = "open file";
    // GET reads the key value from rec.SOURCE and then fills the whole buffer with the stored
    // record, which is why the stored case and REPLACEMENT come back.
    GET(strings, strings.key(0));
    ASSERT_EQ(ERRORCODE(), 0);
    EXPECT_EQ(strings.rec.SOURCE.str(), "Open File");
    EXPECT_EQ(strings.rec.REPLACEMENT.str(), "Datei öffnen");
}

// The language file's key spans LOOKUP and ENTRYTYPE: "Save" under "Menu" and under "MenuItem" are
// two records, only the exact pair repeats, and "save" differs by case alone yet is accepted,
// giving three records.
TEST_F(KeyedFileTest, SameTextUnderTwoEntryTypesIsTwoRecords) {
    RecordFile<LangFileRecord> ltf(langFileLayout(), nameFrom(name));
    createAndOpen(ltf, "l.ltf");
    auto add = [&](const char* text, const char* type) {
        // CLEAR empties the buffer so that no field of the previous add carries over into the next
        // record.
        CLEAR(ltf);
        ltf.rec.LOOKUP = text;
        ltf.rec.ENTRYTYPE = type;
        ADD(ltf);
        return ERRORCODE();
    };
    EXPECT_EQ(add("Save", "Menu"), 0);
    EXPECT_EQ(add("Save", "MenuItem"), 0);
    EXPECT_EQ(add("Save", "Menu"), rtl::DupKeyErr);
    EXPECT_EQ(add("save", "Menu"), 0) << "the language file's key is case-sensitive";
    EXPECT_EQ(RECORDS(ltf), 3);
    ltf.rec.LOOKUP = "Save";
    ltf.rec.ENTRYTYPE = "MenuItem";
    GET(ltf, ltf.key(0));
    EXPECT_EQ(ERRORCODE(), 0);
    // The same LOOKUP under a type never added, so the two-part key finds nothing.
    ltf.rec.ENTRYTYPE = "Text";
    GET(ltf, ltf.key(0));
    EXPECT_EQ(ERRORCODE(), rtl::RecordNotFoundErr);
}

// KPROID leaves out records whose PROID is zero: of the four added (0, 2, 0, 1), reading by that
// key yields only 1 then 2, a GET for 0 reports RecordNotFoundErr, and reading in physical order
// still counts all four.
TEST_F(KeyedFileTest, ZeroProjectIsAbsentFromOptionalKey) {
    RecordFile<FileListRecord> fil(fileListLayout(), nameFrom(name));
    createAndOpen(fil, "filelist.tps");
    for (int proid : {0, 2, 0, 1}) {
        CLEAR(fil);
        fil.rec.PROID = proid;
        fil.rec.FILENAME = "f" + std::to_string(proid);
        ADD(fil);
        ASSERT_EQ(ERRORCODE(), 0);
    }
    std::vector<int> seen;
    SET(fil.key("FIL:KPROID"));
    // The loop stops on the first nonzero code, which must be NoRecErr at the end of the key
    // rather than some other error.
    for (NEXT(fil); ERRORCODE() == 0; NEXT(fil)) seen.push_back(fil.rec.PROID);
    EXPECT_EQ(ERRORCODE(), rtl::NoRecErr);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    fil.rec.PROID = 0;
    GET(fil, fil.key("FIL:KPROID"));
    EXPECT_EQ(ERRORCODE(), rtl::RecordNotFoundErr);
    // In physical order every record is there.
    SET(fil);
    int all = 0;
    for (NEXT(fil); ERRORCODE() == 0; NEXT(fil)) ++all;
    EXPECT_EQ(all, 4);
}

// CODID is numbered one above the highest stored value: after a record stored with 7, a cleared
// record gets 8.
TEST_F(KeyedFileTest, AutoNumberTakesTheNextAfterTheHighest) {
    RecordFile<CodesRecord> codes(codesLayout(), nameFrom(name));
    createAndOpen(codes, "codes.tps");
    codes.rec.CODID = 7;
    codes.rec.COD = "DEU";
    ADD(codes);
    ASSERT_EQ(ERRORCODE(), 0);
    CLEAR(codes);
    codes.rec.COD = "FRA";
    ADD(codes);
    ASSERT_EQ(ERRORCODE(), 0);
    EXPECT_EQ(codes.rec.CODID, 8u);
    // Deleting the highest gives its number out again, as "highest + 1" says.
    GET(codes, POSITION(codes));
    DELETE(codes);
    ASSERT_EQ(ERRORCODE(), 0);
    CLEAR(codes);
    codes.rec.COD = "ITA";
    ADD(codes);
    EXPECT_EQ(codes.rec.CODID, 8u);
}

// Six file-list rows, three of them in project 2, added out of order so that key order, addition
// order and physical order all differ.
class NavigationTest : public KeyedFileTest {
protected:
    // Built with nameFrom(name) before SetUp assigns `name`; createAndOpen sets it before CREATE.
    RecordFile<FileListRecord> fil{fileListLayout(), nameFrom(name)};
    void SetUp() override {
        createAndOpen(fil, "nav.tps");
        // Duplicates of project 2, added out of order.
        const std::pair<int, const char*> rows[] = {{2, "b"}, {1, "a"}, {3, "c"},
                                                    {2, "a"}, {2, "c"}, {5, "x"}};
        for (auto [p, n] : rows) {
            CLEAR(fil);
            fil.rec.PROID = p;
            fil.rec.FILENAME = n;
            ADD(fil);
            ASSERT_EQ(ERRORCODE(), 0);
        }
    }
    // Renders the current record as PROID followed by FILENAME; project 2 with "b" gives "2b".
    std::string row() { return std::to_string(fil.rec.PROID) + fil.rec.FILENAME.str(); }
    // Reads in one direction from wherever SET or RESET left the handle until a read fails, and
    // checks that it failed for end of file. The first read is the for's init, so nothing is
    // pushed when that read already fails.
    std::vector<std::string> readAll(bool forward) {
        std::vector<std::string> out;
        for (forward ? NEXT(fil) : PREVIOUS(fil); ERRORCODE() == 0;
             forward ? NEXT(fil) : PREVIOUS(fil))
            out.push_back(row());
        EXPECT_EQ(ERRORCODE(), rtl::NoRecErr);
        return out;
    }
};

// The whole key orders by project, then name, so the duplicates of project 2 come out as 2a, 2b,
// 2c; SET is repeated before reading backwards so that PREVIOUS starts at the last record.
TEST_F(NavigationTest, WholeKeyBothDirections) {
    Key& byName = fil.key("FIL:KFILEIDNAME");
    SET(byName);
    EXPECT_EQ(readAll(true), (std::vector<std::string>{"1a", "2a", "2b", "2c", "3c", "5x"}));
    SET(byName);
    EXPECT_EQ(readAll(false), (std::vector<std::string>{"5x", "3c", "2c", "2b", "2a", "1a"}));
}

// KPROID alone has duplicates in project 2, and they come in the order they were added (b, a, c),
// not by name.
TEST_F(NavigationTest, DuplicatesKeepTheirOrderOfAddition) {
    Key& byProject = fil.key("FIL:KPROID");
    SET(byProject);
    EXPECT_EQ(readAll(true), (std::vector<std::string>{"1a", "2b", "2a", "2c", "3c", "5x"}));
}

// SET(key, key) starts at the value in rec.PROID. On a present value NEXT begins at its first
// duplicate and PREVIOUS at its last; on the absent 4 they begin at the nearest value beyond it, 5
// forward and 3 backward; past either end nothing is read.
TEST_F(NavigationTest, FromKeyPositionInBothDirections) {
    Key& byProject = fil.key("FIL:KPROID");
    struct Case {
        int from;
        bool forward;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {2, true, {"2b", "2a", "2c", "3c", "5x"}}, // NEXT starts at the first equal
        {2, false, {"2c", "2a", "2b", "1a"}},      // PREVIOUS at the last equal
        {4, true, {"5x"}},                         // between values
        {4, false, {"3c", "2c", "2a", "2b", "1a"}},
        {9, true, {}},
        {0, false, {}},
    };
    for (const auto& c : cases) {
        // rec.PROID is set anew for each case because readAll overwrites the buffer with every
        // record it reads.
        fil.rec.PROID = c.from;
        SET(byProject, byProject);
        EXPECT_EQ(readAll(c.forward), c.expected) << c.from << (c.forward ? " next" : " previous");
    }
}

// Three NEXTs from the start read 1a, 2a, 2b. After RESET to 2b's position, the first read in
// either direction returns 2b itself rather than a neighbour.
TEST_F(NavigationTest, TurningAroundAndResetToAPosition) {
    Key& byName = fil.key("FIL:KFILEIDNAME");
    SET(byName);
    NEXT(fil);
    NEXT(fil);
    NEXT(fil);
    EXPECT_EQ(row(), "2b");
    // Position of 2b, taken while it is the current record.
    long long at = POSITION(fil);
    PREVIOUS(fil);
    EXPECT_EQ(row(), "2a");
    NEXT(fil);
    EXPECT_EQ(row(), "2b");
    RESET(byName, at);
    NEXT(fil);
    EXPECT_EQ(row(), "2b");
    RESET(byName, at);
    PREVIOUS(fil);
    EXPECT_EQ(row(), "2b");
    // A record deleted under the position does not lose the way.
    DELETE(fil);
    NEXT(fil);
    EXPECT_EQ(row(), "2c");
}

// Moving 5x to project 0 through PUT reorders the whole key: afterwards a forward read from (3,
// "") reaches 3c and then ends, so the record no longer follows 3c as it did under project 5.
TEST_F(NavigationTest, PutMovesTheRecordInItsKeys) {
    Key& byName = fil.key("FIL:KFILEIDNAME");
    fil.rec.PROID = 5;
    fil.rec.FILENAME = "x";
    GET(fil, byName);
    ASSERT_EQ(ERRORCODE(), 0);
    fil.rec.PROID = 0;
    PUT(fil);
    ASSERT_EQ(ERRORCODE(), 0);
    fil.rec.PROID = 3;
    // An empty FILENAME with project 3 puts the start before every name under project 3.
    fil.rec.FILENAME = "";
    SET(byName, byName);
    EXPECT_EQ(readAll(true), (std::vector<std::string>{"3c"}));
}

// Adds fifteen texts, some of which the case-insensitive unique key refuses. The accepted ones are
// sorted with rtl::compareKeyText and passed through rtl::clipped, and reading key 0 forward must
// give exactly those values in that order.
TEST_F(KeyedFileTest, CaseInsensitiveKeyOrderIsTheKeyTextComparison) {
    RecordFile<StringsRecord> strings(stringsLayout(), nameFrom(name));
    createAndOpen(strings, "order.str");
    std::vector<std::string> texts = {"b",     "B ", "a",    "\xe4pfel", "\xc4RGER",
                                      "Zebra", "ab", "a b",  "",         "\xff",
                                      "~",     "1",  "\x01", "_x",       "AB!"};
    std::vector<std::string> stored;
    for (const auto& t : texts) {
        strings.rec.SOURCE = t;
        ADD(strings);
        // Only accepted texts are expected back; a refused one, such as "B " after "b", is left
        // out.
        if (ERRORCODE() == 0) stored.push_back(t);
    }
    std::vector<std::string> expected = stored;
    // stable_sort keeps the order of addition among texts that compare equal.
    std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
        return rtl::compareKeyText(a, b, true) < 0;
    });
    for (auto& e : expected) e = std::string(rtl::clipped(e));
    std::vector<std::string> seen;
    SET(strings.key(0));
    for (NEXT(strings); ERRORCODE() == 0; NEXT(strings)) seen.push_back(strings.rec.SOURCE.str());
    EXPECT_EQ(seen, expected);
}

// LABEL gets 80 bytes, 176 through 255 (c + 175 for c from 1 to 80), TYPE ends in a blank, and
// FLAGS has all 32 bits set; the first record in physical order must give each back unchanged.
TEST_F(KeyedFileTest, EveryByteRoundTrips) {
    RecordFile<LabelsRecord> labels(labelsLayout(), nameFrom(name));
    createAndOpen(labels, "labels.tps");
    std::string all;
    for (int c = 1; c < 81; ++c) all.push_back(static_cast<char>(c + 175));
    labels.rec.LABEL = all;
    labels.rec.TYPE = "Typ\xe9 ";
    labels.rec.FLAGS = 0xFFFFFFFFu;
    ADD(labels);
    ASSERT_EQ(ERRORCODE(), 0);
    // CLEAR makes sure the values checked come from the file, not from the buffer left by ADD.
    CLEAR(labels);
    SET(labels);
    NEXT(labels);
    ASSERT_EQ(ERRORCODE(), 0);
    EXPECT_EQ(labels.rec.LABEL.view(), all);
    EXPECT_EQ(labels.rec.TYPE.str(), "Typ\xe9 ");
    EXPECT_EQ(labels.rec.FLAGS, 0xFFFFFFFFu);
}

// Walks the error codes of OPEN and of the calls after it: a missing file, no open handle, a file
// of another layout, a file that is not a store, a second open, a read-only handle, and emptying
// while shared.
TEST_F(KeyedFileTest, OpenErrors) {
    RecordFile<StringsRecord> strings(stringsLayout(), nameFrom(name));
    name = folder.file("missing.str");
    OPEN(strings);
    EXPECT_EQ(ERRORCODE(), rtl::NoFileErr);
    // The failed OPEN leaves the handle closed, so ADD reports NotOpenErr.
    ADD(strings);
    EXPECT_EQ(ERRORCODE(), rtl::NotOpenErr);

    // A file of another layout: the language file opened as a string file.
    RecordFile<LangFileRecord> ltf(langFileLayout(), nameFrom(name));
    name = folder.file("other.ltf");
    CREATE(ltf);
    // The strings file opened on a file created with the language layout: the file is a store but
    // its layout differs, hence BadRecErr rather than BadFileErr.
    OPEN(strings);
    EXPECT_EQ(ERRORCODE(), rtl::BadRecErr);

    // Not a file of ours: text, and a SQLite database without our layout.
    name = folder.file("text.str");
    if (FILE* f = std::fopen(name.c_str(), "wb")) {
        std::fputs("just some text\n", f);
        std::fclose(f);
    }
    // A plain text file under the name is not a file of the store, hence BadFileErr.
    OPEN(strings);
    EXPECT_EQ(ERRORCODE(), rtl::BadFileErr);

    // `name` still holds the text file here, so this OPEN fails with BadFileErr; the assignment
    // below leaves the error code as it was.
    OPEN(ltf);
    name = folder.file("other.ltf");
    ASSERT_EQ(ERRORCODE(), rtl::BadFileErr);
    OPEN(ltf);
    ASSERT_EQ(ERRORCODE(), 0);
    // A second OPEN on an open handle, and a CREATE under it, are both refused with IsOpenErr.
    OPEN(ltf);
    EXPECT_EQ(ERRORCODE(), rtl::IsOpenErr);
    CREATE(ltf);
    EXPECT_EQ(ERRORCODE(), rtl::IsOpenErr);
    CLOSE(ltf);
    // Opened read-only: adding and emptying are refused with NoAccessErr.
    OPEN(ltf, mode::ReadOnly | mode::DenyNone);
    ADD(ltf);
    EXPECT_EQ(ERRORCODE(), rtl::NoAccessErr);
    EMPTY(ltf);
    EXPECT_EQ(ERRORCODE(), rtl::NoAccessErr);
    CLOSE(ltf);
    OPEN(ltf, mode::ReadWrite | mode::DenyNone);
    // Opened read-write but denying none: emptying outside a batch needs the file to itself, so it
    // is refused with ExclusiveErr.
    EMPTY(ltf);
    EXPECT_EQ(ERRORCODE(), rtl::ExclusiveErr);
}

// Each case alters a freshly created strings file through a connection of its own; opening it must
// then fail with BadFileErr before any statement reads from it.
TEST_F(KeyedFileTest, ASchemaOtherThanOursIsRefusedBeforeAnyRead) {
    struct Case {
        const char* what;
        const char* sql;
    };
    const Case cases[] = {
        {"an endless view in place of the table, writable through triggers",
         "DROP TABLE data; CREATE VIEW data(c0, c1) AS WITH RECURSIVE r(n) AS "
         "(SELECT 1 UNION ALL SELECT n + 1 FROM r) SELECT n, n FROM r;"
         "CREATE TRIGGER i INSTEAD OF INSERT ON data BEGIN SELECT 1; END;"
         "CREATE TRIGGER u INSTEAD OF UPDATE ON data BEGIN SELECT 1; END;"
         "CREATE TRIGGER d INSTEAD OF DELETE ON data BEGIN SELECT 1; END"},
        {"an endless view in place of the description",
         "DROP TABLE vx_meta; CREATE VIEW vx_meta(k, v) AS WITH RECURSIVE r(n) AS "
         "(SELECT 1 UNION ALL SELECT n + 1 FROM r) SELECT 'x', n FROM r WHERE n < 0"},
        {"a trigger", "CREATE TRIGGER t AFTER INSERT ON data BEGIN DELETE FROM data; END"},
        {"a further table", "CREATE TABLE extra(x)"},
        {"a further index", "CREATE INDEX extra ON data(c1)"},
        {"a view beside the table", "CREATE VIEW extra AS SELECT * FROM data"},
        {"a key index of another definition", "DROP INDEX k0; CREATE INDEX k0 ON data(c1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordFile<StringsRecord> strings(stringsLayout(), nameFrom(name));
        ASSERT_NO_FATAL_FAILURE(createThenAlter(strings, "crafted.str", c.sql));
        // A read-only open is enough to reach the check.
        OPEN(strings, mode::ReadOnly | mode::DenyNone);
        EXPECT_EQ(ERRORCODE(), rtl::BadFileErr);
        CLOSE(strings); // before the check, reading such a file never returned
    }
}

// Statements are prepared at their first use, against the file as it is then: another
// program's change of the schema is followed, and a prepare that fails (the table gone) is
// tried again at the next use rather than kept.
TEST_F(KeyedFileTest, StatementsPreparedAtFirstUseFollowTheFileAsItIsThen) {
    RecordFile<StringsRecord> strings(stringsLayout(), nameFrom(name));
    createAndOpen(strings, "first.str");
    for (const char* source : {"alpha", "beta", "gamma"}) {
        CLEAR(strings);
        strings.rec.SOURCE = source;
        strings.rec.REPLACEMENT = std::string(source) + " translated";
        ADD(strings);
        ASSERT_EQ(ERRORCODE(), 0);
    }
    CLOSE(strings);
    OPEN(strings, mode::ReadWrite | mode::DenyNone); // nothing prepared yet
    ASSERT_EQ(ERRORCODE(), 0);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(name.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(registerKeyCollations(other), SQLITE_OK);
    auto otherRuns = [&](const char* sql) {
        EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(other);
    };

    // A table added after the file was opened: the first GET prepares its statement only now and
    // still reads "beta".
    otherRuns("CREATE TABLE extra(x)");
    strings.rec.SOURCE = "beta";
    GET(strings, strings.key(0));
    EXPECT_EQ(ERRORCODE(), 0) << rtl::ERROR();
    EXPECT_EQ(strings.rec.REPLACEMENT.str(), "beta translated");

    // With the table renamed, both the count and the keyed read fail with BadFileErr.
    otherRuns("ALTER TABLE data RENAME TO away");
    RECORDS(strings);
    EXPECT_EQ(ERRORCODE(), rtl::BadFileErr);
    SET(strings.key(0));
    NEXT(strings); // its statement fails to prepare: no table "data"
    EXPECT_EQ(ERRORCODE(), rtl::BadFileErr);

    // Once the table is back, the failed preparations are tried again: NEXT reads "alpha" first,
    // and ADD, PUT and DELETE each work, leaving three records.
    otherRuns("ALTER TABLE away RENAME TO data");
    SET(strings.key(0));
    NEXT(strings);
    EXPECT_EQ(ERRORCODE(), 0) << rtl::ERROR();
    EXPECT_EQ(strings.rec.SOURCE.str(), "alpha");
    EXPECT_EQ(RECORDS(strings), 3);
    CLEAR(strings);
    strings.rec.SOURCE = "delta";
    ADD(strings);
    EXPECT_EQ(ERRORCODE(), 0) << rtl::ERROR();
    strings.rec.REPLACEMENT = "delta changed";
    PUT(strings);
    EXPECT_EQ(ERRORCODE(), 0) << rtl::ERROR();
    DELETE(strings);
    EXPECT_EQ(ERRORCODE(), 0) << rtl::ERROR();
    EXPECT_EQ(RECORDS(strings), 3);
    sqlite3_close(other);
}

// The file's description (format, layout, owner) is read in one go and checked in that order.
TEST_F(KeyedFileTest, TheDescriptionDecidesWhetherTheFileOpens) {
    struct Case {
        const char* what;
        const char* sql;
        int expected;
    };
    const Case cases[] = {
        {"as created", "SELECT 1", 0},
        {"an entry of no meaning", "INSERT INTO vx_meta VALUES('note', 'x')", 0},
        {"another format", "UPDATE vx_meta SET v = 'other' WHERE k = 'format'", rtl::BadFileErr},
        {"no format", "DELETE FROM vx_meta WHERE k = 'format'", rtl::BadFileErr},
        {"another layout", "UPDATE vx_meta SET v = 'other' WHERE k = 'layout'", rtl::BadRecErr},
        {"no layout", "DELETE FROM vx_meta WHERE k = 'layout'", rtl::BadRecErr},
        // The format is checked first, the layout before the owner.
        {"neither", "DELETE FROM vx_meta WHERE k IN ('format', 'layout')", rtl::BadFileErr},
        {"an owner and another layout",
         "UPDATE vx_meta SET v = 'other' WHERE k = 'layout'; "
         "INSERT INTO vx_meta VALUES('owner', 'x')",
         rtl::BadRecErr},
        {"an owner the opener does not give", "INSERT INTO vx_meta VALUES('owner', 'x')",
         rtl::BadOwnerErr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordFile<StringsRecord> strings(stringsLayout(), nameFrom(name));
        ASSERT_NO_FATAL_FAILURE(createThenAlter(strings, "described.str", c.sql));
        // Opened read-only; c.expected is the error of the first of format, layout and owner found
        // wrong.
        OPEN(strings, mode::ReadOnly | mode::DenyNone);
        EXPECT_EQ(ERRORCODE(), c.expected) << rtl::ERROR();
        CLOSE(strings);
    }
}

// Two thousand symbolic links to an empty file are made under names built as name + ".vxnew-" +
// pid + "-" + thread-id hash + "-" + n; CREATE must succeed, the link target must stay empty, and
// the created file must open.
TEST_F(KeyedFileTest, CreateFollowsNoLinkUnderAGuessableTemporaryName) {
    // Links under the names that a counter of process and thread would give the new file,
    // to an empty file that a database written through the link would fill.
    const std::string victim = folder.file("victim.txt");
    if (FILE* f = std::fopen(victim.c_str(), "wb")) std::fclose(f);
    name = folder.file("strings.str");
    const std::string stem =
        name + ".vxnew-" + std::to_string(getpid()) + "-" +
        std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()) % 100000) + "-";
    // Any link that cannot be made stops the test, since the checks below would then prove
    // nothing.
    for (int n = 0; n < 2000; ++n)
        ASSERT_EQ(::symlink(victim.c_str(), (stem + std::to_string(n)).c_str()), 0);
    RecordFile<StringsRecord> strings(stringsLayout(), nameFrom(name));
    CREATE(strings);
    EXPECT_EQ(ERRORCODE(), 0);
    EXPECT_EQ(std::filesystem::file_size(victim), 0u);
    OPEN(strings);
    EXPECT_EQ(ERRORCODE(), 0);
}

TEST_F(KeyedFileTest, OwnerIsCheckedAndNeverStoredInTheClear) {
    std::string owner = dictionaryOwner();
    ASSERT_EQ(owner.size(), 8u);
    // The owner comes from the lambda, which captures `owner` by reference, so each assignment to
    // `owner` changes what the next OPEN is given.
    RecordFile<DictFileRecord> dct(dictFileLayout(), nameFrom(name), [&] { return owner; });
    createAndOpen(dct, "dict.ldf");
    dct.rec.LANGUAGE = "DEU";
    dct.rec.LOOKUP = "Cancel";
    ADD(dct);
    CLOSE(dct);
    // The whole file is read as bytes after CLOSE; the owner text must occur nowhere in it.
    std::string bytes;
    if (FILE* f = std::fopen(name.c_str(), "rb")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
        std::fclose(f);
    }
    EXPECT_EQ(bytes.find(owner), std::string::npos);

    // Each wrong value, an empty one among them, is refused with BadOwnerErr and leaves the handle
    // closed.
    for (std::string wrong : {"", "ktv4829q", "KTV4829"}) {
        owner = wrong;
        OPEN(dct);
        EXPECT_EQ(ERRORCODE(), rtl::BadOwnerErr) << wrong;
        EXPECT_FALSE(dct.isOpen());
    }
    // With the right owner back, the file opens and the record added earlier is there.
    owner = dictionaryOwner();
    OPEN(dct);
    EXPECT_EQ(ERRORCODE(), 0);
    EXPECT_EQ(RECORDS(dct), 1);
}

TEST_F(KeyedFileTest, StreamBatchesAndFlushCommits) {
    RecordFile<StringsRecord> strings(stringsLayout(), nameFrom(name));
    createAndOpen(strings, "stream.str");
    // In STREAM mode adds are batched; i % 90 repeats t0 to t9 for i from 90 to 99, so ten adds
    // fail with DupKeyErr and FLUSH writes the other 90.
    STREAM(strings);
    for (int i = 0; i < 100; ++i) {
        strings.rec.SOURCE = "t" + std::to_string(i % 90);
        ADD(strings); // ten duplicates are refused, the rest stay
    }
    FLUSH(strings);
    EXPECT_EQ(ERRORCODE(), 0);
    EXPECT_EQ(RECORDS(strings), 90);
    // BUILD needs the file to itself: refused while this handle holds it open denying none,
    // accepted once closed.
    BUILD(strings);
    EXPECT_EQ(ERRORCODE(), rtl::ExclusiveErr) << "open denying none";
    CLOSE(strings);
    BUILD(strings);
    EXPECT_EQ(ERRORCODE(), 0);
    // SEND returns the setting's value; "FULLBUILD=on" yields "ON".
    EXPECT_EQ(SEND(strings, "FULLBUILD=on"), "ON");
}

// A batch that empties the file and fills it again replaces its records as one change: others
// read the old records until FLUSH writes the new ones, and a batch dropped leaves the old ones
// (also when the file is closed afterwards). Outside a batch, emptying still keeps others out.
TEST_F(KeyedFileTest, EmptyWithinABatchIsWrittenWithTheBatchOrNotAtAll) {
    // Runs once ending the batch with FLUSH and once dropping it, each on a file of its own.
    for (bool flush : {true, false}) {
        SCOPED_TRACE(flush ? "flushed" : "dropped");
        RecordFile<StringsRecord> strings(stringsLayout(), nameFrom(name));
        createAndOpen(strings, flush ? "flushed.str" : "dropped.str");
        for (const char* old : {"old 1", "old 2"}) {
            strings.rec.SOURCE = old;
            ADD(strings);
        }
        RecordFile<StringsRecord> other(stringsLayout(), nameFrom(name));
        OPEN(other, mode::ReadOnly | mode::DenyNone);
        ASSERT_EQ(ERRORCODE(), 0);

        // The second handle keeps the file shared, which is why EMPTY outside a batch fails.
        EMPTY(strings);
        EXPECT_EQ(ERRORCODE(), rtl::ExclusiveErr) << "outside a batch";
        STREAM(strings);
        EMPTY(strings);
        ASSERT_EQ(ERRORCODE(), 0) << rtl::ERROR();
        strings.rec.SOURCE = "new";
        ADD(strings);
        // This handle already sees its own batch, one record, while the other still reads the two
        // old ones.
        EXPECT_EQ(RECORDS(strings), 1);
        EXPECT_EQ(RECORDS(other), 2) << "others read the old records meanwhile";
        if (flush) {
            FLUSH(strings);
        } else {
            // dropBatch discards the batch, the EMPTY included, and ends batch mode.
            strings.dropBatch();
            EXPECT_FALSE(strings.inBatch());
        }
        EXPECT_EQ(ERRORCODE(), 0);
        CLOSE(strings);
        // After CLOSE the other handle sees either the one new record or the two old ones, and
        // finds the matching SOURCE by key 0.
        EXPECT_EQ(RECORDS(other), flush ? 1 : 2);
        other.rec.SOURCE = flush ? "new" : "old 2";
        GET(other, other.key(0));
        EXPECT_EQ(ERRORCODE(), 0);
    }
}

// A record the key refuses changes nothing: not the batch or transaction it falls in, not the
// position, not the records before and after it; another handle of the file sees the batch
// once it is written, and only then.
TEST_F(KeyedFileTest, ARefusedDuplicateLeavesTheBatchAndThePositionAsTheyWere) {
    // OneByOne writes each ADD at once; Stream batches until FLUSH; Logout holds the writes in a
    // transaction until COMMIT.
    enum class Write { OneByOne, Stream, Logout };
    for (Write write : {Write::OneByOne, Write::Stream, Write::Logout}) {
        SCOPED_TRACE(static_cast<int>(write));
        RecordFile<LangFileRecord> ltf(langFileLayout(), nameFrom(name));
        createAndOpen(ltf, "dup" + std::to_string(static_cast<int>(write)) + ".ltf");
        RecordFile<LangFileRecord> other(langFileLayout(), nameFrom(name));
        OPEN(other, mode::ReadOnly | mode::DenyNone);
        ASSERT_EQ(ERRORCODE(), 0);
        if (write == Write::Stream) STREAM(ltf);
        if (write == Write::Logout) LOGOUT(1, {&ltf});
        ASSERT_EQ(ERRORCODE(), 0);
        auto add = [&](const char* text, const char* replacement) {
            CLEAR(ltf);
            ltf.rec.LOOKUP = text;
            ltf.rec.REPLACEMENT = replacement;
            ltf.rec.ENTRYTYPE = "String";
            ADD(ltf);
            return ERRORCODE();
        };
        EXPECT_EQ(add("Open", "Öffnen"), 0);
        EXPECT_EQ(add("Save", "Speichern"), 0);
        // Position of "Save", the last accepted record, taken before the refused add.
        const long long saved = POSITION(ltf);
        EXPECT_EQ(add("Open  ", "other"), rtl::DupKeyErr) << "trailing blanks never count";
        // The refused ADD leaves the position on "Save".
        EXPECT_EQ(POSITION(ltf), saved);
        EXPECT_EQ(add("Close", "Schließen"), 0) << "the batch goes on";
        EXPECT_EQ(RECORDS(ltf), 3);
        if (write != Write::OneByOne) {
            // In batch and transaction modes the other handle sees no record before FLUSH or
            // COMMIT.
            EXPECT_EQ(RECORDS(other), 0) << "not written yet";
        }
        if (write == Write::Stream) FLUSH(ltf);
        if (write == Write::Logout) COMMIT();
        EXPECT_EQ(ERRORCODE(), 0);
        EXPECT_EQ(RECORDS(other), 3);
        other.rec.LOOKUP = "Open";
        other.rec.ENTRYTYPE = "String";
        GET(other, other.key(0));
        ASSERT_EQ(ERRORCODE(), 0);
        EXPECT_EQ(other.rec.REPLACEMENT.str(), "Öffnen") << "the first record stays as it was";
    }
}

// ROLLBACK discards an add made under LOGOUT, COMMIT keeps one, and a COMMIT with no LOGOUT open
// reports NoLogoutErr.
TEST_F(KeyedFileTest, LogoutRollsBackAndCommits) {
    RecordFile<StringsRecord> strings(stringsLayout(), nameFrom(name));
    createAndOpen(strings, "logout.str");
    LOGOUT(1, {&strings});
    ASSERT_EQ(ERRORCODE(), 0);
    strings.rec.SOURCE = "gone";
    ADD(strings);
    ROLLBACK();
    EXPECT_EQ(RECORDS(strings), 0);
    LOGOUT(1, {&strings});
    strings.rec.SOURCE = "kept";
    ADD(strings);
    COMMIT();
    EXPECT_EQ(ERRORCODE(), 0);
    EXPECT_EQ(RECORDS(strings), 1);
    COMMIT();
    EXPECT_EQ(ERRORCODE(), rtl::NoLogoutErr);
}

// Fields are reached by name and index rather than through rec; the name lookup accepts
// "pro:project" in lower case as well as "PRO:FLAGS" in upper case.
TEST_F(KeyedFileTest, GenericFieldAccess) {
    RecordFile<ProjectsRecord> pro(projectsLayout(), nameFrom(name));
    createAndOpen(pro, "projects.tps");
    auto project = pro.fieldIndex("pro:project");
    ASSERT_TRUE(project);
    pro.setField(*project, rtl::Value("Demo"));
    pro.setField(*pro.fieldIndex("PRO:FLAGS"), rtl::Value(32));
    ADD(pro);
    // PROID was left unset and is numbered 1 on the empty file; field(0) reads the same value, so
    // it is the first field.
    EXPECT_EQ(pro.rec.PROID, 1);
    EXPECT_EQ(pro.field(0).integer(), 1);
    EXPECT_EQ(pro.rec.PROJECT.str(), "Demo");
    EXPECT_EQ(pro.rec.FLAGS, 32u);
}

// Text converted to a number saturates: beyond long long it gives that type's maximum or minimum.
TEST(LayoutTest, NumbersInTextBeyondAnyIntegerAreClamped) {
    struct Row {
        rtl::String<24> text;
        std::int32_t number = 0;
    };
    // Layout of a local struct: field 0 is text of 24, field 1 a 32-bit integer.
    const Layout layout = Layout("ROW").field("R:TEXT", &Row::text).field("R:NUMBER", &Row::number);
    Row row;
    layout.setText(&row, 0, "99999999999999999999");
    EXPECT_EQ(layout.number(&row, 0), std::numeric_limits<long long>::max());
    layout.setText(&row, 0, "-99999999999999999999");
    EXPECT_EQ(layout.number(&row, 0), std::numeric_limits<long long>::min());
    layout.setText(&row, 1, "-99999999999999999999"); // clamped, then kept as the field keeps it
    // The low 32 bits of the clamped -2^63 are all zero, which matches the expected 0.
    EXPECT_EQ(layout.number(&row, 1), 0);
    // The fraction is dropped toward zero: "-42.9" stores -42.
    layout.setText(&row, 1, "-42.9");
    EXPECT_EQ(row.number, -42);
}

} // namespace
} // namespace vx::data::test
