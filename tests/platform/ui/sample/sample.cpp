/*
 * A small sample program on the UI runtime, with three windows registered under the module
 * "uisample". The frame starts the browse through START from its menu and toolbar. The browse
 * changes items through a modal form or deletes them after asking, and each change posts an
 * Accepted event for the statistics item, so the frame shows the change count in its status bar.
 * Items and the count live in a function-static SampleData. Every window opens and closes through
 * open and close, and its loop checks editKeyPressed first, so the hooks in WindowHooks see each
 * window under its procedure name.
 */
#include "sample.h"

#include <utility>

#include "platform/rtl/date.h"
#include "platform/rtl/picture.h"
#include "platform/rtl/system.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"

namespace vx::ui::sample {

namespace {

// FIELD() values sampleMain compares against for the frame's menu items and toolbar button, listed
// in the order they are registered below.
constexpr int kBrowseItem = -2;
constexpr int kStatisticsItem = -3;
constexpr int kExitItem = -4;
constexpr int kBrowseButton = -5;

// Opens a window through the program's hooks.
void open(Window& w, std::string_view procedure) {
    // ALERT makes the edit key come back from ACCEPT as EVENT_AlertKey, which editKeyPressed looks
    // for.
    w.OPEN(procedure);
    WindowHooks& h = hooks();
    if (h.editKey) w.ALERT(h.editKey);
    if (h.opened) h.opened(w, procedure);
}

void close(Window& w, std::string_view procedure) {
    // The closing hook runs before CLOSE, while the window is still open.
    if (hooks().closing) hooks().closing(w, procedure);
    w.CLOSE();
}

// A fixed text of the program, through its translator when it has one.
std::string translated(std::string_view text) {
    return hooks().translate ? hooks().translate(text) : std::string(text);
}

// A fixed text translated, then `value` put in place of its "%1".
std::string merged(std::string_view text, std::string_view value) {
    std::string out = translated(text);
    // Translation comes first, so the translator sees the template and not the value. Only the
    // first "%1" is replaced, and text without one comes back unchanged.
    if (std::size_t at = out.find("%1"); at != std::string::npos) out.replace(at, 2, value);
    return out;
}

// The edit key, when the window's event is it.
bool editKeyPressed(Window& w, std::string_view procedure) {
    WindowHooks& h = hooks();
    // All four must hold: a key set, the event an alert key, that very key, and an edit hook to
    // call.
    if (!h.editKey || EVENT() != EVENT_AlertKey || KEYCODE() != h.editKey || !h.edit) return false;
    h.edit(w, procedure);
    return true;
}

// True when the form was completed with OK.
bool form(Item& item) {
    Window w = loadWindow("uisample", "P1$FORM");
    // The form edits a copy, so Cancel leaves the caller's item as it was.
    Item edited = item;
    w.USE(w.feq("?NAME"), USE(edited.name));
    w.USE(w.feq("?QTY"), USE(edited.quantity));
    open(w, "ChangeItem");
    bool completed = false;
    while (ACCEPT()) {
        if (editKeyPressed(w, "ChangeItem")) continue;
        if (EVENT() != EVENT_Accepted) continue;
        if (FIELD() == w.feq("?OK")) {
            // UPDATE moves the values from the controls into the bound copy before it is handed
            // back.
            w.UPDATE();
            item = edited;
            completed = true;
            BREAK();
        } else if (FIELD() == w.feq("?CANCEL")) {
            BREAK();
        }
    }
    close(w, "ChangeItem");
    return completed;
}

void browse() {
    SampleData& d = data();
    Window w = loadWindow("uisample", "P1$BROWSE");
    int list = w.feq("?LIST");
    // FROM feeds the list from the item queue.
    w.FROM(list, &d.items);
    open(w, "BrowseItems");
    auto selected = [&] {
        // The selection is used as a 1-based position with 0 for none, hence the checks for
        // greater than 0 before GET.
        return static_cast<std::size_t>(w.property(list, PROP_Selected).integer());
    };
    while (ACCEPT()) {
        if (editKeyPressed(w, "BrowseItems")) continue;
        switch (EVENT()) {
        case EVENT_OpenWindow:
            // Selects the first row on opening, but only when there is one.
            if (d.items.RECORDS() > 0) w.setProperty(list, PROP_Selected, 1);
            break;
        case EVENT_Accepted:
            if (FIELD() == w.feq("?CHANGE") && selected() > 0) {
                d.items.GET(selected());
                // The form edits the queue buffer in place, and PUT writes it back only when OK
                // was pressed.
                if (form(d.items.buffer)) {
                    d.items.PUT();
                    ++d.changes;
                    // Posts an Accepted event for the statistics item, so the frame's loop shows
                    // the new change count.
                    POST(EVENT_Accepted, kStatisticsItem, 1);
                }
            } else if (FIELD() == w.feq("?DELETE") && selected() > 0) {
                d.items.GET(selected());
                int answer =
                    rtl::MESSAGE(merged("Delete %1?|Sure?", d.items.buffer.name.clip()),
                                 translated("Confirm"), rtl::ICON_QUESTION, "6", rtl::BUTTON_NO);
                if (answer == rtl::BUTTON_YES) {
                    d.items.DELETE();
                    ++d.changes;
                    POST(EVENT_Accepted, kStatisticsItem, 1);
                }
            } else if (FIELD() == w.feq("?CLOSE")) {
                // Posting CloseWindow ends the ACCEPT loop, so close() and the closing hook still
                // run.
                POST(EVENT_CloseWindow);
            }
            break;
        }
    }
    close(w, "BrowseItems");
}

} // namespace

WindowHooks& hooks() {
    // Function-local statics are created on first use and shared by every caller.
    static WindowHooks h;
    return h;
}

SampleData& data() {
    static SampleData d;
    return d;
}

void addItem(std::string_view name, std::int32_t quantity, double price, std::int32_t delivered) {
    auto& items = data().items;
    items.buffer.name = name;
    items.buffer.quantity = quantity;
    items.buffer.price = price;
    items.buffer.delivered = delivered;
    // ADD appends the buffer, so every field is set first.
    items.ADD();
}

void fillItems() {
    // FREE empties the queue first, so calling fillItems again does not duplicate the three items.
    data().items.FREE();
    addItem("Apples", 3, 1.25, rtl::DATE(3, 14, 2024));
    addItem("Pears", 5, 1250.5, rtl::DATE(11, 2, 2024));
    addItem("Plums", 7, 0.8, rtl::DATE(12, 24, 2024));
}

void registerSampleResources() {
    registerResources("uisample",
                      {
                          application("P1$APPFRAME", "Sample Frame")
                              .at(0, 0, 400, 250)
                              .resize()
                              .timer(100)
                              .status({-1, 80})
                              .menubar({menu("&File", {item("&Browse").msg("Browse the items"),
                                                       item("&Statistics"), item("E&xit")})})
                              .toolbar({button("Browse").tip("Browse the items")}),
                          window("P1$BROWSE", "Browse Items")
                              .mdi()
                              .at(10, 10, 300, 150)
                              .controls({
                                  list("80L(2)|M~Name~@s20@20R(2)~Qty~@n5@60R(2)~Price~@n-12.2@"
                                       "60R(2)~Delivered~@d6@")
                                      .equate("?LIST")
                                      .at(4, 4, 290, 110),
                                  button("&Change").equate("?CHANGE"),
                                  button("&Delete").equate("?DELETE"),
                                  button("&Close").equate("?CLOSE"),
                              }),
                          window("P1$FORM", "Change Item")
                              .modal()
                              .center()
                              .controls({
                                  prompt("&Name:").equate("?NAMEPROMPT"),
                                  entry("@s20").equate("?NAME"),
                                  prompt("&Quantity:").equate("?QTYPROMPT"),
                                  spin("@n5").equate("?QTY"),
                                  button("&OK").equate("?OK").isDefault(),
                                  button("Cancel").equate("?CANCEL"),
                              }),
                      });
}

void sampleMain() {
    Window w = loadWindow("uisample", "P1$APPFRAME");
    open(w, "Main");
    while (ACCEPT()) {
        if (editKeyPressed(w, "Main")) continue;
        switch (EVENT()) {
        case EVENT_Timer:
            // On each timer event the clock is formatted with "@t4" into status field 2.
            w.setProperty(0, PROP_StatusText, rtl::FORMAT(rtl::CLOCK(), "@t4"), 2);
            break;
        case EVENT_Accepted:
            switch (FIELD()) {
            case kBrowseItem:
            case kBrowseButton:
                START(browse, 25000);
                break;
            case kStatisticsItem:
                // Field 1 shows the translated label and the count kept in data().
                w.setProperty(0, PROP_StatusText,
                              translated("Changes:") + " " + std::to_string(data().changes), 1);
                break;
            case kExitItem:
                POST(EVENT_CloseWindow);
                break;
            }
            break;
        }
    }
    close(w, "Main");
}

} // namespace vx::ui::sample
