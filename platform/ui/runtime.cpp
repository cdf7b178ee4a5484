/*
 * Runs platform threads cooperatively: each is an OS thread, but the held_ flag, guarded by mutex
 * and signalled through wake, lets only one of them run at a time. start creates a PlatformThread
 * that waits for that flag, applies pending input, runs the captured thread seeds and then the
 * procedure; finish closes the windows it left open and hands the flag on. A running thread gives
 * the flag up only inside waitUntil, which ACCEPT, awaitAnswer, yield and closeOtherThreads all
 * use, and whichever thread takes it next first applies the display's input. Events reach a
 * thread's queue through post, and ACCEPT takes them one at a time for the current window.
 */
#include "platform/ui/runtime.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/rtl/read_epoch.h"
#include "platform/ui/events.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/properties.h"
#include "platform/ui/runtimestate.h"
#include "platform/ui/windowmodel.h"

namespace vx::ui {

namespace {

// Set on the new OS thread before it takes the run lock and cleared after finish; every statement
// below finds its thread's state through it, and null marks a caller outside any platform thread.
thread_local PlatformThread* tlSelf = nullptr;

// The SETTARGET window while it is still open, else the thread's newest window (windows are kept
// oldest first), else null. A target that has closed is skipped here, not cleared.
WindowModel* currentWindow(PlatformThread& t) {
    if (t.target && t.target->open) return t.target;
    return t.windows.empty() ? nullptr : t.windows.back();
}

// Also true for an event addressed to window 0, which ACCEPT hands to whichever window is current.
// It reads the queue, so it must run under the mutex, as the ready predicates of waitUntil do.
bool hasEventFor(const PlatformThread& t, WindowId window) {
    return std::any_of(t.queue.begin(), t.queue.end(), [window](const QueuedEvent& e) {
        return e.window == window || e.window == 0;
    });
}

// The seeds of started threads: registered by libraries as they load, from any thread.
struct ThreadSeeds {
    std::mutex mutex;
    // Ids start at 1 and only grow, so a removed id is never handed out again within the process.
    int next = 1;
    // Kept in registration order, so the new thread applies the seeds in the order they were
    // added.
    std::vector<std::pair<int, ThreadSeed>> seeds;
};
// A function-local static, so it exists before the first library registers a seed, whatever the
// order of static initialisation.
ThreadSeeds& threadSeeds() {
    static ThreadSeeds s;
    return s;
}

// What the starting thread hands to the new one.
std::vector<std::function<void()>> captureSeeds() {
    ThreadSeeds& s = threadSeeds();
    std::vector<ThreadSeed> captures;
    {
        std::lock_guard lock(s.mutex);
        for (const auto& [id, capture] : s.seeds) captures.push_back(capture);
    }
    // The captures are copied out and run after the lock is released, so a capture may itself call
    // addThreadSeed or removeThreadSeed without deadlocking on this non-recursive mutex.
    std::vector<std::function<void()>> out;
    // A capture that answers an empty function has nothing to hand over and is left out.
    for (const auto& capture : captures)
        if (auto apply = capture()) out.push_back(std::move(apply));
    return out;
}

} // namespace

int addThreadSeed(ThreadSeed capture) {
    ThreadSeeds& s = threadSeeds();
    std::lock_guard lock(s.mutex);
    s.seeds.emplace_back(s.next, std::move(capture));
    return s.next++;
}

// An id that is not registered, or was already removed, leaves the list unchanged.
void removeThreadSeed(int id) {
    ThreadSeeds& s = threadSeeds();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.seeds, [id](const auto& seed) { return seed.first == id; });
}

// Constructed on first use; every session in the process shares this one Runtime.
Runtime& Runtime::instance() {
    static Runtime runtime;
    return runtime;
}

PlatformThread* Runtime::self() {
    return tlSelf;
}

// Checks only that the caller is a platform thread: code on such a thread runs only while it holds
// the run lock, because waitUntil keeps the thread blocked whenever it has given the lock up.
PlatformThread& requireRunLock() {
    PlatformThread* t = tlSelf;
    if (!t) throw std::logic_error("window operation outside a platform thread");
    return *t;
}

bool holdsRunLock() {
    return tlSelf != nullptr;
}

