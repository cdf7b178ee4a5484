// A list's columns as properties read and written through its FORMAT, the current column,
// mouse presses on a list and keys the program presses itself.
#include <string>
#include <vector>

#include "platform/rtl/queue.h"
#include "platform/ui/listformat.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "uitest.h"

namespace vx::ui {
namespace {

// The format has four columns. Column 1 is Name on field 1. Columns 2 and 3 form a group: Size
// with picture @n9.2, and a centred column whose #4# names field 4. The group is closed by ] with
// a right border and the group header Details. Column 4, with underline and a transparent icon,
// takes field 5 next.
constexpr const char* kFormat =
    "87L(2)|M~Name~@s20@[60R(1)|~Size~@n9.2@40C#4#]|~Details~24L(2)|_J ";

struct ColumnCase {
    int property;
    int column;
    const char* expected;
};

TEST(ListColumns, ColumnsReadFromTheFormat) {
    // Lookups answer as text, and value_or("?") tells a refused lookup from an empty answer. A
    // missing header or picture, a column outside any group, and a column past the last all read
    // as empty text. Only a format that fails to parse gives no answer.
    const std::vector<ColumnCase> cases = {
        {PROPLIST_Header, 1, "Name"},
        {PROPLIST_Header, 3, ""}, // no header
        {PROPLIST_GroupHeader, 2, "Details"},
        {PROPLIST_GroupHeader, 1, ""}, // outside any group
        {PROPLIST_Picture, 2, "@n9.2"},
        {PROPLIST_Picture, 4, ""},
        {PROPLIST_Width, 1, "87"},
        {PROPLIST_Justify, 2, "R"},
        {PROPLIST_Justify, 3, "C"},
        {PROPLIST_FieldNo, 3, "4"}, // "#4#"
        {PROPLIST_FieldNo, 4, "5"},
        {PROPLIST_Exists, 4, "1"},
        {PROPLIST_Exists, 5, ""},
        {PROPLIST_Header, 9, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listColumnProperty(kFormat, c.property, c.column).value_or("?"), c.expected)
            << std::hex << c.property << " column " << c.column;
    EXPECT_FALSE(listColumnProperty("87X", PROPLIST_Header, 1)); // does not parse
}

struct WriteCase {
    int property;
    int column;
    const char* value;
    const char* expected; // nullptr: refused
};

TEST(ListColumns, WritingAColumnKeepsEveryOtherByte) {
    // Each case writes one property of one column and expects the whole format back with only that
    // part changed. A picture without @ is wrapped ("d6" becomes "@d6@"), and an empty picture
    // deletes the column's picture. A width is trimmed of blanks, a justification letter is
    // upper-cased, and an empty header is still written as "~~". Refused writes: a tilde in a
    // header, an inner @ in a picture, a width of -3 or 99999, an unknown letter, a group header
    // for an ungrouped column, any field number, and a column that does not exist.
    const std::vector<WriteCase> cases = {
        {PROPLIST_Header, 1, "Nom",
         "87L(2)|M~Nom~@s20@[60R(1)|~Size~@n9.2@40C#4#]|~Details~24L(2)|_J "},
        // A header the column lacks goes before its picture, or at its end.
        {PROPLIST_Header, 3, "Kind",
         "87L(2)|M~Name~@s20@[60R(1)|~Size~@n9.2@40C#4#~Kind~]|~Details~24L(2)|_J "},
        {PROPLIST_Header, 4, "",
         "87L(2)|M~Name~@s20@[60R(1)|~Size~@n9.2@40C#4#]|~Details~24L(2)|_J~~ "},
        {PROPLIST_GroupHeader, 3, "Mehr",
         "87L(2)|M~Name~@s20@[60R(1)|~Size~@n9.2@40C#4#]|~Mehr~24L(2)|_J "},
        {PROPLIST_Picture, 2, "@n12`2",
         "87L(2)|M~Name~@s20@[60R(1)|~Size~@n12`2@40C#4#]|~Details~24L(2)|_J "},
        {PROPLIST_Picture, 3, "d6",
         "87L(2)|M~Name~@s20@[60R(1)|~Size~@n9.2@40C#4#@d6@]|~Details~24L(2)|_J "},
        {PROPLIST_Picture, 1, "", "87L(2)|M~Name~[60R(1)|~Size~@n9.2@40C#4#]|~Details~24L(2)|_J "},
        {PROPLIST_Width, 2, " 120 ",
         "87L(2)|M~Name~@s20@[120R(1)|~Size~@n9.2@40C#4#]|~Details~24L(2)|_J "},
        {PROPLIST_Justify, 4, "d",
         "87L(2)|M~Name~@s20@[60R(1)|~Size~@n9.2@40C#4#]|~Details~24D(2)|_J "},
        {PROPLIST_Header, 1, "a~b", nullptr},
        {PROPLIST_Picture, 1, "@s2@0", nullptr},
        {PROPLIST_Width, 1, "-3", nullptr},
        {PROPLIST_Width, 1, "99999", nullptr},
        {PROPLIST_Justify, 1, "X", nullptr},
        {PROPLIST_GroupHeader, 1, "G", nullptr}, // column 1 is in no group
        {PROPLIST_FieldNo, 1, "3", nullptr},
        {PROPLIST_Header, 5, "None", nullptr},
    };
    for (const auto& c : cases) {
        const ListFormatText out = setListColumnProperty(kFormat, c.property, c.column, c.value);
        if (!c.expected) {
            EXPECT_FALSE(out) << std::hex << c.property << " column " << c.column;
            continue;
        }
        // A refused write carries an error, and its message is printed when an accepted write was
        // expected.
        ASSERT_TRUE(out) << out.error->message;
        EXPECT_EQ(out.text, c.expected);
        // Every accepted result must parse again.
        EXPECT_TRUE(parseListFormat(out.text)) << out.text;
    }
}

struct Row {
    rtl::String<20> name;
    rtl::String<20> size;
    // The member pointers give the row's fields in order: name, then size.
    static constexpr auto fields() { return std::tuple(&Row::name, &Row::size); }
};

// run opens the list program. seen collects the list's events as the program records them, and w_
// and list_ name the opened window and list for the test.
class ListInputTest : public test::DriverTest {
protected:
    struct Seen {
        int event;
        int key;
        int selected;
        int column;
    };
    // Opens a list of three rows alerted for a double click and Enter, records every event
    // of the list, and on a button press the program presses `pressed` keys itself.
    void run(std::vector<int> pressed = {}) {
        // pressed is captured by copy because run returns while the program is still running.
        driver.start([this, pressed] {
            rtl::Queue<Row> q;
            // Each name is written into the queue's buffer and then added by ADD, giving rows 1 to
            // 3.
            for (const char* n : {"alpha", "beta", "gamma"}) {
                q.buffer.name = n;
                q.ADD();
            }
            Window w = window("P1$LIST", "List")
                           .controls({list("80L(2)|M~Name~@s20@40R(2)~Size~@s20@")
                                          .equate("?LIST")
                                          .alrt(MouseLeft2)
                                          .alrt(EnterKey),
                                      button("&Keys").equate("?KEYS")})
                           .build();
            const int listC = w.feq("?LIST");
            w.FROM(listC, &q);
            w.OPEN("List");
            while (ACCEPT()) {
                if (FIELD() == listC)
                    seen.push_back({EVENT(), KEYCODE(),
                                    static_cast<int>(w.property(listC, PROP_Selected).integer()),
                                    static_cast<int>(w.property(listC, PROP_Column).integer())});
                // SELECT puts the focus on the list first, so the keys pressed afterwards act on
                // the list and not on the button. The SELECT itself is the EVENT_Selected seen
                // first.
                if (FIELD() == w.feq("?KEYS") && EVENT() == EVENT_Accepted) {
                    w.SELECT(listC);
                    for (int key : pressed) PRESSKEY(key);
                }
                // On an alert, the program renames column 1 and narrows column 2 to 60. The driver
                // then reads back both the format and the column properties.
                if (FIELD() == listC && EVENT() == EVENT_AlertKey) {
                    w.setProperty(listC, PROPLIST_Header, "Nom", 1);
                    w.setProperty(listC, PROPLIST_Width, 60, 2);
                }
            }
        });
        w_ = driver.window("List");
        list_ = driver.control(w_, "?LIST");
    }
    std::vector<Seen> seen;
    WindowId w_ = 0;
    int list_ = 0;
};

TEST_F(ListInputTest, AMousePressMovesTheHighlightAndReportsWhereItFell) {
    run();
    // The press lands on row 2, column 2, in the field zone. The highlight moves there, and one
    // EVENT_NewSelection reports both numbers.
    driver.pressMouse(w_, list_, 2, 2, LISTZONE_Field, MouseLeft);
    EXPECT_EQ(driver.property(w_, list_, PROP_Selected), "2");
    EXPECT_EQ(driver.property(w_, list_, PROP_Column), "2");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].event, EVENT_NewSelection);
    EXPECT_EQ(seen[0].selected, 2);
    EXPECT_EQ(seen[0].column, 2);

