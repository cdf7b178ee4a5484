#include "platform/rtl/system.h"

#include "platform/rtl/startup.h"

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <mutex>

namespace vx::rtl {
namespace {

// The slots are plain function pointers so that a hook owner can save a slot, compare it
// and put it back. Atomic: a thread may read a slot while another swaps it.
std::atomic<MessageHook> gMessageHook{nullptr};
std::atomic<StopHook> gStopHook{nullptr};
std::atomic<HaltHook> gHaltHook{nullptr};

struct Outlets {
    std::mutex lock;
    MessageDisplay display;
    std::function<void(int)> haltHandler;
};

Outlets& outlets() {
    static Outlets instance;
    return instance;
}

int standInMessage(const MessageRequest& request) {
    return defaultButtonOf(request);
}

MessageDisplay currentDisplay() {
    Outlets& o = outlets();
    std::lock_guard<std::mutex> guard(o.lock);
    return o.display;
}

// The display's own message box, never the hook: HALT's text and the version message are
// shown as given.
int showMessage(const MessageRequest& request) {
    MessageDisplay display = currentDisplay();
    return display.message ? display.message(request) : standInMessage(request);
}

std::optional<std::string> copyOf(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    return std::string(*text);
}

} // namespace

MessageHook messageHook() {
    return gMessageHook.load();
}
StopHook stopHook() {
    return gStopHook.load();
}
HaltHook haltHook() {
    return gHaltHook.load();
}
void setMessageHook(MessageHook hook) {
    gMessageHook.store(hook);
}
void setStopHook(StopHook hook) {
    gStopHook.store(hook);
}
void setHaltHook(HaltHook hook) {
    gHaltHook.store(hook);
}

int defaultButtonOf(const MessageRequest& request) {
    if (request.defaultButton != 0) return request.defaultButton;
    std::string_view buttons = request.buttons;
    while (!buttons.empty() && buttons.front() == ' ') buttons.remove_prefix(1);
    while (!buttons.empty() && buttons.back() == ' ') buttons.remove_suffix(1);
    if (buttons.empty()) return BUTTON_OK;
    int set = 0;
    auto [end, error] = std::from_chars(buttons.data(), buttons.data() + buttons.size(), set);
    if (error != std::errc() || end != buttons.data() + buttons.size())
        return 1; // custom texts: the first one
    // The first button a box shows is the lowest of the set (OK, Yes, No, Abort, ...).
    for (int button = BUTTON_OK; button <= BUTTON_HELP; button <<= 1)
        if (set & button) return button;
    return BUTTON_OK;
}

int MESSAGE(std::string_view text, std::optional<std::string_view> caption,
            std::optional<std::string_view> icon, std::string_view buttons, int defaultButton,
            int style) {
    MessageRequest request;
    request.text.assign(text);
    request.caption = copyOf(caption);
    request.icon = copyOf(icon);
    request.buttons.assign(buttons);
    request.defaultButton = defaultButton;
    request.style = style;
    if (MessageHook hook = gMessageHook.load()) return hook(request);
    return showMessage(request);
}

void STOP(std::optional<std::string_view> text) {
    if (StopHook hook = gStopHook.load()) {
        hook(copyOf(text));
        return;
    }
    MessageDisplay display = currentDisplay();
    bool end = display.stop ? display.stop(std::string(text.value_or(""))) : false;
    if (end) HALT(0);
}

void HALT(int code, std::optional<std::string_view> text) {
    if (HaltHook hook = gHaltHook.load()) {
        hook(code, copyOf(text));
        return;
    }
    if (text && !text->empty()) {
        MessageRequest request;
        request.text.assign(*text);
        showMessage(request);
    }
    runTermRoutines();
    std::function<void(int)> handler;
    {
        Outlets& o = outlets();
        std::lock_guard<std::mutex> guard(o.lock);
        handler = o.haltHandler;
    }
    if (handler)
        handler(code);
    else
        std::exit(code);
}

void setMessageDisplay(MessageDisplay display) {
    Outlets& o = outlets();
    std::lock_guard<std::mutex> guard(o.lock);
    o.display = std::move(display);
}

void setHaltHandler(std::function<void(int code)> handler) {
    Outlets& o = outlets();
    std::lock_guard<std::mutex> guard(o.lock);
    o.haltHandler = std::move(handler);
}

} // namespace vx::rtl