// Refuses to begin while thread records of an earlier session remain; endSession clears them.
// Resets the run-lock and shutdown flags, thread numbering, pending input, answers and the stored
// failure, then publishes the display that notify writes to.
void Runtime::beginSession(Display* d) {
    std::lock_guard lock(mutex);
    if (!threads_.empty()) throw std::logic_error("a session is already running");
    shutdown_ = false;
    held_ = false;
    nextThread_ = 1;
    inputs_.clear();
    answers_.clear();
    failure_ = nullptr;
    display.store(d);
}

// Setting shutdown_ makes every waitUntil return, so ACCEPT answers false and awaitAnswer nullopt
// and the procedures can run to their end; only once all are joined are the thread records
// destroyed and the display dropped.
void Runtime::endSession() {
    {
        std::lock_guard lock(mutex);
        shutdown_ = true;
    }
    wake.notify_all();
    joinAll();
    std::lock_guard lock(mutex);
    threads_.clear();
    inputs_.clear();
    answers_.clear();
    display.store(nullptr);
}

// Blocks until every registered thread has finished (at once when there are none), then joins
// their OS threads outside the mutex. The collected pointers stay valid because thread records are
// erased only by endSession.
void Runtime::joinAll() {
    std::vector<PlatformThread*> all;
    {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] {
            return std::all_of(threads_.begin(), threads_.end(),
                               [](const auto& t) { return t.second->finished; });
        });
        for (auto& [n, t] : threads_) all.push_back(t.get());
    }
    for (PlatformThread* t : all)
        if (t->os.joinable()) t->os.join();
}

bool Runtime::shuttingDown() {
    std::lock_guard lock(mutex);
    return shutdown_;
}

int Runtime::start(std::function<void()> procedure, int stackSize) {
    // Seeds are captured on the starting thread before anything else, so they see its state as it
    // is at the moment of START.
    std::vector<std::function<void()>> seeds = captureSeeds();
    auto t = std::make_unique<PlatformThread>();
    PlatformThread* raw = t.get();
    std::vector<PlatformThread*> ended;
    {
        std::lock_guard lock(mutex);
        raw->number = nextThread_++;
        raw->stackSize = stackSize;
        // Until its first turn the new thread counts as waiting with a predicate that is always
        // true, so idleLocked does not report idle between its creation and the moment it takes
        // the run lock.
        raw->waiting = true;
        raw->waitKind = WaitKind::Start;
        raw->ready = [] { return true; };
        // Finished threads whose OS thread is still joinable are collected here and joined after
        // the mutex is released.
        for (auto& [n, other] : threads_)
            if (other->finished && other->os.joinable()) ended.push_back(other.get());
        threads_[raw->number] = std::move(t);
    }
    // Threads that have ended are joined here, so a long run does not pile them up.
    for (PlatformThread* e : ended) e->os.join();
    // The body blocks until no thread holds the run lock; when START comes from a platform thread
    // that is the caller, so the new procedure first runs once the caller next waits.
    raw->os = std::thread([this, raw, seeds = std::move(seeds), procedure = std::move(procedure)] {
        tlSelf = raw;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return !held_; });
            held_ = true;
            raw->waiting = false;
            raw->waitKind = WaitKind::None;
            raw->ready = nullptr;
            // Each acquisition takes a new, larger generation; yield compares these to tell that
            // another thread has had a turn.
            raw->lastAcquired = ++generation_;
        }
        // Input that arrived while no thread could apply it is applied before the seeds and the
        // procedure run.
        applyInputs();
        try {
            for (const auto& seed : seeds) seed();
            procedure();
        } catch (...) {
            std::lock_guard lock(mutex);
            if (!failure_) failure_ = std::current_exception();
        }
        finish(*raw);
        tlSelf = nullptr;
    });
    return raw->number;
}

// Runs on the ending thread while it still holds the run lock, so the CLOSE calls may touch the
// model.
void Runtime::finish(PlatformThread& t) {
    // Windows the procedure left open close with their thread.
    while (!t.windows.empty()) {
        // Each CLOSE has to take the window off t.windows, as windowClosed does, or this loop
        // would not end.
        WindowModel* w = t.windows.back();
        Window::borrow(w).CLOSE();
    }
    {
        std::lock_guard lock(mutex);
        t.finished = true;
        // Events still queued for the thread are dropped, and post refuses new ones once finished
        // is set.
        t.queue.clear();
        // Releasing the run lock here is what lets a waiting thread take its turn.
        held_ = false;
    }
    wake.notify_all();
}

