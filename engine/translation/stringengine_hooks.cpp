// The string engine's message, stop and halt hooks and the statements a hook procedure
// uses while its own hook is off.
#include "engine/translation/stringengine.h"

#include "platform/rtl/text.h"

namespace vx::engine {

namespace {

constexpr BYTE bitOf(int selector) {
    return static_cast<BYTE>(1u << selector);
}

// Selector 0 is all three, in the order 1, 2, 3; any other value none.
template <class Each> void forSelected(BYTE selector, Each each) {
    if (selector == HOOK_All) {
        for (int s = HOOK_Message; s <= HOOK_Halt; ++s) each(s);
    } else if (selector <= HOOK_Halt) {
        each(selector);
    }
}

std::string boxed(OptionalText text) {
    // The buffers of the caption, icon and buttons hold 255 characters.
    return text ? std::string(text->substr(0, 255)) : std::string();
}

} // namespace

HookOff::HookOff(VXSTRCT& engine, BYTE selector) : engine_(engine), selector_(selector) {
    if (!ownProcedure()) {
        message_ = rtl::messageHook();
        stop_ = rtl::stopHook();
        halt_ = rtl::haltHook();
    }
    engine_.UNSETHOOKS(selector_);
}

HookOff::~HookOff() {
    if (ownProcedure()) {
        engine_.SETHOOKS(selector_);
        return;
    }
    switch (selector_) {
    case HOOK_Message:
        rtl::setMessageHook(message_);
        break;
    case HOOK_Stop:
        rtl::setStopHook(stop_);
        break;
    default:
        rtl::setHaltHook(halt_);
        break;
    }
}

bool HookOff::ownProcedure() const {
    switch (selector_) {
    case HOOK_Message:
        return engine_.MESSAGEHOOK != nullptr;
    case HOOK_Stop:
        return engine_.STOPHOOK != nullptr;
    default:
        return engine_.HALTHOOK != nullptr;
    }
}

void VXSTRCT::INITHOOKS(rtl::MessageHook message, rtl::StopHook stop, rtl::HaltHook halt) {
    // A slot that already holds the procedure about to be stored (a second INITHOOKS, a
    // restart) keeps the default saved before: saving the hook as its own default would
    // make it call itself once it takes itself off.
    if (rtl::messageHook() != message || !message) DEFAULTMESSAGEHOOK = rtl::messageHook();
    if (rtl::stopHook() != stop || !stop) DEFAULTSTOPHOOK = rtl::stopHook();
    if (rtl::haltHook() != halt || !halt) DEFAULTHALTHOOK = rtl::haltHook();
    MESSAGEHOOK = message;
    STOPHOOK = stop;
    HALTHOOK = halt;
}

void VXSTRCT::SETHOOKS(BYTE selector) {
    forSelected(selector, [&](int s) {
        switch (s) {
        case HOOK_Message:
            if (!MESSAGEHOOK) return;
            rtl::setMessageHook(MESSAGEHOOK);
            break;
        case HOOK_Stop:
            if (!STOPHOOK) return;
            rtl::setStopHook(STOPHOOK);
            break;
        default:
            if (!HALTHOOK) return;
            rtl::setHaltHook(HALTHOOK);
            break;
        }
        installedHooks_ |= bitOf(s);
    });
}

void VXSTRCT::UNSETHOOKS(BYTE selector) {
    forSelected(selector, [&](int s) {
        switch (s) {
        case HOOK_Message:
            rtl::setMessageHook(DEFAULTMESSAGEHOOK);
            break;
        case HOOK_Stop:
            rtl::setStopHook(DEFAULTSTOPHOOK);
            break;
        default:
            rtl::setHaltHook(DEFAULTHALTHOOK);
            break;
        }
        installedHooks_ &= static_cast<BYTE>(~bitOf(s));
    });
}

void VXSTRCT::restoreInstalledHooks() {
    // Only the slots this engine filled: killing an engine that never hooked anything
    // leaves the program's hooks alone.
    for (int s = HOOK_Message; s <= HOOK_Halt; ++s)
        if (installedHooks_ & bitOf(s)) UNSETHOOKS(static_cast<BYTE>(s));
}

LONG VXSTRCT::TMESSAGE(std::string_view text, OptionalText caption, OptionalText icon,
                       OptionalText buttons, LONG defaultButton, LONG style) {
    const std::string captionText = boxed(caption);
    const std::string iconText = boxed(icon);
    const std::string buttonsText = boxed(buttons);
    HookOff off(*this, HOOK_Message);
    const std::string shown = TRANSLATESTRING(text);
    const std::string shownCaption = TRANSLATESTRING(captionText);
    return rtl::MESSAGE(shown, shownCaption, rtl::clipped(iconText), rtl::clipped(buttonsText),
                        defaultButton, style);
}

void VXSTRCT::TSTOP(OptionalText text) {
    HookOff off(*this, HOOK_Stop);
    if (text)
        rtl::STOP(TRANSLATESTRING(*text));
    else
        rtl::STOP();
}

void VXSTRCT::THALT(LONG code, OptionalText text) {
    HookOff off(*this, HOOK_Halt);
    if (text)
        rtl::HALT(code, TRANSLATESTRING(*text));
    else
        rtl::HALT(code);
}

LONG VXSTRCT::MESSAGE(std::string_view text, OptionalText caption, OptionalText icon,
                      OptionalText buttons, LONG defaultButton, LONG style) {
    const std::string captionText = boxed(caption);
    const std::string iconText = boxed(icon);
    const std::string buttonsText = boxed(buttons);
    HookOff off(*this, HOOK_Message);
    return rtl::MESSAGE(rtl::clipped(text), rtl::clipped(captionText), rtl::clipped(iconText),
                        rtl::clipped(buttonsText), defaultButton, style);
}

void VXSTRCT::STOP(OptionalText text) {
    HookOff off(*this, HOOK_Stop);
    if (text)
        rtl::STOP(rtl::clipped(*text));
    else
        rtl::STOP();
}

void VXSTRCT::HALT(LONG code, OptionalText text) {
    HookOff off(*this, HOOK_Halt);
    if (text)
        rtl::HALT(code, rtl::clipped(*text));
    else
        rtl::HALT(code);
}

} // namespace vx::engine
