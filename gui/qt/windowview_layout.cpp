// WindowView: where the controls stand on the body, where the window opens and stays on
// the screen, and the place and size the window system gives it reported to the model.
#include "gui/qt/windowview.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "gui/qt/controlwidgets.h"
#include "gui/qt/dialogunits.h"
#include "gui/qt/framewindow.h"
#include "gui/qt/listcolumns.h"
#include "gui/qt/listmodel.h"
#include "gui/qt/style.h"
#include "gui/qt/text.h"
#include "gui/qt/windowview_internal.h"
#include "platform/rtl/picture.h"
#include "platform/rtl/text.h"
#include "platform/rtl/value.h"
#include "platform/ui/properties.h"

namespace vx::qt {

using namespace vx::ui;

namespace {

constexpr double kMargin = 4;    // dialog units around controls the display places itself
constexpr double kRowGap = 4;    // between rows it places
constexpr double kColumnGap = 4; // between a prompt and its field, between buttons

// Tells when a widget it watches changes its size or place.
class ChangeWatch : public QObject {
public:
    ChangeWatch(QWidget* watched, QObject* owner, std::function<void()> changed)
        : QObject(owner), changed_(std::move(changed)) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move) changed_();
        return false;
    }

private:
    std::function<void()> changed_;
};

bool isContainer(int type) {
    return type == CREATE_Group || type == CREATE_Option || type == CREATE_Tab ||
           type == CREATE_Panel || type == CREATE_Region;
}

} // namespace

