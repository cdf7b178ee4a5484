// Property numbers, control types and colours of the window model.
//
// Properties are read and written by number, as the run-time numbers them. A property may
// carry an index (a status-bar zone, an alert slot, a list column); index 0 means none.
// Numbers from 7B00h to 7BFFh belong to this layer alone: they name state that the run-time
// keeps behind other means (the shown text of an entry, the state of a check box, ...). They
// stay clear of the run-time's list-column properties (7E00h up), which the control-file
// translation reads by number.
#pragma once

namespace vx::ui {

enum Property : int {
    // Windows and controls.
    PROP_Text = 0x7C00, // title, caption; the picture of entries, spins, combos, strings
    PROP_Type = 0x7C01, // control type (CREATE_...); read only
    PROP_Xpos = 0x7C02, // dialog units
    PROP_Ypos = 0x7C03,
    PROP_Width = 0x7C04,
    PROP_Height = 0x7C05,
    PROP_FontName = 0x7C06,
    PROP_FontSize = 0x7C07,
    PROP_FontColor = 0x7C08, // 00BBGGRRh
    PROP_FontStyle = 0x7C09, // weight: 400 normal, 700 bold
    PROP_FontCharSet = 0x7C0C,
    PROP_RangeLow = 0x7C14,  // progress bar: the value of an empty bar (default 0)
    PROP_RangeHigh = 0x7C15, // progress bar: the value of a full bar (default 100)
    PROP_Fill = 0x7C57,      // background colour of a control
    PROP_Color = 0x7C58,
    PROP_SelectedColor = 0x7C59,
    PROP_SelectedFillColor = 0x7C5A,
    PROP_Column = 0x7C5C, // list: the current column (1-based), 0 none
    PROP_Disable = 0x7C5F,
    PROP_From = 0x7C62, // literal item list of a list or combo, "|" between items
    PROP_Hide = 0x7C65,
    PROP_Hlp = 0x7C66,       // help identifier
    PROP_Immediate = 0x7C6A, // every key reaches the program as a new-selection event
    PROP_Msg = 0x7C73,       // status-bar message
    PROP_Icon = 0x7C7C,
    PROP_Skip = 0x7C81, // the Tab key passes the control by
    PROP_Format = 0x7C85,
    PROP_SelStart = 0x7C8F, // entries: first selected character (the caret), 1-based
    PROP_Selected = 0x7C8F, // lists: the highlighted row, 1-based, 0 none
    PROP_SelEnd = 0x7C90,
    PROP_Tip = 0x7CA0,
    // list: where the rows its program holds stand in the whole list, which the program
    // pages itself: 0 they begin it, 100 they end it, between: neither; blank when the list
    // holds every row.
    PROP_VScrollPos = 0x7C2B,
    // Windows.
    PROP_Status = 0x7D00,     // index n: width of status-bar zone n (-1 takes the rest)
    PROP_StatusText = 0x7D01, // index n: text of status-bar zone n
    PROP_Alrt = 0x7D06,       // index n: alert key in slot n (1-255)
    PROP_NextField = 0x7D0B,  // window, index c: the control after c in order, 0 after the last
    PROP_Touched = 0x7A06,    // the shown text changed since the last DISPLAY
    PROP_Parent = 0x7A07,     // the control that holds this one, 0 the window
    PROP_Use = 0x7A10,        // the use variable's value
    // Of this layer.
    PROP_ScreenText = 0x7B00, // what an entry, spin or combo shows (through its picture)
    PROP_Checked = 0x7B01,    // check box, menu item with a check: 1 or 0
    PROP_Choice = 0x7B02,     // option: the chosen radio; sheet: the chosen tab (control number)
    PROP_Value = 0x7B03,      // radio: the value it gives its option's use variable
    PROP_Area = 0x7B04,       // where a control stands: AREA_...
    PROP_Edit = 0x7B05,       // list, index column: control shown over the cell to edit it
    PROP_Timer = 0x7B06,      // window: timer interval, hundredths of a second, 0 none
    PROP_Maximize = 0x7B07,   // window: opened maximised
    PROP_Resize = 0x7B08,     // window: the user may resize it
    PROP_Center = 0x7B09,     // window: opened centred
    PROP_MDI = 0x7B0A,        // window: an MDI child of the frame
    PROP_Modal = 0x7B0B,      // window: a modal dialog
    PROP_Wallpaper = 0x7B0C,
    PROP_Key = 0x7B0D,       // the key that presses a button or menu item
    PROP_Default = 0x7B0E,   // button: pressed by Enter
    PROP_Std = 0x7B0F,       // menu item: a standard action of the display (STD_...)
    PROP_Separator = 0x7B10, // menu item: a separator line
    PROP_MinWidth = 0x7B11,
    PROP_MinHeight = 0x7B12,
    PROP_Equate = 0x7B13,   // the control's name in the resource ("?LIST"); read only
    PROP_IconList = 0x7B14, // list, index n: the icon file of icon number n of an icon column
    PROP_NoSheet = 0x7B15,  // sheet: its tabs without headers (the program chooses the tab)
    // button: the user can press it while later windows of its thread run (a process's Cancel
    // below the windows of the steps it runs): those windows are asked to close, each by a
    // close-window event, and the press reaches the button's window when it runs again.
    PROP_Reachable = 0x7B16,
    // A list whose program holds only a page of a longer list (a page-loaded browse): the row
    // of the whole list that the queue's first row is, and the rows of the whole list (0: the
    // queue is the whole list). The display shows the queue's rows at their place, with a
    // scroll bar over the whole list; shown rows the queue does not hold, it tells the
    // program (EVENT_ScrollDrag). Home and End past the rows held ask the program for the
    // first or last row (input::Scroll).
    PROP_ListFirst = 0x7B17,
    PROP_ListTotal = 0x7B18,
    // A list: the row of the whole list shown at its top, and the rows it has room for, as
    // the display last told (input::ShowRows); read only.
    PROP_TopRow = 0x7B19,
    PROP_Items = 0x7B1A,
    // List columns, index n = column n (1-based). Read from and written into the list's
    // FORMAT (listformat.h), so a column changed here is the column the list shows.
    PROPLIST_Header = 0x7E03,
    PROPLIST_Width = 0x7E04, // dialog units
    PROPLIST_Picture = 0x7E05,
    PROPLIST_Exists = 0x7E0A,      // "1" while the column exists, else blank; read only
    PROPLIST_FieldNo = 0x7E0E,     // the queue field the column shows, 1-based; read only
    PROPLIST_GroupHeader = 0x7E43, // the header of the group that holds the column
    PROPLIST_Justify = 0x7B40,     // "L", "R", "C" or "D"
    // Where the latest mouse press on a list fell: row (1-based, 0 none), column, zone.
    PROPLIST_MouseDownRow = 0x7B41,
    PROPLIST_MouseDownField = 0x7B42,
    PROPLIST_MouseDownZone = 0x7B43, // LISTZONE_...
};

// Where a mouse press on a list fell.
enum ListZone : int {
    LISTZONE_Nowhere = 0, // below the last row, or beside the columns
    LISTZONE_Field = 1,   // a cell
    LISTZONE_Header = 2,  // a column heading
};

// Control types (the value of PROP_Type) and window types.
enum ControlType : int {
    CREATE_SString = 1, // variable string: shows its use variable through its picture
    CREATE_String = 2,
    CREATE_Image = 3,
    CREATE_Region = 4,
    CREATE_Line = 5,
    CREATE_Box = 6,
    CREATE_Ellipse = 7,
    CREATE_Entry = 8,
    CREATE_Button = 9,
    CREATE_Prompt = 10,
    CREATE_Option = 11,
    CREATE_Check = 12,
    CREATE_Group = 13,
    CREATE_List = 14,
    CREATE_Combo = 15,
    CREATE_Spin = 16,
    CREATE_Text = 17,
    CREATE_Menu = 19,
    CREATE_Item = 20,
    CREATE_Radio = 21,
    CREATE_Application = 24,
    CREATE_Window = 25,
    CREATE_Report = 26,
    CREATE_DropList = 33,
    CREATE_DropCombo = 34,
    CREATE_Progress = 35,
    CREATE_Panel = 36,
    CREATE_Sheet = 37,
    CREATE_Tab = 38,
};

// Where a control stands.
enum ControlArea : int {
    AREA_Body = 0,
    AREA_MenuBar = 1,
    AREA_ToolBar = 2,
};

// Standard actions a display performs itself for a menu item or button.
enum StandardAction : int {
    STD_None = 0,
    STD_PrintSetup = 1,
    STD_Copy = 2,
    STD_Cut = 3,
    STD_Paste = 4,
    STD_TileWindow = 5,
    STD_CascadeWindow = 6,
    STD_ArrangeIcons = 7,
    STD_HelpIndex = 8,
    STD_HelpSearch = 9,
    STD_HelpOnHelp = 10,
    STD_Close = 11,
};

// Colours are 00BBGGRRh; a system colour is COLOR_System plus its index.
inline constexpr long long COLOR_None = -1;
inline constexpr long long COLOR_System = 0x80000000LL;
constexpr long long colourRGB(int red, int green, int blue) {
    return static_cast<long long>(red) | static_cast<long long>(green) << 8 |
           static_cast<long long>(blue) << 16;
}

// The control types whose text (PROP_Text) is the picture of what they show.
constexpr bool textIsPicture(int type) {
    return type == CREATE_Entry || type == CREATE_SString || type == CREATE_Spin ||
           type == CREATE_Combo || type == CREATE_DropCombo;
}

} // namespace vx::ui
