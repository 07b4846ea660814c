/*
 * Holds actions queued by any thread until RunPending takes the whole batch and runs it in order
 * on the calling thread.
 */
#include "engine/time/MainThreadDispatcher.h"

#include <mutex>
#include <thread>
#include <vector>

namespace ff {

namespace {
std::mutex queueMutex;
std::vector<std::function<void()>> queue;
// Until BindMainThread is called, this is the thread that initialised the program's statics.
std::thread::id mainThread = std::this_thread::get_id();
}  // namespace

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    std::lock_guard lock(queueMutex);
    queue.push_back(std::move(action));
}

void MainThreadDispatcher::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(queueMutex);
        batch.swap(queue);
    }
    // The lock is already released, so an action may call Enqueue without deadlocking.
    for (auto& action : batch) action();
}

bool MainThreadDispatcher::IsMainThread() { return std::this_thread::get_id() == mainThread; }

void MainThreadDispatcher::BindMainThread() { mainThread = std::this_thread::get_id(); }

void MainThreadDispatcher::Clear() {
    std::lock_guard lock(queueMutex);
    queue.clear();
}

}  // namespace ff
