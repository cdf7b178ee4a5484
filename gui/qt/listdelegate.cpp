#include "gui/qt/listdelegate.h"

#include <QApplication>
#include <QColor>
#include <QPainter>

#include "gui/qt/dialogunits.h"
#include "gui/qt/listmodel.h"

namespace vx::qt {

int ListDelegate::indentPixels(const QModelIndex& index, const QFont& font) {
    int units = index.data(ListModel::IndentRole).toInt();
    return units > 0 ? DialogUnits(font).toPixelsX(units) : 0;
}

void ListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& given,
                         const QModelIndex& index) const {
    QStyleOptionViewItem option(given);
    if (option.state & QStyle::State_Selected) {
        // A highlighted row keeps the colours its colour fields give for the highlight
        // (a changed row stays green), not the style's.
        if (QVariant fill = index.data(ListModel::SelectedBackgroundRole); fill.isValid())
            option.palette.setColor(QPalette::Highlight, fill.value<QColor>());
        if (QVariant text = index.data(ListModel::SelectedForegroundRole); text.isValid())
            option.palette.setColor(QPalette::HighlightedText, text.value<QColor>());
    }
    int indent = indentPixels(index, option.font);
    if (indent == 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem whole(option);
    initStyleOption(&whole, index);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The cell's background and highlight over its full width first...
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &whole, painter, widget);
    // ...then the cell drawn again, narrowed on its justified side.
    QStyleOptionViewItem inner(whole);
    Qt::Alignment align = whole.displayAlignment;
    if (align & Qt::AlignRight)
        inner.rect.adjust(0, 0, -indent, 0);
    else
        inner.rect.adjust(indent, 0, 0, 0); // centred text moves right by half of it
    style->drawControl(QStyle::CE_ItemViewItem, &inner, painter, widget);
}

QSize ListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    return size + QSize(indentPixels(index, option.font), 0);
}

} // namespace vx::qt
