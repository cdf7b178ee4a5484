// Key codes and the characters they type on the keyboard the codes are numbered from: every
// printable character comes back from the code a keyboard gives for it, so a program's
// PRESSKEY or a test driver's key types what a user's key would.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/ui/keycodes.h"

namespace vx::ui {
namespace {

TEST(KeyCodesTest, EveryPrintableCharacterIsTypedByTheCodeOfItsKey) {
    for (char c = ' '; c < 0x7F; ++c) {
        SCOPED_TRACE(std::string(1, c));
        const int code = characterKey(c) | (c >= 'A' && c <= 'Z' ? int(ShiftKey) : 0);
        ASSERT_NE(code, 0);
        EXPECT_EQ(typedCharacter(code), c);
    }
}

TEST(KeyCodesTest, KeysWithCtrlOrAltOrWithoutACharacterTypeNone) {
    for (int code :
         std::initializer_list<int>{CtrlKey | 'S', AltKey | 'F', CtrlKey | ShiftKey | '7', EnterKey,
                                    BSKey, TabKey, EscKey, F1Key, DownKey, KeyPad0, 0})
        EXPECT_EQ(typedCharacter(code), 0) << code;
}

} // namespace
} // namespace vx::ui
