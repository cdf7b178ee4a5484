#include "gui/qt/typeahead.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

#include "gui/qt/keys.h"

namespace vx::qt {

namespace {

// Keys wait no longer than this for a program that goes on working (a long process).
constexpr qint64 kLongestWaitMs = 2000;

bool isCommand(Qt::KeyboardModifiers modifiers) {
    return modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// The button or action of `window` whose shortcut `sequence` is, pressed; a key that waited
// comes after the window system has looked for shortcuts.
bool pressShortcut(QWidget* window, const QKeySequence& sequence) {
    if (!window) return false;
    if (QAbstractButton* button = buttonOfKeys(window, sequence)) {
        button->click();
        return true;
    }
    for (QAction* action : window->findChildren<QAction*>())
        if (action->shortcut() == sequence && action->isEnabled()) {
            action->trigger();
            return true;
        }
    return false;
}

} // namespace

TypeAhead::TypeAhead(std::function<bool()> programWaits, std::function<QWidget*()> target)
    : programWaits_(std::move(programWaits)), target_(std::move(target)) {
    poll_.setInterval(1);
    connect(&poll_, &QTimer::timeout, this, [this] { poll(); });
}

void TypeAhead::programBusy() {
    busy_ = true;
    since_.start();
    poll_.start();
}

bool TypeAhead::take(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    // A window forwards its keys to its focus widget: each key is taken once, at the widget.
    if (delivering_ || !(busy_ || holding()) || !watched->isWidgetType()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // A command acts at once, unless keys wait before it: they keep their order.
    if (!holding() && isCommand(key->modifiers())) return false;
    if (type == QEvent::ShortcutOverride) {
        // No shortcut acts while keys wait: the key itself comes next and waits too.
        event->accept();
        return true;
    }
    keys_.push_back({type, key->key(), key->modifiers(), key->text(), key->isAutoRepeat()});
    return true;
}

void TypeAhead::poll() {
    if (busy_ && !programWaits_() && since_.elapsed() < kLongestWaitMs) return;
    busy_ = false;
    delivering_ = true;
    // A key that makes the program work again (Enter on a button) holds back the rest.
    while (!keys_.empty() && !busy_) {
        Key key = keys_.front();
        keys_.pop_front();
        deliver(key);
    }
    delivering_ = false;
    if (!busy_) poll_.stop();
}

void TypeAhead::deliver(const Key& key) {
    QWidget* target = target_();
    if (!target) return;
    if (key.type == QEvent::KeyPress &&
        pressShortcut(target->window(), QKeySequence(QKeyCombination(
                                            key.modifiers, static_cast<Qt::Key>(key.key))))) {
        // Its release belongs to the shortcut too.
        if (!keys_.empty() && keys_.front().type == QEvent::KeyRelease &&
            keys_.front().key == key.key)
            keys_.pop_front();
        return;
    }
    QKeyEvent event(key.type, key.key, key.modifiers, key.text, key.autoRepeat);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace vx::qt
