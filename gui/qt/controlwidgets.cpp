#include "gui/qt/controlwidgets.h"

#include <QLineEdit>
#include <QPainter>

#include "gui/qt/text.h"
#include "platform/rtl/picture.h"

namespace vx::qt {

ShapeWidget::ShapeWidget(Shape shape, QWidget* parent)
    : QWidget(parent), shape_(shape), line_(palette().color(QPalette::WindowText)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(line_, 1));
    painter.setBrush(fill_.isValid() ? QBrush(fill_) : Qt::NoBrush);
    QRect r = rect().adjusted(0, 0, -1, -1);
    switch (shape_) {
    case Shape::Line:
        // A line runs corner to corner; a flat rectangle is a horizontal or vertical line.
        if (r.height() <= 1)
            painter.drawLine(r.left(), 0, r.right(), 0);
        else if (r.width() <= 1)
            painter.drawLine(0, r.top(), 0, r.bottom());
        else
            painter.drawLine(r.topLeft(), r.bottomRight());
        break;
    case Shape::Box:
        painter.drawRect(r);
        break;
    case Shape::Ellipse:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(r);
        break;
    }
}

PictureSpinBox::PictureSpinBox(QWidget* parent) : QAbstractSpinBox(parent) {
    setButtonSymbols(UpDownArrows);
}

void PictureSpinBox::stepBy(int steps) {
    std::string shown = fromQt(lineEdit()->text());
    double value = picture_.empty() ? rtl::Value(shown).number()
                                    : rtl::Value(rtl::DEFORMAT(shown, picture_)).number();
    rtl::Value next(value + steps);
    lineEdit()->setText(toQt(picture_.empty() ? next.text() : rtl::FORMAT(next, picture_)));
    emit stepped();
}

} // namespace vx::qt
