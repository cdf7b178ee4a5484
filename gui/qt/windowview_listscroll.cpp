// WindowView: the first and last rows of a list, reached by Home and End and by its scroll
// bar. A list whose program pages its rows (PROP_VScrollPos) holds only the rows around its
// highlight: reaching past them is the program's to do, so the view asks it (input::Scroll)
// instead of stopping at the last row it was given.
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>
#include <optional>

#include "gui/qt/windowview.h"
#include "platform/rtl/text.h"
#include "platform/rtl/value.h"
#include "platform/ui/events.h"
#include "platform/ui/properties.h"

namespace vx::qt {

using namespace vx::ui;

namespace {

// Where a paged list's rows stand (0 they begin the list, 100 they end it); none for a list
// that holds every row.
std::optional<double> pagePosition(const WindowView& view, int control) {
    std::string position = view.property(control, PROP_VScrollPos);
    if (rtl::trimmed(position).empty()) return std::nullopt;
    return rtl::textToNumber(position);
}

} // namespace

bool WindowView::moveToListEnd(int control, QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() != Qt::Key_Home && event->key() != Qt::Key_End) ||
        (modifiers != Qt::NoModifier && modifiers != Qt::ControlModifier))
        return false;
    auto* view = qobject_cast<QTableView*>(widget(control));
    if (!view || view->model()->rowCount() == 0) return false;
    const bool top = event->key() == Qt::Key_Home;
    if (auto position = pagePosition(*this, control); position && *position != (top ? 0 : 100)) {
        send(input::Scroll{id(), control, top ? EVENT_ScrollTop : EVENT_ScrollBottom});
        return true;
    }
    // Every row is here: the view moves the highlight, as a click on the row would.
    const int row = top ? 0 : view->model()->rowCount() - 1;
    const int column = std::max(view->currentIndex().column(), 0);
    view->setCurrentIndex(view->model()->index(row, column));
    view->scrollTo(view->model()->index(row, column));
    return true;
}

void WindowView::scrollBarMoved(int control) {
    auto* view = qobject_cast<QTableView*>(widget(control));
    auto position = pagePosition(*this, control);
    if (!view || !position || quiet_) return;
    QScrollBar* bar = view->verticalScrollBar();
    if (bar->sliderPosition() >= bar->maximum() && *position != 100)
        send(input::Scroll{id(), control, EVENT_ScrollBottom});
    else if (bar->sliderPosition() <= bar->minimum() && *position != 0)
        send(input::Scroll{id(), control, EVENT_ScrollTop});
}

} // namespace vx::qt
