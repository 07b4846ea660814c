/*
 * Runs coroutines in steps: Start runs a routine up to its first wait, and Run resumes those whose
 * wait is over in the given phase. A routine and its nested children share one RoutineState, whose
 * leaf is the innermost suspended coroutine, the one to resume next. The list here owns the states
 * while handles only observe them, and Sweep drops the ended ones.
 */
#include "engine/time/Routine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace ff {

namespace {
std::vector<std::shared_ptr<RoutineState>> routines;

bool IsDue(const RoutineState& state, RoutineScheduler::Phase phase) {
    const WaitSpec& wait = state.wait;
    switch (phase) {
        case RoutineScheduler::Phase::EndOfFrame: return wait.kind == WaitKind::EndOfFrame;
        case RoutineScheduler::Phase::FixedStep: return wait.kind == WaitKind::FixedStep;
        case RoutineScheduler::Phase::Update: break;
    }
    // Tested after the other two phases, so those waits can end in the frame they began, while
    // even a zero-second wait takes until the next frame.
    if (Time::frameCount() <= state.issuedFrame) return false;
    switch (wait.kind) {
        case WaitKind::GameTime: return Time::time() >= wait.until;
        case WaitKind::RealTime: return Time::realtimeSinceStartup() >= wait.until;
        case WaitKind::NextFrame: return true;
        case WaitKind::Condition: return wait.ready();
        default: return false;
    }
}

void Resume(const std::shared_ptr<RoutineState>& state) {
    // Cleared before resuming, because the coroutine records its next wait while it runs.
    state->wait = {};
    state->running = true;
    state->leaf.resume();
    state->running = false;
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    auto s = state.lock();
    return s && !s->finished && !s->stopped;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    auto& promise = finished.promise();
    // A finished child passes control straight to its parent in the same frame. Once the routine
    // is stopped, for example by an exception in the child, the parent is not resumed and the
    // whole routine counts as finished.
    if (promise.parent && !promise.state->stopped) {
        promise.state->leaf = promise.parent;
        return promise.parent;
    }
    promise.state->finished = true;
    return std::noop_coroutine();
}

void Routine::WaitAwaiter::await_suspend(std::coroutine_handle<> waiting) noexcept {
    state->leaf = waiting;
    state->wait = std::move(spec);
    state->issuedFrame = Time::frameCount();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(std::coroutine_handle<> parent) noexcept {
    // The child shares the parent's state, so its waits suspend the whole chain. Returning its
    // handle starts it at once, without waiting a frame.
    child.promise().state = state;
    child.promise().parent = parent;
    state->leaf = child;
    return child;
}

void Routine::promise_type::unhandled_exception() noexcept {
    Log::Error("A routine threw an exception; the routine ends here");
    if (state) state->stopped = true;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    // Stored as a point in time: 0.5 seconds asked for at time 10 is due from 10.5.
    return {{WaitKind::GameTime, Time::time() + w.seconds, {}}, state};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForRealSeconds w) {
    return {{WaitKind::RealTime, Time::realtimeSinceStartup() + w.seconds, {}}, state};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) { return {{WaitKind::NextFrame}, state}; }
Routine::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) { return {{WaitKind::EndOfFrame}, state}; }
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForFixedUpdate) {
    return {{WaitKind::FixedStep}, state};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
    return {{WaitKind::Condition, 0, std::move(w.condition)}, state};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitWhile w) {
    return {{WaitKind::Condition, 0, [c = std::move(w.condition)] { return !c(); }}, state};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(RoutineHandle other) {
    // The captured handle is weak, so waiting does not keep the other routine alive; one that is
    // already gone counts as ended.
    return {{WaitKind::Condition, 0, [other] { return !other.IsRunning(); }}, state};
}
// Release hands the frame to the awaiter, which destroys it when the await ends or the parent's
// frame is destroyed. Destroying the root therefore frees nested children too.
Routine::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) { return {child.Release(), state}; }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.IsValid()) return {};
    auto state = std::make_shared<RoutineState>();
    state->owner = owner;
    state->root = routine.Release();
    state->root.promise().state = state.get();
    state->leaf = state->root;
    routines.push_back(state);
    // Counted before the first step, since Sweep takes one off again even for a routine that ends
    // right away.
    if (owner) owner->routineCount += 1;
    Resume(state);
    if (state->finished || state->stopped) Sweep();
    return RoutineHandle(state);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    auto state = handle.state.lock();
    if (!state || state->finished) return;
    state->stopped = true;
    // A routine that stops itself is removed once it suspends.
    if (!state->running) Sweep();
}

void RoutineScheduler::StopAllOwnedBy(Component* owner) {
    // A running routine is only marked, as its frame must not be destroyed while it executes;
    // whoever resumed it still holds its state and sweeps afterwards.
    bool anyIdle = false;
    for (auto& state : routines) {
        if (state->owner != owner || state->finished) continue;
        state->stopped = true;
        anyIdle = anyIdle || !state->running;
    }
    if (anyIdle) Sweep();
}

void RoutineScheduler::Run(Phase phase) {
    // Resumed routines may start or stop others and so change the list. The copy keeps the
    // iteration valid and the states alive; routines started meanwhile wait for a later call.
    auto snapshot = routines;
    for (auto& state : snapshot) {
        // Tested at each turn, because a routine resumed earlier in this loop may have stopped
        // this one.
        if (state->stopped || state->finished || state->running) continue;
        if (!IsDue(*state, phase)) continue;
        Resume(state);
    }
    Sweep();
}

// Removes ended routines and keeps each owner's count of running routines.
void RoutineScheduler::Sweep() {
    std::erase_if(routines, [](const std::shared_ptr<RoutineState>& s) {
        bool ended = s->finished || s->stopped;
        if (ended && s->owner) {
            s->owner->routineCount -= 1;
            // The state can outlive its removal while Run or Start holds it, so it lets go of the
            // owner here.
            s->owner = nullptr;
        }
        return ended;
    });
}

void RoutineScheduler::Clear() {
    for (auto& state : routines) state->stopped = true;
    Sweep();
}

// Includes a routine that stopped itself but has not been swept yet.
size_t RoutineScheduler::RunningCount() { return routines.size(); }

}  // namespace ff
