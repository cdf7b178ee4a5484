// Dialog units: the model's sizes and positions, converted through the window's font
// (x: a quarter of the average character width, y: an eighth of the character height).
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace vx::qt {

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    DialogUnits(double xPixels, double yPixels) : x_(xPixels), y_(yPixels) {}

    int toPixelsX(double du) const;
    int toPixelsY(double du) const;
    QRect toPixels(double x, double y, double width, double height) const;
    QSize toPixels(QSizeF du) const;
    int fromPixelsX(int pixels) const;
    int fromPixelsY(int pixels) const;

    double pixelsPerUnitX() const { return x_; }
    double pixelsPerUnitY() const { return y_; }

private:
    double x_;
    double y_;
};

} // namespace vx::qt
