#pragma once
// Brings the outside services' callbacks onto the main thread: an action asked for on the main
// thread runs at once; one from another thread is queued and runs, in queue order, when the
// engine's dispatcher runs at the start of the next frame.
#include <functional>

namespace ff {

class FromAsyncThread {
public:
    static void RunInMainThread(std::function<void()> action);
};

}  // namespace ff
