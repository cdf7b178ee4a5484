// WindowView: the window's container (a frame, an MDI child or a window of its own) and a
// widget for each control, connected so that what the user does with it reaches the view.
#include "gui/qt/windowview.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <QVariant>

#include "gui/qt/controlwidgets.h"
#include "gui/qt/framewindow.h"
#include "gui/qt/groupheader.h"
#include "gui/qt/listcolumns.h"
#include "gui/qt/listdelegate.h"
#include "gui/qt/listmodel.h"
#include "gui/qt/qtdisplay.h"
#include "gui/qt/sheetwidget.h"
#include "gui/qt/windowview_internal.h"
#include "platform/rtl/value.h"
#include "platform/ui/properties.h"

namespace vx::qt {

using namespace vx::ui;

namespace {

// This is the name of the dynamic property that holds a control's number on its widgets; tag()
// sets it and controlOf() reads it.
constexpr const char* kControlTag = "vxControl";

} // namespace

// Every widget exists before any property is applied, and every control is applied before the
// buddies, the window's own properties, the layout and the states.
void WindowView::build() {
    buildContainer();
    for (const auto& c : window_.controls) createControl(c);
    for (const auto& c : window_.controls) applyAll(c);
    for (const auto& c : window_.controls) {
        // A prompt's hot key moves to the control after it.
        if (c.type != CREATE_Prompt) continue;
        auto* label = qobject_cast<QLabel*>(widget(c.number));
        if (!label) continue;
        bool after = false;
        for (const auto& next : window_.controls) {
            if (next.number == c.number) {
                after = true;
                continue;
            }
            if (!after || next.type == CREATE_Prompt || next.type == CREATE_String) continue;
            if (QWidget* buddy = widget(next.number);
                buddy && buddy->focusPolicy() != Qt::NoFocus) {
                label->setBuddy(buddy);
                break;
            }
        }
    }
    applyWindowProperty(PROP_Text, 0);
    applyWindowProperty(PROP_Icon, 0);
    applyWindowProperty(PROP_Wallpaper, 0);
    applyStatusZones();
    applyTimer();
    layoutBody();
    refreshStates();
}

void WindowView::buildContainer() {
    // Over a modal window of its own thread a window is modal too: that thread's input goes
    // to the newest window, and the one below waits for it (the property editor over a form).
    modal_ = rtl::Value(property(0, PROP_Modal)).truth();
    // The windows are walked from the back, and only the last one of this window's thread counts:
    // if it is modal, this window is modal too.
    const auto earlier = display_.windows();
    for (auto it = earlier.rbegin(); it != earlier.rend(); ++it)
        if ((*it)->thread() == thread()) {
            modal_ = modal_ || (*it)->isModal();
            break;
        }
    const QVariant tagged = QVariant::fromValue<qulonglong>(id());
    // WA_DeleteOnClose is off, so closing the frame only sends CloseWindow; the frame itself is
    // deleted by the view's destructor.
    if (isFrame()) {
        frame_ = new FrameWindow();
        frame_->onClose = [this] { send(input::CloseWindow{id()}); };
        frame_->setAttribute(Qt::WA_DeleteOnClose, false);
        frame_->installEventFilter(this);
        frame_->setProperty(kWindowProperty, tagged);
        // Body controls of a frame stand on a strip above the MDI area; most frames have none.
        body_ = new WindowBody(frame_);
        body_->hide();
        container_ = frame_;
        return;
    }
    QWidget* parent = nullptr;
    WindowView* frameView = display_.frame();
    // MDI applies only when a frame exists. Otherwise a window over a frame becomes a dialog-type
    // window parented to the frame's top widget, and a window with no frame is a plain top-level
    // window.
    bool mdi = rtl::Value(property(0, PROP_MDI)).truth() && frameView;
    container_ = new QWidget(mdi ? nullptr : (frameView ? frameView->topWidget() : nullptr),
                             mdi ? Qt::Widget : (frameView ? Qt::Window | Qt::Dialog : Qt::Window));
    container_->setProperty(kWindowProperty, tagged);
    (void)parent;
    // Zero margins and spacing stack the menu bar, the toolbar and the body edge to edge.
    auto* layout = new QVBoxLayout(container_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bool hasMenu = false;
    bool hasTools = false;
    // Toolbar buttons designed taller than an icon beside a line of text show the text
    // under the icon, so the toolbar keeps about the width the window was designed with.
    bool tallTools = false;
    for (const auto& c : window_.controls) {
        hasMenu |= area(c) == AREA_MenuBar;
        hasTools |= area(c) == AREA_ToolBar;
        // A toolbar button of height 22 sets tallTools, while one of height 16 leaves text beside
        // the icon.
        if (area(c) == AREA_ToolBar && c.type == CREATE_Button)
            tallTools |= rtl::textToNumber(controlProperty(c, PROP_Height)) >= 20;
    }
    if (hasMenu) {
        menuBar_ = new QMenuBar(container_);
        layout->addWidget(menuBar_);
    }
    if (hasTools) {
        toolBar_ = new QToolBar(container_);
        toolBar_->setToolButtonStyle(tallTools ? Qt::ToolButtonTextUnderIcon
                                               : Qt::ToolButtonTextBesideIcon);
        layout->addWidget(toolBar_);
    }
    body_ = new WindowBody(container_);
    body_->setObjectName(QStringLiteral("body"));
    // Its resize tells the model the window's new size: by then the layout has sized it,
    // also for an MDI child, which is hidden while it is maximised or restored.
    body_->installEventFilter(this);
    // A stretch of 1 gives the body whatever room the menu bar and toolbar leave.
    layout->addWidget(body_, 1);
    // An MDI child's filter and window tag go on the sub-window, since that is what stands on the
    // desktop. Any other window has them on its container and is made application modal when
    // isModal() holds.
    if (mdi) {
        subWindow_ = frameView->frame()->mdiArea()->addSubWindow(container_);
        subWindowWidget_ = subWindow_.data();
        subWindow_->setAttribute(Qt::WA_DeleteOnClose, false);
        subWindow_->installEventFilter(this);
        subWindow_->setProperty(kWindowProperty, tagged);
    } else {
        container_->installEventFilter(this);
        if (isModal()) container_->setWindowModality(Qt::ApplicationModal);
    }
}

// The filter is installed together with the tag, so every tagged object reports its events to the
// view.
void WindowView::tag(QObject* object, int control) {
    object->setProperty(kControlTag, control);
    object->installEventFilter(this);
}

// This walks up the parents until it finds a tagged object, so a list viewport's child still
// resolves to the list. The walk stops at the body or the container and returns 0, so widgets of
// the window itself belong to no control.
int WindowView::controlOf(QObject* object) const {
    for (QObject* at = object; at; at = at->parent()) {
        QVariant v = at->property(kControlTag);
        if (v.isValid()) return v.toInt();
        if (at == body_ || at == container_) break;
    }
    return 0;
}

void WindowView::createControl(const ControlSnapshot& c) {
    // operator[] gives every control a Parts entry, even one that ends up with no widget.
    Parts& parts = parts_[c.number];
    int where = area(c);
    if (where == AREA_MenuBar || c.type == CREATE_Menu || c.type == CREATE_Item) {
        createMenuControl(c, parts);
        return;
    }
    if (where == AREA_ToolBar) {
        createToolbarControl(c, parts);
        return;
    }
    // A tab gets a blank page in its parent sheet's QTabWidget, so the sheet must be created
    // before it. Without one, tabIndex stays -1.
    if (c.type == CREATE_Tab) {
        const ControlSnapshot* sheet = snapshotOf(c.parent);
        auto* tabs = sheet ? qobject_cast<QTabWidget*>(widget(sheet->number)) : nullptr;
        if (tabs) {
            QuietBlock quiet(quiet_);
            parts.tabIndex = tabs->addTab(new QWidget(), QString());
        }
        return;
    }
    // Widgets added to a parent that is already visible are not shown by Qt, hence the explicit
    // show().
    parts.widget = createBodyWidget(c, parts, body_);
    if (parts.widget) {
        tag(parts.widget, c.number);
        connectWidget(c, parts);
        parts.widget->show();
    }
}

void WindowView::createMenuControl(const ControlSnapshot& c, Parts& parts) {
    // An application frame uses its own menu bar; a window without any menu bar control gets no
    // menu controls at all.
    QMenuBar* bar = frame_ ? frame_->menuBar() : menuBar_;
    if (!bar) return;
    QMenu* parentMenu = c.parent ? menu(c.parent) : nullptr;
    if (c.type == CREATE_Menu) {
        auto* m = new QMenu(parentMenu ? static_cast<QWidget*>(parentMenu) : bar);
        parts.menu = m;
        // A submenu's action comes from addMenu; it is the menu's own menuAction and is deleted
        // along with the menu.
        parts.action = parentMenu ? parentMenu->addMenu(m) : bar->addMenu(m);
        tag(m, c.number);
        return;
    }
    auto* a = new QAction(parentMenu ? static_cast<QObject*>(parentMenu) : bar);
    if (truth(c, PROP_Separator)) a->setSeparator(true);
    // An item is checkable when PROP_Checked is present at all, whatever its value.
    if (c.properties.count({PROP_Checked, 0})) a->setCheckable(true);
    if (parentMenu)
        parentMenu->addAction(a);
    else
        bar->addAction(a);
    parts.action = a;
    int number = c.number;
    // Quiet suppresses triggers the view causes itself. Pending edits are committed first, then
    // the item's standard action, if it has one, replaces accepting it.
    connect(a, &QAction::triggered, this, [this, number] {
        if (quiet_) return;
        commitEdits();
        if (const ControlSnapshot* s = snapshotOf(number); s && performStandard(*s)) return;
        accept(number);
    });
}

void WindowView::createToolbarControl(const ControlSnapshot& c, Parts& parts) {
    QToolBar* bar = frame_ ? frame_->toolBar() : toolBar_;
    if (!bar) return;
    int number = c.number;
    if (c.type == CREATE_Button || c.type == CREATE_Check) {
        auto* a = new QAction(bar);
        a->setCheckable(c.type == CREATE_Check);
        bar->addAction(a);
        parts.action = a;
        // The toolbar's tool button is tagged for the event filter but stays the toolbar's, so
        // owned is false.
        if (QWidget* w = bar->widgetForAction(a)) {
            tag(w, number);
            parts.widget = w;
            parts.owned = false;
        }
        connect(a, &QAction::triggered, this, [this, number] {
            if (quiet_) return;
            commitEdits();
            if (const ControlSnapshot* s = snapshotOf(number); s && performStandard(*s)) return;
            accept(number);
        });
        return;
    }
    // On a toolbar a group or an option frames nothing (its controls stand on the bar after
    // it): a separator and its title, when it has one, mark where they begin.
    const bool frame = c.type == CREATE_Group || c.type == CREATE_Option;
    // An option on a toolbar becomes a separator and a label, and its QButtonGroup is parented to
    // that label.
    if (frame) bar->addSeparator();
    QWidget* w = frame ? new QLabel(bar) : createBodyWidget(c, parts, bar);
    if (!w) return;
    if (c.type == CREATE_Option) {
        // Its radios still exclude each other and show its value.
        parts.radios = new QButtonGroup(w);
        parts.radios->setExclusive(true);
    }
    parts.widget = w;
    parts.action = bar->addWidget(w);
    tag(w, number);
    connectWidget(c, parts);
}

QWidget* WindowView::createBodyWidget(const ControlSnapshot& c, Parts& parts, QWidget* parent) {
    switch (c.type) {
    case CREATE_String:
    case CREATE_Prompt:
    case CREATE_SString: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        // A text given room for more than one line wraps, as a static text of Windows does.
        if (rtl::textToNumber(controlProperty(c, PROP_Height)) > 14) {
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        } else {
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        return label;
    }
    case CREATE_Image: {
        auto* label = new QLabel(parent);
        label->setAlignment(Qt::AlignCenter);
        return label;
    }
    case CREATE_Line:
        return new ShapeWidget(ShapeWidget::Shape::Line, parent);
    case CREATE_Box:
        return new ShapeWidget(ShapeWidget::Shape::Box, parent);
    case CREATE_Ellipse:
        return new ShapeWidget(ShapeWidget::Shape::Ellipse, parent);
    case CREATE_Region:
    case CREATE_Panel: {
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(c.type == CREATE_Panel ? QFrame::Panel | QFrame::Raised
                                                    : QFrame::NoFrame);
        return frame;
    }
    case CREATE_Entry:
        return new QLineEdit(parent); // its length follows its picture (applyText)
    case CREATE_Spin: {
        auto* spin = new PictureSpinBox(parent);
        return spin;
    }
    case CREATE_Text: {
        auto* edit = new QPlainTextEdit(parent);
        edit->setTabChangesFocus(true);
        return edit;
    }
    case CREATE_Button: {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(false);
        return button;
    }
    case CREATE_Check:
        return new QCheckBox(parent);
    case CREATE_Radio: {
        auto* radio = new QRadioButton(parent);
        // Radios of one option exclude each other through its button group, not by sharing
        // a parent widget (every control stands on the body).
        radio->setAutoExclusive(false);
        // The radio joins its parent's button group only if the parent's Parts already exist, so
        // an option must come before its radios in snapshot order.
        if (auto it = parts_.find(c.parent); it != parts_.end() && it->second.radios)
            it->second.radios->addButton(radio);
        return radio;
    }
    case CREATE_Option:
    case CREATE_Group: {
        auto* box = new QGroupBox(parent);
        box->setFocusPolicy(Qt::NoFocus);
        if (c.type == CREATE_Option) {
            parts.radios = new QButtonGroup(box);
            parts.radios->setExclusive(true);
        }
        return box;
    }
    case CREATE_List: {
        auto* view = new QTableView(parent);
        view->setHorizontalHeader(new GroupHeader(view));
        parts.list = new ListModel(view);
        view->setModel(parts.list);
        view->setItemDelegate(new ListDelegate(view));
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setShowGrid(false);
        view->setWordWrap(false);
        view->setAlternatingRowColors(false);
        view->setTabKeyNavigation(false);
        view->verticalHeader()->hide();
        view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // The rows have a fixed height of the font's height plus 4 pixels.
        view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
        view->horizontalHeader()->setHighlightSections(false);
        view->horizontalHeader()->setStretchLastSection(true);
        new ListColumns(view);
        view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        // Mouse events arrive at the viewports, not at the view, so each viewport is tagged with
        // the list's number.
        tag(view->viewport(), c.number);
        tag(view->horizontalHeader()->viewport(), c.number);
        // Every change of the vertical scroll position asks for the rows now shown, which is what
        // lets a paged list fetch its page.
        QObject::connect(view->verticalScrollBar(), &QScrollBar::valueChanged, view,
                         [this, number = c.number] { reportShownRows(number, Shown::Scrolled); });
        return view;
    }
    case CREATE_Combo:
    case CREATE_DropCombo:
    case CREATE_DropList: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(c.type != CREATE_DropList);
        // NoInsert keeps typed text from being added as a row of the ListModel.
        combo->setInsertPolicy(QComboBox::NoInsert);
        parts.list = new ListModel(combo);
        combo->setModel(parts.list);
        return combo;
    }
    case CREATE_Progress: {
        auto* bar = new QProgressBar(parent);
        bar->setRange(0, 100);
        bar->setTextVisible(false);
        return bar;
    }
    case CREATE_Sheet:
        return new SheetWidget(parent);
    // An unknown type gets no widget, so createControl leaves parts.widget null and connects
    // nothing.
    default:
        return nullptr;
    }
}

void WindowView::connectWidget(const ControlSnapshot& c, Parts& parts) {
    int number = c.number;
    QWidget* w = parts.widget;
    // An editable combo's line edit is a child widget and gets its own tag. textEdited fires only
    // for the user's typing. editingFinished accepts only when dirty, so leaving an unchanged
    // entry sends nothing.
    if (QLineEdit* edit = lineEditOf(w)) {
        if (edit != w) tag(edit, number);
        connect(edit, &QLineEdit::textEdited, this, [this, number] { editText(number); });
        connect(edit, &QLineEdit::editingFinished, this, [this, number] {
            if (auto it = parts_.find(number); it != parts_.end() && it->second.dirty)
                accept(number);
        });
    }
    if (auto* spin = qobject_cast<PictureSpinBox*>(w))
        connect(spin, &PictureSpinBox::stepped, this, [this, number] { editText(number); });
    // textChanged also fires when the view sets the text itself, so quiet_ is checked here.
    if (auto* text = qobject_cast<QPlainTextEdit*>(w))
        connect(text, &QPlainTextEdit::textChanged, this, [this, number] {
            if (!quiet_) editText(number);
        });
    if (auto* button = qobject_cast<QPushButton*>(w))
        connect(button, &QPushButton::clicked, this, [this, number] {
            // The button's own number is passed as the control commitEdits leaves out.
            commitEdits(number);
            if (const ControlSnapshot* s = snapshotOf(number); s && performStandard(*s)) return;
            accept(number);
        });
    if (auto* check = qobject_cast<QCheckBox*>(w))
        connect(check, &QCheckBox::clicked, this, [this, number] {
            commitEdits(number);
            accept(number);
        });
    if (auto* radio = qobject_cast<QRadioButton*>(w))
        connect(radio, &QRadioButton::clicked, this, [this, number] {
            commitEdits(number);
            accept(number);
        });
    if (auto* view = qobject_cast<QTableView*>(w)) {
        connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this, number](const QModelIndex& current) {
                    // shownHighlight is 1-based. When queueRow gives 0, the row's page has not
                    // arrived, so neither the mirror nor the model hears of it yet. Otherwise the
                    // mirror's Selected is updated before SelectRow is sent.
                    if (quiet_ || !current.isValid()) return;
                    if (auto it = parts_.find(number); it != parts_.end())
                        it->second.shownHighlight = current.row() + 1;
                    // A row whose page has not come yet is no row of the program's: the
                    // highlight goes to it when it comes.
                    const int row = queueRow(number, current.row() + 1);
                    if (!row) return;
                    if (ControlSnapshot* s = snapshotOf(number))
                        s->properties[{PROP_Selected, 0}] = std::to_string(row);
                    send(input::SelectRow{id(), number, row});
                    placeEditors();
                });
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // An item chosen from the drop-down is the control's new value, accepted at once.
        connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this, number](int index) {
            // Index 0 of the drop-down is sent as row 1. Clearing dirty keeps the following
            // editingFinished from accepting a second time.
            if (quiet_ || index < 0) return;
            if (auto it = parts_.find(number); it != parts_.end()) it->second.dirty = false;
            send(input::SelectRow{id(), number, index + 1});
            send(input::Accept{id(), number});
        });
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        // The index is mapped back to the tab control whose parent is this sheet and whose
        // tabIndex matches. That tab's control number becomes the sheet's Choice, and states are
        // refreshed before ChooseTab is sent.
        connect(tabs, &QTabWidget::currentChanged, this, [this, number](int index) {
            if (quiet_) return;
            for (auto& [n, p] : parts_) {
                const ControlSnapshot* s = snapshotOf(n);
                if (s && s->parent == number && p.tabIndex == index) {
                    if (ControlSnapshot* sheet = snapshotOf(number))
                        sheet->properties[{PROP_Choice, 0}] = std::to_string(n);
                    refreshStates();
                    send(input::ChooseTab{id(), number, n});
                    return;
                }
            }
        });
    }
}

} // namespace vx::qt
