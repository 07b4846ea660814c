#pragma once
// A mono sound held in memory as 16-bit PCM. Clips are shared (std::shared_ptr) between the
// sources that play them, so a clip outlives every voice that still refers to it.
// A clip may be made lazily: its length is known at once, its samples are rendered the first time
// someone asks for them, on whichever thread asks, and kept from then on.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ff {

class AudioClip {
public:
    // Renders exactly the clip's sample count of samples.
    using Renderer = std::function<std::vector<int16_t>()>;

    AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples);
    AudioClip(std::string name, int sampleRate, int sampleCount, Renderer render);
    // Float samples in [-1, 1] as PCM; values outside are clipped.
    static std::vector<int16_t> ToPcm(const std::vector<float>& samples);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return clipName; }
    int frequency() const { return rate; }  // samples per second
    int sampleCount() const { return count; }
    float length() const;  // seconds
    // Renders a lazy clip now when no one has yet (waiting while another thread does); thread-safe.
    const std::vector<int16_t>& samples() const;
    bool IsRendered() const { return rendered.load(std::memory_order_acquire); }
    // Set while a worker is due to render the clip: an output then waits for it rather than
    // rendering it itself.
    void SetQueued(bool value) const { queued.store(value, std::memory_order_release); }
    bool AwaitsWorker() const { return queued.load(std::memory_order_acquire) && !IsRendered(); }
    // Largest absolute sample, 0..1.
    float Peak() const;
    // Root mean square level over the whole clip, 0..1.
    float Rms() const;

private:
    std::string clipName;
    int rate;
    int count;
    // Written once, under the lock, before `rendered` is set; read freely after.
    mutable std::vector<int16_t> pcm;
    mutable Renderer renderer;
    mutable std::mutex renderLock;
    mutable std::atomic<bool> rendered{false};
    mutable std::atomic<bool> queued{false};
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace ff
