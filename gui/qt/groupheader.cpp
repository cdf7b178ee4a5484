/*
 * Draws a horizontal list header on two lines when the ListModel's format gives any group a
 * heading, and as the standard header otherwise. The format is read again from the model on every
 * call, so a view whose model is not a ListModel always gets the standard header. In two-line
 * mode, sizeHint doubles the height and paintSection splits each section: the column's heading
 * goes in the lower half, and the upper half shows either a blank cell or a slice of its group's
 * heading.
 */
#include "gui/qt/groupheader.h"

#include <QPainter>
#include <QStyleOptionHeader>

#include "gui/qt/listmodel.h"
#include "gui/qt/text.h"

namespace vx::qt {

GroupHeader::GroupHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

const ui::ListFormat* GroupHeader::format() const {
    // qobject_cast yields null for any other model type, and that disables the group line.
    const auto* list = qobject_cast<const ListModel*>(model());
    return list ? &list->format() : nullptr;
}

bool GroupHeader::hasGroupHeadings() const {
    const ui::ListFormat* f = format();
    if (!f) return false;
    for (const ui::ListGroup& g : f->groups)
        if (g.hasHeader) return true;
    return false;
}

QSize GroupHeader::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    // The doubled height makes room for the group line above the usual column headings.
    if (hasGroupHeadings()) size.setHeight(size.height() * 2);
    return size;
}

void GroupHeader::paintCell(QPainter* painter, const QRect& rect, const QString& text,
                            Qt::Alignment alignment, int logicalIndex) const {
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    option.text = text;
    option.textAlignment = alignment;
    // Every cell is drawn as a middle section, so the style draws no end-of-header edges inside a
    // spanning heading.
    option.position = QStyleOptionHeader::Middle;
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
}

void GroupHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    const ui::ListFormat* f = format();
    // By this point f is non-null, because hasGroupHeadings returns true only when a format
    // exists.
    if (!hasGroupHeadings() || logicalIndex < 0 ||
        static_cast<std::size_t>(logicalIndex) >= f->columns.size()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    const int half = rect.height() / 2;
    QRect lower(rect.left(), rect.top() + half, rect.width(), rect.height() - half);
    QHeaderView::paintSection(painter, lower, logicalIndex);
    const ui::ListColumn& column = f->columns[static_cast<std::size_t>(logicalIndex)];
    QRect upper(rect.left(), rect.top(), rect.width(), half);
    if (!column.group || !f->groups[*column.group].hasHeader) {
        paintCell(painter, upper, {}, Qt::AlignLeft, logicalIndex);
        return;
    }
    // The heading spans its group's columns, wherever they stand now.
    const ui::ListGroup& group = f->groups[*column.group];
    const int first = static_cast<int>(group.firstColumn);
    int width = 0;
    for (int i = first; i < first + static_cast<int>(group.columnCount); ++i)
        width += sectionSize(i);
    // Each section in the group draws the whole span but is clipped to its own upper rect, so the
    // pieces join into one heading. For a group whose sections are 50, 60 and 70 wide, every piece
    // draws a 180-wide cell starting at the first section's position.
    QRect span(sectionViewportPosition(first), rect.top(), width, half);
    painter->save();
    painter->setClipRect(upper);
    paintCell(painter, span, toQt(group.header),
              alignmentOf(group.headerJustify.value_or(ui::ListJustify::Left)), logicalIndex);
    painter->restore();
}

} // namespace vx::qt
