/*
 * Serves a clip's samples the same way whether they came with it or still have to be made. Eager
 * clips start with `rendered` set; lazy ones run their renderer inside samples(), which Peak and
 * Rms also go through, so either may trigger the rendering. The length rests on the count alone
 * and costs nothing.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioDevice.h"

namespace ff {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples)
    : clipName(std::move(name)),
      rate(std::max(sampleRate, 1)),
      count(static_cast<int>(samples.size())),
      pcm(std::move(samples)),
      rendered(true) {}

AudioClip::AudioClip(std::string name, int sampleRate, int sampleCount, Renderer render)
    : clipName(std::move(name)),
      rate(std::max(sampleRate, 1)),
      count(std::max(sampleCount, 0)),
      renderer(std::move(render)) {}

std::vector<int16_t> AudioClip::ToPcm(const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // clamp would let a NaN through, and casting that to an integer is undefined, so
        // non-finite values become silence.
        float s = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        pcm[i] = static_cast<int16_t>(std::lround(s * 32767.0f));
    }
    return pcm;
}

AudioClip::~AudioClip() {
    // An output keys its buffers by clip address, which a later clip could reuse.
    AudioDevice::ForgetClip(this);
}

const std::vector<int16_t>& AudioClip::samples() const {
    if (IsRendered()) return pcm;
    std::lock_guard<std::mutex> lock(renderLock);
    // Another thread may have rendered while this one waited for the lock; the lock makes a
    // relaxed load enough.
    if (!rendered.load(std::memory_order_relaxed)) {
        pcm = renderer ? renderer() : std::vector<int16_t>();
        // The length was promised before rendering; the samples keep to it.
        pcm.resize(static_cast<size_t>(count));
        // Frees whatever the renderer captured.
        renderer = nullptr;
        // Set last: readers that see true skip the lock and read `pcm` directly.
        rendered.store(true, std::memory_order_release);
    }
    return pcm;
}

float AudioClip::length() const {
    return static_cast<float>(count) / static_cast<float>(rate);
}

float AudioClip::Peak() const {
    int peak = 0;
    for (int16_t s : samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return static_cast<float>(peak) / 32767.0f;
}

float AudioClip::Rms() const {
    const auto& data = samples();
    // Avoids dividing by a size of 0.
    if (data.empty()) return 0.0f;
    double sum = 0.0;
    for (int16_t s : data) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(data.size())) / 32767.0);
}

}  // namespace ff