    // A press on a heading or below the rows leaves the highlight where it is.
    driver.pressMouse(w_, list_, 0, 1, LISTZONE_Header, MouseLeft);
    driver.pressMouse(w_, list_, 0, 1, LISTZONE_Nowhere, MouseLeft);
    EXPECT_EQ(driver.property(w_, list_, PROP_Selected), "2");
    EXPECT_EQ(seen.size(), 1u);

    // A double click that the list alerts: pre-alert-key, then alert-key, on the pressed
    // row and column; the program changes column properties and the list shows them.
    seen.clear();
    // The double click lands on row 3, column 1.
    driver.doubleClick(w_, list_, 3, 1);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].event, EVENT_NewSelection);
    EXPECT_EQ(seen[1].event, EVENT_PreAlertKey);
    EXPECT_EQ(seen[1].key, MouseLeft2);
    EXPECT_EQ(seen[2].event, EVENT_AlertKey);
    EXPECT_EQ(seen[2].key, MouseLeft2);
    EXPECT_EQ(seen[2].selected, 3);
    EXPECT_EQ(seen[2].column, 1);
    // Only the header text and the width changed (40R(2) became 60R(2)); every other byte of the
    // format stays.
    EXPECT_EQ(driver.property(w_, list_, PROP_Format), "80L(2)|M~Nom~@s20@60R(2)~Size~@s20@");
    EXPECT_EQ(driver.property(w_, list_, PROPLIST_Header, 1), "Nom");
    EXPECT_EQ(driver.property(w_, list_, PROPLIST_Width, 2), "60");
    driver.close(w_);
    driver.join();
}

