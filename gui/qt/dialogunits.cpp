#include "gui/qt/dialogunits.h"

#include <QFontMetricsF>
#include <cmath>

namespace vx::qt {

DialogUnits::DialogUnits(const QFont& font) {
    QFontMetricsF metrics(font);
    x_ = metrics.averageCharWidth() / 4.0;
    y_ = metrics.height() / 8.0;
    // A font that reports nothing (no font files) still gives usable units.
    if (x_ <= 0) x_ = 1.5;
    if (y_ <= 0) y_ = 1.625;
}

int DialogUnits::toPixelsX(double du) const {
    return static_cast<int>(std::lround(du * x_));
}
int DialogUnits::toPixelsY(double du) const {
    return static_cast<int>(std::lround(du * y_));
}
QRect DialogUnits::toPixels(double x, double y, double width, double height) const {
    return {toPixelsX(x), toPixelsY(y), toPixelsX(width), toPixelsY(height)};
}
QSize DialogUnits::toPixels(QSizeF du) const {
    return {toPixelsX(du.width()), toPixelsY(du.height())};
}
int DialogUnits::fromPixelsX(int pixels) const {
    return static_cast<int>(std::lround(pixels / x_));
}
int DialogUnits::fromPixelsY(int pixels) const {
    return static_cast<int>(std::lround(pixels / y_));
}

} // namespace vx::qt
