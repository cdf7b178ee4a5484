// Entry editing as a type-ahead look-up needs it: every key reaches the program with its
// key code, the caret and selection travel both ways, alert keys arrive as events.
#include <string>
#include <vector>

#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "uitest.h"

namespace vx::ui {
namespace {

class EditingTest : public test::DriverTest {};

// Holds one record per event the entry raises: the event, its key code, the text on screen, and
// the selection start read at that moment.
struct Seen {
    int event;
    int key;
    std::string text;
    int caret;
};

TEST_F(EditingTest, ImmediateEntriesReportEveryKeyAndAlertKeys) {
    std::vector<Seen> seen;
    std::string value;
    // The lambda is the program, run by the driver. The test body below acts as the user through
    // the driver and joins the program once its window is closed.
    driver.start([&] {
        // immediate makes the entry raise an event for each key typed. The three alrt keys arrive
        // as alert-key events.
        Window w =
            window("P1$LOOKUP", "Lookup")
                .controls(
                    {entry("@s20").equate("?ENTRY").immediate().alrt(UpKey).alrt(DownKey).alrt(
                         AltKey + DownKey),
                     button("&Select").equate("?SELECT")})
                .build();
        int entryC = w.feq("?ENTRY");
        w.USE(entryC, USE(value));
        w.OPEN("Lookup");
        while (ACCEPT()) {
            // Only the entry's events are recorded; the button's are skipped.
            if (FIELD() != entryC) continue;
            seen.push_back({EVENT(), KEYCODE(), w.property(entryC, PROP_ScreenText).text(),
                            static_cast<int>(w.property(entryC, PROP_SelStart).integer())});
            // Only the first new-selection completes the text, so the later 'X' is recorded as
            // typed and does not redo the completion. The SELECT here raises the EVENT_Selected
            // that becomes seen[1].
            if (EVENT() == EVENT_NewSelection && seen.size() == 1) {
                // Complete the text and select the completed part, as type-ahead does.
                w.setProperty(entryC, PROP_ScreenText, "alpha");
                w.SELECT(entryC, 2, 5);
            }
        }
    });
    WindowId w = driver.window("Lookup");
    int entryC = driver.control(w, "?ENTRY");
    // Typing "a" without accepting lets the program complete it. The driver then sees "alpha" with
    // bytes 2 to 5, "lpha", selected.
    driver.type(w, entryC, "a", false);
    EXPECT_EQ(driver.text(w, entryC), "alpha");
    EXPECT_EQ(driver.property(w, entryC, PROP_SelStart), "2");
    EXPECT_EQ(driver.property(w, entryC, PROP_SelEnd), "5");
    EXPECT_EQ(driver.focus(w), entryC);
    // Alt+Down was alerted, so it arrives as EVENT_AlertKey with the code 1064 that AltKey +
    // DownKey gives.
    driver.key(w, entryC, AltKey + DownKey);
    driver.key(w, entryC, 'X'); // not alerted: a new selection with its key code
    // An empty text with accept raises EVENT_Accepted, which is the last record.
    driver.type(w, entryC, "", true);
    driver.close(w);
    driver.join();

    ASSERT_GE(seen.size(), 5u);
    EXPECT_EQ(seen[0].event, EVENT_NewSelection);
    // A typed 'a' is reported as 'A', the code of its key. The caret reads 2, just past the one
    // typed byte, before the program completes the text.
    EXPECT_EQ(seen[0].key, 'A');
    EXPECT_EQ(seen[0].text, "a");
    EXPECT_EQ(seen[0].caret, 2);
    EXPECT_EQ(seen[1].event, EVENT_Selected); // from SELECT
    EXPECT_EQ(seen[2].event, EVENT_AlertKey);
    EXPECT_EQ(seen[2].key, 1064);
    EXPECT_EQ(seen[3].event, EVENT_NewSelection);
    EXPECT_EQ(seen[3].key, 'X');
    EXPECT_EQ(seen.back().event, EVENT_Accepted);
}

TEST_F(EditingTest, InputForControlsTheUserCannotReachIsRefused) {
    int pressed = 0;
    std::vector<std::string> failures;
    // Each input the driver refuses is collected here as a message, so the test can count them.
    driver.onFailure([&](const std::string& m) { failures.push_back(m); });
    driver.start([&] {
        Window w = window("P1$W", "W")
                       .controls({group("G", {button("&In").equate("?IN")}).equate("?G"),
                                  button("&Off").equate("?OFF").disable()})
                       .build();
        w.OPEN();
        while (ACCEPT())
            if (EVENT() == EVENT_Accepted) {
                ++pressed;
                w.DISABLE(w.feq("?G"));
            }
    });
    WindowId w = driver.window("W");
    // ?OFF is disabled, so this press is refused and is the first failure.
    driver.press(w, driver.control(w, "?OFF"));
    // The first press of ?IN is accepted, and the program then disables its group ?G.
    driver.press(w, driver.control(w, "?IN"));
    driver.press(w, driver.control(w, "?IN"));             // its group is disabled now
    // This accept goes around the driver, so it adds no failure; it does not count as a press
    // either, so failures stays at 2 and pressed at 1.
    sendInput(input::Accept{w, driver.control(w, "?IN")}); // forged past the driver
    // settle lets the program handle everything sent so far before the counts are read.
    driver.settle();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(failures.size(), 2u);
    driver.close(w);
    driver.join();
}

TEST_F(EditingTest, ResourcesNumberAFramesMenusAndToolbarNegative) {
    // The module is registered as "rsctest". loadWindow below finds it, and the window, under any
    // case of their names.
    registerResources("rsctest",
                      {application("P1$APPFRAME", "Frame")
                           .menubar({menu("&File", {item("&Open"), separator(), item("E&xit")}),
                                     menu("&Help", {item("&About")})})
                           .toolbar({button("").tip("Open"), button("").tip("Save")})
                           .controls({string("Body")}),
                       window("P1$WINDOW", "Window")
                           .menubar({menu("&Actions", {item("&Go")})})
                           .controls({button("&OK")})});
    onPlatform([] {
        Window frame = loadWindow("RSCTEST", "p1$appframe");
        // In an application frame, the menu bar and toolbar are numbered downward from -1 in
        // order. File is -1, Open -2, the separator -3, Exit -4, Help -5 and About -6, then the
        // two toolbar buttons are -7 and -8. The body control is 1.
        EXPECT_EQ(frame.controls(), (std::vector<int>{-1, -2, -3, -4, -5, -6, -7, -8, 1}));
        EXPECT_EQ(frame.property(-4, PROP_Text).text(), "E&xit");
        // An item's parent is its menu, so Exit's parent is File at -1.
        EXPECT_EQ(frame.property(-4, PROP_Parent).integer(), -1);
        EXPECT_EQ(frame.property(-8, PROP_Tip).text(), "Save");
        EXPECT_EQ(frame.property(-8, PROP_Area).integer(), AREA_ToolBar);
        // Number 0 stands for the window itself.
        EXPECT_EQ(frame.property(0, PROP_Type).integer(), CREATE_Application);
        Window w = loadWindow("rsctest", "P1$WINDOW");
        // In a plain window, the menu, its item and the button get 1, 2 and 3.
        EXPECT_EQ(w.controls(), (std::vector<int>{1, 2, 3}));
        // An unknown window or module throws std::invalid_argument.
        EXPECT_THROW(loadWindow("rsctest", "P1$NONE"), std::invalid_argument);
        EXPECT_THROW(loadWindow("nomodule", "P1$APPFRAME"), std::invalid_argument);
    });
}

} // namespace
} // namespace vx::ui
