#include "gui/qt/windowview.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "gui/qt/controlwidgets.h"
#include "gui/qt/dialogunits.h"
#include "gui/qt/entry_length.h"
#include "gui/qt/framewindow.h"
#include "gui/qt/keys.h"
#include "gui/qt/listmodel.h"
#include "gui/qt/printsetup.h"
#include "gui/qt/qtdisplay.h"
#include "gui/qt/sheetwidget.h"
#include "gui/qt/statusbar.h"
#include "gui/qt/style.h"
#include "gui/qt/text.h"
#include "gui/qt/windowview_internal.h"
#include "platform/rtl/picture.h"
#include "platform/rtl/text.h"
#include "platform/rtl/value.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/properties.h"
#include "platform/ui/resource.h"

namespace vx::qt {

using namespace vx::ui;

namespace {

constexpr double kMargin = 4;    // dialog units around controls the display places itself
constexpr double kRowGap = 4;    // between rows it places
constexpr double kColumnGap = 4; // between a prompt and its field, between buttons

bool isEntryLike(int type) {
    return textIsPicture(type) || type == CREATE_Text;
}

// Controls that show something and do nothing when clicked.
bool takesNoClick(int type) {
    return type == CREATE_String || type == CREATE_SString || type == CREATE_Prompt ||
           type == CREATE_Image || type == CREATE_Panel || type == CREATE_Box ||
           type == CREATE_Ellipse || type == CREATE_Line || type == CREATE_Group;
}

bool isContainer(int type) {
    return type == CREATE_Group || type == CREATE_Option || type == CREATE_Tab ||
           type == CREATE_Panel || type == CREATE_Region;
}

// A control's text without its hot-key marks, as it reads.
QString plainText(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

} // namespace

WindowView::WindowView(QtDisplay& display, WindowSnapshot snapshot)
    : display_(display), window_(std::move(snapshot)) {
    connect(&timer_, &QTimer::timeout, this, [this] { send(input::TimerTick{id()}); });
    build();
}

WindowView::~WindowView() {
    closing_ = true;
    timer_.stop();
    if (frame_) {
        frame_->closingFromModel = true;
        delete frame_;
    } else if (subWindow_) {
        delete subWindow_.data();
    } else {
        delete container_.data();
    }
}

std::string WindowView::property(int control, int prop, int index) const {
    if (control == 0) {
        auto it = window_.properties.find({prop, index});
        return it == window_.properties.end() ? std::string() : it->second;
    }
    const ControlSnapshot* c = snapshotOf(control);
    return c ? controlProperty(*c, prop, index) : std::string();
}

bool WindowView::isFrame() const {
    return window_.type == CREATE_Application;
}

QWidget* WindowView::topWidget() const {
    if (frame_) return frame_;
    // As a plain widget: events reach the filter while the sub-window is being destroyed,
    // when it is no longer a QMdiSubWindow.
    if (!subWindow_.isNull()) return subWindowWidget_;
    return container_;
}

ControlSnapshot* WindowView::snapshotOf(int control) {
    for (auto& c : window_.controls)
        if (c.number == control) return &c;
    return nullptr;
}

const ControlSnapshot* WindowView::snapshotOf(int control) const {
    return const_cast<WindowView*>(this)->snapshotOf(control);
}

std::string WindowView::controlProperty(const ControlSnapshot& c, int prop, int index) const {
    auto it = c.properties.find({prop, index});
    return it == c.properties.end() ? std::string() : it->second;
}

bool WindowView::truth(const ControlSnapshot& c, int prop) const {
    return rtl::Value(controlProperty(c, prop)).truth();
}

int WindowView::area(const ControlSnapshot& c) const {
    return static_cast<int>(rtl::textToNumber(controlProperty(c, PROP_Area)));
}

QWidget* WindowView::widget(int control) const {
    auto it = parts_.find(control);
    return it == parts_.end() ? nullptr : it->second.widget.data();
}

QAction* WindowView::action(int control) const {
    auto it = parts_.find(control);
    return it == parts_.end() ? nullptr : it->second.action.data();
}

QMenu* WindowView::menu(int control) const {
    auto it = parts_.find(control);
    return it == parts_.end() ? nullptr : it->second.menu.data();
}

int WindowView::control(std::string_view key) const {
    for (const auto& c : window_.controls) {
        std::string equate = controlProperty(c, PROP_Equate);
        if (!equate.empty() && rtl::compareNoCase(equate, key) == 0 &&
            rtl::clipped(equate).size() == rtl::clipped(key).size())
            return c.number;
    }
    for (const auto& c : window_.controls)
        if (controlProperty(c, PROP_Text) == key) return c.number;
    return 0;
}

QRectF WindowView::placement(int control) const {
    auto it = placements_.find(control);
    return it == placements_.end() ? QRectF() : it->second;
}

void WindowView::controlCreated(const ControlSnapshot& control) {
    window_.controls.push_back(control);
    createControl(window_.controls.back());
    applyAll(window_.controls.back());
    layoutBody();
    refreshStates();
}

void WindowView::controlDestroyed(int control) {
    auto it = parts_.find(control);
    if (it != parts_.end()) {
        Parts& p = it->second;
        if (p.tabIndex >= 0) {
            const ControlSnapshot* c = snapshotOf(control);
            const ControlSnapshot* sheet = c ? snapshotOf(c->parent) : nullptr;
            if (auto* tabs = sheet ? qobject_cast<QTabWidget*>(widget(sheet->number)) : nullptr) {
                QuietBlock quiet(quiet_);
                QWidget* page = tabs->widget(p.tabIndex);
                tabs->removeTab(p.tabIndex);
                delete page;
                for (auto& [n, other] : parts_)
                    if (other.tabIndex > p.tabIndex) --other.tabIndex;
            }
        }
        if (p.owned && p.widget) delete p.widget.data();
        if (p.menu) delete p.menu.data();
        if (p.action && !p.menu) delete p.action.data();
        parts_.erase(it);
    }
    std::erase_if(window_.controls,
                  [control](const ControlSnapshot& c) { return c.number == control; });
    placements_.erase(control);
    layoutBody();
}

void WindowView::rowsChanged(int control, std::vector<std::vector<std::string>> rows,
                             std::size_t firstRow, std::size_t rowTotal) {
    ControlSnapshot* c = snapshotOf(control);
    auto it = parts_.find(control);
    if (!c || it == parts_.end() || !it->second.list) return;
    c->rows = rows;
    c->firstRow = firstRow;
    c->rowTotal = rowTotal;
    QuietBlock quiet(quiet_);
    auto* combo = qobject_cast<QComboBox*>(widget(control));
    QString edited = combo && combo->lineEdit() ? combo->lineEdit()->text() : QString();
    it->second.list->setRows(std::move(rows), firstRow, rowTotal);
    if (combo && combo->lineEdit()) combo->lineEdit()->setText(edited);
    applySelection(*c);
    reportShownRows(control);
}

void WindowView::focusChanged(int control) {
    window_.focus = control;
    QWidget* w = widget(control);
    if (!w) return;
    QuietBlock quiet(quiet_);
    if (auto* spin = qobject_cast<PictureSpinBox*>(w)) w = spin->editor();
    w->setFocus(Qt::OtherFocusReason);
}

void WindowView::closeFromModel() {
    closing_ = true;
    timer_.stop();
    if (frame_) frame_->closingFromModel = true;
}

// --- Properties ---

void WindowView::applyAll(const ControlSnapshot& c) {
    ControlSnapshot& s = *snapshotOf(c.number);
    QuietBlock quiet(quiet_);
    applyText(s);
    applyScreenText(s);
    applyColours(s);
    // A declared size or weight alone changes the font too ("VX Source Manager" in bold).
    for (int p : {PROP_FontName, PROP_FontSize, PROP_FontStyle})
        if (s.properties.count({p, 0})) {
            applyControlProperty(s, p, 0);
            break;
        }
    for (int p : {PROP_Icon, PROP_Tip, PROP_Msg, PROP_Checked, PROP_Choice, PROP_Key, PROP_Default,
                  PROP_Format, PROP_Skip, PROP_RangeLow, PROP_RangeHigh, PROP_NoSheet})
        if (s.properties.count({p, 0})) applyControlProperty(s, p, 0);
    applyIconList(s);
    if (!s.rows.empty()) rowsChanged(s.number, s.rows, s.firstRow, s.rowTotal);
    applySelection(s);
}

void WindowView::apply(const change::PropertyChanged& change) {
    if (change.control == 0) {
        window_.properties[{change.property, change.index}] = change.value;
        applyWindowProperty(change.property, change.index);
        return;
    }
    ControlSnapshot* c = snapshotOf(change.control);
    if (!c) return;
    c->properties[{change.property, change.index}] = change.value;
    if (change.property == PROP_Parent)
        c->parent = static_cast<int>(rtl::textToNumber(change.value));
    QuietBlock quiet(quiet_);
    applyControlProperty(*c, change.property, change.index);
}

void WindowView::applyWindowProperty(int prop, int index) {
    QWidget* top = topWidget();
    switch (prop) {
    case PROP_Text:
        if (top) top->setWindowTitle(toQt(rtl::clipped(property(0, PROP_Text))));
        if (container_ && subWindow_) container_->setWindowTitle(top->windowTitle());
        break;
    case PROP_Icon:
        if (QIcon icon = iconOf(property(0, PROP_Icon)); !icon.isNull() && top)
            top->setWindowIcon(icon);
        break;
    case PROP_Wallpaper:
        // Tiled behind the controls, which draw no background of their own over it.
        if (QPixmap paper(toQt(ui::findResourceFile(property(0, PROP_Wallpaper))));
            !paper.isNull() && body_) {
            QPalette palette = body_->palette();
            palette.setBrush(QPalette::Window, QBrush(paper));
            body_->setPalette(palette);
            body_->setAutoFillBackground(true);
        }
        break;
    case PROP_Status:
        applyStatusZones();
        break;
    case PROP_StatusText:
        if (frame_) frame_->setStatusText(index, toQt(property(0, PROP_StatusText, index)));
        if (statusBar_) statusBar_->setZoneText(index, toQt(property(0, PROP_StatusText, index)));
        break;
    case PROP_Timer:
        applyTimer();
        break;
    case PROP_Xpos:
    case PROP_Ypos:
    case PROP_Width:
    case PROP_Height:
        if (top && top->isVisible()) placeWindow();
        break;
    case PROP_FontName:
    case PROP_FontSize:
    case PROP_FontStyle:
    case PROP_Resize:
    case PROP_MinWidth:
    case PROP_MinHeight:
        layoutBody();
        break;
    case PROP_Hide:
        if (top) top->setVisible(!rtl::Value(property(0, PROP_Hide)).truth());
        break;
    default:
        break;
    }
}

// Any window that declares status zones shows them: a frame in its own status bar, every
// other window in one under its body.
void WindowView::applyStatusZones() {
    QFont font = QApplication::font();
    if (QWidget* holder = frame_ ? static_cast<QWidget*>(frame_) : container_.data())
        font = holder->font();
    DialogUnits du(font);
    std::vector<int> widths;
    for (int zone = 1;; ++zone) {
        auto it = window_.properties.find({PROP_Status, zone});
        if (it == window_.properties.end()) break;
        double width = rtl::textToNumber(it->second);
        widths.push_back(width < 0 ? -1 : du.toPixelsX(width));
    }
    if (frame_) {
        frame_->setStatusZones(widths);
        for (int zone = 1; zone <= static_cast<int>(widths.size()); ++zone)
            frame_->setStatusText(zone, toQt(property(0, PROP_StatusText, zone)));
        return;
    }
    if (!statusBar_ && !widths.empty() && container_) {
        auto* layout = qobject_cast<QVBoxLayout*>(container_->layout());
        if (!layout) return;
        statusBar_ = new StatusBar(container_);
        layout->addWidget(statusBar_);
    }
    if (!statusBar_) return;
    statusBar_->setZones(widths);
    statusBar_->setVisible(!widths.empty());
    for (int zone = 1; zone <= static_cast<int>(widths.size()); ++zone)
        statusBar_->setZoneText(zone, toQt(property(0, PROP_StatusText, zone)));
}

void WindowView::applyTimer() {
    double hundredths = rtl::textToNumber(property(0, PROP_Timer));
    if (hundredths > 0)
        timer_.start(static_cast<int>(hundredths * 10));
    else
        timer_.stop();
}

void WindowView::applyText(const ControlSnapshot& c) {
    QString text = toQt(rtl::clipped(controlProperty(c, PROP_Text)));
    auto it = parts_.find(c.number);
    if (it == parts_.end()) return;
    Parts& p = it->second;
    if (c.type == CREATE_Menu && p.menu) {
        p.menu->setTitle(text);
        return;
    }
    if (p.action && !p.widget.isNull() && area(c) == AREA_ToolBar && !isEntryLike(c.type)) {
        p.action->setText(text.isEmpty() ? QString() : text);
        p.action->setIconText(plainText(text));
        // A radio or a label on the toolbar is a widget of its own: the action's text does
        // not show.
        if (auto* radio = qobject_cast<QRadioButton*>(p.widget.data())) radio->setText(text);
        if (auto* label = qobject_cast<QLabel*>(p.widget.data())) label->setText(plainText(text));
        return;
    }
    if (p.action && c.type == CREATE_Item) {
        p.action->setText(text);
        return;
    }
    if (p.action && p.widget.isNull()) {
        p.action->setText(text);
        return;
    }
    if (c.type == CREATE_Tab) {
        const ControlSnapshot* sheet = snapshotOf(c.parent);
        if (auto* tabs = sheet ? qobject_cast<QTabWidget*>(widget(sheet->number)) : nullptr)
            tabs->setTabText(p.tabIndex, text);
        return;
    }
    QWidget* w = p.widget;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (c.type == CREATE_Prompt) {
            label->setTextFormat(Qt::PlainText);
            label->setText(text); // QLabel shows "&" as the underlined hot key with a buddy
        } else if (c.type == CREATE_String) {
            label->setText(text);
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(text);
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
        box->setTitle(text);
    } else if (auto* spin = qobject_cast<PictureSpinBox*>(w)) {
        spin->setPicture(std::string(rtl::trimmed(controlProperty(c, PROP_Text))));
    } else if (auto* edit = qobject_cast<QLineEdit*>(w); edit && c.type == CREATE_Entry) {
        // A program may change the picture while the window is open (a translated window
        // takes its locale's pictures): the length follows it.
        int length = entryLength(controlProperty(c, PROP_Text));
        edit->setMaxLength(length > 0 ? length : 32767);
    }
}

void WindowView::applyScreenText(const ControlSnapshot& c) {
    QWidget* w = widget(c.number);
    if (!w || !c.properties.count({PROP_ScreenText, 0})) return;
    std::string shown = controlProperty(c, PROP_ScreenText);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (c.type == CREATE_SString) label->setText(toQt(rtl::clipped(shown)));
        return;
    }
    if (auto* bar = qobject_cast<QProgressBar*>(w)) {
        bar->setValue(static_cast<int>(rtl::textToNumber(shown)));
        return;
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
        QString value = toQt(shown);
        if (text->toPlainText() != value) text->setPlainText(value);
        return;
    }
    QLineEdit* edit = qobject_cast<QLineEdit*>(w);
    if (auto* spin = qobject_cast<PictureSpinBox*>(w)) edit = spin->editor();
    if (auto* combo = qobject_cast<QComboBox*>(w)) edit = combo->lineEdit();
    if (!edit) return;
    // A number shows right-aligned the way its picture pads it; text shows without the
    // blanks that fill its field.
    std::string picture(rtl::trimmed(controlProperty(c, PROP_Text)));
    if (!picture.empty() && picture.front() == '@') picture.erase(0, 1);
    char kind = picture.empty()
                    ? ' '
                    : static_cast<char>(std::tolower(static_cast<unsigned char>(picture.front())));
    bool numeric = kind == 'n' || kind == 'e';
    QString value = numeric ? toQt(rtl::trimmed(shown)) : toQt(rtl::clipped(shown));
    edit->setAlignment(numeric ? Qt::AlignRight | Qt::AlignVCenter
                               : Qt::AlignLeft | Qt::AlignVCenter);
    if (edit->text() != value) edit->setText(value);
    if (auto it = parts_.find(c.number); it != parts_.end()) it->second.dirty = false;
}

void WindowView::applyColours(const ControlSnapshot& c) {
    if (c.type == CREATE_Tab) {
        applyTabLook(c);
        return;
    }
    QWidget* w = widget(c.number);
    if (!w) return;
    auto text = colourOf(controlProperty(c, PROP_FontColor));
    auto fill = colourOf(controlProperty(c, PROP_Fill));
    if (!fill) fill = colourOf(controlProperty(c, PROP_Color));
    if (auto* shape = qobject_cast<ShapeWidget*>(w)) {
        shape->setColours(colourOf(controlProperty(c, PROP_Color))
                              .value_or(w->palette().color(QPalette::WindowText)),
                          colourOf(controlProperty(c, PROP_Fill)).value_or(QColor()));
        return;
    }
    if (!text && !fill) return;
    QPalette palette = w->palette();
    if (text)
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, *text);
    if (fill) {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, *fill);
        w->setAutoFillBackground(true);
    }
    w->setPalette(palette);
}