// Gives up the run lock and sleeps until it is free and input waits, the session ends or ready()
// holds; after retaking it, applies any input and returns on ready() or shutdown, otherwise gives
// it up again. Waking for input even when ready() is false is how input gets applied by whichever
// thread holds the lock next.
void Runtime::waitUntil(WaitKind kind, std::function<bool()> ready) {
    PlatformThread& t = requireRunLock();
    std::unique_lock lock(mutex);
    for (;;) {
        // Others may write files while this thread waits: rows it read ahead are out of date.
        rtl::advanceReadEpoch();
        held_ = false;
        t.waiting = true;
        t.waitKind = kind;
        // ready is stored so that idleLocked, anyOtherReady and closeOtherThreads can judge
        // whether this thread could run now.
        t.ready = ready;
        // The mutex is released before notifying so woken threads do not block on it at once; the
        // wait below relocks it.
        lock.unlock();
        wake.notify_all();
        lock.lock();
        wake.wait(lock, [&] { return !held_ && (!inputs_.empty() || shutdown_ || ready()); });
        held_ = true;
        t.waiting = false;
        t.lastAcquired = ++generation_;
        if (!inputs_.empty()) {
            // applyInputs takes the mutex itself, so it must not be held across this call.
            lock.unlock();
            applyInputs();
            lock.lock();
        }
        // When ready() is still false after applying input, the loop gives the lock up again with
        // waitKind still set.
        if (shutdown_ || ready()) {
            t.waitKind = WaitKind::None;
            t.ready = nullptr;
            return;
        }
    }
}

// Called with the mutex held, from the yield predicate. Threads that are themselves yielding do
// not count, so two threads in YIELD at once do not wait for each other.
bool Runtime::anyOtherReady(const PlatformThread* except) {
    for (auto& [n, t] : threads_)
        if (t.get() != except && !t->finished && t->waiting && t->waitKind != WaitKind::Yield &&
            t->ready && t->ready())
            return true;
    return false;
}

// Example: the caller last acquired at generation 5 and thread 2 waits in ACCEPT with an event
// queued. The caller waits, thread 2 takes the lock at generation 6, and when thread 2 next waits,
// 6 > 5 lets the caller return. With no other thread ready it returns at once.
void Runtime::yield(PlatformThread& self) {
    std::uint64_t mark;
    {
        std::lock_guard lock(mutex);
        mark = self.lastAcquired;
    }
    // Back as soon as another thread has had its turn, or when none wants one.
    waitUntil(WaitKind::Yield, [this, &self, mark] {
        for (auto& [n, t] : threads_)
            if (t.get() != &self && t->lastAcquired > mark) return true;
        return !anyOtherReady(&self);
    });
}

std::vector<PlatformThread*> Runtime::liveThreads() {
    std::lock_guard lock(mutex);
    std::vector<PlatformThread*> out;
    for (auto& [n, t] : threads_)
        if (!t->finished) out.push_back(t.get());
    return out;
}

// Called under the mutex. Not idle while a live thread runs or waits with a predicate true right
// now, such as a new thread before its first turn or an ACCEPT with an event already queued.
bool Runtime::idleLocked() {
    if (held_) return false;
    bool live = false;
    for (auto& [n, t] : threads_) {
        if (t->finished) continue;
        live = true;
        if (!t->waiting || (t->ready && t->ready())) return false;
    }
    // Input waits for a thread to apply it; once every thread has ended (the window system
    // activated a window as the last one closed), none will.
    return inputs_.empty() || !live;
}

// False when the limit passes first; the predicate is re-evaluated each time wake is notified.
bool Runtime::waitIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    return wake.wait_for(lock, limit, [this] { return idleLocked(); });
}

// Forwards a model change to the display when one is installed; while none is, the change is
// dropped.
void Runtime::notify(Change change) {
    if (Display* d = display.load()) d->apply(std::move(change));
}

void Runtime::post(int thread, QueuedEvent event) {
    {
        std::lock_guard lock(mutex);
        auto it = threads_.find(thread);
        // An event for an unknown or finished thread is dropped.
        if (it == threads_.end() || it->second->finished) return;
        auto& queue = it->second->queue;
        // Timer events do not pile up behind a busy window.
        if (event.event == EVENT_Timer &&
            std::any_of(queue.begin(), queue.end(), [&](const QueuedEvent& e) {
                return e.event == EVENT_Timer && e.window == event.window;
            }))
            return;
        queue.push_back(event);
    }
    wake.notify_all();
}

