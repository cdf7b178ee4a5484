// The display interface: how a display (headless, Qt) mirrors the window model.
//
// Threads. The model belongs to the platform threads (START) and is only ever touched by
// the one that holds the run lock. A display runs on a thread of its own (the GUI thread)
// and never reads the model and never takes the run lock:
//   - model -> display: every change of the model is handed to Display::apply as a change
//     record (change.h), a self-contained copy, in the order the changes happen. apply is
//     called on a platform thread while it holds the run lock: it must only queue the
//     record for the display thread (a mutex-guarded queue, a queued Qt call) and return,
//     never wait for the display thread, and never call back into the model.
//   - display -> model: user input goes back through sendInput (input.h), which may be
//     called from any thread at any time: it only queues the record and wakes the
//     platform threads. The next platform thread to hold the run lock applies it to the
//     model and posts the events to the thread that owns the window.
//   - modal requests (message boxes, file dialogs, printer set-up, pop-up menus) arrive as
//     change records with a request id; the platform thread that asked waits, without
//     the run lock, until the display sends the matching answer.
// A display that starts late (or restarts) asks for snapshots of every open window with
// resendWindows, so it can build its mirror from scratch.
#pragma once

#include "platform/ui/change.h"
#include "platform/ui/input.h"

namespace vx::ui {

class Display {
public:
    virtual ~Display() = default;
    // A change of the model. Called on a platform thread holding the run lock.
    virtual void apply(Change change) = 0;
};

// Installs the display the model reports to (nullptr: none). Also makes it the display of
// MESSAGE and STOP without a hook. Set it before the first window opens.
void setDisplay(Display* display);
Display* display();

// Input from the display; any thread.
void sendInput(Input input);

// Asks the model to send a WindowOpened record for every open window (any thread; the
// records arrive through apply).
void resendWindows();

// True while every platform thread waits for the user with nothing to do and no input waits
// to be applied (any thread; never waits): a display holds keys typed ahead until then.
bool programWaits();

} // namespace vx::ui