// A tab has no widget of its own: its colours and font are its header's on the sheet.
void WindowView::applyTabLook(const ControlSnapshot& c) {
    const ControlSnapshot* sheet = snapshotOf(c.parent);
    auto* tabs = sheet ? dynamic_cast<SheetWidget*>(widget(sheet->number)) : nullptr;
    auto it = parts_.find(c.number);
    if (!tabs || it == parts_.end() || it->second.tabIndex < 0) return;
    TabLook look;
    look.fill = colourOf(controlProperty(c, PROP_Fill));
    if (!look.fill) look.fill = colourOf(controlProperty(c, PROP_Color));
    look.text = colourOf(controlProperty(c, PROP_FontColor));
    for (int prop : {PROP_FontName, PROP_FontSize, PROP_FontStyle})
        if (!rtl::trimmed(controlProperty(c, prop)).empty())
            look.font = fontOf(c.properties, tabs->tabBar()->font());
    tabs->setTabLook(it->second.tabIndex, look);
}

void WindowView::applySelection(const ControlSnapshot& c) {
    QWidget* w = widget(c.number);
    if (!w) return;
    if (auto* view = qobject_cast<QTableView*>(w)) {
        int row = static_cast<int>(rtl::textToNumber(controlProperty(c, PROP_Selected)));
        QuietBlock quiet(quiet_);
        if (row >= 1 && row <= view->model()->rowCount()) {
            const int column =
                std::clamp(static_cast<int>(rtl::textToNumber(controlProperty(c, PROP_Column))), 1,
                           std::max(1, view->model()->columnCount()));
            view->selectRow(row - 1);
            view->selectionModel()->setCurrentIndex(view->model()->index(row - 1, column - 1),
                                                    QItemSelectionModel::NoUpdate);
            view->scrollTo(view->model()->index(row - 1, 0));
        } else {
            view->clearSelection();
        }
        placeEditors();
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (c.type != CREATE_DropList) return; // combos show their entry text
        int row = static_cast<int>(rtl::textToNumber(controlProperty(c, PROP_Selected)));
        QuietBlock quiet(quiet_);
        combo->setCurrentIndex(row >= 1 && row <= combo->count() ? row - 1 : -1);
        return;
    }
    QLineEdit* edit = qobject_cast<QLineEdit*>(w);
    if (auto* spin = qobject_cast<PictureSpinBox*>(w)) edit = spin->editor();
    if (!edit || !c.properties.count({PROP_SelStart, 0})) return;
    int start = static_cast<int>(rtl::textToNumber(controlProperty(c, PROP_SelStart)));
    int end = static_cast<int>(rtl::textToNumber(controlProperty(c, PROP_SelEnd)));
    if (start < 1) return;
    if (end == 0 && c.properties.count({PROP_SelEnd, 0}) == 0)
        end = static_cast<int>(edit->text().size());
    if (end >= start)
        edit->setSelection(start - 1, end - start + 1);
    else
        edit->setCursorPosition(start - 1);
}