// Ids start at 1 because sendInput treats an input whose id is 0 as plain input rather than an
// answer.
RequestId Runtime::newRequest() {
    std::lock_guard lock(mutex);
    return nextRequest_++;
}

// nullopt only when the wait ended by shutdown before an answer came; the answer is erased, so
// each one is delivered once.
std::optional<Input> Runtime::awaitAnswer(RequestId id) {
    waitUntil(WaitKind::Modal, [this, id] { return answers_.count(id) != 0; });
    std::lock_guard lock(mutex);
    auto it = answers_.find(id);
    if (it == answers_.end()) return std::nullopt;
    Input answer = std::move(it->second);
    answers_.erase(it);
    return answer;
}

// An input type with an id member is an answer and is filed under that id, replacing any earlier
// answer with the same id; every other input, and one whose id is 0, joins the queue that the
// thread holding the run lock applies.
void Runtime::sendInput(Input in) {
    {
        std::lock_guard lock(mutex);
        RequestId id = std::visit(
            [](const auto& i) -> RequestId {
                if constexpr (requires { i.id; })
                    return i.id;
                else
                    return 0;
            },
            in);
        if (id != 0)
            answers_[id] = std::move(in);
        else
            inputs_.push_back(std::move(in));
    }
    wake.notify_all();
}

// The whole queue is swapped out under the mutex and applied without it; the loop repeats so input
// that arrives meanwhile is applied before returning.
void Runtime::applyInputs() {
    for (;;) {
        std::deque<Input> batch;
        {
            std::lock_guard lock(mutex);
            batch.swap(inputs_);
        }
        if (batch.empty()) return;
        for (const Input& in : batch) apply(in);
    }
}

// The window is recorded on the calling thread's list, oldest first, and becomes the active
// window.
void Runtime::windowOpened(WindowModel* w) {
    PlatformThread& t = requireRunLock();
    t.windows.push_back(w);
    open_[w->id] = w;
    activate(*w);
}

// Example: with an application frame active, opening a window whose PROP_MDI is true makes it
// active with no event; opening a plain window instead posts EVENT_LoseFocus for the frame to the
// frame's thread.
void Runtime::activate(WindowModel& w) {
    if (active_ == w.id) return;
    WindowModel* before = openWindow(active_);
    active_ = w.id;
    // No event when nothing was active or the window active before has closed since.
    if (!before) return;
    if (before->type == CREATE_Application && w.get(PROP_MDI).truth()) return;
    post(before->thread, QueuedEvent{before->id, EVENT_LoseFocus, 0, 0});
}

// active_ is left as it is; activate later finds no open window for that id and posts nothing for
// it.
void Runtime::windowClosed(WindowModel* w) {
    open_.erase(w->id);
    if (PlatformThread* t = thread(w->thread)) std::erase(t->windows, w);
}

WindowModel* Runtime::openWindow(WindowId id) {
    auto it = open_.find(id);
    return it == open_.end() ? nullptr : it->second;
}

PlatformThread* Runtime::thread(int number) {
    std::lock_guard lock(mutex);
    auto it = threads_.find(number);
    return it == threads_.end() ? nullptr : it->second.get();
}

// --- Session ---

Session::Session(Display* d) {
    Runtime::instance().beginSession(d);
    setDisplay(d);
}

// The runtime is shut down first, so the display is cleared only after every platform thread has
// been joined.
Session::~Session() {
    Runtime::instance().endSession();
    setDisplay(nullptr);
}

int Session::start(std::function<void()> main) {
    return Runtime::instance().start(main, 0);
}

// The stored failure is taken and cleared, so only one join rethrows it.
void Session::join() {
    Runtime& rt = Runtime::instance();
    rt.joinAll();
    std::exception_ptr failure;
    {
        std::lock_guard lock(rt.mutex);
        failure = std::exchange(rt.failure_, nullptr);
    }
    if (failure) std::rethrow_exception(failure);
}

// --- Statements ---

