/*
 * Keeps the pending wall-clock delays and the frames of unfinished task coroutines in two
 * containers without locks, so callers stay on the main thread. Add queues a delay, and RunDue or
 * CancelSceneDelays later completes it with true or false, which resumes the code waiting on it.
 * DestroyAll frees frames that are still suspended.
 */
#include "engine/time/Task.h"

#include <algorithm>
#include <unordered_set>

#include "engine/time/Time.h"

namespace ff {

namespace {
struct PendingDelay {
    double due;
    DelayScope scope;
    TaskCompletionSource<bool> completion;
};
std::vector<PendingDelay> delays;
std::unordered_set<void*> taskFrames;
}  // namespace

void SuspendedTasks::Track(std::coroutine_handle<> frame) { taskFrames.insert(frame.address()); }

void SuspendedTasks::Untrack(std::coroutine_handle<> frame) { taskFrames.erase(frame.address()); }

void SuspendedTasks::DestroyAll() {
    // Each destroy untracks its own frame.
    while (!taskFrames.empty()) std::coroutine_handle<>::from_address(*taskFrames.begin()).destroy();
}

double DelayNow() { return Time::realtimeSinceStartup(); }

void DelayTimers::Add(double dueRealTime, DelayScope scope, TaskCompletionSource<bool> completion) {
    delays.push_back({dueRealTime, scope, std::move(completion)});
}

// Due entries leave the list before one is completed, because SetResult can run a continuation
// that adds a new delay and so invalidates iterators. The sort is needed since std::partition
// keeps no order.
void DelayTimers::RunDue(double realNow) {
    std::vector<PendingDelay> due;
    auto split = std::partition(delays.begin(), delays.end(), [&](const PendingDelay& d) { return d.due > realNow; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(delays.end()));
    delays.erase(split, delays.end());
    std::stable_sort(due.begin(), due.end(), [](const PendingDelay& a, const PendingDelay& b) { return a.due < b.due; });
    for (auto& delay : due) delay.completion.SetResult(true);
}

void DelayTimers::CancelSceneDelays() {
    std::vector<PendingDelay> cancelled;
    auto split =
        std::partition(delays.begin(), delays.end(), [](const PendingDelay& d) { return d.scope != DelayScope::Scene; });
    cancelled.assign(std::make_move_iterator(split), std::make_move_iterator(delays.end()));
    delays.erase(split, delays.end());
    for (auto& delay : cancelled) delay.completion.SetResult(false);
}

// Completes nothing, so coroutines waiting on these delays stay suspended until DestroyAll.
void DelayTimers::Clear() { delays.clear(); }

}  // namespace ff
