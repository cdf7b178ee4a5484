// Checks of what a user sees of a window on the Qt display, shared by the walkthrough
// screenshot tests: texts that can be read whole, buttons inside their window.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <string>

#include "gui/qt/windowview.h"

namespace vx::qt::test {

// Every one-line text of a window can be read whole: its label is as wide as the text, and no
// field, button or other one-line text lies over the text.
inline void expectTextsWhole(WindowView* view) {
    for (auto* label : view->topWidget()->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap()) continue;
        const std::string text = label->text().toStdString();
        EXPECT_GE(label->width(), label->sizeHint().width()) << text;
        QString shown = label->text();
        shown.remove(QLatin1Char('&'));
        const int ink = label->fontMetrics().horizontalAdvance(shown);
        const QRect textArea(label->geometry().topLeft(),
                             QSize(std::min(ink, label->width()), label->height()));
        for (QWidget* other :
             label->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            auto* otherLabel = qobject_cast<QLabel*>(other);
            const bool field = qobject_cast<QLineEdit*>(other) ||
                               qobject_cast<QAbstractButton*>(other) ||
                               qobject_cast<QComboBox*>(other) ||
                               (otherLabel && other != label && !otherLabel->text().isEmpty() &&
                                !otherLabel->wordWrap());
            if (!field || !other->isVisible()) continue;
            const QRect both = textArea.intersected(other->geometry());
            EXPECT_TRUE(both.isEmpty()) << text << " under " << other->metaObject()->className()
                                        << " by " << both.width() << "x" << both.height();
        }
    }
}

// Every button of a window lies inside it, whole.
inline void expectButtonsInside(WindowView* view) {
    QWidget* top = view->topWidget();
    for (auto* b : top->findChildren<QAbstractButton*>()) {
        if (!b->isVisible()) continue;
        const QRect at(b->mapTo(top, QPoint(0, 0)), b->size());
        EXPECT_TRUE(top->rect().contains(at)) << b->text().toStdString();
    }
}

} // namespace vx::qt::test