int START(std::function<void()> procedure, int stackSize) {
    // Only a platform thread may start another; from outside, Session::start is the way in.
    requireRunLock();
    return Runtime::instance().start(std::move(procedure), stackSize);
}

int THREAD() {
    return tlSelf ? tlSelf->number : 0;
}

int threadStackSize(int number) {
    // 0 for a thread number that is not registered.
    PlatformThread* t = Runtime::instance().thread(number);
    return t ? t->stackSize : 0;
}

namespace {

// Posts a close-window event to the top window of every other thread and waits until each
// has ended or waits in ACCEPT again; repeats while windows close. False when a window
// refused (it is still open after its event).
bool closeOtherThreads(PlatformThread& self) {
    // Example: thread 2 holds window A (oldest) and B. Round one posts close-window to B; thread 2
    // closes B and waits in ACCEPT on A. Round two posts to A. If thread 2 CYCLEs, A is still its
    // top in round three and already in asked, so nothing new is posted and the answer is false.
    Runtime& rt = Runtime::instance();
    std::set<WindowId> asked;
    for (;;) {
        std::vector<std::pair<int, WindowId>> tops;
        // Reading other threads' window lists is allowed because the caller holds the run lock.
        for (PlatformThread* t : rt.liveThreads())
            if (t != &self && !t->windows.empty())
                tops.emplace_back(t->number, t->windows.back()->id);
        if (tops.empty()) return true;
        bool progress = false;
        for (auto [n, window] : tops) {
            if (asked.insert(window).second) {
                rt.post(n, QueuedEvent{window, EVENT_CloseWindow, 0, 0});
                progress = true;
            }
        }
        if (!progress) return false;
        std::vector<PlatformThread*> others;
        for (auto [n, window] : tops) others.push_back(rt.thread(n));
        // A thread has answered once it has ended or waits in ACCEPT again with nothing queued for
        // it; the caller gives up the run lock meanwhile so they can run.
        rt.waitUntil(WaitKind::Closing, [others] {
            for (PlatformThread* t : others)
                if (!t->finished && !(t->waiting && t->waitKind == WaitKind::Accept && !t->ready()))
                    return false;
            return true;
        });
        // After shutdown the other threads are ending anyway, so the request counts as met.
        if (rt.shuttingDown()) return true;
    }
}

} // namespace

// The previous call's event is judged first: an uncycled close-window event for the same window
// ends the loop, except that an application frame ends it only once every other thread's windows
// have closed.
bool ACCEPT() {
    PlatformThread& t = requireRunLock();
    Runtime& rt = Runtime::instance();
    WindowModel* w = currentWindow(t);
    if (!w) return false;
    // An application frame whose other threads refused falls through and goes on waiting for its
    // next event.
    if (t.acceptWindow == w->id && t.current.event == EVENT_CloseWindow && !t.cycled) {
        if (w->type != CREATE_Application || closeOtherThreads(t)) {
            t.current = {};
            return false;
        }
    }
    t.current = {};
    t.cycled = false;
    // BREAK ends one loop only: the flag is cleared as it is honoured.
    if (t.breakLoop) {
        t.breakLoop = false;
        return false;
    }
    t.acceptWindow = w->id;
    WindowId id = w->id;
    for (;;) {
        if (rt.shuttingDown()) return false;
        if (!w->open) return false;
        {
            std::lock_guard lock(rt.mutex);
            auto& q = t.queue;
            // Events for other windows that have closed are dropped; those for other open windows
            // stay queued until that window is current again.
            for (auto it = q.begin(); it != q.end();) {
                if (it->window != 0 && it->window != id && !rt.openWindow(it->window)) {
                    it = q.erase(it); // for a window that has closed
                    continue;
                }
                // The first event for this window or for window 0 is taken; a window-0 event is
                // retargeted so it belongs to this window.
                if (it->window == id || it->window == 0) {
                    t.current = *it;
                    t.current.window = id;
                    q.erase(it);
                    break;
                }
                ++it;
            }
        }
        if (t.current.event != 0) {
            // Only events that carry a key overwrite KEYCODE and KEYCHAR, so a SETKEYCODE value
            // lasts until then.
            if (t.current.keyCode != 0) {
                t.keyCode = t.current.keyCode;
                t.keyChar = t.current.keyChar;
            }
            return true;
        }
        // refreshWindow runs before each wait; the wait ends when an event for this window or
        // window 0 is queued, or on shutdown, and the loop re-checks that the window is still
        // open.
        refreshWindow(*w);
        rt.waitUntil(WaitKind::Accept, [&t, id] { return hasEventFor(t, id); });
    }
}

