// The header of a list whose FORMAT groups columns under a heading of their own: the group's
// heading spans its columns on a first line, each column's heading stands below it. A list
// without group headings keeps the one line of the standard header.
#pragma once

#include <QHeaderView>

namespace vx::ui {
struct ListGroup;
struct ListFormat;
} // namespace vx::ui

namespace vx::qt {

class GroupHeader : public QHeaderView {
public:
    explicit GroupHeader(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    const ui::ListFormat* format() const;
    bool hasGroupHeadings() const;
    // Draws one header cell with `text` over `rect`.
    void paintCell(QPainter* painter, const QRect& rect, const QString& text,
                   Qt::Alignment alignment, int logicalIndex) const;
};

} // namespace vx::qt
