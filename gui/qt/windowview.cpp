// WindowView: the window's mirror of the model and the look-ups into it, and the changes
// the model makes to its controls.
#include "gui/qt/windowview.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabWidget>

#include "gui/qt/controlwidgets.h"
#include "gui/qt/framewindow.h"
#include "gui/qt/listmodel.h"
#include "gui/qt/windowview_internal.h"
#include "platform/rtl/text.h"
#include "platform/rtl/value.h"
#include "platform/ui/properties.h"

namespace vx::qt {

using namespace vx::ui;

// The timer is connected before build() runs, so each timeout from then on reaches the model as a
// TimerTick carrying this window's id.
WindowView::WindowView(QtDisplay& display, WindowSnapshot snapshot)
    : display_(display), window_(std::move(snapshot)) {
    connect(&timer_, &QTimer::timeout, this, [this] { send(input::TimerTick{id()}); });
    build();
}

// Only the outermost widget the view made is deleted (the frame, else the MDI sub-window, else the
// container), and Qt deletes its child widgets with it. The frame is flagged as closed by the
// model before its deletion.
WindowView::~WindowView() {
    closing_ = true;
    timer_.stop();
    if (frame_) {
        frame_->closingFromModel = true;
        delete frame_;
    } else if (subWindow_) {
        delete subWindow_.data();
    } else {
        delete container_.data();
    }
}

// Control 0 stands for the window itself. A property that was never set, or a control the mirror
// lacks, reads as an empty string.
std::string WindowView::property(int control, int prop, int index) const {
    if (control == 0) {
        auto it = window_.properties.find({prop, index});
        return it == window_.properties.end() ? std::string() : it->second;
    }
    const ControlSnapshot* c = snapshotOf(control);
    return c ? controlProperty(*c, prop, index) : std::string();
}

bool WindowView::isFrame() const {
    return window_.type == CREATE_Application;
}

QWidget* WindowView::topWidget() const {
    // The frame comes first, then the sub-window, then the container.
    if (frame_) return frame_;
    // As a plain widget: events reach the filter while the sub-window is being destroyed,
    // when it is no longer a QMdiSubWindow.
    if (!subWindow_.isNull()) return subWindowWidget_;
    return container_;
}

ControlSnapshot* WindowView::snapshotOf(int control) {
    // This is a linear search of the mirror in snapshot order, and it returns nullptr for a number
    // that is not there.
    for (auto& c : window_.controls)
        if (c.number == control) return &c;
    return nullptr;
}

const ControlSnapshot* WindowView::snapshotOf(int control) const {
    // This reuses the non-const search through const_cast, and that search only reads.
    return const_cast<WindowView*>(this)->snapshotOf(control);
}

std::string WindowView::controlProperty(const ControlSnapshot& c, int prop, int index) const {
    auto it = c.properties.find({prop, index});
    return it == c.properties.end() ? std::string() : it->second;
}

bool WindowView::truth(const ControlSnapshot& c, int prop) const {
    // A property that is not set gives an empty string, and its truth is whatever rtl::Value makes
    // of that.
    return rtl::Value(controlProperty(c, prop)).truth();
}

int WindowView::area(const ControlSnapshot& c) const {
    return static_cast<int>(rtl::textToNumber(controlProperty(c, PROP_Area)));
}

QWidget* WindowView::widget(int control) const {
    auto it = parts_.find(control);
    return it == parts_.end() ? nullptr : it->second.widget.data();
}

QAction* WindowView::action(int control) const {
    auto it = parts_.find(control);
    return it == parts_.end() ? nullptr : it->second.action.data();
}

QMenu* WindowView::menu(int control) const {
    auto it = parts_.find(control);
    return it == parts_.end() ? nullptr : it->second.menu.data();
}

// An equate match wins over a text match, whatever their order in the snapshot. The equate is
// compared without regard to case, and its clipped length must also equal the key's. Only then is
// an exact match on PROP_Text tried. The first match in snapshot order is returned.
int WindowView::control(std::string_view key) const {
    for (const auto& c : window_.controls) {
        std::string equate = controlProperty(c, PROP_Equate);
        if (!equate.empty() && rtl::compareNoCase(equate, key) == 0 &&
            rtl::clipped(equate).size() == rtl::clipped(key).size())
            return c.number;
    }
    for (const auto& c : window_.controls)
        if (controlProperty(c, PROP_Text) == key) return c.number;
    return 0;
}

QRectF WindowView::placement(int control) const {
    auto it = placements_.find(control);
    return it == placements_.end() ? QRectF() : it->second;
}

void WindowView::controlCreated(const ControlSnapshot& control) {
    // The control is appended first, so its widgets are built from the mirror's own copy (back()).
    // Layout and states are then redone for the whole window.
    window_.controls.push_back(control);
    createControl(window_.controls.back());
    applyAll(window_.controls.back());
    layoutBody();
    refreshStates();
}

void WindowView::controlDestroyed(int control) {
    auto it = parts_.find(control);
    if (it != parts_.end()) {
        Parts& p = it->second;
        // Removing tab 1 of three pages turns the former tab 2 into tab 1, so every later tabIndex
        // is moved down by one. Quiet keeps the sheet's change of current tab from reaching the
        // model.
        if (p.tabIndex >= 0) {
            const ControlSnapshot* c = snapshotOf(control);
            const ControlSnapshot* sheet = c ? snapshotOf(c->parent) : nullptr;
            if (auto* tabs = sheet ? qobject_cast<QTabWidget*>(widget(sheet->number)) : nullptr) {
                QuietBlock quiet(quiet_);
                QWidget* page = tabs->widget(p.tabIndex);
                tabs->removeTab(p.tabIndex);
                delete page;
                for (auto& [n, other] : parts_)
                    if (other.tabIndex > p.tabIndex) --other.tabIndex;
            }
        }
        // Toolbar button widgets belong to their toolbar (owned is false) and are left alone. A
        // submenu's action comes from addMenu and is the menu's own, so it goes with the menu and
        // is deleted by itself only when there is no menu.
        if (p.owned && p.widget) delete p.widget.data();
        if (p.menu) delete p.menu.data();
        if (p.action && !p.menu) delete p.action.data();
        parts_.erase(it);
    }
    // The mirror entry and its placement go even when the control had no widgets.
    std::erase_if(window_.controls,
                  [control](const ControlSnapshot& c) { return c.number == control; });
    placements_.erase(control);
    layoutBody();
}

void WindowView::rowsChanged(int control, std::vector<std::vector<std::string>> rows,
                             std::size_t firstRow, std::size_t rowTotal) {
    ControlSnapshot* c = snapshotOf(control);
    auto it = parts_.find(control);
    // Only controls that have a ListModel (lists and combos) take rows.
    if (!c || it == parts_.end() || !it->second.list) return;
    // A list of another length was laid out afresh: its highlight is brought into view. The
    // rows of a list its program pages come before their highlight, which is still the old
    // one: the view stays where it is until that comes.
    const Reach reach = rtl::textToNumber(controlProperty(*c, PROP_ListTotal)) > 0 ? Reach::Keep
                        : c->rowTotal != rowTotal                                  ? Reach::Reveal
                                                                                   : Reach::Follow;
    // For example, a list that grows from 10 to 12 rows takes Reveal; a paged list (ListTotal
    // above 0) always takes Keep.
    c->rows = rows;
    c->firstRow = firstRow;
    c->rowTotal = rowTotal;
    {
        QuietBlock quiet(quiet_);
        auto* combo = qobject_cast<QComboBox*>(widget(control));
        // The combo's typed text is saved before setRows and put back after it, so new rows do not
        // overwrite what the user is editing.
        QString edited = combo && combo->lineEdit() ? combo->lineEdit()->text() : QString();
        it->second.list->setRows(std::move(rows), firstRow, rowTotal);
        if (combo && combo->lineEdit()) combo->lineEdit()->setText(edited);
    }
    applySelection(*c, reach);
}

void WindowView::focusChanged(int control, bool selectText) {
    // The mirror records the focus even when the control has no widget.
    window_.focus = control;
    QWidget* w = widget(control);
    if (!w) return;
    QuietBlock quiet(quiet_);
    QLineEdit* edit = lineEditOf(w);
    // On a PictureSpinBox the focus goes to its line edit, and under quiet the move is not sent
    // back to the model.
    if (qobject_cast<PictureSpinBox*>(w)) w = edit;
    w->setFocus(Qt::OtherFocusReason);
    if (selectText && edit) edit->selectAll();
}

// Nothing is deleted here: the timer stops and the frame is flagged, and the widgets go when the
// view is destroyed.
void WindowView::closeFromModel() {
    closing_ = true;
    timer_.stop();
    if (frame_) frame_->closingFromModel = true;
}

} // namespace vx::qt
