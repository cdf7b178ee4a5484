// WindowView: what the user does (keys, mouse, edits, the window system's events) sent to
// the model as input.
#include "gui/qt/windowview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QShortcutEvent>
#include <QStatusTipEvent>
#include <QTableView>
#include <algorithm>

#include "gui/qt/controlwidgets.h"
#include "gui/qt/framewindow.h"
#include "gui/qt/keys.h"
#include "gui/qt/listmodel.h"
#include "gui/qt/printsetup.h"
#include "gui/qt/qtdisplay.h"
#include "gui/qt/statusbar.h"
#include "gui/qt/text.h"
#include "gui/qt/windowview_internal.h"
#include "platform/rtl/text.h"
#include "platform/rtl/value.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/properties.h"

namespace vx::qt {

using namespace vx::ui;

namespace {

// The printable character a key typed, in the code page; 0 for none (a control character, or
// text an input method gives in more than one).
char typedCharacterOf(const QKeyEvent* event) {
    const std::string text = fromQt(event->text());
    const auto c = text.size() == 1 ? static_cast<unsigned char>(text[0]) : 0;
    return c >= 0x20 && c != 0x7F ? static_cast<char>(c) : 0;
}

// Controls that show something and do nothing when clicked.
bool takesNoClick(int type) {
    return type == CREATE_String || type == CREATE_SString || type == CREATE_Prompt ||
           type == CREATE_Image || type == CREATE_Panel || type == CREATE_Box ||
           type == CREATE_Ellipse || type == CREATE_Line || type == CREATE_Group;
}

} // namespace

void WindowView::send(const Input& in) {
    if (closing_) return;
    // What may open a window: the keys typed after it wait for the program (typeahead.h).
    if (std::holds_alternative<input::Accept>(in) || std::holds_alternative<input::Key>(in) ||
        std::holds_alternative<input::MousePress>(in) ||
        std::holds_alternative<input::CloseWindow>(in))
        display_.programBusy();
    ui::sendInput(in);
}

void WindowView::accept(int control) {
    if (auto it = parts_.find(control); it != parts_.end()) it->second.dirty = false;
    send(input::Accept{id(), control});
}

void WindowView::editText(int control, bool typed) {
    if (quiet_) return;
    QWidget* w = widget(control);
    QString text;
    int selStart = 1;
    int selEnd = 0;
    if (QLineEdit* edit = lineEditOf(w)) {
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
    if (auto it = parts_.find(control); typed && it != parts_.end()) it->second.dirty = true;
    // An immediate entry's program answers every key, and may write the entry back: the next
    // keys wait for that answer, or they would be heard with a later caret and overwritten.
    const ControlSnapshot* c = snapshotOf(control);
    if (c && truth(*c, PROP_Immediate)) display_.programBusy();
    send(input::EditText{id(), control, value, selStart, selEnd, lastKey_});
}

// The run-time tells an immediate entry's program of every key, not only of those that
// change its text: a look-up acts on Home, End, Left and Right, which only move the caret.
// The entry takes the key first, so the program reads where the caret went; a changed text
// is reported by the entry's own edit signal.
bool WindowView::takeImmediateKey(int control, QKeyEvent* event) {
    QLineEdit* edit = lineEditOf(widget(control));
    if (!edit || event->type() != QEvent::KeyPress) return false;
    const QString text = edit->text();
    const int caret = edit->cursorPosition();
    const int selectionStart = edit->selectionStart();
    const qsizetype selected = edit->selectedText().size();
    static_cast<QObject*>(edit)->event(event);
    if (edit->text() == text &&
        (edit->cursorPosition() != caret || edit->selectionStart() != selectionStart ||
         edit->selectedText().size() != selected))
        editText(control, false);
    return true;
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
        if (WindowView* frameView = display_.frame()) frameView->frame()->tileChildren();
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

bool WindowView::reachableWhileCovered(QObject* watched) const {
    const int control = controlOf(watched);
    const ControlSnapshot* c = control ? snapshotOf(control) : nullptr;
    return c && c->type == CREATE_Button && usable(control) && truth(*c, PROP_Reachable);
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
    int base = code & 0xFF;
    bool plain = (code & ~0xFF) == 0;
    if (alerted(control, code)) {
        // Escape abandons what was typed into the control that has the focus.
        commitEdits(base == EscKey ? control : 0);
        send(input::Key{id(), control, code, typedCharacterOf(event)});
        return true;
    }
    const ControlSnapshot* c = control ? snapshotOf(control) : nullptr;
    if (c && c->type == CREATE_List && moveToListEnd(control, event)) return true;
    if (base == EnterKey && plain && (!c || c->type != CREATE_Text)) {
        // A button with the focus is pressed by Enter, as by Space: Qt's push button takes
        // Enter only as a dialog's default.
        if (c && c->type == CREATE_Button) {
            if (auto* button = qobject_cast<QAbstractButton*>(widget(control));
                button && button->isEnabled())
                button->click();
            return true;
        }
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
    if (c && truth(*c, PROP_Immediate)) {
        if (isEntryLike(c->type)) return takeImmediateKey(control, event);
        send(input::Key{id(), control, code, typedCharacterOf(event)});
    }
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
            const int held = queueRow(control, row);
            column = index.column() + 1;
            zone = LISTZONE_Field;
            QuietBlock quiet(quiet_);
            view.setCurrentIndex(index);
            if (ControlSnapshot* s = snapshotOf(control)) {
                s->properties[{PROP_Selected, 0}] = std::to_string(held);
                s->properties[{PROP_Column, 0}] = std::to_string(column);
            }
            placeEditors();
            // A row whose page has not come yet is no row of the program's.
            row = held;
            if (!row) zone = LISTZONE_Nowhere;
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
    case QEvent::Resize:
        // A list that grew shows rows it may not hold yet.
        if (auto* view = qobject_cast<QTableView*>(widget(control));
            view && watched == view->viewport())
            reportShownRows(control, Shown::Resized);
        return false;
    case QEvent::KeyPress:
        // An open menu takes its own keys: Return chooses its item, Escape closes it.
        if (qobject_cast<QMenu*>(watched)) return false;
        return handleKey(control, static_cast<QKeyEvent*>(event));
    case QEvent::ShortcutOverride: {
        // Enter and Escape belong to the window's own keys, not to a widget's shortcut.
        auto* key = static_cast<QKeyEvent*>(event);
        int code = keyCodeOf(key->key(), key->modifiers());
        if (code && alerted(control, code)) event->accept();
        return false;
    }
    case QEvent::Shortcut:
        // A button's key presses it at once (Qt would animate the press for 100 ms first):
        // what is typed next is typed after the press.
        if (auto* button = qobject_cast<QAbstractButton*>(watched);
            button && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            button->click();
            return true;
        }
        return false;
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
