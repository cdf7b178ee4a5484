/*
 * Keeps each window's model (its properties, controls, use-variable bindings and row sources) and,
 * while the window is open, reports every visible change to the runtime as a change record. Window
 * wraps a WindowModel it either owns or borrows, and its methods all take the run lock before
 * going through storeProperty, displayControl, updateControl and showRows. Those helpers compare
 * against the last stored or shown value, so an unchanged value sends no record. DISPLAY copies
 * use variables into shown properties and UPDATE copies them back. OPEN displays every control
 * first and then sends one whole snapshot, after which each change goes out as its own record.
 */
#include "platform/ui/window.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/rtl/picture.h"
#include "platform/rtl/text.h"
#include "platform/ui/events.h"
#include "platform/ui/listformat.h"
#include "platform/ui/properties.h"
#include "platform/ui/runtime.h"
#include "platform/ui/runtimestate.h"
#include "platform/ui/windowmodel.h"

namespace vx::ui {

namespace {

// CREATE refuses any type not listed here by returning 0.
bool validControlType(int type) {
    switch (type) {
    case CREATE_SString:
    case CREATE_String:
    case CREATE_Image:
    case CREATE_Region:
    case CREATE_Line:
    case CREATE_Box:
    case CREATE_Ellipse:
    case CREATE_Entry:
    case CREATE_Button:
    case CREATE_Prompt:
    case CREATE_Option:
    case CREATE_Check:
    case CREATE_Group:
    case CREATE_List:
    case CREATE_Combo:
    case CREATE_Spin:
    case CREATE_Text:
    case CREATE_Menu:
    case CREATE_Item:
    case CREATE_Radio:
    case CREATE_DropList:
    case CREATE_DropCombo:
    case CREATE_Progress:
    case CREATE_Panel:
    case CREATE_Sheet:
    case CREATE_Tab:
        return true;
    default:
        return false;
    }
}

// These four types get rows, either from a row source or from a literal PROP_From list.
bool showsRows(int type) {
    return type == CREATE_List || type == CREATE_Combo || type == CREATE_DropList ||
           type == CREATE_DropCombo;
}

// A list of up to this many rows goes to the display whole; a longer one as a page around
// the rows the display shows (a page of them before, what it shows, a page after), so a
// list over 100,000 entries reads only what can be seen.
constexpr std::size_t kWholeListRows = 1000;
// Used when the display has not yet reported how many rows it shows (viewCount 0).
constexpr std::size_t kDefaultShownRows = 100;

} // namespace

// The program pages such a list itself: its row source holds only the page that starts at
// PROP_ListFirst, out of PROP_ListTotal rows.
bool pagedByProgram(const ControlModel& c) {
    return c.type == CREATE_List && c.from && c.get(PROP_ListTotal).integer() > 0;
}

// A PROP_ListFirst of 0 or below counts as row 1.
std::size_t listFirst(const ControlModel& c) {
    return static_cast<std::size_t>(std::max(c.get(PROP_ListFirst).integer(), 1LL));
}

namespace {

// The rows to send, the 1-based place of the first of them in the whole list, and the list's
// length.
struct RowPage {
    std::vector<std::vector<std::string>> rows;
    std::size_t first = 1;
    std::size_t total = 0;
};

RowPage rowsOf(const ControlModel& c) {
    RowPage page;
    auto& rows = page.rows;
    // A row source wins over any literal PROP_From text.
    if (c.from) {
        const std::size_t queued = c.from->rowCount();
        // Queue rows first.. (count of them) go, as rows page.first.. of page.total.
        std::size_t first = 1;
        std::size_t count = queued;
        page.first = 1;
        page.total = queued;
        if (pagedByProgram(c)) {
            // The queue is a page of a longer list: all of it goes, at its place.
            page.first = listFirst(c);
            // The total is never less than the row the page reaches: ListFirst 51, 20 queued and
            // ListTotal 60 give a total of 70.
            page.total = std::max(static_cast<std::size_t>(c.get(PROP_ListTotal).integer()),
                                  page.first - 1 + queued);
        } else if (queued > kWholeListRows) {
            std::size_t shown = c.viewCount ? c.viewCount : kDefaultShownRows;
            // A view past the end is pulled back to the last row, so a stale position still yields
            // a page.
            std::size_t view = std::min(std::max<std::size_t>(c.viewFirst, 1), queued);
            // With 5000 rows queued, viewCount 0 (shown 100) and viewFirst 2000, first becomes
            // 1900 and count becomes min(3101, 300) = 300, so rows 1900..2199 go; with viewFirst
            // 50 the page starts at row 1.
            first = view > shown ? view - shown : 1;
            count = std::min(queued - first + 1, 3 * shown);
            page.first = first;
        }
        rows.reserve(count);
        // Row numbers r are 1-based; field indexes f are 0-based.
        for (std::size_t r = first; r < first + count; ++r) {
            std::vector<std::string> row;
            for (std::size_t f = 0; f < c.from->fieldCount(); ++f)
                row.push_back(c.from->cell(r, f).text());
            rows.push_back(std::move(row));
        }
        return page;
    }
    // A literal item list: one field a row.
    std::string items = c.get(PROP_From).text();
    // A blank list yields no rows rather than one blank row.
    if (!rtl::clipped(items).empty()) {
        std::size_t start = 0;
        for (;;) {
            std::size_t bar = items.find('|', start);
            // With npos, substr takes the rest, so "A|B|" gives three rows: "A", "B" and "".
            rows.push_back({items.substr(start, bar == std::string::npos ? bar : bar - start)});
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
    }
    page.total = rows.size();
    return page;
}

void showRows(WindowModel& w, ControlModel& c) {
    RowPage page = rowsOf(c);
    // The revision is recorded even when nothing is resent, so refreshWindow does not retry until
    // the source changes again.
    if (c.from) c.shownRevision = c.from->revision();
    // The rows are resent only when they differ from what was last sent; FROM clears rowsShown to
    // force a resend.
    if (c.rowsShown && page.rows == c.shownRows && page.first == c.shownFirst &&
        page.total == c.shownTotal)
        return;
    c.rowsShown = true;
    c.shownRows = page.rows;
    c.shownFirst = page.first;
    c.shownTotal = page.total;
    // A closed window still keeps the rows it would show; OPEN's snapshot carries them.
    if (w.open)
        Runtime::instance().notify(
            change::RowsChanged{w.id, c.number, std::move(page.rows), page.first, page.total});
}

// Lists children before their parents, with the given control last; the number check stops a
// control that names itself as parent from recursing.
std::vector<int> descendantsFirst(const WindowModel& w, int control) {
    std::vector<int> out;
    std::function<void(int)> walk = [&](int n) {
        for (const auto& c : w.controls)
            if (c.parent == n && c.number != n) walk(c.number);
        out.push_back(n);
    };
    walk(control);
    return out;
}

} // namespace

ControlSnapshot snapshotOf(const ControlModel& c) {
    ControlSnapshot s;
    s.number = c.number;
    s.type = c.type;
    s.parent = c.parent;
    for (const auto& [key, value] : c.properties) s.properties[key] = value.text();
    // The equate travels under PROP_Equate index 0, so the mirror can find a control by its
    // equate.
    if (!c.equate.empty()) s.properties[{PROP_Equate, 0}] = c.equate;
    s.rows = c.shownRows;
    s.firstRow = c.shownFirst;
    s.rowTotal = c.shownTotal;
    return s;
}

WindowSnapshot snapshotOf(const WindowModel& w) {
    WindowSnapshot s;
    s.id = w.id;
    s.type = w.type;
    s.thread = w.thread;
    s.name = w.name;
    s.procedure = w.procedure;
    s.focus = w.focus;
    for (const auto& [key, value] : w.properties) s.properties[key] = value.text();
    for (const auto& c : w.controls) s.controls.push_back(snapshotOf(c));
    return s;
}

// "N10.2" becomes "@N10.2"; a blank text stays empty, meaning no picture.
std::string pictureOf(const ControlModel& c) {
    std::string picture(rtl::trimmed(c.get(PROP_Text).text()));
    if (!picture.empty() && picture[0] != '@') picture.insert(0, "@");
    return picture;
}

// Control 0 stores into the window's own properties; an unknown control is ignored, and storing an
// equal value sends nothing.
void storeProperty(WindowModel& w, int control, int property, const rtl::Value& value, int index) {
    Properties* props = &w.properties;
    ControlModel* c = nullptr;
    if (control != 0) {
        c = w.control(control);
        if (!c) return;
        props = &c->properties;
    }
    auto key = std::make_pair(property, index);
    auto it = props->find(key);
    if (it != props->end() && it->second == value) return;
    (*props)[key] = value;
    if (w.open)
        Runtime::instance().notify(
            change::PropertyChanged{w.id, control, property, index, value.text()});
    // A new literal item list on a control without a row source is parsed and its rows are resent.
    if (c && property == PROP_From && !c->from) showRows(w, *c);
}

void displayControl(WindowModel& w, ControlModel& c) {
    if (c.use) {
        rtl::Value v = c.use->get();
        // Picture-text controls show their variable formatted through the control's picture.
        if (textIsPicture(c.type)) {
            storeProperty(w, c.number, PROP_ScreenText, rtl::FORMAT(v, pictureOf(c)));
        } else if (c.type == CREATE_Text) {
            storeProperty(w, c.number, PROP_ScreenText, std::string(rtl::clipped(v.text())));
        } else if (c.type == CREATE_Check) {
            storeProperty(w, c.number, PROP_Checked, v.truth() ? 1 : 0);
        } else if (c.type == CREATE_Option) {
            // The chosen radio is the first child radio whose PROP_Value (or its text when it has
            // no value) matches the variable, compared numerically for a numeric variable; none
            // matching gives choice 0.
            int chosen = 0;
            for (const auto& r : w.controls) {
                if (r.parent != c.number || r.type != CREATE_Radio) continue;
                rtl::Value rv =
                    r.properties.count({PROP_Value, 0}) ? r.get(PROP_Value) : r.get(PROP_Text);
                bool same = c.use->isNumeric() ? rv.number() == v.number()
                                               : rtl::clipped(rv.text()) == rtl::clipped(v.text());
                if (same) {
                    chosen = r.number;
                    break;
                }
            }
            storeProperty(w, c.number, PROP_Choice, chosen);
        } else if (c.type == CREATE_Progress) {
            storeProperty(w, c.number, PROP_ScreenText, v.number());
        } else if (c.type == CREATE_DropList) {
            // The row whose first field is the value is the one shown; none when no row is.
            const std::string value(rtl::clipped(v.text()));
            // Variable "B" with rows [A],[B] starting at row 1 selects row 2 and shows "B"; on a
            // page starting at row 51, the same rows would be rows 51 and 52.
            const RowPage page = rowsOf(c);
            int chosen = 0, row = static_cast<int>(page.first) - 1;
            for (const auto& r : page.rows) {
                ++row;
                if (!r.empty() && rtl::clipped(r.front()) == value) {
                    chosen = row;
                    break;
                }
            }
            storeProperty(w, c.number, PROP_Selected, chosen);
            storeProperty(w, c.number, PROP_ScreenText, chosen ? value : std::string());
        }
        // Kept so that refreshWindow redisplays only when the variable has changed since.
        c.shownValue = v;
    }
    if (showsRows(c.type) && (c.from || c.properties.count({PROP_From, 0}))) showRows(w, c);
}

void showControlRows(WindowModel& w, ControlModel& c) {
    if (showsRows(c.type) && (c.from || c.properties.count({PROP_From, 0}))) showRows(w, c);
}

// Writes what the user left on the control back into its variable. Types not handled here return
// early and keep PROP_Touched as it is; handled types clear it after the write.
void updateControl(WindowModel& w, ControlModel& c) {
    if (!c.use) return;
    if (textIsPicture(c.type)) {
        std::string shown = c.get(PROP_ScreenText).text();
        std::string picture = pictureOf(c);
        // Without a picture, the shown text goes back unconverted.
        c.use->set(picture.empty() ? shown : rtl::DEFORMAT(shown, picture));
    } else if (c.type == CREATE_Text || c.type == CREATE_DropList) {
        c.use->set(c.get(PROP_ScreenText).text());
    } else if (c.type == CREATE_Check) {
        c.use->set(c.get(PROP_Checked).truth() ? 1 : 0);
    } else if (c.type == CREATE_Option) {
        // PROP_Choice holds a radio's control number; when it names no control, the variable is
        // left alone but Touched is still cleared.
        const ControlModel* r = w.control(static_cast<int>(c.get(PROP_Choice).integer()));
        if (r)
            c.use->set(r->properties.count({PROP_Value, 0}) ? r->get(PROP_Value)
                                                            : r->get(PROP_Text));
    } else {
        return;
    }
    storeProperty(w, c.number, PROP_Touched, 0);
}

// Redisplays only controls whose variable differs from what was last shown, or whose row source's
// revision has moved on.
void refreshWindow(WindowModel& w) {
    for (auto& c : w.controls) {
        if (c.use && (!c.shownValue || !(*c.shownValue == c.use->get())))
            displayControl(w, c);
        else if (c.from && c.from->revision() != c.shownRevision)
            showRows(w, c);
    }
}

// A control is unusable when it, or any parent up the chain, is hidden or disabled; the depth
// limit of 64 ends the walk on a parent loop.
bool isUsable(const WindowModel& w, const ControlModel& c) {
    const ControlModel* at = &c;
    for (int depth = 0; at && depth < 64; ++depth) {
        if (at->get(PROP_Hide).truth() || at->get(PROP_Disable).truth()) return false;
        at = at->parent ? w.control(at->parent) : nullptr;
    }
    return true;
}

// Returns the control itself when it can hold focus, else the next control in creation order that
// can. An unknown non-zero number comes back unchanged, and so does the request when no later
// control qualifies; 0 searches from the first control.
int focusTarget(const WindowModel& w, int control) {
    // Controls the user types into or presses; the menus and toolbar (numbered below 0)
    // never hold the focus.
    auto holdsFocus = [&w](const ControlModel& c) {
        switch (c.type) {
        case CREATE_Entry:
        case CREATE_Button:
        case CREATE_Check:
        case CREATE_List:
        case CREATE_Combo:
        case CREATE_Spin:
        case CREATE_Text:
        case CREATE_Radio:
        case CREATE_DropList:
        case CREATE_DropCombo:
            return c.number > 0 && isUsable(w, c);
        default:
            return false;
        }
    };
    auto at = std::find_if(w.controls.begin(), w.controls.end(),
                           [control](const ControlModel& c) { return c.number == control; });
    if (control != 0 && at == w.controls.end()) return control;
    if (at != w.controls.end() && holdsFocus(*at)) return control;
    auto next = std::find_if(at == w.controls.end() ? w.controls.begin() : at, w.controls.end(),
                             holdsFocus);
    return next == w.controls.end() ? control : next->number;
}

// A key counts as alerted when any PROP_Alrt slot of the control, or of the window, holds it.
bool isAlerted(const WindowModel& w, const ControlModel* c, int keyCode) {
    auto has = [keyCode](const Properties& props) {
        for (const auto& [key, value] : props)
            if (key.first == PROP_Alrt && value.integer() == keyCode) return true;
        return false;
    };
    return (c && has(c->properties)) || has(w.properties);
}

Window::Window() = default;

// An owning Window gets a fresh model with an id from the runtime.
Window::Window(std::string name, int type)
    : owned_(std::make_unique<WindowModel>()), model_(owned_.get()) {
    model_->id = Runtime::instance().newWindowId();
    model_->name = std::move(name);
    model_->type = type;
}

// The source is left with no model, so its destructor does nothing.
Window::Window(Window&& other) noexcept
    : owned_(std::move(other.owned_)), model_(std::exchange(other.model_, nullptr)) {}

Window& Window::operator=(Window&& other) noexcept {
    if (this != &other) {
        // The replaced window is closed only when this Window owns it, it is open and the run lock
        // is held.
        if (owned_ && model_->open && holdsRunLock()) CLOSE();
        owned_ = std::move(other.owned_);
        model_ = std::exchange(other.model_, nullptr);
    }
    return *this;
}

Window::~Window() {
    if (owned_ && model_->open && holdsRunLock()) CLOSE();
}

// A borrowed Window never owns the model, so destroying it never closes the window.
Window Window::borrow(WindowModel* model) {
    Window w;
    w.model_ = model;
    return w;
}

WindowId Window::id() const {
    return model_ ? model_->id : 0;
}

const std::string& Window::name() const {
    static const std::string none;
    return model_ ? model_->name : none;
}

// The size recorded for the design when there is one, else the current width and height.
std::pair<long long, long long> Window::designSize() const {
    if (!model_) return {0, 0};
    if (model_->designSize) return *model_->designSize;
    return {model_->get(PROP_Width).integer(), model_->get(PROP_Height).integer()};
}

std::pair<rtl::Value, rtl::Value> Window::normalSize() const {
    if (!model_) return {};
    if (model_->normalSize) return *model_->normalSize;
    return {model_->get(PROP_Width), model_->get(PROP_Height)};
}

// Controls are displayed while open is still false, so storeProperty sends no records of its own
// and the WindowOpened snapshot carries every value. EVENT_OpenWindow is then queued to the
// opening thread; an already open window is left untouched.
void Window::OPEN(std::string_view procedure) {
    PlatformThread& self = requireRunLock();
    if (!model_ || model_->open) return;
    model_->procedure = procedure.empty() ? model_->name : std::string(procedure);
    model_->thread = self.number;
    for (auto& c : model_->controls) displayControl(*model_, c);
    // Keys typed as the window shows reach a control even before its procedure selects one.
    if (model_->focus == 0) model_->focus = focusTarget(*model_, 0);
    model_->open = true;
    Runtime& rt = Runtime::instance();
    rt.windowOpened(model_);
    rt.notify(change::WindowOpened{snapshotOf(*model_)});
    rt.post(self.number, QueuedEvent{model_->id, EVENT_OpenWindow, 0, 0});
}

void Window::CLOSE() {
    requireRunLock();
    if (!model_ || !model_->open) return;
    PlatformThread* owner = Runtime::instance().thread(model_->thread);
    // The owning thread stops routing its events to this window.
    if (owner && owner->target == model_) owner->target = nullptr;
    Runtime::instance().windowClosed(model_);
    model_->open = false;
    Runtime::instance().notify(change::WindowClosed{model_->id});
}

bool Window::isOpen() const {
    return model_ && model_->open;
}

rtl::Value Window::property(int control, int property, int index) const {
    requireRunLock();
    if (!model_) return {};
    const WindowModel& w = *model_;
    if (control == 0) {
        switch (property) {
        case PROP_Type:
            return w.type;
        case PROP_NextField: {
            // Index 0 asks for the first control; otherwise the result is the control after
            // `index` in creation order, or 0 at the end or for an unknown number.
            if (index == 0) return w.controls.empty() ? 0 : w.controls.front().number;
            for (std::size_t i = 0; i < w.controls.size(); ++i)
                if (w.controls[i].number == index)
                    return i + 1 < w.controls.size() ? w.controls[i + 1].number : 0;
            return 0;
        }
        default:
            return w.get(property, index);
        }
    }
    const ControlModel* c = w.control(control);
    if (!c) return {};
    switch (property) {
    case PROP_Type:
        return c->type;
    case PROP_Parent:
        return c->parent;
    case PROP_Equate:
        return c->equate;
    case PROP_Use:
        return c->use ? c->use->get() : rtl::Value();
    case PROP_RangeLow:
    case PROP_RangeHigh:
        // A progress bar runs from 0 to 100 until told otherwise.
        if (c->type == CREATE_Progress && !c->properties.count({property, index}))
            return property == PROP_RangeLow ? 0 : 100;
        return c->get(property, index);
    default:
        // List column properties are read from the format text; a missing column reads as "".
        if (showsRows(c->type) && isListColumnProperty(property))
            return listColumnProperty(c->get(PROP_Format).text(), property, index).value_or("");
        return c->get(property, index);
    }
}

void Window::setProperty(int control, int property, const rtl::Value& value, int index) {
    requireRunLock();
    if (!model_) return;
    WindowModel& w = *model_;
    if (control == 0) {
        // Type and NextField are derived from the model, so writes to them are ignored.
        if (property == PROP_Type || property == PROP_NextField) return;
        storeProperty(w, 0, property, value, index);
        return;
    }
    ControlModel* c = w.control(control);
    if (!c) return;
    switch (property) {
    case PROP_Type:
    case PROP_Equate:
        return; // fixed when the control is made
    case PROP_Parent: {
        int parent = static_cast<int>(value.integer());
        // A new parent is refused when it is unchanged, the control itself, or a control that does
        // not exist.
        if (parent == c->parent || parent == control || (parent != 0 && !w.control(parent))) return;
        c->parent = parent;
        if (w.open)
            Runtime::instance().notify(
                change::PropertyChanged{w.id, control, PROP_Parent, 0, value.text()});
        return;
    }
    case PROP_Use:
        // Writes through the bound variable and redisplays; a control with no binding ignores it.
        if (c->use) {
            c->use->set(value);
            displayControl(w, *c);
        }
        return;
    default:
        if (showsRows(c->type) && isListColumnProperty(property)) {
            // The column lives in the format: a refused change leaves the format as it was.
            const ListFormatText format =
                setListColumnProperty(c->get(PROP_Format).text(), property, index, value.text());
            if (format) storeProperty(w, control, PROP_Format, format.text);
            return;
        }
        storeProperty(w, control, property, value, index);
    }
}

int Window::CREATE(int number, int type, int parent) {
    requireRunLock();
    if (!model_ || !validControlType(type)) return 0;
    WindowModel& w = *model_;
    if (parent != 0 && !w.control(parent)) return 0;
    // Number 0 picks one past the highest existing number, at least 1: controls 3 and -1 give 4. A
    // number already in use fails with 0.
    if (number == 0) {
        number = 1;
        for (const auto& c : w.controls) number = std::max(number, c.number + 1);
    }
    if (w.control(number)) return 0;
    ControlModel c;
    c.number = number;
    c.type = type;
    c.parent = parent;
    w.controls.push_back(std::move(c));
    // A closed window sends nothing now; OPEN's snapshot will include the control.
    if (w.open)
        Runtime::instance().notify(change::ControlCreated{w.id, snapshotOf(w.controls.back())});
    return number;
}

void Window::DESTROY(int control) {
    requireRunLock();
    if (!model_ || control == 0 || !model_->control(control)) return;
    WindowModel& w = *model_;
    // Children go before their parents, so each ControlDestroyed record names a control whose
    // children are already gone; focus on a removed control resets to 0.
    for (int n : descendantsFirst(w, control)) {
        std::erase_if(w.controls, [n](const ControlModel& c) { return c.number == n; });
        if (w.focus == n) w.focus = 0;
        if (w.open) Runtime::instance().notify(change::ControlDestroyed{w.id, n});
    }
}

bool Window::exists(int control) const {
    requireRunLock();
    return model_ && model_->control(control);
}

std::vector<int> Window::controls() const {
    requireRunLock();
    std::vector<int> out;
    if (model_)
        for (const auto& c : model_->controls) out.push_back(c.number);
    return out;
}

int Window::feq(std::string_view equate) const {
    requireRunLock();
    if (!model_) return 0;
    for (const auto& c : model_->controls)
        if (!c.equate.empty() && rtl::compareNoCase(c.equate, equate) == 0 &&
            c.equate.size() == rtl::clipped(equate).size())
            return c.number;
    return 0;
}

void Window::setEquate(int control, std::string_view equate) {
    requireRunLock();
    if (ControlModel* c = model_ ? model_->control(control) : nullptr) c->equate = equate;
}

void Window::USE(int control, std::shared_ptr<UseVariable> variable) {
    requireRunLock();
    ControlModel* c = model_ ? model_->control(control) : nullptr;
    if (!c) return;
    c->use = std::move(variable);
    // Clearing shownValue makes the next refresh redisplay even an unchanged variable; a closed
    // window is displayed at OPEN.
    c->shownValue.reset();
    if (model_->open) displayControl(*model_, *c);
}

void Window::FROM(int control, rtl::RowSource* rows) {
    requireRunLock();
    ControlModel* c = model_ ? model_->control(control) : nullptr;
    if (!c || !showsRows(c->type)) return;
    c->from = rows;
    // Forces the rows to be resent even when they equal those last sent.
    c->rowsShown = false;
    if (model_->open) showRows(*model_, *c);
}

void Window::DISPLAY(int control) {
    requireRunLock();
    if (!model_) return;
    if (control == 0) {
        for (auto& c : model_->controls) displayControl(*model_, c);
    } else if (ControlModel* c = model_->control(control)) {
        displayControl(*model_, *c);
    }
}

void Window::UPDATE(int control) {
    requireRunLock();
    if (!model_) return;
    if (control == 0) {
        for (auto& c : model_->controls) updateControl(*model_, c);
    } else if (ControlModel* c = model_->control(control)) {
        updateControl(*model_, *c);
    }
}

void Window::SELECT(int control, int start, int end) {
    requireRunLock();
    if (!model_ || (control != 0 && !model_->control(control))) return;
    WindowModel& w = *model_;
    // A selection is stored only for a positive start; end is stored as given.
    if (start > 0) {
        storeProperty(w, control, PROP_SelStart, start);
        storeProperty(w, control, PROP_SelEnd, end);
    }
    // Focus moves to the next control that can hold it; 0 means the window itself.
    if (control != 0) control = focusTarget(w, control);
    w.focus = control;
    if (w.open) {
        // The record says whether a selection was set, and EVENT_Selected is queued to the
        // window's thread.
        Runtime::instance().notify(change::FocusChanged{w.id, control, start > 0});
        if (control != 0)
            Runtime::instance().post(w.thread, QueuedEvent{w.id, EVENT_Selected, control, 0});
    }
}

void Window::CHANGE(int control, const rtl::Value& value) {
    requireRunLock();
    ControlModel* c = model_ ? model_->control(control) : nullptr;
    if (!c) return;
    // A bound variable is written and then redisplayed; without one, picture-text controls and
    // progress bars take the value directly, and any other type ignores it.
    if (c->use) {
        c->use->set(value);
        displayControl(*model_, *c);
    } else if (textIsPicture(c->type)) {
        storeProperty(*model_, control, PROP_ScreenText, rtl::FORMAT(value, pictureOf(*c)));
    } else if (c->type == CREATE_Progress) {
        storeProperty(*model_, control, PROP_ScreenText, value.number());
    }
}

void Window::ALERT(int keyCode) {
    requireRunLock();
    if (!model_) return;
    // A key already held in a slot is not added again; otherwise it takes the first empty slot
    // (slots 1 and 2 taken puts it in slot 3), and with all 255 slots full it is dropped.
    for (int slot = 1; slot <= 255; ++slot) {
        rtl::Value v = model_->get(PROP_Alrt, slot);
        if (v.integer() == keyCode) return;
        if (v.integer() == 0) {
            storeProperty(*model_, 0, PROP_Alrt, keyCode, slot);
            return;
        }
    }
}

} // namespace vx::ui
