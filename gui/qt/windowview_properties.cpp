// WindowView: a window's and its controls' properties applied to their widgets.
#include "gui/qt/windowview.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/qt/controlwidgets.h"
#include "gui/qt/dialogunits.h"
#include "gui/qt/entry_length.h"
#include "gui/qt/framewindow.h"
#include "gui/qt/keys.h"
#include "gui/qt/listmodel.h"
#include "gui/qt/sheetwidget.h"
#include "gui/qt/statusbar.h"
#include "gui/qt/style.h"
#include "gui/qt/text.h"
#include "gui/qt/windowview_internal.h"
#include "platform/rtl/text.h"
#include "platform/rtl/value.h"
#include "platform/ui/properties.h"
#include "platform/ui/resource.h"

namespace vx::qt {

using namespace vx::ui;

// Works on the stored snapshot for c's number rather than on c, so each apply step reads what the
// view keeps. quiet_ is what reportShownRows checks before asking a paged list's program for rows,
// so applying a whole control does not send it to places the user never scrolled to.
void WindowView::applyAll(const ControlSnapshot& c) {
    ControlSnapshot& s = *snapshotOf(c.number);
    QuietBlock quiet(quiet_);
    // Text goes first: for an entry it sets the field's length from the picture before
    // applyScreenText puts the value in.
    applyText(s);
    applyScreenText(s);
    applyColours(s);
    // A declared size or weight alone changes the font too ("VX Source Manager" in bold).
    for (int p : {PROP_FontName, PROP_FontSize, PROP_FontStyle})
        if (s.properties.count({p, 0})) {
            // applyControlProperty builds the font from all of the snapshot's font properties
            // through fontOf, so one call covers name, size and style; the break keeps it from
            // being built again.
            applyControlProperty(s, p, 0);
            break;
        }
    // Each of these is applied only when the snapshot declares it at index 0, so an undeclared
    // property leaves the widget's own default.
    for (int p : {PROP_Icon, PROP_Tip, PROP_Msg, PROP_Checked, PROP_Choice, PROP_Key, PROP_Default,
                  PROP_Format, PROP_Skip, PROP_RangeLow, PROP_RangeHigh, PROP_NoSheet})
        if (s.properties.count({p, 0})) applyControlProperty(s, p, 0);
    applyIconList(s);
    // Rows go in before the selection below, whose row is checked against the view's row count.
    if (!s.rows.empty()) rowsChanged(s.number, s.rows, s.firstRow, s.rowTotal);
    applySelection(s);
}

void WindowView::apply(const change::PropertyChanged& change) {
    // Control 0 stands for the window itself, whose properties live in window_ rather than in a
    // control snapshot.
    if (change.control == 0) {
        window_.properties[{change.property, change.index}] = change.value;
        applyWindowProperty(change.property, change.index);
        return;
    }
    ControlSnapshot* c = snapshotOf(change.control);
    if (!c) return;
    c->properties[{change.property, change.index}] = change.value;
    // The parent is kept as a number too, since refreshStates and the tab code walk c->parent
    // rather than the property text.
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
        // A window shown in a sub-window also titles its container, copying the title just set on
        // the top widget.
        if (container_ && subWindow_) container_->setWindowTitle(top->windowTitle());
        break;
    case PROP_Icon:
        // A property naming no usable icon leaves the current window icon as it is.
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
            // Without auto-fill the body would not paint its Window brush, and the wallpaper would
            // not show.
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
        // Only a window already on screen is moved here; a hidden one keeps its place until it is
        // placed by other means.
        if (top && top->isVisible()) placeWindow();
        break;
    case PROP_FontName:
    case PROP_FontSize:
    case PROP_FontStyle:
    case PROP_Resize:
    case PROP_MinWidth:
    case PROP_MinHeight:
        // Font and size limits change how the body's controls fit, so the whole body is laid out
        // again.
        layoutBody();
        break;
    case PROP_Hide:
        // Hide is read as a truth value: any true value hides the top widget, anything else shows
        // it.
        if (top) top->setVisible(!rtl::Value(property(0, PROP_Hide)).truth());
        break;
    default:
        break;
    }
}

