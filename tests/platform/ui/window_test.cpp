/*
 * Tests the window model through the ten-control form that formSpec builds, run on platform
 * threads. Each test either runs its block to the end with onPlatform, or starts the program with
 * the driver, acts on its windows as a user would and then joins. The checks cover properties set
 * and read as text or number, values shown and taken back through pictures, controls made and
 * removed at run time, a window the user moves, and the range of a progress bar.
 */
#include <string>

#include "platform/rtl/queue.h"
#include "platform/rtl/text.h"
#include "platform/ui/properties.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "uitest.h"

namespace vx::ui {
namespace {

using test::DriverTest;

class WindowModelTest : public DriverTest {};

// Field numbers follow declaration order: the prompt is 1, ?NAME 2, and ?KIND's two radios take
// the numbers straight after it (?KIND 6, radios 7 and 8, ?LIST 9, ?OK 10). The tests below count
// on these numbers.
WindowSpec formSpec() {
    return window("P1$FORM", "Form")
        .at(0, 0, 200, 100)
        .controls({
            prompt("&Name:"),
            entry("@s20").equate("?NAME"),
            entry("@n10.2").equate("?AMOUNT"),
            sstring("@d6").equate("?DAY"),
            check("&Tagged").equate("?TAG"),
            option("Kind", {radio("One").value(1), radio("Two").value(2)}).equate("?KIND"),
            list("40L~Name~@s20@").equate("?LIST").from("a|b|c"),
            button("&OK").equate("?OK"),
        });
}

TEST_F(WindowModelTest, PropertiesRoundTripByNumberAsTextOrNumber) {
    onPlatform([] {
        Window w = formSpec().build();
        int name = w.feq("?name");
        ASSERT_EQ(name, 2);
        EXPECT_EQ(w.property(name, PROP_Type).integer(), CREATE_Entry);
        EXPECT_EQ(w.property(name, PROP_Text).text(), "@s20");
        EXPECT_EQ(w.property(0, PROP_Text).text(), "Form");
        EXPECT_EQ(w.property(0, PROP_Type).integer(), CREATE_Window);

        struct Case {
            int property;
            int index;
            rtl::Value value;
        };
        // Each value is given either as text or as a number, then read back both ways; the two
        // readings must match the value given.
        for (const Case& c :
             {Case{PROP_Tip, 0, "A tip"}, Case{PROP_Msg, 0, "Status"}, Case{PROP_Xpos, 0, 12},
              Case{PROP_Width, 0, "80"}, Case{PROP_Fill, 0, colourRGB(0xFF, 0x80, 0x80)},
              Case{PROP_FontColor, 0, static_cast<double>(COLOR_System + 5)},
              Case{PROP_Alrt, 3, 1064}, Case{PROP_Hlp, 0, "~PROJECT_FORM"}}) {
            w.setProperty(name, c.property, c.value, c.index);
            EXPECT_EQ(w.property(name, c.property, c.index).text(), c.value.text());
            EXPECT_EQ(w.property(name, c.property, c.index).number(), c.value.number());
        }
        // colourRGB(0xFF, 0x80, 0x80) reads back as 0x8080FF, so the red byte is the lowest.
        EXPECT_EQ(w.property(name, PROP_Fill).integer(), 0x8080FF);
        // Read-only and unknown: nothing changes, nothing breaks.
        w.setProperty(name, PROP_Type, CREATE_Text);
        EXPECT_EQ(w.property(name, PROP_Type).integer(), CREATE_Entry);
        w.setProperty(999, PROP_Text, "x");
        EXPECT_EQ(w.property(999, PROP_Text).text(), "");
        EXPECT_EQ(w.property(999, PROP_Type).integer(), 0);
        // Parent of a radio is its option.
        int kind = w.feq("?KIND");
        EXPECT_EQ(w.property(kind + 1, PROP_Parent).integer(), kind);
        // The walk over every control the translation engine does.
        std::vector<int> walked;
        // PROP_NextField with index 0 gives the first control and with index c the one after c; 0
        // ends the walk, which must visit all ten controls in the order of controls().
        for (int c = w.property(0, PROP_NextField, 0).integer(); c != 0;
             c = w.property(0, PROP_NextField, c).integer())
            walked.push_back(c);
        EXPECT_EQ(walked, w.controls());
        EXPECT_EQ(walked.size(), 10u);
    });
}

TEST_F(WindowModelTest, DisplayAndUpdateGoThroughPictures) {
    std::string name = "Anna";
    double amount = 1234.5;
    long day = 0;
    bool tagged = true;
    int kind = 2;
    Window* shown = nullptr;
    WindowId id = 0;
    // The checks after start run while the block waits in ACCEPT, so id is set by then.
    driver.start([&] {
        Window w = formSpec().build();
        w.USE(w.feq("?NAME"), USE(name));
        w.USE(w.feq("?AMOUNT"), USE(amount));
        w.USE(w.feq("?DAY"), USE(day));
        w.USE(w.feq("?TAG"), USE(tagged));
        w.USE(w.feq("?KIND"), USE(kind));
        day = 80000;
        w.OPEN("Form");
        shown = &w;
        id = w.id();
        while (ACCEPT()) {
            if (EVENT() == EVENT_Accepted && FIELD() == w.feq("?OK")) break;
        }
        shown = nullptr;
    });
    (void)shown;
    int nameC = driver.control(id, "?NAME");
    int amountC = driver.control(id, "?AMOUNT");
    EXPECT_EQ(rtl::clipped(driver.text(id, nameC)), "Anna");
    // 1234.5 through @n10.2 shows as "1,234.50", padded to the picture's width, hence the trim.
    EXPECT_EQ(rtl::trimmed(driver.text(id, amountC)), "1,234.50");
    EXPECT_FALSE(driver.text(id, driver.control(id, "?DAY")).empty());
    EXPECT_EQ(driver.property(id, driver.control(id, "?TAG"), PROP_Checked), "1");
    // kind 2 picks the second radio, and PROP_Choice reports that radio's field number, ?KIND + 2.
    EXPECT_EQ(driver.property(id, driver.control(id, "?KIND"), PROP_Choice),
              std::to_string(driver.control(id, "?KIND") + 2));

    // The typed text is parsed through the picture into amount and then shown again with two
    // decimals.
    driver.type(id, amountC, "98,765.4");
    EXPECT_EQ(amount, 98765.4);
    EXPECT_EQ(rtl::trimmed(driver.text(id, amountC)), "98,765.40"); // shown again
    driver.type(id, nameC, "Bert");
    EXPECT_EQ(name, "Bert");
    driver.press(id, driver.control(id, "?TAG"));
    EXPECT_FALSE(tagged);
    // Pressing radio ?KIND + 1 stores that radio's value, 1, in kind.
    driver.press(id, driver.control(id, "?KIND") + 1);
    EXPECT_EQ(kind, 1);
    driver.press(id, driver.control(id, "?OK"));
    driver.join();
}

TEST_F(WindowModelTest, CreateAndDestroyAtRunTime) {
    WindowId id = 0;
    driver.start([&] {
        Window w = formSpec().build();
        w.OPEN();
        id = w.id();
        while (ACCEPT()) {
            if (EVENT() != EVENT_Accepted) continue;
            if (FIELD() == w.feq("?OK")) {
                // With number 0, CREATE takes the next free number: 11 for the group (?LIST + 2)
                // and 12 for its text. A taken number, an unknown type or a missing parent makes
                // CREATE return 0.
                int group = w.CREATE(0, CREATE_Group);
                int inner = w.CREATE(0, CREATE_Text, group);
                w.setProperty(inner, PROP_Text, "inner");
                EXPECT_EQ(w.CREATE(inner, CREATE_Button), 0) << "number taken";
                EXPECT_EQ(w.CREATE(0, 99), 0) << "no such type";
                EXPECT_EQ(w.CREATE(0, CREATE_Button, 777), 0) << "no such parent";
                w.CREATE(-5, CREATE_Button);
                w.setProperty(-5, PROP_Text, "&Gone");
                w.DESTROY(w.feq("?KIND")); // with its radios
                // The posted event comes back through ACCEPT as the branch for ?LIST + 2, which
                // destroys the group and ends the loop.
                POST(EVENT_Accepted, group);
            } else if (FIELD() == w.feq("?LIST") + 2) { // the group made above
                w.DESTROY(FIELD());
                BREAK();
            }
        }
    });
    int ok = driver.control(id, "?OK");
    int kind = driver.control(id, "?KIND");
    driver.press(id, ok);
    driver.join();
    (void)kind;
}

TEST_F(WindowModelTest, AWindowMovedByTheUserKeepsItsPlaceAndIsTold) {
    std::vector<int> events;
    long long x = 0, y = 0;
    driver.start([&] {
        Window w = formSpec().build();
        w.OPEN();
        while (ACCEPT()) {
            events.push_back(EVENT());
            if (EVENT() == EVENT_Moved) {
                x = w.property(0, PROP_Xpos).integer();
                y = w.property(0, PROP_Ypos).integer();
                BREAK();
            }
        }
    });
    // The driver's move reaches the block as EVENT_Moved, and PROP_Xpos and PROP_Ypos already hold
    // the new place when it is read.
    driver.move(driver.window("Form"), 40, 25);
    driver.join();
    EXPECT_EQ(events.back(), EVENT_Moved);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 25);
}

TEST_F(WindowModelTest, AProgressBarRunsFromZeroToAHundredUnlessGivenARange) {
    WindowId id = 0;
    int bar = 0;
    driver.start([&] {
        Window w = window("P", "Progress").controls({progress().equate("?BAR")}).build();
        bar = w.feq("?BAR");
        EXPECT_EQ(w.property(bar, PROP_RangeLow).integer(), 0);
        EXPECT_EQ(w.property(bar, PROP_RangeHigh).integer(), 100);
        w.setProperty(bar, PROP_RangeHigh, 250);
        EXPECT_EQ(w.property(bar, PROP_RangeHigh).integer(), 250);
        // Other controls have no range of their own.
        EXPECT_EQ(w.property(0, PROP_RangeHigh).text(), "");
        w.OPEN();
        id = w.id();
        // A bar without a use variable moves through CHANGE.
        w.CHANGE(bar, 120);
        // The empty loop keeps the window open until driver.close ends it.
        while (ACCEPT()) {
        }
    });
    EXPECT_EQ(driver.text(id, bar), "");
    EXPECT_EQ(driver.property(id, bar, PROP_ScreenText), "120");
    EXPECT_EQ(driver.property(id, bar, PROP_RangeHigh), "250");
    driver.close(id);
    driver.join();
}

} // namespace
} // namespace vx::ui
