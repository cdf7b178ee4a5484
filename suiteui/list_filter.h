// The list filter of the suite's browses: a toolbar button that asks for a piece of text and
// then lists only the rows whose fields contain it, and the rule that merges this user filter
// into every other filter set on the list.
//
// One ListFilter lives with each browse window. The browse's list derives from
// ListFilterBrowse<Base>, whose SetFilter(filter, id) applies the merge rule to whatever sets
// a filter on it, so a base filter set while the user filter is on carries the user filter in
// it as well. The on/off state is a flag of its own: the button's text is translated and is
// no state to compare against.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/abc/browse_class.h"
#include "platform/rtl/text.h"

namespace vx::abc {
class TranslatorClass;
class WindowManager;
} // namespace vx::abc

namespace vx::suiteui {

// The user filter's test of a dictionary row (language, lookup, hot keys, replacement and
// the added date's day number laid end to end), shared by the dictionary browses.
inline constexpr std::string_view kDictionaryFilterExpression =
    "INSTRING(UPPER(CLIP(LOC:Filter)),UPPER(ClIP(Dct:Language)&ClIP(Dct:Lookup)&ClIP(Dct:"
    "LuHotKey)&ClIP(Dct:Replacement)&ClIP(Dct:RepHotKey)&ClIP(Dct:Added)),1,1)";

class ListFilter {
public:
    // The id the user filter is kept under among the list's filters.
    static constexpr std::string_view kFilterId = "Brixhelm";
    // The filter window: shows an empty entry; OK copies it into the text (cut to its
    // length), Cancel leaves the text as it was.
    using FilterWindow = std::function<void(rtl::String<20>& filter)>;
    // Shows a message already translated (text, caption). A program whose MESSAGE hook
    // translates every text shows this one past its hook, so the user's text in it is not
    // looked up.
    using ShowMessage = std::function<void(const std::string& text, const std::string& caption)>;

    ListFilter() = default;
    ListFilter(const ListFilter&) = delete;
    ListFilter& operator=(const ListFilter&) = delete;
    ~ListFilter();

    // Binds "Loc:Filter" and "Loc:FilterString" for expressions on the calling thread and
    // shows the button as off. `expression` is the browse's test of one row; `translator`
    // (may be null) translates the button texts and the messages.
    void Init(abc::BrowseClass& browse, abc::WindowManager& window, int button,
              std::string expression, FilterWindow ask, abc::TranslatorClass* translator);
    void Kill();

    // The filter button was pressed: off at once when on; otherwise asks for a text and, when
    // one was given, switches on.
    void Toggle();
    // Lists only the matching rows; when none matches, says so and switches off again.
    void SwitchOn();
    // Removes the user filter and shows the button as off; the caller resets the window.
    void SwitchOff();
    // After a form that the browse's Add or Edit opened: a completed form (response 1) with
    // the filter on switches it off, so the new or changed row is seen.
    void AfterForm(int response);

    // What the list keeps under `id` when `given` is set on it.
    std::string Merge(std::string_view given, std::string_view id) const;

    bool isOn() const { return on_; }
    // How "No Records match:" is shown; unset: the run-time's MESSAGE.
    ShowMessage showMessage;
    rtl::String<20> Filter;          // the user's text; blank while off
    rtl::CString<2000> FilterString; // the expression in force; empty while off

private:
    std::string translate(std::string_view text) const;
    void showButton();

    abc::BrowseClass* browse_ = nullptr;
    abc::WindowManager* window_ = nullptr;
    int button_ = 0;
    std::string expression_;
    FilterWindow ask_;
    abc::TranslatorClass* translator_ = nullptr;
    bool on_ = false;
    bool bound_ = false;
};

// A browse's list whose filters pass through its ListFilter's merge rule.
template <class Base> class ListFilterBrowse : public Base {
public:
    using Base::SetFilter;
    ListFilter* Filter = nullptr;
    void SetFilter(std::string_view filter, std::string_view id) override {
        Base::SetFilter(Filter ? Filter->Merge(filter, id) : std::string(filter), id);
    }
};

} // namespace vx::suiteui
