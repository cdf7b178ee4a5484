// VXENVCT and VXENVPICCT: push a translated locale environment into the run-time.
//
// The translations are held in the program's language file under the entry names
// themselves: the text "CLAMONTH" translated is the list of month names, "CLAMSG5"
// translated is run-time message 5. An entry the file lacks is left as the run-time has it.
// VXENVPICCT takes month names and AM/PM from a locale object instead.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/rtl/types.h"

namespace vx::engine {

class VXSTRCT;
class VXPICCT;

// FLAGS: the setters SETENV calls, and how some of them choose their value.
enum EnvironmentFlags : rtl::ULONG {
    ENV_CHARSET = 0x1,
    ENV_COLSEQ = 0x2,
    ENV_DIGRAPH = 0x4,
    ENV_AMPM = 0x8,
    ENV_MONTH = 0x10,
    ENV_MON = 0x20,
    ENV_CASE = 0x40,
    ENV_BUTTONS = 0x80,
    ENV_ERRORS = 0x100,         // run-time messages 1 to 100
    ENV_CHARSETOEM = 0x200,     // character set "OEM"
    ENV_WINDOWSCHARSET = 0x400, // character set "WINDOWS", collating sequence from GETCOLSEQ
    ENV_WINDOWSCOLSEQ = 0x800,  // collating sequence "WINDOWS"
    ENV_WINDOWSCASE = 0x1000,   // case "WINDOWS"
    ENV_COMPUTEDCASE = 0x2000,  // case from GETCASE
};

// The button texts when the language file has no "CLABUTTON": this list, translated whole.
inline constexpr std::string_view kDefaultButtons =
    "OK,&Yes,&No,&Abort,&Retry,&Ignore,Cancel,&Help";

class VXENVCT {
public:
    VXENVCT() = default;
    virtual ~VXENVCT() = default;
    VXENVCT(const VXENVCT&) = delete;
    VXENVCT& operator=(const VXENVCT&) = delete;

    VXSTRCT* SC = nullptr; // the translation engine
    rtl::ULONG FLAGS = 0;
    std::string BUTTONS; // the button texts last pushed or about to be

    // Operations in slot order.
    virtual void SETENV();
    virtual void SETCHARSET();
    virtual void SETCOLSEQ();
    // The characters 32 to 255 in the order of the user's locale (the blank first).
    virtual std::string GETCOLSEQ();
    virtual void SETDIGRAPH();
    virtual void SETAMPM();
    virtual void SETMONTH();
    virtual void SETMON();
    virtual void SETCASE();
    // The code page's upper-case letters, ",", their lower-case letters.
    virtual std::string GETCASE();
    // Replaces the text of one button (1 OK, 2 Yes, 4 No, ... 128 Help) and pushes the list.
    virtual void SETBUTTON(rtl::SHORT code, std::string_view text);
    virtual void SETBUTTONS();
    virtual void SETBUTTONS(std::string_view list);
    // Messages 1 to `count` from their translated "CLAMSG<n>" entries.
    virtual void SETERRORS(int count);
    // The run-time's LOCALE(entry, value); without a value, LOCALE(file).
    virtual void LOCALE(std::string_view entry,
                        std::optional<std::string_view> value = std::nullopt);

    void INIT(VXSTRCT& engine, rtl::ULONG flags);
    void SETFLAGS(rtl::ULONG flags) { FLAGS = flags; }

protected:
    // Pushes the translation of `entry` when the language file has one.
    void pushTranslated(std::string_view entry);
    std::string translate(std::string_view text) const;
};

class VXENVPICCT : public VXENVCT {
public:
    VXPICCT* PC = nullptr;

    void SETAMPM() override;
    void SETMONTH() override;
    void SETMON() override;

    using VXENVCT::INIT; // without a locale object: the language file's entries
    void INIT(VXSTRCT& engine, rtl::ULONG flags, VXPICCT& pictures);
};

} // namespace vx::engine
