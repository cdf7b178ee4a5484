// Keys typed while the program works on the user's last input (a button pressed, a key it
// alerts) wait for it, as a message queue keeps them: once the program waits for the user
// again, they go where the focus is then. So a name typed right after Insert lands in the
// form Insert opened, not in the list behind it. Keys with Ctrl or Alt are commands, not
// typing: they act at once unless keys wait before them.
#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>

class QWidget;

namespace vx::qt {

class TypeAhead : public QObject {
public:
    // `programWaits`: true while the program waits for the user with nothing left to do;
    // `target`: the widget a key goes to now.
    TypeAhead(std::function<bool()> programWaits, std::function<QWidget*()> target);

    // The display sent the user's input: keys typed from now on wait for the program.
    void programBusy();
    // Called for every event the application delivers; true: a key kept for later.
    bool take(QObject* watched, QEvent* event);
    // True while keys wait.
    bool holding() const { return !keys_.empty(); }

private:
    struct Key {
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        bool autoRepeat;
    };
    void poll();
    void deliver(const Key& key);

    std::function<bool()> programWaits_;
    std::function<QWidget*()> target_;
    std::deque<Key> keys_;
    bool busy_ = false;
    bool delivering_ = false;
    QElapsedTimer since_;
    QTimer poll_;
};

} // namespace vx::qt