void WindowView::applyControlProperty(ControlSnapshot& c, int prop, int index) {
    (void)index;
    auto it = parts_.find(c.number);
    if (it == parts_.end()) return;
    Parts& p = it->second;
    QWidget* w = p.widget;
    switch (prop) {
    case PROP_Text:
        applyText(c);
        if (area(c) == AREA_ToolBar)
            fitToolBar(); // a longer text may no longer fit its row
        else if (c.type == CREATE_Prompt || c.type == CREATE_String || c.type == CREATE_Button ||
                 c.type == CREATE_Check || c.type == CREATE_Radio)
            layoutBody();
        break;
    case PROP_ScreenText:
        applyScreenText(c);
        break;
    case PROP_Hide:
    case PROP_Disable:
        refreshStates();
        break;
    case PROP_FontColor:
    case PROP_Fill:
    case PROP_Color:
        applyColours(c);
        break;
    case PROP_FontName:
    case PROP_FontSize:
    case PROP_FontStyle:
        if (c.type == CREATE_Tab) applyTabLook(c);
        if (w) w->setFont(fontOf(c.properties, body_->font()));
        if (p.action) p.action->setFont(fontOf(c.properties, QApplication::font()));
        break;
    case PROP_Icon: {
        QIcon icon = iconOf(controlProperty(c, PROP_Icon));
        if (p.action) p.action->setIcon(icon);
        if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setIcon(icon);
        if (auto* label = qobject_cast<QLabel*>(w); label && c.type == CREATE_Image) {
            // The program's own file, never one of the current folder; a small drawing at
            // the icon's larger size.
            QPixmap pixmap(toQt(ui::findResourceFile(controlProperty(c, PROP_Icon))));
            label->setPixmap(pixmap.isNull() || pixmap.width() < 32 ? icon.pixmap(32) : pixmap);
        }
        break;
    }
    case PROP_Tip: {
        QString tip = toQt(rtl::clipped(controlProperty(c, PROP_Tip)));
        if (p.action) p.action->setToolTip(tip);
        if (w) w->setToolTip(tip);
        break;
    }
    case PROP_Msg:
        if (p.action) p.action->setStatusTip(toQt(rtl::clipped(controlProperty(c, PROP_Msg))));
        break;
    case PROP_Checked: {
        bool on = truth(c, PROP_Checked);
        if (p.action) {
            p.action->setCheckable(true);
            p.action->setChecked(on);
        }
        if (auto* check = qobject_cast<QCheckBox*>(w)) check->setChecked(on);
        break;
    }
    case PROP_Choice: {
        int chosen = static_cast<int>(rtl::textToNumber(controlProperty(c, PROP_Choice)));
        if (c.type == CREATE_Option && p.radios) {
            for (QAbstractButton* b : p.radios->buttons()) {
                bool on = controlOf(b) == chosen;
                if (b->isChecked() != on) {
                    // An exclusive group refuses to uncheck its last button.
                    p.radios->setExclusive(false);
                    b->setChecked(on);
                    p.radios->setExclusive(true);
                }
            }
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            auto tab = parts_.find(chosen);
            if (tab != parts_.end() && tab->second.tabIndex >= 0)
                tabs->setCurrentIndex(tab->second.tabIndex);
            refreshStates();
        }
        break;
    }
    case PROP_NoSheet:
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            tabs->tabBar()->setVisible(!rtl::textToNumber(controlProperty(c, PROP_NoSheet)));
        break;
    case PROP_Selected: // also PROP_SelStart
    case PROP_SelEnd:
    case PROP_Column:
        applySelection(c);
        break;
    case PROP_Format:
        if (p.list) {
            p.list->setFormat(controlProperty(c, PROP_Format));
            layoutBody();
            applySelection(c); // the new columns lost the view's highlight
        }
        break;
    case PROP_Key: {
        QKeySequence keys =
            sequenceOf(static_cast<int>(rtl::textToNumber(controlProperty(c, PROP_Key))));
        if (p.action)
            p.action->setShortcut(keys);
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->setShortcut(keys);
        break;
    }
    case PROP_Default:
        if (auto* button = qobject_cast<QPushButton*>(w))
            button->setDefault(truth(c, PROP_Default));
        break;
    case PROP_Skip:
        if (w && w->focusPolicy() != Qt::NoFocus)
            w->setFocusPolicy(truth(c, PROP_Skip) ? Qt::ClickFocus : Qt::StrongFocus);
        break;
    case PROP_Xpos:
    case PROP_Ypos:
    case PROP_Width:
    case PROP_Height:
    case PROP_Parent:
        layoutBody();
        refreshStates();
        break;
    case PROP_Edit:
        placeEditors();
        break;
    case PROP_IconList:
        applyIconList(c);
        break;
    case PROP_RangeLow:
    case PROP_RangeHigh:
        if (auto* bar = qobject_cast<QProgressBar*>(w)) {
            auto bound = [&](int which, int fallback) {
                std::string v = controlProperty(c, which);
                return rtl::trimmed(v).empty() ? fallback : static_cast<int>(rtl::textToNumber(v));
            };
            int low = bound(PROP_RangeLow, 0);
            int high = bound(PROP_RangeHigh, 100);
            // A value set before the range stays where the program put it.
            bar->setRange(low, std::max(low, high));
            applyScreenText(c);
        }
        break;
    default:
        break;
    }
}

