#include "engine/render/PictureDecoder.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace ff {

namespace {

class Pool {
public:
    // Returns once every queued picture is decoded.
    void WaitIdle() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return queue.empty() && busy == 0; });
    }

    std::future<Bitmap> Add(std::packaged_task<Bitmap()> task) {
        std::future<Bitmap> result = task.get_future();
        {
            std::lock_guard lock(mutex);
            queue.push_back(std::move(task));
            // A thread per waiting request up to the cap: a few pictures never start every thread.
            if (threads.size() < ThreadCap() && threads.size() < queue.size() + busy)
                threads.emplace_back([this] { Run(); });
        }
        wake.notify_one();
        return result;
    }

private:
    static size_t ThreadCap() {
        // One core stays with the main thread.
        const unsigned cores = std::thread::hardware_concurrency();
        return std::clamp<unsigned>(cores > 1 ? cores - 1 : 1, 1, PictureDecoder::kMaxThreads);
    }

    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return !queue.empty(); });
            std::packaged_task<Bitmap()> task = std::move(queue.front());
            queue.pop_front();
            ++busy;
            lock.unlock();
            task();
            lock.lock();
            --busy;
            if (queue.empty() && busy == 0) idle.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::packaged_task<Bitmap()>> queue;
    std::vector<std::thread> threads;
    size_t busy = 0;
};

// Never freed, its threads never joined. A decode reads the asset paths, the log and SDL_image, so
// the process waits for the queue to empty before its statics go (the handler is registered after
// the asset paths were first read, so it runs before they are destroyed).
Pool& ThePool() {
    static Pool* pool = [] {
        auto* made = new Pool();
        std::atexit([] { ThePool().WaitIdle(); });
        return made;
    }();
    return *pool;
}

}  // namespace

std::future<Bitmap> PictureDecoder::Decode(const std::string& path, float scale) {
    return ThePool().Add(std::packaged_task<Bitmap()>([path, scale] { return Bitmap::Load(path, scale); }));
}

}  // namespace ff
