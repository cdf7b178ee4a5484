// WindowView: a long list's rows as the view shows them. A list whose program pages its rows
// (PROP_ListTotal) holds only the rows around those shown, at their place in the whole list:
// the view scrolls over the whole list, asks for the rows it comes to (input::ShowRows), and
// leaves reaching the first and last row by Home and End to the program (input::Scroll)
// instead of stopping at the last row it was given.
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

#include "gui/qt/listmodel.h"
#include "gui/qt/windowview.h"
#include "platform/rtl/text.h"
#include "platform/rtl/value.h"
#include "platform/ui/events.h"
#include "platform/ui/properties.h"

namespace vx::qt {

using namespace vx::ui;

namespace {

// The rows of the whole list a program pages, 0 for a list that holds every row.
long long pagedTotal(const WindowView& view, int control) {
    return static_cast<long long>(rtl::textToNumber(view.property(control, PROP_ListTotal)));
}

} // namespace

int WindowView::listRow(int control, int row) const {
    if (pagedTotal(*this, control) <= 0) return row;
    const auto first = static_cast<int>(rtl::textToNumber(property(control, PROP_ListFirst)));
    return row + std::max(first, 1) - 1;
}

int WindowView::queueRow(int control, int row) const {
    auto it = parts_.find(control);
    if (pagedTotal(*this, control) <= 0 || it == parts_.end() || !it->second.list) return row;
    const int queued = it->second.list->heldRows();
    const int at = row - listRow(control, 1) + 1;
    return at >= 1 && at <= queued ? at : 0;
}

void WindowView::reportShownRows(int control, Shown why) {
    auto it = parts_.find(control);
    auto* view = qobject_cast<QTableView*>(widget(control));
    if (it == parts_.end() || !it->second.list || !view) return;
    if (why == Shown::Resized) {
        // Told once the display has laid the window out.
        if (!it->second.reportPending) {
            it->second.reportPending = true;
            QTimer::singleShot(0, this, [this, control] {
                if (auto at = parts_.find(control); at != parts_.end()) {
                    at->second.reportPending = false;
                    reportShownRows(control, Shown::Scrolled);
                }
            });
        }
        return;
    }
    // A program that pages its rows holds those around its highlight: the view moving to
    // them while the display applies the program's changes (rows first, then the highlight)
    // passes places the user never went to, which would send the program there.
    if (pagedTotal(*this, control) > 0 && (why == Shown::Changed || quiet_)) return;
    if (view->model()->rowCount() == 0) return;
    int top = view->rowAt(0);
    if (top < 0) return;
    int rowHeight = std::max(1, view->verticalHeader()->defaultSectionSize());
    std::size_t first = static_cast<std::size_t>(top) + 1;
    std::size_t count = static_cast<std::size_t>(view->viewport()->height() / rowHeight + 1);
    if (!it->second.list->holds(first, count)) send(input::ShowRows{id(), control, first, count});
}

bool WindowView::moveToListEnd(int control, QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() != Qt::Key_Home && event->key() != Qt::Key_End) ||
        (modifiers != Qt::NoModifier && modifiers != Qt::ControlModifier))
        return false;
    auto* view = qobject_cast<QTableView*>(widget(control));
    auto it = parts_.find(control);
    if (!view || it == parts_.end() || !it->second.list || view->model()->rowCount() == 0)
        return false;
    const bool top = event->key() == Qt::Key_Home;
    const int row = top ? 0 : view->model()->rowCount() - 1;
    if (!it->second.list->holds(static_cast<std::size_t>(row) + 1, 1) &&
        pagedTotal(*this, control) > 0) {
        send(input::Scroll{id(), control, top ? EVENT_ScrollTop : EVENT_ScrollBottom});
        return true;
    }
    // The row is here: the view moves the highlight, as a click on the row would.
    const int column = std::max(view->currentIndex().column(), 0);
    view->setCurrentIndex(view->model()->index(row, column));
    view->scrollTo(view->model()->index(row, column));
    return true;
}

} // namespace vx::qt
