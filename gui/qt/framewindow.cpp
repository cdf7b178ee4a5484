#include "gui/qt/framewindow.h"

#include <QCloseEvent>
#include <QStatusBar>
#include <QStatusTipEvent>

namespace vx::qt {

FrameWindow::FrameWindow(QWidget* parent) : QMainWindow(parent), mdi_(new QMdiArea(this)) {
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
}

QToolBar* FrameWindow::toolBar() {
    if (!toolBar_) {
        toolBar_ = addToolBar(QString());
        toolBar_->setMovable(false);
        toolBar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    return toolBar_;
}

void FrameWindow::setStatusZones(const std::vector<int>& widths) {
    for (QLabel* zone : zones_) delete zone;
    zones_.clear();
    zoneTexts_.assign(widths.size(), QString());
    if (widths.empty()) return;
    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(true);
    for (int width : widths) {
        auto* zone = new QLabel(bar);
        zone->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        zone->setContentsMargins(3, 0, 3, 0);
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
    return zone >= 1 && zone <= statusZoneCount() ? zones_[static_cast<std::size_t>(zone - 1)]
                                                  : nullptr;
}

void FrameWindow::setStatusText(int zone, const QString& text) {
    if (QLabel* label = statusZone(zone)) {
        zoneTexts_[static_cast<std::size_t>(zone - 1)] = text;
        label->setText(text);
    }
}

QString FrameWindow::statusText(int zone) const {
    QLabel* label = statusZone(zone);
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
        return true;
    }
    return QMainWindow::event(event);
}

void FrameWindow::closeEvent(QCloseEvent* event) {
    if (closingFromModel) {
        event->accept();
        return;
    }
    event->ignore();
    if (onClose) onClose();
}

} // namespace vx::qt
