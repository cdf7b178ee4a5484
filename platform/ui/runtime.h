// Platform threads, the run lock, events and the ACCEPT loop.
//
// Threads are cooperative. Every platform thread (START) is an OS thread, but one
// process-wide run lock lets only one of them run at a time. A thread gives the lock up
// only while it waits: in ACCEPT (for its next event), in a modal wait (a message box or
// file dialog waiting for the display's answer, a frame waiting for the other threads to
// close their windows) and in YIELD. So the model, the globals and the queues that the
// program shares without locks are never touched by two threads at once.
//
// Events go into the queue of the thread that owns the window; POST adds one from any
// platform thread, the display adds them through its input (display.h).
//
// The window procedure pattern:
//     Window w = loadWindow("vxta003", "P1$APPFRAME");
//     w.OPEN("StartUp");
//     while (ACCEPT()) {
//         switch (EVENT()) { ... }   // FIELD(), KEYCODE(); BREAK() ends the loop
//     }
//     w.CLOSE();
// After a close-window event that the loop did not CYCLE, the next ACCEPT returns false.
// An application frame first closes the windows of every other thread (top window first,
// threads in number order) and stays open when one of them refuses.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/rtl/value.h"
#include "platform/ui/events.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/properties.h"
#include "platform/ui/window.h"

namespace vx::ui {

class Display;

// The run-time of one program: installs the display and runs the main procedure as
// platform thread 1. The destructor ends every platform thread still waiting (their ACCEPT
// returns false, their modal waits give the default answer) and joins them.
class Session {
public:
    explicit Session(Display* display);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Starts `main` as platform thread 1 (or the next thread when one runs).
    int start(std::function<void()> main);
    // Waits until every platform thread has ended; rethrows the first exception a
    // procedure let escape.
    void join();
};

// START: runs `procedure` on a new platform thread; returns its number. The stack size is
// recorded (a thread of the OS gets its default stack).
int START(std::function<void()> procedure, int stackSize = 0);
// Per-thread state that a started thread takes over from the thread that starts it (a
// global that a procedure sets for the work of its own thread). At each start of a platform
// thread `capture` runs on the starting thread, under the run lock when it holds it; what it
// answers runs on the new thread before its procedure. The answered id removes the seed.
using ThreadSeed = std::function<std::function<void()>()>;
int addThreadSeed(ThreadSeed capture);
void removeThreadSeed(int id);
// THREAD: the number of the calling platform thread, 0 outside one.
int THREAD();
int threadStackSize(int thread);

// ACCEPT: waits for the next event of the current window; false when the loop ends.
bool ACCEPT();
int EVENT();
int FIELD();
int KEYCODE();
// KEYCHAR: the character the key of KEYCODE() typed, 0 for a key that types none.
char KEYCHAR();
// The control that has the focus in the current window.
int FOCUS();
// CYCLE: the run-time's default action for the current event is skipped (for a
// close-window event: the window stays open). Follow it with `continue`.
void CYCLE();
// BREAK: the next ACCEPT returns false.
void BREAK();
// POST: puts an event into a thread's queue (0: the calling thread) for its current window.
void POST(int event, int control = 0, int thread = 0);
// POST to one window, whichever thread owns it (the frame while a dialog of its thread is
// open, say); nothing when that window is not open.
void POSTTO(WindowId window, int event, int control = 0);
// SETKEYCODE: what KEYCODE() answers from now until the next event that carries a key.
void SETKEYCODE(int keyCode);
// PRESSKEY: the key pressed on the current window's focused control, as if the user had
// pressed it: KEYCODE() answers it, and the events the key raises are queued behind those
// already waiting. A list's navigation keys move its highlight.
void PRESSKEY(int keyCode);
// YIELD: lets the other platform threads (and the display's input) run, then goes on.
void YIELD();

// SETTARGET: the window that the functions below, ACCEPT and 0{property} act on
// (none: the calling thread's latest open window).
void SETTARGET(Window& window);
void SETTARGET();
// The current window, as a handle that does not own it (empty when none).
Window TARGET();
// The open application frame (the oldest, when several are open); 0 when none.
WindowId applicationFrame();

// The current window's properties; control 0 is the window itself.
rtl::Value getProperty(int control, int property, int index = 0);
void setProperty(int control, int property, const rtl::Value& value, int index = 0);
void DISPLAY(int control = 0);
void UPDATE(int control = 0);
void SELECT(int control, int start = 0, int end = 0);
void CHANGE(int control, const rtl::Value& value);

// The number of open windows of every thread, leaving out those given.
int openWindowCount(std::initializer_list<WindowId> except = {});
// Asks the top window of every other thread to close (a close-window event), again while
// windows close, and waits for the answers. True when none is left open; false when one
// refused (it stays open, and so do the windows below it).
bool closeOtherWindows();

// True when the calling thread is a platform thread holding the run lock.
bool holdsRunLock();

} // namespace vx::ui
