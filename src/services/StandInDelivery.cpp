/*
 * Runs an answer after a task delay, and calls a callback either in place or on a short-lived
 * worker thread.
 */
#include "src/services/StandInDelivery.h"

#include <thread>

#include "engine/time/Task.h"

namespace ff {

void StandInDelivery::Deliver(std::function<void()> answer) const {
    Task<>::Delay(delayMs, DelayScope::Persistent).ContinueWith([answer = std::move(answer)](bool) {
        answer();
    });
}

void StandInDelivery::Call(const std::function<void()>& callback) const {
    if (!callback) return;
    if (!fromWorkerThread) {
        callback();
        return;
    }
    std::thread worker(callback);
    // The caller is blocked here, so a callback must not wait for work that the calling thread has
    // yet to do.
    worker.join();
}

}  // namespace ff