void WindowView::layoutBody() {
    if (!body_) return;
    QFont font = fontOf(window_.properties, QApplication::font());
    body_->setFont(font);
    DialogUnits du(font);
    QFontMetricsF metrics(font);
    auto textWidth = [&](const ControlSnapshot& c) {
        return metrics.horizontalAdvance(
                   plainText(toQt(rtl::clipped(controlProperty(c, PROP_Text))))) /
               du.pixelsPerUnitX();
    };
    auto number = [&](const ControlSnapshot& c, int prop) -> std::optional<double> {
        std::string v = controlProperty(c, prop);
        if (rtl::trimmed(v).empty()) return std::nullopt;
        return rtl::textToNumber(v);
    };
    auto defaultSize = [&](const ControlSnapshot& c) -> QSizeF {
        int chars = rtl::pictureWidth(controlProperty(c, PROP_Text));
        double field = std::clamp(chars * 4.0 + 10, 40.0, 200.0);
        switch (c.type) {
        case CREATE_Button:
            return {std::max(45.0, textWidth(c) + 14), 14};
        case CREATE_Prompt:
        case CREATE_String:
            return {textWidth(c) + 2, 10};
        case CREATE_Check:
        case CREATE_Radio:
            return {textWidth(c) + 16, 10};
        case CREATE_Entry:
        case CREATE_SString:
            return {chars ? field : 60.0, 12};
        case CREATE_Spin:
            return {(chars ? field : 50.0) + 10, 12};
        case CREATE_Combo:
        case CREATE_DropCombo:
        case CREATE_DropList:
            return {(chars ? field : 80.0) + 12, 13};
        case CREATE_List:
            return {120, 60};
        case CREATE_Text:
            return {120, 40};
        case CREATE_Progress:
            return {100, 10};
        case CREATE_Sheet:
            return {200, 100};
        case CREATE_Image:
            return {24, 24};
        case CREATE_Line:
            return {40, 1};
        default:
            return {100, 40};
        }
    };

    placements_.clear();
    // Positioned controls first, so what the display places itself goes below them.
    double flowTop = kMargin;
    std::map<int, QSizeF> declared;
    for (const auto& c : window_.controls) {
        if (area(c) != AREA_Body || c.type == CREATE_Tab || c.type == CREATE_Menu ||
            c.type == CREATE_Item)
            continue;
        QSizeF size = defaultSize(c);
        if (auto w = number(c, PROP_Width); w && *w > 0) size.setWidth(*w);
        if (auto h = number(c, PROP_Height); h && *h > 0) size.setHeight(*h);
        declared[c.number] = size;
        auto x = number(c, PROP_Xpos);
        auto y = number(c, PROP_Ypos);
        if (x || y) {
            placements_[c.number] =
                QRectF(x.value_or(0), y.value_or(0), size.width(), size.height());
            if (c.parent == 0) flowTop = std::max(flowTop, y.value_or(0) + size.height() + kRowGap);
        }
    }
    // The column where fields stand after their prompts.
    double fieldColumn = kMargin;
    for (const auto& c : window_.controls)
        if (c.type == CREATE_Prompt && !placements_.count(c.number) && c.parent == 0)
            fieldColumn = std::max(fieldColumn, kMargin + declared[c.number].width() + kColumnGap);

    // Children of a container that declares no positions stand in a column inside it.
    struct Cursor {
        double x;
        double y;
    };
    std::map<int, Cursor> inside;
    double x = kMargin;
    double y = flowTop;
    double rowHeight = 0;
    int previousType = 0;
    std::vector<std::vector<int>> buttonRows;
    for (const auto& c : window_.controls) {
        if (!declared.count(c.number) || placements_.count(c.number)) continue;
        QSizeF size = declared[c.number];
        const ControlSnapshot* holder = c.parent ? snapshotOf(c.parent) : nullptr;
        if (holder && isContainer(holder->type)) {
            QRectF area;
            if (holder->type == CREATE_Tab) {
                area = placements_.count(holder->parent) ? placements_[holder->parent] : QRectF();
                area.adjust(6, 18, -6, -6);
            } else {
                area = placements_.count(holder->number) ? placements_[holder->number] : QRectF();
                area.adjust(6, 10, -6, -4);
            }
            Cursor& at =
                inside.try_emplace(holder->number, Cursor{area.x(), area.y()}).first->second;
            placements_[c.number] = QRectF(at.x, at.y, size.width(), size.height());
            at.y += size.height() + 2;
            continue;
        }
        bool sameRow =
            (c.type == CREATE_Button && previousType == CREATE_Button) ||
            ((isEntryLike(c.type) || c.type == CREATE_DropList) && previousType == CREATE_Prompt);
        if (sameRow) {
            x = c.type == CREATE_Button ? x + kColumnGap : std::max(x + kColumnGap, fieldColumn);
        } else {
            y += rowHeight + (rowHeight > 0 ? kRowGap : 0);
            x = kMargin;
            rowHeight = 0;
        }
        if (c.type == CREATE_Button) {
            if (!sameRow) buttonRows.emplace_back();
            buttonRows.back().push_back(c.number);
        }
        // A prompt sits level with the text of the field beside it.
        double top = c.type == CREATE_Prompt ? y + 1.5 : y;
        placements_[c.number] = QRectF(x, top, size.width(), size.height());
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
        previousType = c.type;
    }
    // Containers the display filled grow to hold what it put in them.
    for (auto& [holder, cursor] : inside) {
        const ControlSnapshot* h = snapshotOf(holder);
        if (!h || number(*h, PROP_Height) || h->type == CREATE_Tab) continue;
        QRectF& r = placements_[holder];
        r.setHeight(std::max(r.height(), cursor.y - r.y() + 4));
        double right = r.right();
        for (const auto& c : window_.controls)
            if (c.parent == holder) right = std::max(right, placements_[c.number].right() + 6);
        r.setRight(right);
    }

    QRectF bounds;
    for (const auto& [n, r] : placements_) bounds = bounds.united(r);
    auto width = number(ControlSnapshot{0, 0, 0, window_.properties, {}}, PROP_Width);
    auto height = number(ControlSnapshot{0, 0, 0, window_.properties, {}}, PROP_Height);
    double bodyWidth = width && *width > 0 ? *width : bounds.right() + kMargin;
    double bodyHeight = height && *height > 0 ? *height : bounds.bottom() + kMargin;
    // A row of buttons the display placed stands at the right, as dialogs put them.
    for (const auto& row : buttonRows) {
        double shift = bodyWidth - kMargin - placements_[row.back()].right();
        if (shift > 0)
            for (int n : row) placements_[n].translate(shift, 0);
    }
    // List columns of the widths their FORMAT gives, in the window's dialog units; the room
    // a list has beyond them goes to its text columns.
    for (const auto& c : window_.controls) {
        auto* view = qobject_cast<QTableView*>(widget(c.number));
        auto it = parts_.find(c.number);
        if (!view || it == parts_.end() || !it->second.list) continue;
        ListModel* model = it->second.list;
        view->horizontalHeader()->setVisible(model->hasHeaders());
        std::vector<ListColumns::Column> columns;
        for (int column = 0; column < model->columnCount(); ++column) {
            const int units = model->columnWidth(column);
            columns.push_back({units > 0 ? du.toPixelsX(units) : 0, model->showsText(column)});
        }
        if (ListColumns* fit = ListColumns::of(view)) fit->setColumns(std::move(columns));
    }
    // A toolbar lays its controls out in a row; an entry there keeps its declared width
    // instead of taking the whole bar.
    for (const auto& c : window_.controls) {
        if (area(c) != AREA_ToolBar || !isEntryLike(c.type)) continue;
        if (auto w = number(c, PROP_Width); w && *w > 0)
            if (QWidget* widget = this->widget(c.number)) widget->setFixedWidth(du.toPixelsX(*w));
    }
    for (const auto& [n, r] : placements_) {
        QWidget* w = widget(n);
        if (!w || w->parentWidget() != body_) continue;
        QRect px = du.toPixels(r.x(), r.y(), r.width(), r.height());
        if (qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) ||
            qobject_cast<QComboBox*>(w) || qobject_cast<QPushButton*>(w) ||
            qobject_cast<PictureSpinBox*>(w))
            px.setHeight(std::max(px.height(), w->sizeHint().height()));
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // A text given room for two lines or more wraps inside its width; a one-line
            // text is never cut.
            const bool lines = px.height() >= 2 * label->fontMetrics().height();
            label->setWordWrap(lines);
            if (!lines) px.setWidth(std::max(px.width(), w->sizeHint().width()));
        }
        // A button that shows only its icon shows it as large as the button allows (About's
        // lion on its 40-unit button), from 16 up to 32 pixels.
        if (auto* button = qobject_cast<QPushButton*>(w);
            button && button->text().isEmpty() && !button->icon().isNull()) {
            const int side = std::clamp(std::min(px.width(), px.height()) - 10, 16, 32);
            button->setIconSize(QSize(side, side));
        }
        w->setGeometry(px);
    }
    // Containers stay behind what they hold.
    for (const auto& c : window_.controls)
        if (QWidget* w = widget(c.number); w && (isContainer(c.type) || c.type == CREATE_Sheet))
            w->lower();
    for (const auto& c : window_.controls)
        if (QWidget* w = widget(c.number); w && isContainer(c.type)) {
            // ...but a container inside another stays in front of its holder.
            const ControlSnapshot* h = c.parent ? snapshotOf(c.parent) : nullptr;
            if (h && (isContainer(h->type) || h->type == CREATE_Sheet)) w->raise();
        }
    for (const auto& c : window_.controls)
        if (QWidget* w = widget(c.number); w && !isContainer(c.type) && c.type != CREATE_Sheet)
            w->raise();
    QSize size = du.toPixels(QSizeF(bodyWidth, bodyHeight));
    // Widgets the font makes larger than their dialog units still fit.
    for (QWidget* child : body_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        size = size.expandedTo(QSize(child->geometry().right() + du.toPixelsX(kMargin) / 2,
                                     child->geometry().bottom() + du.toPixelsY(kMargin) / 2));
    body_->setPreferredSize(size);
    // A resizable window can be made as small as its program allows and grown back again;
    // any other keeps the size it was given.
    const bool resizable = !frame_ && rtl::Value(property(0, PROP_Resize)).truth();
    if (resizable) {
        auto least = [&](int prop) { return std::max(0.0, rtl::textToNumber(property(0, prop))); };
        body_->setMinimumSize(du.toPixels(QSizeF(least(PROP_MinWidth), least(PROP_MinHeight))));
    } else {
        body_->setMinimumSize(size);
    }
    // Shown, a resizable window's body keeps the size the user gave the window: the model
    // learns it from there, and controls placed for an earlier size must not change it.
    QWidget* top = topWidget();
    if (!frame_ && !(resizable && top && top->isVisible())) body_->resize(size);
    placeEditors();
}