void WindowView::applyIconList(const ControlSnapshot& c) {
    auto it = parts_.find(c.number);
    if (it == parts_.end() || !it->second.list) return;
    std::map<int, std::string> icons;
    for (const auto& [key, value] : c.properties)
        if (key.first == PROP_IconList) icons[key.second] = value;
    if (!icons.empty() || c.type == CREATE_List) it->second.list->setIcons(icons);
}

// Shown and enabled follow the control and everything that holds it; a control on a tab
// shows only while its tab is the sheet's chosen one.
void WindowView::refreshStates() {
    for (const auto& c : window_.controls) {
        bool shown = true;
        bool enabled = true;
        const ControlSnapshot* at = &c;
        for (int depth = 0; at && depth < 64; ++depth) {
            if (truth(*at, PROP_Hide)) shown = false;
            if (truth(*at, PROP_Disable)) enabled = false;
            if (at->type == CREATE_Tab) {
                const ControlSnapshot* sheet = snapshotOf(at->parent);
                auto* tabs = sheet ? qobject_cast<QTabWidget*>(widget(sheet->number)) : nullptr;
                auto tab = parts_.find(at->number);
                if (tabs && tab != parts_.end() && at != &c &&
                    tabs->currentIndex() != tab->second.tabIndex)
                    shown = false;
            }
            at = at->parent ? snapshotOf(at->parent) : nullptr;
        }
        auto it = parts_.find(c.number);
        if (it == parts_.end()) continue;
        Parts& p = it->second;
        if (p.action) {
            p.action->setVisible(shown);
            p.action->setEnabled(enabled);
        } else if (QWidget* w = p.widget.data()) {
            w->setVisible(shown);
            w->setEnabled(enabled);
        }
        if (c.type == CREATE_Tab) {
            const ControlSnapshot* sheet = snapshotOf(c.parent);
            if (auto* tabs = sheet ? qobject_cast<QTabWidget*>(widget(sheet->number)) : nullptr) {
                tabs->setTabVisible(p.tabIndex, !truth(c, PROP_Hide));
                tabs->setTabEnabled(p.tabIndex, !truth(c, PROP_Disable));
            }
        }
    }
}

