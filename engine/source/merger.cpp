/*
 * Replaces brace placeholders in a text with the values of registered expressions, and lets a user
 * pick a token from a list. ADDEXPRESSION keeps EXPRESSIONQ sorted by upper-cased token. MERGE
 * tokenizes with only the braces as delimiters, walks the tokens from last to first, looks each
 * enclosed one up with find, and writes the value over the token and its braces. SELECTTOKEN lists
 * EXPRESSIONQ in a modal window and inserts the chosen token, in braces, into the caller's text at
 * the caret.
 */
#include "engine/source/merger.h"

#include <algorithm>

#include "platform/rtl/error.h"
#include "platform/rtl/expression.h"
#include "platform/rtl/system.h"
#include "platform/ui/events.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/properties.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"

namespace vx::engine {
namespace {

constexpr std::string_view kResourceModule = "QZMERGECT";
constexpr std::string_view kTokenWindow = "P7$TOKENWINDOW";

void registerTokenWindow() {
    if (ui::findResource(kResourceModule, kTokenWindow)) return;
    using namespace ui;
    registerResources(
        kResourceModule,
        {window(std::string(kTokenWindow), "Select Merge Token Field")
             .at(0, 0, 400, 160)
             .center()
             .modal()
             .controls({list("160L(2)|M~Token~@s40@320L(2)|M~Expression~@s80@")
                            .equate("?List")
                            .at(4, 4, 392, 130)
                            .alrt(MouseLeft2),
                        button("&Select").equate("?Select").at(288, 140, 50, 14).isDefault(),
                        button("Cl&ose").equate("?Close").at(344, 140, 50, 14)})});
}

} // namespace

void QZMERGECT::INIT() {
    // Delimiter pairing is off, so every run between braces becomes a token, text outside the
    // braces included; MERGE checks for the enclosing braces itself.
    PARSERCT::INIT(0);
    SETDELIMITER("{}");
    EXPRESSIONQ.FREE();
}

void QZMERGECT::KILL() {
    EXPRESSIONQ.FREE();
    PARSERCT::KILL();
}

void QZMERGECT::RESET() {}

void QZMERGECT::ADDEXPRESSION(std::string_view token, std::string_view expression) {
    EXPRESSIONQ.buffer.TOKEN = rtl::UPPER(token);
    EXPRESSIONQ.buffer.EXPRESSION = expression;
    // Inserted after the entries of an equal token, so the first registered stays first.
    EXPRESSIONQ.ADD(rtl::Queue<Expression>::Order{rtl::ascending(&Expression::TOKEN)});
}

// The result points at the queue's record buffer, so the next find, ADDEXPRESSION or GET
// overwrites it; use it before looking up another token.
const QZMERGECT::Expression* QZMERGECT::find(std::string_view token) {
    EXPRESSIONQ.buffer.TOKEN = rtl::UPPER(rtl::clipped(token));
    EXPRESSIONQ.GET(rtl::Queue<Expression>::Order{rtl::ascending(&Expression::TOKEN)});
    return rtl::ERRORCODE() == 0 ? &EXPRESSIONQ.buffer : nullptr;
}

BYTE QZMERGECT::PUTTOKEN(LONG n, std::string_view value) {
    const Token* t = token(n);
    if (!t) return 0;
    // The working text grows with the value: a long value is never cut here, only when the
    // result is copied back into a field that cannot hold it.
    const std::size_t first = static_cast<std::size_t>(std::max<LONG>(t->LEFT - 1, 1)) - 1;
    const std::size_t last =
        std::min<std::size_t>(static_cast<std::size_t>(t->RIGHT + 1), TEXT.size());
    // For "a{X}b" the token X has LEFT = RIGHT = 3, so first is index 1 (the "{") and last is 4,
    // and the three characters "{X}" are replaced: the braces go with the token.
    TEXT.replace(first, last - first, rtl::clipped(value));
    return 1;
}

void QZMERGECT::MERGE(std::string& text) {
    // Each merge starts from an empty token list, whatever the previous text left.
    PARSERCT::RESET();
    // SETSTRING calls RESET virtually, which reaches the empty QZMERGECT::RESET, so without the
    // explicit PARSERCT::RESET above the tokens of earlier merges would stay in TOKENQ.
    SETSTRING(text);
    // Backwards because PUTTOKEN changes the length of TEXT: replacing a later token first leaves
    // the positions of the earlier ones valid.
    for (LONG n = GETTOKENCOUNT(); n >= 1; --n) {
        const Token& t = TOKENQ[static_cast<std::size_t>(n - 1)];
        // Only a token enclosed in braces is a placeholder.
        if (t.LEFT < 2 || charAt(t.LEFT - 1) != '{' || charAt(t.RIGHT + 1) != '}') continue;
        const Expression* e = find(GETTOKEN(n));
        if (!e || e->EXPRESSION.blank()) continue;
        PUTTOKEN(n, rtl::EVALUATE(e->EXPRESSION.clip()).text());
    }
    text = GETSTRING();
}

void QZMERGECT::SELECTTOKEN(ui::Window& window, LONG control, std::string& target) {
    registerTokenWindow();
    // An empty table only warns; the window still opens, with an empty list.
    if (EXPRESSIONQ.RECORDS() == 0) rtl::MESSAGE("There are no tokens available", "No Records");
    ui::Window w = ui::loadWindow(kResourceModule, kTokenWindow);
    const int list = w.feq("?List");
    w.FROM(list, &EXPRESSIONQ);
    w.OPEN("SelectToken");
    bool inserted = false;
    auto take = [&] {
        const auto row = static_cast<std::size_t>(w.property(list, ui::PROP_Selected).integer());
        if (row < 1 || row > EXPRESSIONQ.RECORDS()) return;
        EXPRESSIONQ.GET(row);
        const std::string token = "{" + EXPRESSIONQ.buffer.TOKEN.str() + "}";
        const auto caret = window.property(control, ui::PROP_SelStart).integer();
        // A caret of 1 means before the first character, so SelStart 5 inserts at index 4; a caret
        // past the end appends.
        const std::size_t at = caret - 1 <= 0 ? 0 : static_cast<std::size_t>(caret - 1);
        target.insert(std::min(at, target.size()), token);
        inserted = true;
        ui::POST(ui::EVENT_CloseWindow);
    };
    while (ui::ACCEPT()) {
        switch (ui::EVENT()) {
        case ui::EVENT_OpenWindow:
            if (EXPRESSIONQ.RECORDS() > 0) w.setProperty(list, ui::PROP_Selected, 1);
            break;
        case ui::EVENT_Accepted:
            if (ui::FIELD() == w.feq("?Select") || ui::FIELD() == list) take();
            if (ui::FIELD() == w.feq("?Close")) ui::POST(ui::EVENT_CloseWindow);
            break;
        case ui::EVENT_AlertKey:
            if (ui::FIELD() == list && ui::KEYCODE() == ui::MouseLeft2) take();
            break;
        default:
            break;
        }
    }
    w.CLOSE();
    // The caller's control is redrawn only when target changed.
    if (inserted) window.DISPLAY(control);
}

} // namespace vx::engine