int EVENT() {
    return tlSelf ? tlSelf->current.event : 0;
}
int FIELD() {
    // 0 unless isFieldEvent accepts the current event.
    return tlSelf && isFieldEvent(tlSelf->current.event) ? tlSelf->current.control : 0;
}
int KEYCODE() {
    return tlSelf ? tlSelf->keyCode : 0;
}
char KEYCHAR() {
    return tlSelf ? tlSelf->keyChar : 0;
}

int FOCUS() {
    PlatformThread& t = requireRunLock();
    WindowModel* w = currentWindow(t);
    return w ? w->focus : 0;
}

void CYCLE() {
    requireRunLock().cycled = true;
}
void BREAK() {
    requireRunLock().breakLoop = true;
}

// The window is the target thread's current window at the time of posting; with none the event
// goes to window 0 and is taken by whichever window is current then. An unknown thread number
// posts nothing.
void POST(int event, int control, int thread) {
    PlatformThread& self = requireRunLock();
    Runtime& rt = Runtime::instance();
    PlatformThread* t = thread == 0 ? &self : rt.thread(thread);
    if (!t) return;
    WindowModel* w = currentWindow(*t);
    rt.post(t->number, QueuedEvent{w ? w->id : 0, event, control, 0});
}

void POSTTO(WindowId window, int event, int control) {
    requireRunLock();
    Runtime& rt = Runtime::instance();
    WindowModel* w = rt.openWindow(window);
    if (!w) return;
    rt.post(w->thread, QueuedEvent{window, event, control, 0});
}

int openWindowCount(std::initializer_list<WindowId> except) {
    requireRunLock();
    Runtime& rt = Runtime::instance();
    int count = 0;
    for (PlatformThread* t : rt.liveThreads())
        for (WindowModel* w : t->windows)
            if (std::find(except.begin(), except.end(), w->id) == except.end()) ++count;
    return count;
}

bool closeOtherWindows() {
    return closeOtherThreads(requireRunLock());
}

void SETKEYCODE(int keyCode) {
    PlatformThread& t = requireRunLock();
    t.keyCode = keyCode;
    t.keyChar = typedCharacter(keyCode);
}

void PRESSKEY(int keyCode) {
    PlatformThread& t = requireRunLock();
    t.keyCode = keyCode;
    t.keyChar = typedCharacter(keyCode);
    // With no current window, or one that has closed, nothing is pressed, but KEYCODE and KEYCHAR
    // are still set.
    if (WindowModel* w = currentWindow(t); w && w->open)
        pressKey(*w, w->focus, keyCode, true, t.keyChar);
}

// Threads are searched in number order and each thread's windows oldest first; the first
// application frame found is answered.
WindowId applicationFrame() {
    requireRunLock();
    for (PlatformThread* t : Runtime::instance().liveThreads())
        for (WindowModel* w : t->windows)
            if (w->type == CREATE_Application) return w->id;
    return 0;
}

void YIELD() {
    Runtime::instance().yield(requireRunLock());
}

// The model pointer is stored; once that window closes, currentWindow falls back to the thread's
// newest window.
void SETTARGET(Window& window) {
    requireRunLock().target = window.model();
}
void SETTARGET() {
    requireRunLock().target = nullptr;
}

// An empty handle when the thread has no current window.
Window TARGET() {
    PlatformThread& t = requireRunLock();
    return Window::borrow(currentWindow(t));
}

// These resolve the current window anew on each call, so they follow SETTARGET.
rtl::Value getProperty(int control, int property, int index) {
    return TARGET().property(control, property, index);
}
void setProperty(int control, int property, const rtl::Value& value, int index) {
    TARGET().setProperty(control, property, value, index);
}
void DISPLAY(int control) {
    TARGET().DISPLAY(control);
}
void UPDATE(int control) {
    TARGET().UPDATE(control);
}
void SELECT(int control, int start, int end) {
    TARGET().SELECT(control, start, end);
}
void CHANGE(int control, const rtl::Value& value) {
    TARGET().CHANGE(control, value);
}

} // namespace vx::ui