// --- Layout ---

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
    // List columns of the widths their FORMAT gives, in the window's dialog units.
    for (const auto& c : window_.controls) {
        auto* view = qobject_cast<QTableView*>(widget(c.number));
        auto it = parts_.find(c.number);
        if (!view || it == parts_.end() || !it->second.list) continue;
        ListModel* model = it->second.list;
        view->horizontalHeader()->setVisible(model->hasHeaders());
        for (int column = 0; column < model->columnCount(); ++column)
            if (int columnWidth = model->columnWidth(column); columnWidth > 0)
                view->setColumnWidth(column, du.toPixelsX(columnWidth));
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
        QWidget* area = sub->mdiArea() ? sub->mdiArea()->viewport() : nullptr;
        if (centre && area)
            sub->move((area->width() - sub->width()) / 2, (area->height() - sub->height()) / 2);
        else if (x || y)
            sub->move(du.toPixelsX(x.value_or(0)), du.toPixelsY(y.value_or(0)));
        // Its title bar stays inside the frame's area, where the user can reach it.
        if (area)
            sub->move(std::clamp(sub->x(), 0, std::max(0, area->width() - sub->width())),
                      std::clamp(sub->y(), 0, std::max(0, area->height() - sub->height())));
        shownAt_ = sub->pos();
        return;
    }
    QWidget* anchor = top->parentWidget() ? top->parentWidget()->window() : nullptr;
    QRect over = anchor ? anchor->geometry() : desktop();
    if (centre || (!x && !y && anchor)) {
        top->move(over.x() + (over.width() - top->width()) / 2,
                  over.y() + (over.height() - top->height()) / 2);
    } else if (x || y) {
        top->move(over.x() + du.toPixelsX(x.value_or(0)), over.y() + du.toPixelsY(y.value_or(0)));
    }
    keepOnScreen();
    shownAt_ = top->pos();
}

