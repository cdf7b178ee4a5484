/*
 * Draws each tab of a tab bar with its own fill, text colour and font, and gives a tab widget that
 * bar. Looks are kept in a map by tab index. setLook stores a look and lays the bar out again,
 * tabSizeHint widens a tab for its font, and paintEvent draws each tab's shape, fill and label.
 */
#include "gui/qt/sheetwidget.h"

#include <QFontMetrics>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <algorithm>

namespace vx::qt {

void SheetTabBar::setLook(int index, const TabLook& look) {
    // Looks are keyed by position, so a look belongs to an index rather than to a page.
    looks_[index] = look;
    // A bold or larger font needs a wider header: the bar lays its tabs out again when a
    // text is set.
    setTabText(index, tabText(index));
    update();
}

const TabLook* SheetTabBar::look(int index) const {
    auto it = looks_.find(index);
    return it == looks_.end() ? nullptr : &it->second;
}

QSize SheetTabBar::tabSizeHint(int index) const {
    QSize size = QTabBar::tabSizeHint(index);
    if (const TabLook* l = look(index); l && l->font) {
        const int plain = fontMetrics().horizontalAdvance(tabText(index));
        const int own = QFontMetrics(*l->font).horizontalAdvance(tabText(index));
        // A tab whose font makes its text 12 pixels wider than the bar's font grows by 12 pixels;
        // a narrower font never shrinks it.
        size.rwidth() += std::max(0, own - plain);
    }
    return size;
}

void SheetTabBar::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    // The chosen tab last: its header overlaps its neighbours'.
    auto paintTab = [&](int index) {
        QStyleOptionTab option;
        initStyleOption(&option, index);
        const TabLook* l = look(index);
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        // The fill goes over the style's tab shape, inset 2 pixels at the sides and top and 1 at
        // the bottom, so the shape's edge stays visible.
        if (l && l->fill) painter.fillRect(option.rect.adjusted(2, 2, -2, -1), *l->fill);
        if (l && l->text)
            for (auto role : {QPalette::WindowText, QPalette::ButtonText})
                option.palette.setColor(role, *l->text);
        painter.save();
        if (l && l->font) {
            painter.setFont(*l->font);
            option.fontMetrics = QFontMetrics(*l->font);
        }
        painter.drawControl(QStyle::CE_TabBarTabLabel, option);
        painter.restore();
    };
    for (int index = 0; index < count(); ++index)
        if (index != currentIndex()) paintTab(index);
    if (currentIndex() >= 0) paintTab(currentIndex());
}

SheetWidget::SheetWidget(QWidget* parent) : QTabWidget(parent), bar_(new SheetTabBar(this)) {
    // The bar is set in the constructor, before any page is added, so every tab belongs to it.
    setTabBar(bar_);
}

} // namespace vx::qt
