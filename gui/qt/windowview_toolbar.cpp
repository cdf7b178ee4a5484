// WindowView: a window's toolbar laid out in rows when it is wider than the window.
#include <QAction>
#include <QMdiSubWindow>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/qt/windowview.h"
#include "platform/rtl/value.h"
#include "platform/ui/properties.h"

namespace vx::qt {

using namespace vx::ui;

// A window's toolbar wider than the window goes on in rows under it, each row broken where
// a group of controls begins, so that the window keeps its designed width and no control
// hides behind the toolbar's overflow button.
void WindowView::fitToolBar() {
    if (!toolBar_ || frame_ || !body_ || !container_) return;
    auto* layout = qobject_cast<QVBoxLayout*>(container_->layout());
    if (!layout) return;
    // Every control back in the first row, in order, then broken again.
    for (QToolBar* row : toolBarRows_) {
        for (QAction* a : row->actions()) {
            row->removeAction(a);
            toolBar_->addAction(a);
        }
        delete row;
    }
    toolBarRows_.clear();
    const int width = std::max(body_->sizeHint().width(), 1);
    QToolBar* row = toolBar_;
    while (row) {
        QToolBar* next = nullptr;
        while (row->sizeHint().width() > width && row->actions().size() > 1) {
            const QList<QAction*> actions = row->actions();
            qsizetype from = actions.size() - 1;
            for (qsizetype i = actions.size() - 1; i > 0; --i)
                if (actions[i]->isSeparator()) {
                    from = i;
                    break;
                }
            if (!next) {
                next = new QToolBar(container_);
                next->setToolButtonStyle(toolBar_->toolButtonStyle());
                layout->insertWidget(layout->indexOf(row) + 1, next);
                // Made while the window shows (a button's text grew), a row shows only when
                // told: hidden, it would hide its controls and give up its height.
                next->show();
                toolBarRows_.push_back(next);
            }
            QAction* before = next->actions().value(0);
            for (qsizetype i = from; i < actions.size(); ++i) {
                row->removeAction(actions[i]);
                next->insertAction(before, actions[i]);
            }
        }
        row = next;
    }
    // A toolbar button is a widget of the row that holds it now.
    for (auto& [number, p] : parts_) {
        const ControlSnapshot* c = snapshotOf(number);
        if (!c || area(*c) != AREA_ToolBar || !p.action || p.owned) continue;
        QToolBar* holder = toolBar_;
        for (QToolBar* r : toolBarRows_)
            if (r->actions().contains(p.action.data())) holder = r;
        if (QWidget* w = holder->widgetForAction(p.action); w && w != p.widget) {
            tag(w, number);
            p.widget = w;
        }
    }
    refreshStates();
    // A window of a fixed size takes the height its rows now need.
    QWidget* top = topWidget();
    if (top && top->isVisible() && !subWindow_ && !rtl::Value(property(0, PROP_Resize)).truth())
        top->setFixedSize(top->width(),
                          top->sizeHint().expandedTo(top->minimumSizeHint()).height());
}

} // namespace vx::qt
