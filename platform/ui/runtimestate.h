// The run-time's shared state: platform threads, the run lock, event queues, the input
// queue and the answers of modal requests. Internal to the window layer.
//
// Locking: `mutex` guards everything here that two OS threads touch (the run-lock flag,
// queues, inputs, answers, thread states). The model (windows, controls, use variables)
// is guarded by the run lock alone: only the thread holding it reads or writes it.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/ui/change.h"
#include "platform/ui/display.h"
#include "platform/ui/input.h"

namespace vx::ui {

class Window;
struct WindowModel;

struct QueuedEvent {
    WindowId window = 0; // 0: whichever window is current when it is taken
    int event = 0;
    int control = 0;
    int keyCode = 0;
    char keyChar = 0;
};

enum class WaitKind { None, Start, Accept, Modal, Yield, Closing };

struct PlatformThread {
    int number = 0;
    int stackSize = 0;
    std::thread os;
    // Guarded by the mutex.
    std::deque<QueuedEvent> queue;
    bool waiting = false;
    bool finished = false;
    WaitKind waitKind = WaitKind::None;
    std::function<bool()> ready; // evaluated under the mutex
    std::uint64_t lastAcquired = 0;
    // Guarded by the run lock.
    std::vector<WindowModel*> windows; // open windows, oldest first
    WindowModel* target = nullptr;     // SETTARGET
    QueuedEvent current;
    WindowId acceptWindow = 0;
    bool cycled = false;
    bool breakLoop = false;
    int keyCode = 0;
    char keyChar = 0;
};

class Runtime {
public:
    static Runtime& instance();

    // The calling thread's state, nullptr outside a platform thread.
    PlatformThread* self();

    int start(std::function<void()> procedure, int stackSize);
    // Gives up the run lock until ready() (under the mutex) is true or the session ends;
    // input arriving meanwhile is applied by whichever thread holds the lock.
    void waitUntil(WaitKind kind, std::function<bool()> ready);
    // Idle: no thread holds the run lock, no input waits, and every platform thread has
    // ended or waits with nothing to wake it.
    bool waitIdle(std::chrono::milliseconds limit);
    bool shuttingDown();
    void beginSession(Display* display);
    void endSession();
    void joinAll();

    void notify(Change change);
    void post(int thread, QueuedEvent event);
    void sendInput(Input input);
    RequestId newRequest();
    // The answer of a modal request, after waiting for it; nullopt when the session ended.
    std::optional<Input> awaitAnswer(RequestId id);

    void windowOpened(WindowModel* window);
    // The window becomes the active one; the one active before gets a lose-focus event (an
    // application frame does not lose the focus to its own MDI child).
    void activate(WindowModel& window);
    void windowClosed(WindowModel* window);
    WindowModel* openWindow(WindowId id);
    PlatformThread* thread(int number);
    std::vector<PlatformThread*> liveThreads(); // in number order
    void yield(PlatformThread& self);
    WindowId newWindowId() { return nextWindow_.fetch_add(1); }

    std::atomic<Display*> display{nullptr};
    std::mutex mutex;
    std::condition_variable wake;

private:
    void finish(PlatformThread& t);
    void applyInputs();
    void apply(const Input& input);
    bool idleLocked();
    bool anyOtherReady(const PlatformThread* except);

    bool held_ = false;
    bool shutdown_ = false;
    std::uint64_t generation_ = 0;
    int nextThread_ = 1;
    std::map<int, std::unique_ptr<PlatformThread>> threads_;
    std::deque<Input> inputs_;
    std::map<RequestId, Input> answers_;
    RequestId nextRequest_ = 1;
    std::exception_ptr failure_;
    std::atomic<WindowId> nextWindow_{1};
    // Guarded by the run lock.
    std::map<WindowId, WindowModel*> open_;
    WindowId active_ = 0; // the window the user works in

    friend class Session;
};

// Throws std::logic_error unless the calling thread holds the run lock.
PlatformThread& requireRunLock();

} // namespace vx::ui
