// Widgets Qt lacks for the model's controls: drawn shapes and a spin box over a picture.
#pragma once

#include <QAbstractSpinBox>
#include <QColor>
#include <QWidget>
#include <string>

namespace vx::qt {

// A line, box or ellipse control.
class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    enum class Shape { Line, Box, Ellipse };
    ShapeWidget(Shape shape, QWidget* parent);
    void setColours(QColor line, QColor fill) {
        line_ = line;
        fill_ = fill;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape shape_;
    QColor line_;
    QColor fill_;
};

// A spin control: the text is what the model shows through the picture; the arrows step the
// number it holds and show it through the same picture.
class PictureSpinBox : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit PictureSpinBox(QWidget* parent);
    void setPicture(std::string picture) { picture_ = std::move(picture); }
    QLineEdit* editor() const { return lineEdit(); }
    void stepBy(int steps) override;

signals:
    void stepped(); // the arrows or Up/Down changed the text

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    std::string picture_;
};

} // namespace vx::qt
