#include "platform/ui/messagebox.h"

#include <algorithm>

#include "platform/rtl/environment.h"
#include "platform/rtl/text.h"
#include "platform/rtl/value.h"
#include "platform/ui/runtime.h"
#include "platform/ui/runtimestate.h"

namespace vx::ui {

std::vector<change::MessageButton> messageButtons(const rtl::MessageRequest& request) {
    std::vector<change::MessageButton> buttons;
    std::string_view given = rtl::trimmed(request.buttons);
    if (!given.empty() && !rtl::NUMERIC(given)) {
        int value = 1;
        std::size_t start = 0;
        for (;;) {
            std::size_t bar = given.find('|', start);
            std::string_view text =
                given.substr(start, bar == std::string_view::npos ? bar : bar - start);
            buttons.push_back({value++, std::string(text)});
            if (bar == std::string_view::npos) break;
            start = bar + 1;
        }
        return buttons;
    }
    long long set = given.empty() ? static_cast<long long>(rtl::BUTTON_OK)
                                  : rtl::clampedInteger(rtl::textToNumber(given));
    const auto& texts = rtl::environment().buttons;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        int value = 1 << i;
        if (set & value) buttons.push_back({value, texts[i]});
    }
    if (buttons.empty()) buttons.push_back({rtl::BUTTON_OK, texts[0]});
    return buttons;
}

namespace {

int defaultOf(const rtl::MessageRequest& request,
              const std::vector<change::MessageButton>& buttons) {
    for (const auto& b : buttons)
        if (b.value == request.defaultButton) return b.value;
    return buttons.front().value;
}

} // namespace

int showMessageBox(const rtl::MessageRequest& request) {
    auto buttons = messageButtons(request);
    int fallback = defaultOf(request, buttons);
    Runtime& rt = Runtime::instance();
    if (!holdsRunLock() || !rt.display.load()) return fallback;
    change::MessageRequested box;
    box.id = rt.newRequest();
    box.thread = THREAD();
    box.text = request.text;
    box.caption = request.caption.value_or("");
    box.icon = request.icon.value_or("");
    box.buttons = buttons;
    box.defaultButton = fallback;
    box.style = request.style;
    RequestId id = box.id;
    rt.notify(std::move(box));
    auto answer = rt.awaitAnswer(id);
    if (!answer) return fallback;
    const auto* reply = std::get_if<input::AnswerMessage>(&*answer);
    if (!reply) return fallback;
    int chosen = reply->button;
    // Only a button the box showed counts; anything else is taken as the default.
    bool shown = std::any_of(buttons.begin(), buttons.end(),
                             [chosen](const auto& b) { return b.value == chosen; });
    return shown ? chosen : fallback;
}

bool showStopBox(const std::string& text) {
    Runtime& rt = Runtime::instance();
    if (!holdsRunLock() || !rt.display.load()) return false;
    const auto& texts = rtl::environment().buttons;
    change::MessageRequested box;
    box.id = rt.newRequest();
    box.thread = THREAD();
    box.text = text;
    box.buttons = {{rtl::BUTTON_ABORT, texts[3]}, {rtl::BUTTON_IGNORE, texts[5]}};
    box.defaultButton = rtl::BUTTON_IGNORE;
    box.stop = true;
    RequestId id = box.id;
    rt.notify(std::move(box));
    auto answer = rt.awaitAnswer(id);
    const auto* reply = answer ? std::get_if<input::AnswerMessage>(&*answer) : nullptr;
    return reply && reply->button == rtl::BUTTON_ABORT;
}

void installMessageDisplay(bool install) {
    if (install)
        rtl::setMessageDisplay({showMessageBox, showStopBox});
    else
        rtl::setMessageDisplay({});
}

} // namespace vx::ui
