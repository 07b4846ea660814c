/*
 * Drops an empty action before choosing between the direct call and the queue, so neither path
 * meets one.
 */
#include "src/services/FromAsyncThread.h"

#include "engine/time/MainThreadDispatcher.h"

namespace ff {

void FromAsyncThread::RunInMainThread(std::function<void()> action) {
    if (!action) return;
    if (MainThreadDispatcher::IsMainThread()) {
        action();
        return;
    }
    MainThreadDispatcher::Enqueue(std::move(action));
}

}  // namespace ff
