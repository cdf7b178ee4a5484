/*
 * These tests cover a record queue that works through one shared buffer record: the caller fills
 * `buffer` and calls ADD, GET, PUT, DELETE or SORT, and each statement reports failure through
 * ERRORCODE rather than by throwing. Positions are 1-based and POINTER follows the current entry.
 * Entry's `fields()` member-pointer tuple drives key orders and the RowSource cell view. The
 * helpers `add` and `contents` go through that same buffer, so calling `contents` leaves the
 * buffer and pointer on the last entry.
 */
#include "platform/rtl/queue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

using namespace vx::rtl;

namespace {

struct Entry {
    String<20> lookup;
    std::int32_t icon = 0;
    String<8> type;
    std::uint8_t flag = 0;

    // The tuple sets the column order the RowSource view uses: 0 lookup, 1 icon, 2 type, 3 flag.
    // Its size gives `fieldCount()` of 4.
    static constexpr auto fields() {
        return std::tuple(&Entry::lookup, &Entry::icon, &Entry::type, &Entry::flag);
    }
};

using EntryQueue = Queue<Entry>;

// `flag` is not written here, so each added entry keeps whatever `flag` the buffer last held.
void add(EntryQueue& q, const char* lookup, const char* type, int icon = 0) {
    q.buffer.lookup = lookup;
    q.buffer.type = type;
    q.buffer.icon = icon;
    q.ADD();
}

// The entries as "lookup/type" in queue order.
std::vector<std::string> contents(EntryQueue& q) {
    std::vector<std::string> out;
    // Walks positions 1 through RECORDS(), since position 0 is never an entry. Each GET also moves
    // POINTER.
    for (std::size_t i = 1; i <= q.RECORDS(); ++i) {
        q.GET(i);
        out.push_back(q.buffer.lookup.str() + "/" + q.buffer.type.str());
    }
    return out;
}

// The two-field key shared by the keyed GET and SORT checks in GetByKey.
const EntryQueue::Order byLookupThenType{ascending(&Entry::lookup), ascending(&Entry::type)};

TEST(QueueTest, AddGetPutDeleteAndPointer) {
    EntryQueue q;
    EXPECT_EQ(q.RECORDS(), 0u);
    EXPECT_EQ(q.POINTER(), 0u);
    add(q, "Open", "Menu", 1);
    add(q, "Close", "Menu", 2);
    add(q, "Save", "Text", 3);
    EXPECT_EQ(q.RECORDS(), 3u);
    // A plain ADD appends at the end and makes the new entry current, so three adds leave POINTER
    // at 3.
    EXPECT_EQ(q.POINTER(), 3u);
    EXPECT_EQ(ERRORCODE(), 0);

    q.GET(2);
    EXPECT_EQ(ERRORCODE(), 0);
    EXPECT_EQ(q.POINTER(), 2u);
    EXPECT_EQ(q.buffer.lookup.str(), "Close");
    q.buffer.icon = 20;
    q.PUT();
    // Reading another entry first and then re-reading 2 proves that PUT stored the icon in the
    // queue and did not just leave it in the buffer.
    q.GET(1);
    q.GET(2);
    EXPECT_EQ(q.buffer.icon, 20);

    q.DELETE(); // the current entry, "Close"
    EXPECT_EQ(ERRORCODE(), 0);
    EXPECT_EQ(contents(q), (std::vector<std::string>{"Open/Menu", "Save/Text"}));

    // Failed statements change nothing and say so.
    for (std::size_t bad : {std::size_t{0}, std::size_t{3}, std::size_t{1000}}) {
        // Two entries remain, so 3 is past the end and 0 is below the first position. A failed GET
        // must leave the buffer untouched.
        q.buffer.lookup = "unchanged";
        q.GET(bad);
        EXPECT_EQ(ERRORCODE(), NoEntryErr);
        EXPECT_EQ(q.buffer.lookup.str(), "unchanged");
    }
    q.GET(1);
    q.DELETE();
    // After the first DELETE, "Save" has moved up to position 1 but is not current. The second
    // DELETE and the following PUT therefore both fail.
    q.DELETE(); // no current entry any more: the entry that moved up is kept
    EXPECT_EQ(ERRORCODE(), NoEntryErr);
    q.PUT();
    EXPECT_EQ(ERRORCODE(), NoEntryErr);
    EXPECT_EQ(contents(q), (std::vector<std::string>{"Save/Text"}));

    q.FREE();
    EXPECT_EQ(q.RECORDS(), 0u);
    EXPECT_EQ(q.POINTER(), 0u);
    // FREE empties the queue and clears POINTER, so PUT has no entry to write.
    q.PUT();
    EXPECT_EQ(ERRORCODE(), NoEntryErr);
}

TEST(QueueTest, SortByFieldsWithDescendingAndCase) {
    EntryQueue q;
    add(q, "beta", "Text");
    add(q, "Alpha", "Menu");
    add(q, "alpha", "Text");
    add(q, "beta", "Menu");
    add(q, "Beta  ", "Zip"); // trailing blanks do not count
    // Traced: the case-sensitive ascending lookup gives "Alpha" < "Beta" < "alpha" < "beta", and
    // "Beta  " compares as "Beta". The two "beta" entries tie on lookup, and the descending type
    // puts Text before Menu. SORT leaves no current entry.
    q.SORT({ascending(&Entry::lookup), descending(&Entry::type)});
    EXPECT_EQ(q.POINTER(), 0u);
    EXPECT_EQ(contents(q), (std::vector<std::string>{"Alpha/Menu", "Beta/Zip", "alpha/Text",
                                                     "beta/Text", "beta/Menu"}));
    // Without case: equal lookups keep their previous order (the sort is stable).
    q.SORT({ascending(&Entry::lookup, KeyCase::Insensitive)});
    EXPECT_EQ(contents(q), (std::vector<std::string>{"Alpha/Menu", "alpha/Text", "Beta/Zip",
                                                     "beta/Text", "beta/Menu"}));
    // Every icon is 0 here, so type alone decides the order. Of the two Menu entries, Alpha/Menu
    // stays first because it came earlier.
    q.SORT({descending(&Entry::icon), ascending(&Entry::type)});
    EXPECT_EQ(contents(q).front(), "Alpha/Menu");
}

TEST(QueueTest, AddInKeyOrderGoesAfterEqualEntries) {
    EntryQueue q;
    const char* input[][2] = {{"m", "1"}, {"c", "1"}, {"x", "1"}, {"c", "2"},
                              {"a", "1"}, {"c", "3"}, {"m", "2"}};
    EntryQueue::Order byLookup{ascending(&Entry::lookup)};
    for (auto& e : input) {
        q.buffer.lookup = e[0];
        q.buffer.type = e[1];
        // A keyed ADD inserts at the sorted position, keeps the buffer as given and makes the
        // inserted entry current.
        q.ADD(byLookup);
        EXPECT_EQ(q.buffer.lookup.str(), e[0]);
        EXPECT_EQ(q.POINTER() > 0, true);
    }
    EXPECT_EQ(contents(q),
              (std::vector<std::string>{"a/1", "c/1", "c/2", "c/3", "m/1", "m/2", "x/1"}));
    q.buffer.lookup = "c";
    q.buffer.type = "4";
    q.ADD(byLookup);
    // The entries a, c, c and c fill positions 1 to 4, so a fourth "c" lands at position 5.
    EXPECT_EQ(q.POINTER(), 5u); // after the three equal entries
}

// Keyed GET finds the first exact match, whether the queue is in that order (search by
// halves) or not (read from the first); both must agree.
TEST(QueueTest, GetByKey) {
    EntryQueue q;
    add(q, "Open", "Text", 1);
    add(q, "Close", "Menu", 2);
    add(q, "Open", "Menu", 3);
    add(q, "Open", "Menu", 4);
    add(q, "open", "Menu", 5);

    struct Case {
        const char* lookup;
        const char* type;
        int icon; // 0: not found
    };
    auto check = [&](const EntryQueue::Order& key, const std::vector<Case>& cases) {
        for (const auto& c : cases) {
            q.buffer = Entry{};
            q.buffer.lookup = c.lookup;
            q.buffer.type = c.type;
            q.GET(key);
            if (c.icon == 0) {
                EXPECT_EQ(ERRORCODE(), NoEntryErr) << c.lookup << "/" << c.type;
                EXPECT_EQ(q.buffer.lookup.str(), c.lookup); // the buffer is left alone
            } else {
                EXPECT_EQ(ERRORCODE(), 0) << c.lookup << "/" << c.type;
                EXPECT_EQ(q.buffer.icon, c.icon) << c.lookup << "/" << c.type;
            }
        }
    };
    // Traced against the unsorted queue: Open/Menu is found as icon 3, the first of the two exact
    // matches, not 4. "open" differs only by case, so it finds 5. "Open  " matches Open/Text
    // because trailing blanks are ignored. "Ope" is a prefix and does not match.
    const std::vector<Case> unsorted = {
        {"Open", "Menu", 3}, {"open", "Menu", 5}, {"Open  ", "Text", 1},
        {"Open", "Zip", 0},  {"Ope", "Menu", 0},
    };
    check(byLookupThenType, unsorted);
    // Ignoring case on lookup alone, "OPEN" matches the first "Open" in queue order, which is
    // Open/Text with icon 1.
    check({ascending(&Entry::lookup, KeyCase::Insensitive)}, {{"OPEN", "", 1}});

    q.SORT(byLookupThenType);
    check(byLookupThenType, unsorted);
    // After the sort the order is Close/Menu(2), Open/Menu(3), Open/Menu(4), Open/Text(1),
    // open/Menu(5). Searching by lookup alone still returns the first "Open", which is 3.
    check({ascending(&Entry::lookup)}, {{"Open", "", 3}, {"Close", "", 2}, {"Nope", "", 0}});
    // The buffer still holds the last missed case, "Nope" with an empty type, so this keyed GET
    // fails as well.
    q.GET(byLookupThenType);
    EXPECT_EQ(ERRORCODE(), NoEntryErr);

    // A PUT that moves an entry out of order: keyed GET still finds what is there.
    q.buffer.lookup = "Close";
    q.buffer.type = "Menu";
    q.GET(byLookupThenType);
    q.buffer.lookup = "Zulu";
    // Renaming position 1 to "Zulu" leaves the queue out of key order. The checks below show that
    // no "Close" remains and that "Zulu" is still found.
    q.PUT();
    check(byLookupThenType, {{"Zulu", "Menu", 2}, {"open", "Menu", 5}, {"Close", "Menu", 0}});
    // Plain ADD out of order likewise.
    q.SORT(byLookupThenType);
    add(q, "Able", "Menu", 9);
    // "Able" is appended after the sorted entries, out of order, and a keyed GET still finds it.
    check(byLookupThenType, {{"Able", "Menu", 9}, {"Zulu", "Menu", 2}});
}

TEST(QueueTest, RowSourceView) {
    EntryQueue q;
    RowSource& rows = q;
    // The field count comes from `Entry::fields()`.
    EXPECT_EQ(rows.fieldCount(), 4u);
    // The revision rises with each change the queue takes, as checked after the ADD and after the
    // setCell calls.
    const auto start = rows.revision();
    add(q, "Open", "Menu", 7);
    EXPECT_GT(rows.revision(), start);
    EXPECT_EQ(rows.rowCount(), 1u);
    EXPECT_EQ(rows.cell(1, 0).text(), "Open");
    EXPECT_EQ(rows.cell(1, 1).number(), 7);
    EXPECT_EQ(rows.cell(1, 2).text(), "Menu");
    // A cell outside the rows or fields reads as empty text rather than failing.
    EXPECT_EQ(rows.cell(2, 0).text(), ""); // no such row
    EXPECT_EQ(rows.cell(1, 9).text(), ""); // no such field

    auto before = rows.revision();
    // Traced: the lookup field holds 20 characters, so the long text is cut to "a text longer than
    // t". The "42" text is stored in the int field as 42. The value 300 is clamped to 255 in the
    // byte field.
    rows.setCell(1, 0, Value("a text longer than twenty characters"));
    rows.setCell(1, 1, Value("42"));
    rows.setCell(1, 3, Value(300)); // a BYTE holds at most 255
    EXPECT_GT(rows.revision(), before);
    q.GET(1);
    EXPECT_EQ(q.buffer.lookup.str(), "a text longer than t");
    EXPECT_EQ(q.buffer.icon, 42);
    EXPECT_EQ(q.buffer.flag, 255);

    before = rows.revision();
    // Row 5 does not exist, so the write fails with NoEntryErr and the revision stays unchanged.
    rows.setCell(5, 0, Value("x"));
    EXPECT_EQ(ERRORCODE(), NoEntryErr);
    EXPECT_EQ(rows.revision(), before);
}

struct Plain {
    int n = 0;
};

TEST(QueueTest, RecordWithoutFieldListShowsNoFields) {
    Queue<Plain> q;
    q.buffer.n = 1;
    q.ADD();
    // Without a `fields()` list the record shows no columns, but its rows are still counted.
    EXPECT_EQ(q.fieldCount(), 0u);
    EXPECT_EQ(q.rowCount(), 1u);
    EXPECT_EQ(q.cell(1, 0).text(), "");
}

} // namespace
