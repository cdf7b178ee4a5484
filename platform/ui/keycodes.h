// Key codes, as the run-time numbers them: the virtual key plus the shift states.
#pragma once

namespace vx::ui {

enum KeyCode : int {
    MouseLeft = 1,
    MouseRight = 2,
    MouseCenter = 3,
    MouseLeft2 = 5, // double click
    MouseRight2 = 6,
    BSKey = 8,
    TabKey = 9,
    EnterKey = 13,
    EscKey = 27,
    SpaceKey = 32,
    PgUpKey = 33,
    PgDnKey = 34,
    EndKey = 35,
    HomeKey = 36,
    LeftKey = 37,
    UpKey = 38,
    RightKey = 39,
    DownKey = 40,
    InsertKey = 45,
    DeleteKey = 46,
    F1Key = 112, // F2Key = F1Key + 1, ...
    ShiftKey = 0x100,
    CtrlKey = 0x200,
    AltKey = 0x400,
};

constexpr int functionKey(int n) {
    return F1Key + n - 1;
}
// The key code of a typed character (letters as their upper-case virtual key).
constexpr int characterKey(char c) {
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : static_cast<unsigned char>(c);
}

} // namespace vx::ui