// Any window that declares status zones shows them: a frame in its own status bar, every
// other window in one under its body.
void WindowView::applyStatusZones() {
    // Zone widths are in dialog units, measured with the frame's or container's font when there is
    // one, else the application's.
    QFont font = QApplication::font();
    if (QWidget* holder = frame_ ? static_cast<QWidget*>(frame_) : container_.data())
        font = holder->font();
    DialogUnits du(font);
    std::vector<int> widths;
    // Zones are read from 1 upward and the first missing one ends the list: zones 1, 2 and 4 give
    // two widths.
    for (int zone = 1;; ++zone) {
        auto it = window_.properties.find({PROP_Status, zone});
        if (it == window_.properties.end()) break;
        double width = rtl::textToNumber(it->second);
        // A negative width is kept as -1 unconverted; any other is turned into pixels, so 40 units
        // become du.toPixelsX(40).
        widths.push_back(width < 0 ? -1 : du.toPixelsX(width));
    }
    if (frame_) {
        // A frame has its own status bar: it takes the widths and then each zone's text, since new
        // zones start empty.
        frame_->setStatusZones(widths);
        for (int zone = 1; zone <= static_cast<int>(widths.size()); ++zone)
            frame_->setStatusText(zone, toQt(property(0, PROP_StatusText, zone)));
        return;
    }
    // The bar under the body is made only once, only when some zone is declared and the container
    // has a vertical layout to add it to.
    if (!statusBar_ && !widths.empty() && container_) {
        auto* layout = qobject_cast<QVBoxLayout*>(container_->layout());
        if (!layout) return;
        statusBar_ = new StatusBar(container_);
        layout->addWidget(statusBar_);
    }
    if (!statusBar_) return;
    statusBar_->setZones(widths);
    // A window whose zones are all removed keeps its bar but hides it.
    statusBar_->setVisible(!widths.empty());
    for (int zone = 1; zone <= static_cast<int>(widths.size()); ++zone)
        statusBar_->setZoneText(zone, toQt(property(0, PROP_StatusText, zone)));
}

void WindowView::applyTimer() {
    // The timer is given in hundredths of a second and started with ten times that: 50 starts it
    // at 500. Zero, a negative or unreadable value stops it.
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
    // The branches are tried in order and the first that fits returns, so a toolbar control is
    // never treated as a plain widget.
    if (c.type == CREATE_Menu && p.menu) {
        p.menu->setTitle(text);
        return;
    }
    if (p.action && !p.widget.isNull() && area(c) == AREA_ToolBar && !isEntryLike(c.type)) {
        p.action->setText(text.isEmpty() ? QString() : text);
        // The icon text, shown by a toolbar button with no icon, gets the plain form of the text.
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
    // A tab's text is its header on the parent sheet, found by the tab's index there.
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
            // Other label types, such as SString, take their text from the screen text in
            // applyScreenText instead.
            label->setText(text);
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(text);
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
        box->setTitle(text);
    } else if (auto* spin = qobject_cast<PictureSpinBox*>(w)) {
        // A picture spin box reads its picture from the trimmed Text property rather than from the
        // clipped text above.
        spin->setPicture(std::string(rtl::trimmed(controlProperty(c, PROP_Text))));
    } else if (auto* edit = qobject_cast<QLineEdit*>(w); edit && c.type == CREATE_Entry) {
        // A program may change the picture while the window is open (a translated window
        // takes its locale's pictures): the length follows it.
        int length = entryLength(controlProperty(c, PROP_Text));
        // A picture giving no length leaves the field at 32767 characters, QLineEdit's own default
        // limit.
        edit->setMaxLength(length > 0 ? length : 32767);
    }
}

