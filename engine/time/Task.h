#pragma once
// Task<T>: the result of asynchronous work (asset loads, service calls, wall-clock delays).
// Continuations always run on the main thread. A function returning Task<T> may co_await other
// tasks; it starts at once and runs until its first wait.
//
//   Task<GameObject*> SpawnLater() {
//       if (!co_await Task<>::Delay(200)) co_return nullptr;   // false: cancelled by a scene change
//       co_return co_await AssetLoader::GetPooledObject(...);
//   }
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/time/MainThreadDispatcher.h"

namespace ff {

struct Unit {};

namespace detail {
template <class T>
struct TaskState {
    bool done = false;
    std::optional<T> value;
    // Handed the result rather than reading it back from the state: a continuation that held the
    // state would keep it alive for ever when no answer comes, and a continuation may drop the
    // last owner of the state while the others still wait to run.
    std::vector<std::function<void(const T&)>> continuations;

    void Complete(T result) {
        if (done) return;
        value = result;
        done = true;
        auto pending = std::move(continuations);
        continuations.clear();
        for (auto& continuation : pending) continuation(result);
    }
};
template <class T>
struct ReturnValue {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    template <class V>
    void return_value(V&& v) {
        state->Complete(T(std::forward<V>(v)));
    }
};
struct ReturnVoid {
    std::shared_ptr<TaskState<Unit>> state = std::make_shared<TaskState<Unit>>();
    void return_void();
};
}  // namespace detail

// A task coroutine owns itself until it finishes. One still waiting when the engine shuts down
// waits on work the shutdown clears (delays, queued loads) and would never resume, so the engine
// destroys it there, with the locals it holds. Task coroutines run on the main thread.
class SuspendedTasks {
public:
    static void Track(std::coroutine_handle<> frame);
    static void Untrack(std::coroutine_handle<> frame);
    static void DestroyAll();
};

// Where a wall-clock delay lives: scene delays are cancelled when the scene changes (shots and
// spawns of the old scene must not fire into the new one); persistent ones are not.
enum class DelayScope { Scene, Persistent };

template <class T = Unit>
class Task {
public:
    using State = detail::TaskState<T>;

    // Task<> (of Unit) ends with a plain co_return; other tasks co_return their value.
    struct promise_type
        : std::conditional_t<std::is_same_v<T, Unit>, detail::ReturnVoid, detail::ReturnValue<T>> {
        ~promise_type() { SuspendedTasks::Untrack(std::coroutine_handle<promise_type>::from_promise(*this)); }
        Task get_return_object() {
            SuspendedTasks::Track(std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(this->state);
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void unhandled_exception() noexcept { this->state->Complete(T{}); }
    };

    Task() : state(std::make_shared<State>()) {}
    explicit Task(std::shared_ptr<State> s) : state(std::move(s)) {}
    static Task FromResult(T value) {
        Task task;
        task.state->Complete(std::move(value));
        return task;
    }
    // Resumes after the given wall-clock milliseconds (real time; runs on while paused).
    // Yields true, or false when a scene change cancelled a scene-scoped delay.
    static Task<bool> Delay(int milliseconds, DelayScope scope = DelayScope::Scene);

    bool IsDone() const { return state->done; }
    const T& Result() const { return *state->value; }
    T ResultOrDefault() const { return state->done ? *state->value : T{}; }

    // Runs the action on the main thread once the task is done (at once when it already is).
    void ContinueWith(std::function<void(const T&)> action) const {
        if (state->done) {
            action(*state->value);
            return;
        }
        state->continuations.push_back(std::move(action));
    }

    bool await_ready() const noexcept { return state->done; }
    void await_suspend(std::coroutine_handle<> waiting) const {
        state->continuations.push_back([waiting](const T&) { waiting.resume(); });
    }
    T await_resume() const { return *state->value; }

private:
    template <class U>
    friend class TaskCompletionSource;
    std::shared_ptr<State> state;
};

// Completes a task from a callback. SetResult may be called from any thread: the completion and
// its continuations move to the main thread.
template <class T = Unit>
class TaskCompletionSource {
public:
    Task<T> GetTask() const { return task; }
    void SetResult(T value) const {
        if (MainThreadDispatcher::IsMainThread()) {
            task.state->Complete(std::move(value));
            return;
        }
        auto state = task.state;
        MainThreadDispatcher::Enqueue([state, value = std::move(value)]() mutable { state->Complete(std::move(value)); });
    }
    bool IsDone() const { return task.IsDone(); }

private:
    Task<T> task;
};

// Wall-clock timers behind Task::Delay, driven by the engine once a frame.
class DelayTimers {
public:
    static void Add(double dueRealTime, DelayScope scope, TaskCompletionSource<bool> completion);
    static void RunDue(double realNow);
    static void CancelSceneDelays();
    static void Clear();
};

double DelayNow();

inline void detail::ReturnVoid::return_void() { state->Complete(Unit{}); }

template <class T>
Task<bool> Task<T>::Delay(int milliseconds, DelayScope scope) {
    TaskCompletionSource<bool> completion;
    DelayTimers::Add(DelayNow() + std::max(0, milliseconds) / 1000.0, scope, completion);
    return completion.GetTask();
}

}  // namespace ff
