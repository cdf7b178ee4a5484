/*
 * Keeps the user filter's on/off state and applies it to one browse. Init binds the two Loc: names
 * so the row test can read the user's text. Toggle asks through the FilterWindow callback and then
 * switches on. SwitchOn and SwitchOff set or clear the expression under kFilterId and redraw the
 * button. Merge folds that expression into every other filter set on the list. Toggle, SwitchOn
 * and SwitchOff return at once until Init has set browse_, and again after Kill.
 */
#include "suiteui/list_filter.h"

#include "platform/abc/translator.h"
#include "platform/abc/window_manager.h"
#include "platform/rtl/expression.h"
#include "platform/rtl/system.h"
#include "platform/rtl/text.h"
#include "platform/ui/properties.h"
#include "platform/ui/window.h"

namespace vx::suiteui {

namespace {

constexpr std::string_view kOnText = "&Filter On";
constexpr std::string_view kOffText = "&Filter Off";
constexpr std::string_view kOnIcon = "~Filter.ico";
constexpr std::string_view kOffIcon = "~FilterOff.ico";

// Ids and expressions are compared after upper-casing both sides, so "brixhelm" matches kFilterId.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return rtl::UPPER(a) == rtl::UPPER(b);
}

} // namespace

ListFilter::~ListFilter() {
    Kill();
}

void ListFilter::Init(abc::BrowseClass& browse, abc::WindowManager& window, int button,
                      std::string expression, FilterWindow ask, abc::TranslatorClass* translator) {
    // A second Init first drops the names bound by the previous one.
    Kill();
    browse_ = &browse;
    window_ = &window;
    button_ = button;
    expression_ = std::move(expression);
    ask_ = std::move(ask);
    translator_ = translator;
    on_ = false;
    Filter = "";
    FilterString = "";
    // The row test reads the user's text through Loc:Filter, so this binding must exist before
    // SwitchOn applies the expression.
    rtl::BIND("Loc:Filter", Filter);
    rtl::BIND("Loc:FilterString", FilterString);
    bound_ = true;
    // The button's text stays as the window has it until the filter is first switched.
    if (window_->hasWindow() && button_)
        window_->window().setProperty(button_, ui::PROP_Icon, std::string(kOffIcon));
}

void ListFilter::Kill() {
    if (bound_) {
        rtl::UNBIND("Loc:Filter");
        rtl::UNBIND("Loc:FilterString");
        bound_ = false;
    }
    browse_ = nullptr;
    window_ = nullptr;
}

std::string ListFilter::translate(std::string_view text) const {
    // A stored translation may end in the spare blank that takes its hot-key marker.
    return std::string(
        rtl::clipped(translator_ ? translator_->TranslateString(text) : std::string(text)));
}

void ListFilter::showButton() {
    if (!window_ || !window_->hasWindow() || !button_) return;
    ui::Window& w = window_->window();
    w.setProperty(button_, ui::PROP_Text, translate(on_ ? kOnText : kOffText));
    w.setProperty(button_, ui::PROP_Icon, std::string(on_ ? kOnIcon : kOffIcon));
}

void ListFilter::Toggle() {
    if (!browse_) return;
    // While on, a press never prompts: it clears the filter and resets the window so the full list
    // reloads.
    if (on_) {
        SwitchOff();
        window_->Reset(true);
        return;
    }
    if (ask_) ask_(Filter);
    // After Cancel, Filter is still blank (it is cleared whenever the filter goes off), so nothing
    // switches on.
    if (!Filter.blank()) SwitchOn();
}

void ListFilter::SwitchOn() {
    if (!browse_) return;
    on_ = true;
    showButton();
    // FilterString holds the row test, not the user's text; the text enters it only through the
    // Loc:Filter binding.
    FilterString = expression_;
    // Under ListFilterBrowse, Merge sees kFilterId here and returns FilterString as set.
    browse_->SetFilter(FilterString.clip(), kFilterId);
    browse_->ApplyFilter();
    window_->Reset(true);
    // An empty result reports the text, drops the filter again, and gives the list control the
    // focus.
    if (browse_->RecordsInList() != 0) return;
    // With Filter "abc" this is the translated "No Records match:" followed by " abc".
    std::string text = translate("No Records match:") + " " + std::string(Filter.clip());
    if (showMessage)
        showMessage(text, translate("No Records"));
    else
        rtl::MESSAGE(text, translate("No Records"), rtl::ICON_ASTERISK, "1");
    SwitchOff();
    window_->Reset(true);
    if (window_->hasWindow()) window_->window().SELECT(browse_->ListControl);
}

void ListFilter::SwitchOff() {
    if (!browse_) return;
    on_ = false;
    Filter = "";
    showButton();
    FilterString = "";
    browse_->SetFilter("", kFilterId);
    browse_->ApplyFilter();
}

void ListFilter::AfterForm(int response) {
    // Only response 1 with a non-blank filter switches off; any other answer leaves the list
    // filtered.
    if (response != 1 || !on_ || Filter.blank()) return;
    SwitchOff();
    window_->Reset(true);
}

// The cases, in order. Any id equal to kFilterId keeps the user expression. A given filter equal
// to it, ignoring case, is kept as empty. If one side is empty, the other is kept. Otherwise user
// "A" and given "B" give "(A) AND (B)".
std::string ListFilter::Merge(std::string_view given, std::string_view id) const {
    const std::string user(FilterString.clip());
    const std::string_view g = rtl::clipped(given);
    if (sameIgnoringCase(id, kFilterId)) return user;
    if (sameIgnoringCase(user, g)) return "";
    if (g.empty()) return user;
    if (user.empty()) return std::string(g);
    return "(" + user + ") AND (" + std::string(g) + ")";
}

} // namespace vx::suiteui
