// Checks of what a user sees of a window on the Qt display, shared by the walkthrough
// screenshot tests: texts that can be read whole, buttons inside their window.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gui/qt/windowview.h"
#include "platform/rtl/text.h"
#include "platform/ui/display.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"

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

// Every button of a window lies inside it, whole, with room for its icon and text (a check
// box or radio for its mark and text).
inline void expectButtonsInside(WindowView* view) {
    QWidget* top = view->topWidget();
    for (auto* b : top->findChildren<QAbstractButton*>()) {
        if (!b->isVisible()) continue;
        const QRect at(b->mapTo(top, QPoint(0, 0)), b->size());
        EXPECT_TRUE(top->rect().contains(at)) << b->text().toStdString();
        if (b->text().isEmpty() || qobject_cast<QToolButton*>(b)) continue;
        QString shown = b->text();
        shown.remove(QLatin1Char('&'));
        const int needed = b->fontMetrics().horizontalAdvance(shown) +
                           (b->icon().isNull() ? 0 : b->iconSize().width() + 4) +
                           (qobject_cast<QPushButton*>(b) ? 4 : 18);
        EXPECT_GE(b->width(), needed) << b->text().toStdString();
    }
}

// Every column heading of a window's lists can be read whole.
inline void expectHeadingsWhole(WindowView* view) {
    for (auto* list : view->topWidget()->findChildren<QTableView*>()) {
        QHeaderView* header = list->horizontalHeader();
        if (!list->isVisible() || !header->isVisible()) continue;
        for (int column = 0; column < header->count(); ++column) {
            const QString heading =
                list->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            if (header->isSectionHidden(column) || heading.trimmed().isEmpty()) continue;
            const int needed = header->fontMetrics().horizontalAdvance(heading) + 4;
            EXPECT_GE(header->sectionSize(column), needed) << heading.toStdString();
        }
    }
}

// Nothing stands over the tab headers of a sheet (the display's headers are taller than the
// dialog units a design leaves them).
inline void expectTabHeadersClear(WindowView* view) {
    for (auto* sheet : view->topWidget()->findChildren<QTabWidget*>()) {
        QTabBar* bar = sheet->tabBar();
        if (!sheet->isVisible() || !bar->isVisible()) continue;
        const QRect headers(bar->mapTo(sheet->parentWidget(), QPoint(0, 0)), bar->size());
        for (QWidget* other :
             sheet->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (other == sheet || !other->isVisible()) continue;
            if (auto* label = qobject_cast<QLabel*>(other); label && label->text().isEmpty())
                continue;
            EXPECT_FALSE(headers.intersects(other->geometry()))
                << other->metaObject()->className() << " over the tab headers";
        }
    }
}

// No two fields, buttons or lists of a window lie over each other.
inline void expectControlsApart(WindowView* view) {
    auto control = [](QWidget* w) {
        return w->isVisible() &&
               (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
                qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                qobject_cast<QTableView*>(w));
    };
    for (auto* parent : view->topWidget()->findChildren<QWidget*>()) {
        if (qobject_cast<QTabBar*>(parent)) continue; // its own scroll buttons
        const auto children = parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < children.size(); ++i) {
            if (!control(children[i])) continue;
            for (qsizetype j = i + 1; j < children.size(); ++j) {
                if (!control(children[j])) continue;
                const QRect both = children[i]->geometry().intersected(children[j]->geometry());
                EXPECT_TRUE(both.isEmpty())
                    << children[i]->metaObject()->className() << " \""
                    << children[i]->objectName().toStdString() << "\" and "
                    << children[j]->metaObject()->className() << " by " << both.width() << "x"
                    << both.height() << " at " << both.x() << "," << both.y();
            }
        }
    }
}

// Every window of a program's registered modules, opened as designed over its frame (lists
// empty, texts as declared) and checked page by page. A test runs openDeclaredWindows as its
// platform thread 1 and checkDeclaredWindows on the test thread.
inline std::vector<std::pair<std::string, std::string>>& declaredWindows() {
    static std::vector<std::pair<std::string, std::string>> windows;
    return windows;
}
// The windows (not frames or reports) of the modules whose names begin with `prefix`, but
// the frame's module.
inline void collectDeclaredWindows(std::string_view prefix, std::string_view frameModule) {
    declaredWindows().clear();
    for (const auto& [module, specs] : ui::registeredResources())
        if (module.starts_with(rtl::UPPER(prefix)) && module != rtl::UPPER(frameModule))
            for (const auto& spec : specs)
                if (spec.type() == ui::CREATE_Window)
                    declaredWindows().emplace_back(module, spec.name());
}
// Opens the frame (key "Main"), then on a thread of their own each window in turn (key:
// module, blank, window) until the test closes it.
inline void openDeclaredWindows(const std::string& frameModule, const std::string& frameWindow) {
    ui::Window frame = ui::loadWindow(frameModule, frameWindow);
    frame.OPEN("Main");
    ui::START(
        [] {
            for (const auto& [module, name] : declaredWindows()) {
                ui::Window w = ui::loadWindow(module, name);
                w.OPEN(module + " " + name);
                while (ui::ACCEPT()) {
                }
                w.CLOSE();
            }
        },
        25000);
    while (ui::ACCEPT()) {
    }
    frame.CLOSE();
}
// Checks each window on every page of its sheets, then closes it; closes the frame last.
inline void checkDeclaredWindows(const std::function<WindowView*(const std::string&)>& window,
                                 const std::function<void()>& settle) {
    for (const auto& [module, name] : declaredWindows()) {
        SCOPED_TRACE(module + " " + name);
        WindowView* view = window(module + " " + name);
        ASSERT_NE(view, nullptr);
        const auto sheets = view->topWidget()->findChildren<QTabWidget*>();
        for (;;) {
            expectTextsWhole(view);
            expectButtonsInside(view);
            expectHeadingsWhole(view);
            expectTabHeadersClear(view);
            expectControlsApart(view);
            // The next page of the first sheet that has one.
            auto next = std::find_if(sheets.begin(), sheets.end(), [](QTabWidget* sheet) {
                return sheet->currentIndex() + 1 < sheet->count();
            });
            if (next == sheets.end()) break;
            (*next)->setCurrentIndex((*next)->currentIndex() + 1);
            settle();
        }
        ui::sendInput(ui::input::CloseWindow{view->id()});
        settle();
    }
    if (WindowView* frame = window("Main")) ui::sendInput(ui::input::CloseWindow{frame->id()});
    settle();
}

} // namespace vx::qt::test