void WindowView::applyScreenText(const ControlSnapshot& c) {
    QWidget* w = widget(c.number);
    // Nothing is changed until the program has declared a screen text, so a field keeps what the
    // user typed until then.
    if (!w || !c.properties.count({PROP_ScreenText, 0})) return;
    std::string shown = controlProperty(c, PROP_ScreenText);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (c.type == CREATE_SString) label->setText(toQt(rtl::clipped(shown)));
        return;
    }
    if (auto* bar = qobject_cast<QProgressBar*>(w)) {
        // A progress bar shows the screen text as a whole number; setValue ignores values outside
        // the bar's range.
        bar->setValue(static_cast<int>(rtl::textToNumber(shown)));
        return;
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
        QString value = toQt(shown);
        // Setting equal text again would move the cursor and clear the edit's undo history, so it
        // is set only when it differs.
        if (text->toPlainText() != value) text->setPlainText(value);
        return;
    }
    QLineEdit* edit = lineEditOf(w);
    if (!edit) return;
    // A number shows right-aligned the way its picture pads it; text shows without the
    // blanks that fill its field.
    std::string picture(rtl::trimmed(controlProperty(c, PROP_Text)));
    // A leading '@' is skipped to find the picture's kind: "@N9.2" and "N9.2" both give 'n', a
    // number, as does 'e'.
    if (!picture.empty() && picture.front() == '@') picture.erase(0, 1);
    char kind = picture.empty()
                    ? ' '
                    : static_cast<char>(std::tolower(static_cast<unsigned char>(picture.front())));
    bool numeric = kind == 'n' || kind == 'e';
    QString value = numeric ? toQt(rtl::trimmed(shown)) : toQt(rtl::clipped(shown));
    edit->setAlignment(numeric ? Qt::AlignRight | Qt::AlignVCenter
                               : Qt::AlignLeft | Qt::AlignVCenter);
    if (edit->text() != value) edit->setText(value);
    // The field now shows the program's value, so it is no longer marked as changed by the user.
    if (auto it = parts_.find(c.number); it != parts_.end()) it->second.dirty = false;
}

void WindowView::applyColours(const ControlSnapshot& c) {
    if (c.type == CREATE_Tab) {
        // A tab has no widget of its own; its colours go to its header on the sheet.
        applyTabLook(c);
        return;
    }
    QWidget* w = widget(c.number);
    if (!w) return;
    auto text = colourOf(controlProperty(c, PROP_FontColor));
    auto fill = colourOf(controlProperty(c, PROP_Fill));
    // With no Fill, Color serves as the background: a control declaring only Color is filled with
    // it.
    if (!fill) fill = colourOf(controlProperty(c, PROP_Color));
    if (auto* shape = qobject_cast<ShapeWidget*>(w)) {
        // A shape draws its Color and Fill as declared, Color falling back to the palette's window
        // text and Fill to an invalid colour.
        shape->setColours(colourOf(controlProperty(c, PROP_Color))
                              .value_or(w->palette().color(QPalette::WindowText)),
                          colourOf(controlProperty(c, PROP_Fill)).value_or(QColor()));
        return;
    }
    // A control with neither colour keeps its palette, so the style's colours are not replaced
    // with copies of themselves.
    if (!text && !fill) return;
    QPalette palette = w->palette();
    if (text)
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, *text);
    if (fill) {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, *fill);
        // The Window role is only painted with auto-fill on, so without it a filled label or frame
        // would show no fill.
        w->setAutoFillBackground(true);
    }
    w->setPalette(palette);
}

