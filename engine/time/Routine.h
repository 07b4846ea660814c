#pragma once
// Routines: C++20 coroutines run by the engine once per frame, owned by a component.
//
//   Routine Blink() {
//       co_await WaitForSeconds(0.5f);     // game time: stands still at time scale 0
//       co_await WaitForRealSeconds(1.0f); // real time: runs on while paused
//       co_await NextFrame();
//       co_await Fade();                   // a nested routine, resumed when it ends
//   }
//   StartCoroutine(Blink());
//
// Every wait except EndOfFrame and WaitForFixedUpdate resumes in a later frame. A routine that
// keeps handles to other objects must test them after every wait: they may be gone by then.
// g++ 12 destroys a lambda temporary inside a co_await operand twice when the lambda captures
// something with a destructor (a Ref, a string): name the lambda first, then co_await WaitUntil(it).
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace ff {

class Component;
struct RoutineState;

struct WaitForSeconds {
    float seconds;
};
struct WaitForRealSeconds {
    float seconds;
};
struct NextFrame {};
struct EndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

class Routine;

// A started routine. It reads as not running once the routine ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state_) : state(std::move(state_)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle& other) const { return state.lock() == other.state.lock(); }

private:
    friend class RoutineScheduler;
    std::weak_ptr<RoutineState> state;
};

enum class WaitKind { None, GameTime, RealTime, NextFrame, EndOfFrame, FixedStep, Condition };

struct WaitSpec {
    WaitKind kind = WaitKind::None;
    double until = 0.0;
    std::function<bool()> ready;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() noexcept {}
    };

    struct WaitAwaiter {
        WaitSpec spec;
        RoutineState* state;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiting) noexcept;
        void await_resume() const noexcept {}
    };

    struct ChildAwaiter {
        Handle child;
        RoutineState* state;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
        void await_resume() const noexcept {}
        ~ChildAwaiter() {
            if (child) child.destroy();
        }
        ChildAwaiter(Handle c, RoutineState* s) : child(c), state(s) {}
        ChildAwaiter(ChildAwaiter&& o) noexcept : child(std::exchange(o.child, {})), state(o.state) {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> parent;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        WaitAwaiter await_transform(WaitForSeconds w);
        WaitAwaiter await_transform(WaitForRealSeconds w);
        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(EndOfFrame);
        WaitAwaiter await_transform(WaitForFixedUpdate);
        WaitAwaiter await_transform(WaitUntil w);
        WaitAwaiter await_transform(WaitWhile w);
        // Waits for another started routine to end.
        WaitAwaiter await_transform(RoutineHandle other);
        ChildAwaiter await_transform(Routine&& child);
        // Anything with IsDone() (a Task) is awaited by polling once per frame.
        template <class Awaitable>
            requires requires(Awaitable a) { a.IsDone(); }
        auto await_transform(Awaitable awaitable) {
            struct TaskAwaiter {
                Awaitable task;
                WaitAwaiter wait;
                bool await_ready() const noexcept { return task.IsDone(); }
                void await_suspend(std::coroutine_handle<> h) noexcept { wait.await_suspend(h); }
                auto await_resume() { return task.ResultOrDefault(); }
            };
            auto copy = awaitable;
            return TaskAwaiter{std::move(awaitable), {{WaitKind::Condition, 0, [copy] { return copy.IsDone(); }}, state}};
        }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool IsValid() const { return static_cast<bool>(handle); }
    Handle Release() { return std::exchange(handle, {}); }

private:
    Handle handle;
};

// Shared by a routine and the routines it awaits: what it waits for and which frame resumes next.
struct RoutineState {
    Component* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    WaitSpec wait;
    int issuedFrame = 0;
    bool running = false;
    bool stopped = false;
    bool finished = false;
    ~RoutineState() {
        if (root) root.destroy();
    }
};

}  // namespace ff