TEST_F(ListInputTest, KeysTheProgramPressesActAsTheUsers) {
    // Up from row 3, then Enter, which the list alerts.
    run({UpKey, EnterKey});
    // Row 3 is selected first so Up has somewhere to go, and seen is cleared to drop that
    // selection's events.
    driver.selectRow(w_, list_, 3);
    seen.clear();
    driver.press(w_, driver.control(w_, "?KEYS"));
    EXPECT_EQ(driver.property(w_, list_, PROP_Selected), "2");
    std::vector<int> events;
    for (const auto& s : seen) events.push_back(s.event);
    // Keys the program presses give the same events as typed ones: the SELECT, then a new
    // selection for Up landing on row 2, then the alert for Enter.
    EXPECT_EQ(events, (std::vector<int>{EVENT_Selected, EVENT_NewSelection, EVENT_AlertKey}));
    EXPECT_EQ(seen[1].key, UpKey);
    EXPECT_EQ(seen[1].selected, 2);
    EXPECT_EQ(seen.back().key, EnterKey);
    driver.close(w_);
    driver.join();
}

TEST_F(ListInputTest, NavigationStopsAtTheEnds) {
    // From row 2, Down moves to 3, the two further Downs at the last row do nothing, Home moves to
    // 1, and Up at row 1 does nothing.
    run({DownKey, DownKey, DownKey, HomeKey, UpKey});
    driver.selectRow(w_, list_, 2);
    seen.clear();
    driver.press(w_, driver.control(w_, "?KEYS"));
    EXPECT_EQ(driver.property(w_, list_, PROP_Selected), "1");
    std::vector<int> keys;
    for (const auto& s : seen)
        if (s.event == EVENT_NewSelection) keys.push_back(s.key);
    // Down at the last row and Up at the first move nothing and raise nothing.
    EXPECT_EQ(keys, (std::vector<int>{DownKey, HomeKey}));
    driver.close(w_);
    driver.join();
}

// This test uses a TestDriver of its own with no window. SETKEYCODE sets the code that KEYCODE
// then reports.
TEST(ListColumnsOnPlatform, SetKeyCodeIsWhatKeyCodeAnswers) {
    TestDriver driver;
    int answered = 0;
    driver.start([&] {
        SETKEYCODE(EscKey);
        answered = KEYCODE();
    });
    driver.join();
    EXPECT_EQ(answered, EscKey);
}

} // namespace
} // namespace vx::ui