// A tab has no widget of its own: its colours and font are its header's on the sheet.
void WindowView::applyTabLook(const ControlSnapshot& c) {
    const ControlSnapshot* sheet = snapshotOf(c.parent);
    auto* tabs = sheet ? dynamic_cast<SheetWidget*>(widget(sheet->number)) : nullptr;
    auto it = parts_.find(c.number);
    // A tab with index -1 was never added to the sheet, so it has no header to colour.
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

void WindowView::applySelection(const ControlSnapshot& c, Reach reach) {
    QWidget* w = widget(c.number);
    if (!w) return;
    if (auto* view = qobject_cast<QTableView*>(w)) {
        // Selected counts rows from 1; 0 or less means no highlight.
        int row = static_cast<int>(rtl::textToNumber(controlProperty(c, PROP_Selected)));
        // For a paged list the program's row is turned into the row of the whole list: with
        // ListFirst 101, Selected 3 becomes row 103.
        if (row >= 1) row = listRow(c.number, row);
        {
            QuietBlock quiet(quiet_);
            // The last row this code brought into view, kept per control; operator[] adds a Parts
            // entry if the control has none.
            int& shown = parts_[c.number].shownHighlight;
            if (row >= 1 && row <= view->model()->rowCount()) {
                // The column is held to 1 through the column count: Column 0 gives 1, and 9 in a
                // three-column list gives 3.
                const int column =
                    std::clamp(static_cast<int>(rtl::textToNumber(controlProperty(c, PROP_Column))),
                               1, std::max(1, view->model()->columnCount()));
                // The view would scroll to its new current row itself: here that is decided
                // below.
                const bool autoScroll = view->hasAutoScroll();
                // Auto-scroll is turned off while the row and current index change, then put back
                // as it was.
                view->setAutoScroll(false);
                view->selectRow(row - 1);
                // NoUpdate moves the current cell without disturbing the row selection just made.
                view->selectionModel()->setCurrentIndex(view->model()->index(row - 1, column - 1),
                                                        QItemSelectionModel::NoUpdate);
                view->setAutoScroll(autoScroll);
                // Only a highlight that moved is brought into view: rows arriving for the
                // place the user scrolled to leave the view there.
                if (reach == Reach::Reveal || (reach == Reach::Follow && row != shown))
                    view->scrollTo(view->model()->index(row - 1, 0));
                // Keep neither scrolls nor records the row, so a later Follow still compares with
                // the highlight last brought into view.
                if (reach != Reach::Keep) shown = row;
            } else {
                // The row keeps its place: the highlight coming back to it is no move.
                view->clearSelection();
            }
            // Editors placed over the list follow the highlight, so they are placed again once it
            // has moved.
            placeEditors();
        }
        // Called with Changed, a paged list sends no ShowRows; a list holding every row may still
        // ask for rows the view now shows.
        reportShownRows(c.number, Shown::Changed);
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (c.type != CREATE_DropList) return; // combos show their entry text
        int row = static_cast<int>(rtl::textToNumber(controlProperty(c, PROP_Selected)));
        QuietBlock quiet(quiet_);
        // A row outside 1 through the item count, 0 included, leaves no item chosen (-1).
        combo->setCurrentIndex(row >= 1 && row <= combo->count() ? row - 1 : -1);
        return;
    }
    QLineEdit* edit = lineEditOf(w);
    // A line edit's selection is applied only when the program has declared SelStart.
    if (!edit || !c.properties.count({PROP_SelStart, 0})) return;
    int start = static_cast<int>(rtl::textToNumber(controlProperty(c, PROP_SelStart)));
    int end = static_cast<int>(rtl::textToNumber(controlProperty(c, PROP_SelEnd)));
    if (start < 1) return;
    // With no SelEnd declared the selection runs to the end of the text: "hello" with SelStart 2
    // selects "ello".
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
        // Hide and Disable pass down to every control a control holds, so all controls' states are
        // worked out again.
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
        // A widget's font is built over the body's font, an action's over the application's.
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
            // A drawing narrower than 32 pixels, or a file that will not load, is replaced by the
            // icon drawn at 32: a 16-pixel file shows as icon.pixmap(32).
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
            // Any action given Checked becomes checkable, even one created as a plain item.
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
                // Choice holds the control number of the chosen radio, matched against each
                // button's control.
                bool on = controlOf(b) == chosen;
                if (b->isChecked() != on) {
                    // An exclusive group refuses to uncheck its last button.
                    p.radios->setExclusive(false);
                    b->setChecked(on);
                    p.radios->setExclusive(true);
                }
            }
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            // On a sheet Choice names a tab's control; a number that is no tab on the sheet leaves
            // the current page.
            auto tab = parts_.find(chosen);
            if (tab != parts_.end() && tab->second.tabIndex >= 0)
                tabs->setCurrentIndex(tab->second.tabIndex);
            // Controls on tabs show only while their tab is current, so the states are refreshed
            // after the page changes.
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
        const int key = static_cast<int>(rtl::textToNumber(controlProperty(c, PROP_Key)));
        // A control with an action gets the key as a shortcut; a button without one gets it
        // through setButtonKey.
        if (p.action)
            p.action->setShortcut(sequenceOf(key));
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            setButtonKey(*button, key);
        break;
    }
    case PROP_Default:
        if (auto* button = qobject_cast<QPushButton*>(w))
            button->setDefault(truth(c, PROP_Default));
        break;
    case PROP_Skip:
        // Only widgets that take focus are changed; Skip leaves them reachable by click but passed
        // over by Tab.
        if (w && w->focusPolicy() != Qt::NoFocus)
            w->setFocusPolicy(truth(c, PROP_Skip) ? Qt::ClickFocus : Qt::StrongFocus);
        break;
    case PROP_Xpos:
    case PROP_Ypos:
    case PROP_Width:
    case PROP_Height:
    case PROP_Parent:
        // Moving, resizing or re-parenting a control changes the layout and which hidden or
        // disabled controls hold it.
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
                // A blank bound takes its fallback: a blank RangeHigh gives 100, a blank RangeLow
                // 0.
                return rtl::trimmed(v).empty() ? fallback : static_cast<int>(rtl::textToNumber(v));
            };
            int low = bound(PROP_RangeLow, 0);
            int high = bound(PROP_RangeHigh, 100);
            // A value set before the range stays where the program put it.
            bar->setRange(low, std::max(low, high));
            // The screen text is set again so the value is read against the new range.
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
    // A List is given its map even when empty; other lists only when some icon is declared.
    if (!icons.empty() || c.type == CREATE_List) it->second.list->setIcons(icons);
}

