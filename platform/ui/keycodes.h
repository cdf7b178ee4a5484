// Key codes, as the run-time numbers them: the virtual key plus the shift states. A key
// that types a character carries the code of the key on a US keyboard (Shift+1 is '1' with
// Shift, the quote key 0xDE).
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
    ClearKey = 12, // the keypad's 5 with Num Lock off
    EnterKey = 13,
    PauseKey = 19,
    CapsLockKey = 20,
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
    PrintKey = 44,
    InsertKey = 45,
    DeleteKey = 46,
    AppsKey = 93, // the context-menu key
    KeyPad0 = 96, // KeyPad1 = KeyPad0 + 1, ... KeyPad9
    KeyPadAsterisk = 106,
    KeyPadPlus = 107,
    KeyPadMinus = 109,
    KeyPadPeriod = 110,
    KeyPadSlash = 111,
    F1Key = 112, // F2Key = F1Key + 1, ... F24Key
    NumLockKey = 144,
    ScrollLockKey = 145,
    SemicolonKey = 186,
    EqualKey = 187,
    CommaKey = 188,
    MinusKey = 189,
    PeriodKey = 190,
    SlashKey = 191,
    GraveKey = 192, // the back quote
    LeftBracketKey = 219,
    BackslashKey = 220,
    RightBracketKey = 221,
    ApostropheKey = 222,
    ShiftKey = 0x100,
    CtrlKey = 0x200,
    AltKey = 0x400,
};

constexpr int functionKey(int n) {
    return F1Key + n - 1;
}
constexpr int keyPadKey(int digit) {
    return KeyPad0 + digit;
}
// The key code of a typed character: the key that types it on the US keyboard the codes are
// numbered from, with Shift where that keyboard needs it ("!" is Shift+1); a letter is its
// key in either case. 0 for a character no key of that keyboard types.
constexpr int characterKey(char c) {
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    switch (c) {
    case ' ':
        return SpaceKey;
    case '\t':
        return TabKey;
    case '\b':
        return BSKey;
    case '\r':
    case '\n':
        return EnterKey;
    case ';':
        return SemicolonKey;
    case '=':
        return EqualKey;
    case ',':
        return CommaKey;
    case '-':
        return MinusKey;
    case '.':
        return PeriodKey;
    case '/':
        return SlashKey;
    case '`':
        return GraveKey;
    case '[':
        return LeftBracketKey;
    case '\\':
        return BackslashKey;
    case ']':
        return RightBracketKey;
    case '\'':
        return ApostropheKey;
    default:
        break;
    }
    constexpr char shifted[] = ":+<_>?~{|}\")!@#$%^&*(";
    constexpr char unshifted[] = ";=,-./`[\\]'0123456789";
    for (int i = 0; shifted[i] != 0; ++i)
        if (shifted[i] == c) return characterKey(unshifted[i]) | ShiftKey;
    return 0;
}

// The printable character a key code types on the US keyboard, Caps Lock off: for input that
// names only the key (a program's PRESSKEY, a test driver). 0 for a key that types none.
constexpr char typedCharacter(int keyCode) {
    if (keyCode & (CtrlKey | AltKey)) return 0;
    const int base = keyCode & 0xFF;
    if (base >= 'A' && base <= 'Z')
        return static_cast<char>(keyCode & ShiftKey ? base : base - 'A' + 'a');
    for (char c = ' '; c < 0x7F; ++c)
        if (!(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && characterKey(c) == keyCode)
            return c;
    return 0;
}

} // namespace vx::ui