// A list's edit control stands over the highlighted row's cell of its column.
void WindowView::placeEditors() {
    for (const auto& c : window_.controls) {
        if (c.type != CREATE_List) continue;
        auto* view = qobject_cast<QTableView*>(widget(c.number));
        if (!view) continue;
        int row = static_cast<int>(rtl::textToNumber(controlProperty(c, PROP_Selected)));
        if (row >= 1) row = listRow(c.number, row);
        for (const auto& [key, value] : c.properties) {
            if (key.first != PROP_Edit) continue;
            int editor = static_cast<int>(rtl::textToNumber(value));
            QWidget* w = widget(editor);
            if (!w || row < 1) continue;
            // Only the part of the cell the list shows: a column wider than the list would
            // put the edit past its edge.
            QRect cell = view->visualRect(view->model()->index(row - 1, key.second - 1))
                             .intersected(view->viewport()->rect());
            if (!cell.isValid()) continue;
            QPoint at = view->viewport()->mapTo(body_, cell.topLeft());
            w->setGeometry(QRect(at, cell.size()));
            w->raise();
        }
    }
}

void WindowView::placeWindow() {
    QWidget* top = topWidget();
    if (!top) return;
    QuietBlock placing(placing_);
    DialogUnits du(body_ ? body_->font() : QApplication::font());
    auto number = [&](int prop) -> std::optional<double> {
        std::string v = property(0, prop);
        if (rtl::trimmed(v).empty()) return std::nullopt;
        return rtl::textToNumber(v);
    };
    auto width = number(PROP_Width);
    auto height = number(PROP_Height);
    if (frame_) {
        QSize client = du.toPixels(QSizeF(width.value_or(320), height.value_or(200)));
        frame_->resize(client.width(), client.height() + frame_->menuBar()->sizeHint().height() +
                                           (frame_->statusZoneCount() ? 24 : 0) + 32);
    } else {
        container_->adjustSize();
        if (subWindow_) subWindow_->adjustSize();
        top->resize(top->sizeHint().expandedTo(top->minimumSizeHint()));
    }
    bool centre = rtl::Value(property(0, PROP_Center)).truth();
    auto x = number(PROP_Xpos);
    auto y = number(PROP_Ypos);
    if (QMdiSubWindow* sub = subWindow_.data()) {
        keepOnScreen(); // its size first: a centred window is centred at the size it shows
        if (centre)
            centreWindow();
        else if (x || y)
            sub->move(du.toPixelsX(x.value_or(0)), du.toPixelsY(y.value_or(0)));
        keepOnScreen();
        shownAt_ = sub->pos();
        return;
    }
    QWidget* anchor = top->parentWidget() ? top->parentWidget()->window() : nullptr;
    QRect over = anchor ? anchor->geometry() : desktop();
    if (centre || (!x && !y && anchor)) {
        centreWindow();
    } else if (x || y) {
        top->move(over.x() + du.toPixelsX(x.value_or(0)), over.y() + du.toPixelsY(y.value_or(0)));
    }
    keepOnScreen();
    shownAt_ = top->pos();
}

