// The widget a window's controls stand on. It asks its window for the size the model gives
// the window (its preferred size), while its least size is set apart: a resizable window can
// be made smaller again down to the least size its program allows.
#pragma once

#include <QSize>
#include <QWidget>

namespace vx::qt {

class WindowBody : public QWidget {
public:
    using QWidget::QWidget;

    QSize sizeHint() const override { return preferred_; }
    void setPreferredSize(QSize size) {
        if (size == preferred_) return;
        preferred_ = size;
        updateGeometry();
    }

private:
    QSize preferred_;
};

} // namespace vx::qt
