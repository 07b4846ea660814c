#pragma once
// Brings work from other threads onto the main thread: actions are queued under a lock and run,
// outside the lock, once a frame.
#include <functional>

namespace ff {

class MainThreadDispatcher {
public:
    static void Enqueue(std::function<void()> action);
    // Runs everything queued before this call; actions queued meanwhile wait for the next frame.
    static void RunPending();
    static bool IsMainThread();
    static void BindMainThread();  // the thread that calls this becomes the main thread
    static void Clear();
};

}  // namespace ff