QWidget* WindowView::centredOver() const {
    if (frame_) return nullptr;
    if (QMdiSubWindow* sub = subWindow_.data())
        return sub->mdiArea() ? sub->mdiArea()->viewport() : nullptr;
    QWidget* top = topWidget();
    return top && top->parentWidget() ? top->parentWidget()->window() : nullptr;
}

void WindowView::centreWindow() {
    QWidget* top = topWidget();
    if (subWindow_) {
        QWidget* area = centredOver();
        if (!area) return;
        top->move(std::max(0, (area->width() - top->width()) / 2),
                  std::max(0, (area->height() - top->height()) / 2));
        return;
    }
    QWidget* anchor = centredOver();
    const QRect over = anchor ? anchor->geometry() : desktop();
    top->move(over.x() + (over.width() - top->width()) / 2,
              over.y() + (over.height() - top->height()) / 2);
}

// A centred window that nobody moved stays in the middle of what it opened over when that
// changes: a frame that the window system maximises only after it was shown.
void WindowView::centredOverChanged() {
    QWidget* top = topWidget();
    if (closing_ || !top || !top->isVisible() || !centred() ||
        (top->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
        return;
    QuietBlock placing(placing_);
    centreWindow();
    keepOnScreen();
    shownAt_ = top->pos();
}

QRect WindowView::desktop() const {
    QWidget* top = topWidget();
    QWidget* anchor = top->parentWidget() ? top->parentWidget()->window() : nullptr;
    QScreen* screen = anchor && anchor->screen() ? anchor->screen() : top->screen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// A window opens wholly on the screen, a child wholly in the frame's area: one larger than
// that is made smaller when it can be (a size kept from a larger screen), and one that sticks
// out is moved in, title bar first, so that all of it, its close box and its buttons, can be
// reached.
void WindowView::keepOnScreen() {
    QWidget* top = topWidget();
    if (frame_ || top->isMaximized()) return;
    if (QMdiSubWindow* sub = subWindow_.data()) {
        QWidget* area = centredOver();
        if (!area) return;
        if (rtl::Value(property(0, PROP_Resize)).truth()) {
            const QSize fitted =
                sub->size().boundedTo(area->size()).expandedTo(sub->minimumSizeHint());
            if (fitted != sub->size()) sub->resize(fitted);
        }
        sub->move(std::clamp(sub->x(), 0, std::max(0, area->width() - sub->width())),
                  std::clamp(sub->y(), 0, std::max(0, area->height() - sub->height())));
        return;
    }
    const QRect desk = desktop();
    // The window system's frame around the window, once it is known.
    const QMargins decoration =
        top->windowHandle() ? top->windowHandle()->frameMargins() : QMargins();
    if (rtl::Value(property(0, PROP_Resize)).truth()) {
        const QSize fitted = top->size()
                                 .boundedTo(desk.size().shrunkBy(decoration))
                                 .expandedTo(top->minimumSizeHint());
        if (fitted != top->size()) top->resize(fitted);
    }
    const QSize outer = top->size().grownBy(decoration);
    top->move(
        std::clamp(top->x(), desk.left(), std::max(desk.left(), desk.right() + 1 - outer.width())),
        std::clamp(top->y(), desk.top(), std::max(desk.top(), desk.bottom() + 1 - outer.height())));
}

void WindowView::reportMove(bool placed) {
    QWidget* top = topWidget();
    // Maximised or minimised, the window stands where the window system keeps it: its place
    // stays the one it is restored to.
    if (top->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) return;
    DialogUnits du(body_ ? body_->font() : QApplication::font());
    QPoint at = top->pos();
    // Measured from where placeWindow measures: the MDI area for a child, the frame's client
    // area for a window over it, the screen for the rest.
    if (subWindow_.isNull()) {
        QWidget* anchor = top->parentWidget() ? top->parentWidget()->window() : nullptr;
        QRect over = anchor ? anchor->geometry()
                            : (top->screen() ? top->screen()->availableGeometry() : QRect());
        at -= over.topLeft();
    }
    int x = du.fromPixelsX(at.x());
    int y = du.fromPixelsY(at.y());
    if (std::to_string(x) == property(0, PROP_Xpos) && std::to_string(y) == property(0, PROP_Ypos))
        return;
    window_.properties[{PROP_Xpos, 0}] = std::to_string(x);
    window_.properties[{PROP_Ypos, 0}] = std::to_string(y);
    send(input::Move{id(), x, y, placed});
}

void WindowView::reportSize() {
    QWidget* top = topWidget();
    if (!top || !top->isVisible() || !rtl::Value(property(0, PROP_Resize)).truth()) return;
    // Minimised, the body keeps no size of its own.
    if (top->isMinimized()) return;
    const bool maximised = top->isMaximized();
    DialogUnits du(body_->font());
    QSize size = frame_ ? frame_->centralWidget()->size() : body_->size();
    int w = du.fromPixelsX(size.width());
    int h = du.fromPixelsY(size.height());
    if (std::to_string(w) == property(0, PROP_Width) &&
        std::to_string(h) == property(0, PROP_Height) &&
        rtl::Value(property(0, PROP_Maximize)).truth() == maximised)
        return;
    window_.properties[{PROP_Width, 0}] = std::to_string(w);
    window_.properties[{PROP_Height, 0}] = std::to_string(h);
    window_.properties[{PROP_Maximize, 0}] = std::string(maximised ? "1" : "0");
    send(input::Resize{id(), w, h, maximised});
}

// A move the window system made while it showed the window (before it was exposed, or by
// the width of its own frame) is its placement, not the user's move.
void WindowView::windowMoved() {
    QWidget* top = topWidget();
    const QPoint now = top->pos();
    if (now == shownAt_) return;
    const QPoint by = now - shownAt_;
    bool placement = false;
    if (subWindow_.isNull()) {
        QWindow* handle = top->windowHandle();
        const QMargins frame = handle ? handle->frameMargins() : QMargins();
        placement = !(handle && handle->isExposed()) || by == QPoint(frame.left(), frame.top()) ||
                    by == -QPoint(frame.left(), frame.top());
    }
    shownAt_ = now;
    if (placement && centred()) return;
    reportMove(placement);
}

bool WindowView::centred() const {
    return rtl::Value(property(0, PROP_Center)).truth() ||
           (rtl::trimmed(property(0, PROP_Xpos)).empty() &&
            rtl::trimmed(property(0, PROP_Ypos)).empty());
}

void WindowView::activate() {
    QWidget* top = topWidget();
    if (!top || !top->isVisible()) return;
    if (QMdiSubWindow* sub = subWindow_.data()) {
        if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
        top = sub->window();
    }
    top->raise();
    top->activateWindow();
    if (window_.focus) focusChanged(window_.focus);
}

void WindowView::show() {
    QWidget* top = topWidget();
    if (!top) return;
    QuietBlock placing(placing_);
    fitToolBar();
    placeWindow();
    bool maximise = rtl::Value(property(0, PROP_Maximize)).truth();
    bool resizable = rtl::Value(property(0, PROP_Resize)).truth();
    if (!frame_ && !resizable && !subWindow_) top->setFixedSize(top->size());
    // A window other than the frame shows at its own size first, the size it is restored to,
    // and is maximised after.
    const bool maximiseNow = maximise && frame_;
    if (maximiseNow)
        top->showMaximized();
    else
        top->show();
    if (subWindow_) subWindow_->widget()->show();
    if ((toolBar_ || menuBar_) && !maximiseNow) {
        // A toolbar or a window's own menu bar lays itself out only once shown: the window's
        // full height is known only now, and the body must not give up what they take.
        int height = top->sizeHint().expandedTo(top->minimumSizeHint()).height();
        if (top->height() < height) top->resize(top->width(), height);
    }
    // Shown, the window's frame is known and its full height too.
    keepOnScreen();
    if (maximise && !maximiseNow) top->showMaximized();
    top->raise();
    top->activateWindow();
    if (!subWindow_ && !frame_ && isModal()) top->setFocus();
    if (window_.focus) focusChanged(window_.focus, true);
    // Where the display had to put a window the model placed elsewhere (off the screen)
    // is where it really is. A centred window keeps no place of its own.
    shownAt_ = top->pos();
    if (QWidget* over = centredOver(); over && !centredOverWatch_)
        centredOverWatch_ = new ChangeWatch(over, this, [this] { centredOverChanged(); });
    if (!frame_ && !centred()) reportMove(true);
}

} // namespace vx::qt