// Shown and enabled follow the control and everything that holds it; a control on a tab
// shows only while its tab is the sheet's chosen one.
void WindowView::refreshStates() {
    for (const auto& c : window_.controls) {
        bool shown = true;
        bool enabled = true;
        const ControlSnapshot* at = &c;
        // The walk goes up through parents, at most 64 steps, so a loop of parents cannot run
        // forever.
        for (int depth = 0; at && depth < 64; ++depth) {
            if (truth(*at, PROP_Hide)) shown = false;
            if (truth(*at, PROP_Disable)) enabled = false;
            if (at->type == CREATE_Tab) {
                const ControlSnapshot* sheet = snapshotOf(at->parent);
                auto* tabs = sheet ? qobject_cast<QTabWidget*>(widget(sheet->number)) : nullptr;
                auto tab = parts_.find(at->number);
                // A tab that is not the current page hides what it holds, but not itself: at != &c
                // leaves its own header to the code below.
                if (tabs && tab != parts_.end() && at != &c &&
                    tabs->currentIndex() != tab->second.tabIndex)
                    shown = false;
            }
            at = at->parent ? snapshotOf(at->parent) : nullptr;
        }
        auto it = parts_.find(c.number);
        if (it == parts_.end()) continue;
        Parts& p = it->second;
        // A control with an action shows and enables through the action rather than through its
        // widget.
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
                // A tab's header follows only the tab's own Hide and Disable, not those of the
                // sheet that holds it.
                tabs->setTabVisible(p.tabIndex, !truth(c, PROP_Hide));
                tabs->setTabEnabled(p.tabIndex, !truth(c, PROP_Disable));
            }
        }
    }
}

} // namespace vx::qt
