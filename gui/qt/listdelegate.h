// Draws a list's cells with the indent their FORMAT column gives ("(n)", dialog units):
// the text stands that far from the side it is justified to; the highlight still fills the
// whole cell.
#pragma once

#include <QStyledItemDelegate>

namespace vx::qt {

class ListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The indent of a cell in pixels for `font`, 0 for none.
    static int indentPixels(const QModelIndex& index, const QFont& font);
};

} // namespace vx::qt
