#pragma once
// How a local stand-in hands its answers back: after a delay of real time, and either on the main
// thread or from a worker thread, the way a platform SDK may call back.
#include <functional>

namespace ff {

struct StandInDelivery {
    int delayMs = 0;  // ms of wall-clock time; runs on while the game is paused
    bool fromWorkerThread = false;

    // Runs the answer later; an answer pending when the engine shuts down never runs.
    void Deliver(std::function<void()> answer) const;
    // Calls the callback on a worker thread (and waits for it) or right here.
    void Call(const std::function<void()>& callback) const;
};

}  // namespace ff
