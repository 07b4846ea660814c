/*
 * Feeds one thread from a locked queue: Render adds clips, Run takes them from the front and
 * renders them, and CollectFinished picks up the results. The mutex guards the queue, the finished
 * list and both flags, but is released during rendering, so callers can queue or collect
 * meanwhile.
 */
#include "engine/audio/AudioClipWorker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace ff {

namespace {

class Worker {
public:
    ~Worker() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
            queue.clear();
        }
        wake.notify_all();
        // Waits for the clip being rendered; those still queued were dropped above.
        if (thread.joinable()) thread.join();
    }

    void Add(const std::vector<AudioClipPtr>& clips) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            for (const AudioClipPtr& clip : clips) {
                if (!clip || clip->IsRendered()) continue;
                // Set before the worker can take the clip, as the lock is still held.
                clip->SetQueued(true);
                queue.push_back(clip);
            }
            // The thread starts with the first clip that needs rendering.
            if (!thread.joinable() && !queue.empty()) thread = std::thread([this] { Run(); });
        }
        wake.notify_all();
    }

    bool Collect() {
        std::vector<AudioClipPtr> done;
        {
            std::lock_guard<std::mutex> lock(mutex);
            done.swap(finished);
        }
        // `done` lets go of its clips on return, in the caller's thread and after the mutex is
        // released.
        return !done.empty();
    }

    void WaitIdle() {
        std::unique_lock<std::mutex> lock(mutex);
        // An empty queue is not enough: the last clip leaves it before it is rendered, which
        // `busy` covers.
        idle.wait(lock, [this] { return queue.empty() && !busy; });
    }

private:
    void Run() {
        std::unique_lock<std::mutex> lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (stopping) return;
            AudioClipPtr clip = std::move(queue.front());
            queue.pop_front();
            busy = true;
            lock.unlock();
            // Called for its effect: it fills the clip's sample cache.
            clip->samples();
            lock.lock();
            finished.push_back(std::move(clip));
            busy = false;
            if (queue.empty()) idle.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<AudioClipPtr> queue;
    std::vector<AudioClipPtr> finished;
    bool busy = false;
    bool stopping = false;
    std::thread thread;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

}  // namespace

void AudioClipWorker::Render(const std::vector<AudioClipPtr>& clips) {
    TheWorker().Add(clips);
}

bool AudioClipWorker::CollectFinished() {
    return TheWorker().Collect();
}

void AudioClipWorker::WaitIdle() {
    TheWorker().WaitIdle();
}

}  // namespace ff
