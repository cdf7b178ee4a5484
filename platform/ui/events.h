// Event numbers, as the run-time numbers them. Field events (below 100h) and 101h-1FFh
// belong to a control; 200h and up to the window.
#pragma once

namespace vx::ui {

enum Event : int {
    EVENT_None = 0,
    EVENT_Accepted = 0x01,
    EVENT_NewSelection = 0x02,
    EVENT_ScrollUp = 0x03,
    EVENT_ScrollDown = 0x04,
    EVENT_PageUp = 0x05,
    EVENT_PageDown = 0x06,
    EVENT_ScrollTop = 0x07,
    EVENT_ScrollBottom = 0x08,
    EVENT_Locate = 0x09,
    // A list its program pages (PROP_ListTotal) shows rows the program does not hold: it was
    // scrolled, its thumb dragged, or it grew (PROP_TopRow and PROP_Items say what it shows).
    EVENT_ScrollDrag = 0x0A,
    EVENT_AlertKey = 0x0F,
    EVENT_PreAlertKey = 0x10,
    EVENT_Drop = 0x13,
    EVENT_Selected = 0x101, // a control got the focus
    EVENT_CloseWindow = 0x201,
    EVENT_CloseDown = 0x202,
    EVENT_OpenWindow = 0x203,
    EVENT_LoseFocus = 0x205,
    EVENT_GainFocus = 0x206,
    EVENT_Timer = 0x20B,
    EVENT_Completed = 0x225,
    EVENT_Moved = 0x230,
    EVENT_Sized = 0x231,
};

constexpr bool isFieldEvent(int event) {
    return event > 0 && event < 0x200;
}

} // namespace vx::ui
