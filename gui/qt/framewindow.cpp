/*
 * Builds the application's main window around one MDI area, tiles its visible MDI children in a
 * grid on request, and keeps a row of status-bar zones. The first zone also carries passing
 * messages and status tips, and zoneTexts_ remembers what the program itself wrote there so that a
 * blank message can restore it. The toolbar is created only when first asked for. A close request
 * is accepted only while closingFromModel is set; otherwise it is ignored and handed to onClose.
 */
#include "gui/qt/framewindow.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vx::qt {

FrameWindow::FrameWindow(QWidget* parent) : QMainWindow(parent), mdi_(new QMdiArea(this)) {
    // Scroll bars appear only as needed, so a child that reaches past the viewport, such as one
    // kept at its least size by tileChildren, can still be scrolled into view.
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
}

void FrameWindow::tileChildren() {
    // Hidden and minimised children keep their places and take no tile.
    QList<QMdiSubWindow*> children;
    for (QMdiSubWindow* child : mdi_->subWindowList(QMdiArea::CreationOrder))
        if (child->isVisible() && !child->isMinimized()) children.append(child);
    if (children.isEmpty()) return;
    // A maximised child is shown normal first so that it can take a tile's geometry.
    for (QMdiSubWindow* child : children)
        if (child->isMaximized()) child->showNormal();
    const QSize area = mdi_->viewport()->size();
    const auto count = static_cast<int>(children.size());
    auto least = [](QMdiSubWindow* child) {
        return child->minimumSizeHint().expandedTo(child->minimumSize());
    };
    // Of the grids of `columns` columns, the one that leaves the windows least short of
    // their least sizes; among equals the squarest, as the usual tiling chooses.
    auto shortfall = [&](int columns) {
        // Rows are rounded up and the last row holds the remainder: 5 windows in 2 columns give 3
        // rows, with one window in the last row, which gets the full width.
        const int rows = (count + columns - 1) / columns;
        long long missing = 0;
        for (int i = 0; i < count; ++i) {
            const int inRow = i / columns == rows - 1 ? count - (rows - 1) * columns : columns;
            const QSize tile(area.width() / inRow, area.height() / rows);
            const QSize need = least(children[i]);
            // The shortfall adds the width and height deficits in pixels, counting only the
            // amounts by which a tile is smaller than the window's least size.
            missing += std::max(0, need.width() - tile.width()) +
                       std::max(0, need.height() - tile.height());
        }
        return missing;
    };
    // Each column count is compared against the best found so far. With 4 windows that all fit at
    // every count, the shortfalls tie, squarest is ceil(sqrt(4)) = 2, and 2 columns win; among
    // ties equally far from squarest, the earlier count stays.
    int columns = 1;
    for (int c = 2; c <= count; ++c) {
        const long long a = shortfall(c), b = shortfall(columns);
        const int squarest = static_cast<int>(std::ceil(std::sqrt(count)));
        if (a < b || (a == b && std::abs(c - squarest) < std::abs(columns - squarest))) columns = c;
    }
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int inRow = row == rows - 1 ? count - (rows - 1) * columns : columns;
        const int column = i % columns;
        // The width divides by the windows in this row, so a short last row spreads across the
        // whole area; integer division can leave a few pixels unused at the right and bottom.
        const int width = area.width() / inRow;
        const int height = area.height() / rows;
        QRect tile(column * width, row * height, width, height);
        // The size is never below the child's least size, yet is capped at the area, so a child is
        // never larger than the viewport.
        const QSize size = tile.size().expandedTo(least(children[i])).boundedTo(area);
        // A window larger than its tile stays whole in the area, over its neighbours.
        const QPoint at(std::min(tile.x(), area.width() - size.width()),
                        std::min(tile.y(), area.height() - size.height()));
        children[i]->setGeometry(QRect(at, size));
    }
}

QToolBar* FrameWindow::toolBar() {
    // Created on first use only, fixed in place, with text beside the icons.
    if (!toolBar_) {
        toolBar_ = addToolBar(QString());
        toolBar_->setMovable(false);
        toolBar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    return toolBar_;
}

void FrameWindow::setStatusZones(const std::vector<int>& widths) {
    // Every call replaces all zones and clears the remembered texts, so the texts must be set
    // again afterwards.
    for (QLabel* zone : zones_) delete zone;
    zones_.clear();
    zoneTexts_.assign(widths.size(), QString());
    // With no widths, no zones remain and the status bar is left as it is.
    if (widths.empty()) return;
    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(true);
    for (int width : widths) {
        auto* zone = new QLabel(bar);
        zone->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        zone->setContentsMargins(3, 0, 3, 0);
        // Any negative width, not only -1, makes a stretching zone of at least 20 pixels. For
        // example, widths {100, -1} give a fixed 100-pixel first zone and a second zone that takes
        // the rest.
        if (width >= 0) {
            zone->setFixedWidth(width);
            bar->addPermanentWidget(zone, 0);
        } else {
            zone->setMinimumWidth(20);
            bar->addPermanentWidget(zone, 1);
        }
        zones_.push_back(zone);
    }
}

QLabel* FrameWindow::statusZone(int zone) const {
    // Zones are numbered from 1. Any other number gives null, which makes setStatusText,
    // statusText and showMessage do nothing for it.
    return zone >= 1 && zone <= statusZoneCount() ? zones_[static_cast<std::size_t>(zone - 1)]
                                                  : nullptr;
}

void FrameWindow::setStatusText(int zone, const QString& text) {
    if (QLabel* label = statusZone(zone)) {
        // The text is kept as well as shown, so that showMessage can bring it back after a passing
        // message.
        zoneTexts_[static_cast<std::size_t>(zone - 1)] = text;
        label->setText(text);
    }
}

QString FrameWindow::statusText(int zone) const {
    QLabel* label = statusZone(zone);
    // This is what the label shows now, which may be a passing message rather than the remembered
    // text.
    return label ? label->text() : QString();
}

void FrameWindow::showMessage(const QString& text) {
    // A blank message gives the zone back to what the program wrote there.
    if (QLabel* label = statusZone(1)) label->setText(text.isEmpty() ? zoneTexts_[0] : text);
}

bool FrameWindow::event(QEvent* event) {
    // Status tips would hide the zones (QStatusBar::showMessage covers them): they go into
    // the first zone instead.
    if (event->type() == QEvent::StatusTip) {
        showMessage(static_cast<QStatusTipEvent*>(event)->tip());
        // Returning true marks the tip as handled, so QMainWindow never passes it on to the status
        // bar.
        return true;
    }
    return QMainWindow::event(event);
}

void FrameWindow::closeEvent(QCloseEvent* event) {
    // A close the model started goes through; any other close request is refused and only reported
    // through onClose.
    if (closingFromModel) {
        event->accept();
        return;
    }
    event->ignore();
    if (onClose) onClose();
}

} // namespace vx::qt
