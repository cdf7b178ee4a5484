// System properties, and MESSAGE, STOP and HALT with their hooks.
//
// Three system properties hold the message, stop and halt hooks as typed function slots,
// empty for none. While a slot is set, the statement calls the hook instead of its own
// behaviour. Without a hook, MESSAGE and STOP hand their request to the display
// (setMessageDisplay; the window layer installs the real one), and HALT runs the term
// routines of the module table and ends the process through the halt handler, which tests
// replace.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vx::rtl {

enum SystemProperty : int {
    PROP_HaltHook = 0x7A34,
    PROP_MessageHook = 0x7A35,
    PROP_StopHook = 0x7A36,
};

// Message-box buttons, added together for the set shown.
enum Buttons : int {
    BUTTON_OK = 1,
    BUTTON_YES = 2,
    BUTTON_NO = 4,
    BUTTON_ABORT = 8,
    BUTTON_RETRY = 16,
    BUTTON_IGNORE = 32,
    BUTTON_CANCEL = 64,
    BUTTON_HELP = 128,
};

// Icons: FFh, 01h, then a Windows standard icon id as a 16-bit little-endian number.
inline const std::string ICON_QUESTION = std::string("\xFF\x01\x02\x7F", 4);    // 32514
inline const std::string ICON_EXCLAMATION = std::string("\xFF\x01\x03\x7F", 4); // 32515
inline const std::string ICON_ASTERISK = std::string("\xFF\x01\x04\x7F", 4);    // 32516
inline const std::string ICON_APPLICATION = std::string("\xFF\x01\x05\x7F", 4); // 32517

struct MessageRequest {
    std::string text; // "|" breaks a line
    std::optional<std::string> caption;
    std::optional<std::string> icon;
    // Buttons as text: a number (the sum of Buttons) or custom button texts separated by
    // "|". Blank means OK.
    std::string buttons;
    int defaultButton = 0;
    int style = 0;
};

using MessageHook = int (*)(const MessageRequest&);
using StopHook = void (*)(const std::optional<std::string>& text);
using HaltHook = void (*)(int code, const std::optional<std::string>& text);

// The hook slots (system properties 7A35h, 7A36h, 7A34h). Process-wide.
MessageHook messageHook();
StopHook stopHook();
HaltHook haltHook();
void setMessageHook(MessageHook hook);
void setStopHook(StopHook hook);
void setHaltHook(HaltHook hook);

// MESSAGE: the button chosen (its Buttons value, or 1.. for custom texts).
int MESSAGE(std::string_view text, std::optional<std::string_view> caption = std::nullopt,
            std::optional<std::string_view> icon = std::nullopt, std::string_view buttons = {},
            int defaultButton = 0, int style = 0);
// STOP: shows the text and asks whether to end the program; ends it through HALT(0) when
// the user says so, returns otherwise.
void STOP(std::optional<std::string_view> text = std::nullopt);
// HALT: ends the program with `code` after showing the text (when given; straight to the
// display, never through the message hook) and running the term routines that have not
// run yet. Returns only when the halt hook is set or a test's halt handler returns.
void HALT(int code = 0, std::optional<std::string_view> text = std::nullopt);

// Where MESSAGE and STOP go without a hook. The stand-in answers the default button (OK
// when none) and, for STOP, "go on"; tests and the window layer replace it.
struct MessageDisplay {
    std::function<int(const MessageRequest&)> message;
    // True when the user chose to end the program.
    std::function<bool(const std::string& text)> stop;
};
// An empty member goes back to the stand-in.
void setMessageDisplay(MessageDisplay display);
// The stand-in's answer, and what a display answers for a box closed without a choice:
// the default button when one is given, else the first button of the set (the lowest
// Buttons value of a number, 1 for custom texts, OK when blank).
int defaultButtonOf(const MessageRequest& request);
// What HALT finally does; the default (also after an empty handler) ends the process with
// std::exit(code).
void setHaltHandler(std::function<void(int code)> handler);

} // namespace vx::rtl
