// A sheet: tab pages whose headers show what each tab declares of its own look (a fill
// colour, a text colour, a bold or larger font), as the suite's forms colour the chosen tab
// or every other one. QTabBar keeps one font and one fill for all its tabs, so the bar is
// drawn here.
#pragma once

#include <QColor>
#include <QFont>
#include <QTabBar>
#include <QTabWidget>
#include <map>
#include <optional>

namespace vx::qt {

struct TabLook {
    std::optional<QColor> fill;
    std::optional<QColor> text;
    std::optional<QFont> font;
};

class SheetTabBar : public QTabBar {
public:
    explicit SheetTabBar(QWidget* parent = nullptr) : QTabBar(parent) {}
    void setLook(int index, const TabLook& look);
    const TabLook* look(int index) const;

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::map<int, TabLook> looks_; // by tab index
};

class SheetWidget : public QTabWidget {
public:
    explicit SheetWidget(QWidget* parent = nullptr);
    void setTabLook(int index, const TabLook& look) { bar_->setLook(index, look); }
    SheetTabBar* sheetTabBar() const { return bar_; }

private:
    SheetTabBar* bar_;
};

} // namespace vx::qt