QRect WindowView::desktop() const {
    QWidget* top = topWidget();
    QWidget* anchor = top->parentWidget() ? top->parentWidget()->window() : nullptr;
    QScreen* screen = anchor && anchor->screen() ? anchor->screen() : top->screen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// A window opens wholly on the screen: one larger than the screen's free area is made
// smaller when it can be, and one that sticks out is moved in, title bar first.
void WindowView::keepOnScreen() {
    QWidget* top = topWidget();
    if (frame_ || subWindow_ || top->isMaximized()) return;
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
    DialogUnits du(body_->font());
    QSize size = frame_ ? frame_->centralWidget()->size() : body_->size();
    int w = du.fromPixelsX(size.width());
    int h = du.fromPixelsY(size.height());
    if (std::to_string(w) == property(0, PROP_Width) &&
        std::to_string(h) == property(0, PROP_Height))
        return;
    window_.properties[{PROP_Width, 0}] = std::to_string(w);
    window_.properties[{PROP_Height, 0}] = std::to_string(h);
    send(input::Resize{id(), w, h});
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
    if (maximise)
        top->showMaximized();
    else
        top->show();
    if (subWindow_) subWindow_->widget()->show();
    if ((toolBar_ || menuBar_) && !maximise) {
        // A toolbar or a window's own menu bar lays itself out only once shown: the window's
        // full height is known only now, and the body must not give up what they take.
        int height = top->sizeHint().expandedTo(top->minimumSizeHint()).height();
        if (top->height() < height) top->resize(top->width(), height);
    }
    // Shown, the window's frame is known and its full height too.
    keepOnScreen();
    top->raise();
    top->activateWindow();
    if (!subWindow_ && !frame_ && isModal()) top->setFocus();
    if (window_.focus) focusChanged(window_.focus);
    // Where the display had to put a window the model placed elsewhere (off the screen)
    // is where it really is. A centred window keeps no place of its own.
    shownAt_ = top->pos();
    if (!frame_ && !centred()) reportMove(true);
}

// --- Input ---

void WindowView::reportShownRows(int control) {
    auto it = parts_.find(control);
    auto* view = qobject_cast<QTableView*>(widget(control));
    if (it == parts_.end() || !it->second.list || !view) return;
    int top = view->rowAt(0);
    if (top < 0) return;
    int rowHeight = std::max(1, view->verticalHeader()->defaultSectionSize());
    std::size_t first = static_cast<std::size_t>(top) + 1;
    std::size_t count = static_cast<std::size_t>(view->viewport()->height() / rowHeight + 1);
    if (!it->second.list->holds(first, count)) send(input::ShowRows{id(), control, first, count});
}

void WindowView::send(const Input& in) {
    if (!closing_) ui::sendInput(in);
}

void WindowView::accept(int control) {
    if (auto it = parts_.find(control); it != parts_.end()) it->second.dirty = false;
    send(input::Accept{id(), control});
}

void WindowView::editText(int control) {
    if (quiet_) return;
    QWidget* w = widget(control);
    QString text;
    int selStart = 1;
    int selEnd = 0;
    QLineEdit* edit = qobject_cast<QLineEdit*>(w);
    if (auto* spin = qobject_cast<PictureSpinBox*>(w)) edit = spin->editor();
    if (auto* combo = qobject_cast<QComboBox*>(w)) edit = combo->lineEdit();
    if (edit) {
        text = edit->text();
        if (edit->hasSelectedText()) {
            selStart = edit->selectionStart() + 1;
            selEnd = edit->selectionStart() + static_cast<int>(edit->selectedText().size());
        } else {
            selStart = edit->cursorPosition() + 1;
            selEnd = selStart - 1;
        }
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        text = plain->toPlainText();
        selStart = plain->textCursor().position() + 1;
        selEnd = selStart - 1;
    } else {
        return;
    }
    std::string value = fromQt(text);
    if (ControlSnapshot* c = snapshotOf(control)) {
        c->properties[{PROP_ScreenText, 0}] = value;
        c->properties[{PROP_SelStart, 0}] = std::to_string(selStart);
        c->properties[{PROP_SelEnd, 0}] = std::to_string(selEnd);
    }
    if (auto it = parts_.find(control); it != parts_.end()) it->second.dirty = true;
    send(input::EditText{id(), control, value, selStart, selEnd, lastKey_});
}

// An entry the user typed into is accepted before whatever the user does next.
void WindowView::commitEdits(int except) {
    for (auto& [n, p] : parts_)
        if (p.dirty && n != except) accept(n);
}

bool WindowView::performStandard(const ControlSnapshot& c) {
    int action = static_cast<int>(rtl::textToNumber(controlProperty(c, PROP_Std)));
    if (action == STD_None) return false;
    QMdiArea* mdi = nullptr;
    if (WindowView* frameView = display_.frame()) mdi = frameView->frame()->mdiArea();
    QWidget* focused = QApplication::focusWidget();
    switch (action) {
    case STD_TileWindow:
        if (mdi) mdi->tileSubWindows();
        return true;
    case STD_CascadeWindow:
        if (mdi) mdi->cascadeSubWindows();
        return true;
    case STD_ArrangeIcons:
        // Minimised children line up along the bottom when the area tiles them.
        if (mdi)
            for (QMdiSubWindow* sub : mdi->subWindowList())
                if (sub->isMinimized()) sub->showMinimized();
        return true;
    case STD_Copy:
    case STD_Cut:
    case STD_Paste: {
        auto* edit = qobject_cast<QLineEdit*>(focused);
        auto* plain = qobject_cast<QPlainTextEdit*>(focused);
        if (action == STD_Copy) {
            if (edit) edit->copy();
            if (plain) plain->copy();
        } else if (action == STD_Cut) {
            if (edit) edit->cut();
            if (plain) plain->cut();
        } else {
            if (edit) edit->paste();
            if (plain) plain->paste();
        }
        return true;
    }
    case STD_Close: {
        // The frame's item or tool closes the active MDI child; a window's own control closes
        // that window (the filter window's Cancel, not the browse behind it).
        if (frame_ && mdi && mdi->activeSubWindow()) {
            mdi->activeSubWindow()->close();
            return true;
        }
        send(input::CloseWindow{id()});
        return true;
    }
    case STD_PrintSetup:
        // The platform's own action: the program hears nothing of it.
        createPrinterSetup({}, topWidget(), {})->show();
        return true;
    default:
        return true; // help: this system has no help file viewer
    }
}

bool WindowView::alerted(int control, int keyCode) const {
    auto has = [keyCode](const PropertyMap& props) {
        for (const auto& [key, value] : props)
            if (key.first == PROP_Alrt && static_cast<int>(rtl::textToNumber(value)) == keyCode)
                return true;
        return false;
    };
    const ControlSnapshot* c = control ? snapshotOf(control) : nullptr;
    return (c && has(c->properties)) || has(window_.properties);
}

bool WindowView::usable(int control) const {
    const ControlSnapshot* at = snapshotOf(control);
    if (!at) return false;
    for (int depth = 0; at && depth < 64; ++depth) {
        if (truth(*at, PROP_Hide) || truth(*at, PROP_Disable)) return false;
        at = at->parent ? snapshotOf(at->parent) : nullptr;
    }
    return true;
}

int WindowView::defaultButton() const {
    for (const auto& c : window_.controls)
        if (c.type == CREATE_Button && truth(c, PROP_Default) && usable(c.number)) return c.number;
    return 0;
}

int WindowView::cancelButton() const {
    for (const auto& c : window_.controls) {
        if (c.type != CREATE_Button || !usable(c.number) || area(c) != AREA_Body) continue;
        std::string equate = controlProperty(c, PROP_Equate);
        QString text = plainText(toQt(rtl::clipped(controlProperty(c, PROP_Text))));
        if (rtl::compareNoCase(equate, "?Cancel") == 0 && rtl::clipped(equate).size() == 7)
            return c.number;
        if (text.compare(QStringLiteral("Cancel"), Qt::CaseInsensitive) == 0) return c.number;
    }
    return 0;
}

bool WindowView::handleKey(int control, QKeyEvent* event) {
    int code = keyCodeOf(event->key(), event->modifiers());
    lastKey_ = code;
    if (code == 0) return false;
    if (alerted(control, code)) {
        commitEdits();
        send(input::Key{id(), control, code});
        return true;
    }
    const ControlSnapshot* c = control ? snapshotOf(control) : nullptr;
    if (c && c->type == CREATE_List && moveToListEnd(control, event)) return true;
    int base = code & 0xFF;
    bool plain = (code & ~0xFF) == 0;
    if (base == EnterKey && plain && (!c || c->type != CREATE_Text)) {
        if (c && c->type == CREATE_Button) return false; // the button presses itself
        commitEdits();
        if (int button = defaultButton()) {
            accept(button);
        } else if (c && c->type != CREATE_Text) {
            if (isEntryLike(c->type) || c->type == CREATE_DropList || c->type == CREATE_List)
                accept(control);
            // ...and moves on, as Tab does.
            if (QWidget* w = widget(control); w && isEntryLike(c->type))
                QApplication::postEvent(
                    w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
        }
        return true;
    }
    if (base == EscKey && plain) {
        if (QComboBox* combo = qobject_cast<QComboBox*>(widget(control));
            combo && combo->view()->isVisible())
            return false; // closes the drop-down first
        if (int button = cancelButton())
            accept(button);
        else if (!isFrame())
            send(input::CloseWindow{id()});
        return true;
    }
    if (c && truth(*c, PROP_Immediate) && !isEntryLike(c->type))
        send(input::Key{id(), control, code});
    return false;
}

// The last declared usable region under a point of the screen; 0 when none.
int WindowView::regionAt(QPoint global) const {
    for (auto c = window_.controls.rbegin(); c != window_.controls.rend(); ++c) {
        if (c->type != CREATE_Region || !usable(c->number)) continue;
        QWidget* w = widget(c->number);
        if (w && w->isVisible() && w->rect().contains(w->mapFromGlobal(global))) return c->number;
    }
    return 0;
}

bool WindowView::handleMouse(int control, QObject* watched, QMouseEvent* event, bool doubleClick) {
    int code = mouseCodeOf(event->button(), doubleClick, event->modifiers());
    if (code == 0 || !usable(control)) return false;
    const ControlSnapshot* c = snapshotOf(control);
    // A region is accepted by a click on it, also where a text, a picture or a panel stands
    // over it: the display keeps regions behind the controls they lie under, and those take
    // no click of their own.
    if (!doubleClick && event->button() == Qt::LeftButton && c) {
        int region = c->type == CREATE_Region ? control : 0;
        if (!region && takesNoClick(c->type)) region = regionAt(event->globalPosition().toPoint());
        if (region) {
            commitEdits();
            send(input::Accept{id(), region});
            return true;
        }
    }
    if (auto* view = qobject_cast<QTableView*>(widget(control)); view && c->type == CREATE_List)
        return pressList(control, *view, watched, event, code);
    if (alerted(control, code)) {
        commitEdits();
        send(input::Key{id(), control, code});
        return event->button() == Qt::RightButton;
    }
    return false;
}

// A press on a list goes to the model with where it fell; the model moves the highlight
// and raises the events. The view's own highlight is moved quietly first, so the click
// that Qt goes on to handle reports no second selection.
bool WindowView::pressList(int control, QTableView& view, QObject* watched, QMouseEvent* event,
                           int code) {
    QHeaderView* header = view.horizontalHeader();
    int row = 0;
    int column = 0;
    int zone = LISTZONE_Nowhere;
    if (watched == header->viewport()) {
        const QPoint at = header->viewport()->mapFromGlobal(event->globalPosition().toPoint());
        column = header->logicalIndexAt(at) + 1;
        if (column > 0) zone = LISTZONE_Header;
    } else {
        const QPoint at = view.viewport()->mapFromGlobal(event->globalPosition().toPoint());
        const QModelIndex index = view.indexAt(at);
        column = view.columnAt(at.x()) + 1;
        if (index.isValid()) {
            row = index.row() + 1;
            column = index.column() + 1;
            zone = LISTZONE_Field;
            QuietBlock quiet(quiet_);
            view.setCurrentIndex(index);
            if (ControlSnapshot* s = snapshotOf(control)) {
                s->properties[{PROP_Selected, 0}] = std::to_string(row);
                s->properties[{PROP_Column, 0}] = std::to_string(column);
            }
            placeEditors();
        }
    }
    commitEdits();
    send(input::MousePress{id(), control, row, column, zone, code});
    // A right button the list alerts opens the program's pop-up, not Qt's.
    return event->button() == Qt::RightButton && alerted(control, code);
}

bool WindowView::eventFilter(QObject* watched, QEvent* event) {
    if (closing_) return false; // the widgets are going
    QWidget* top = topWidget();
    if (watched == top || (container_ && watched == container_.data() && subWindow_.isNull())) {
        switch (event->type()) {
        case QEvent::Close:
            if (frame_) return false; // the frame asks the model itself
            if (!closing_) {
                event->ignore();
                commitEdits();
                send(input::CloseWindow{id()});
                return true;
            }
            return false;
        case QEvent::Resize:
            // A window other than the frame reports its body's resize, which follows.
            if (frame_) reportSize();
            return false;
        case QEvent::Move:
            if (!placing_ && top && top->isVisible()) windowMoved();
            return false;
        case QEvent::KeyPress:
            return handleKey(0, static_cast<QKeyEvent*>(event));
        case QEvent::StatusTip:
            // Toolbar tips of a window with zones of its own, which nothing else shows.
            if (!statusBar_) return false;
            statusBar_->showPassingMessage(static_cast<QStatusTipEvent*>(event)->tip());
            return true;
        case QEvent::WindowActivate:
            if (!quiet_ && display_.userActivation(id())) send(input::Activate{id()});
            return false;
        default:
            return false;
        }
    }
    if (watched == body_ && !frame_) {
        if (event->type() == QEvent::Resize) reportSize();
        return false;
    }
    int control = controlOf(watched);
    if (!control) return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return handleKey(control, static_cast<QKeyEvent*>(event));
    case QEvent::ShortcutOverride: {
        // Enter and Escape belong to the window's own keys, not to a widget's shortcut.
        auto* key = static_cast<QKeyEvent*>(event);
        int code = keyCodeOf(key->key(), key->modifiers());
        if (code && alerted(control, code)) event->accept();
        return false;
    }
    case QEvent::MouseButtonPress:
        return handleMouse(control, watched, static_cast<QMouseEvent*>(event), false);
    case QEvent::MouseButtonDblClick:
        return handleMouse(control, watched, static_cast<QMouseEvent*>(event), true);
    case QEvent::FocusIn:
        if (!quiet_ && window_.focus != control) {
            window_.focus = control;
            send(input::Focus{id(), control});
        }
        if (const ControlSnapshot* c = snapshotOf(control)) {
            QString message = toQt(rtl::clipped(controlProperty(*c, PROP_Msg)));
            // A window with zones of its own shows its controls' messages there.
            if (statusBar_)
                statusBar_->showPassingMessage(message);
            else
                display_.showMessage(message);
        }
        return false;
    case QEvent::FocusOut: {
        auto* focus = static_cast<QFocusEvent*>(event);
        auto it = parts_.find(control);
        // Leaving a text box (not for a menu or another window) accepts what was typed.
        if (it != parts_.end() && it->second.dirty && focus->reason() != Qt::PopupFocusReason &&
            focus->reason() != Qt::ActiveWindowFocusReason &&
            qobject_cast<QPlainTextEdit*>(watched))
            accept(control);
        return false;
    }
    default:
        return false;
    }
}

} // namespace vx::qt
