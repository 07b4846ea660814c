#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioDevice.h"

namespace ff {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples)
    : clipName(std::move(name)), rate(std::max(sampleRate, 1)), pcm(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, int sampleRate,
                                                const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        float s = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        pcm[i] = static_cast<int16_t>(std::lround(s * 32767.0f));
    }
    return std::make_shared<AudioClip>(std::move(name), sampleRate, std::move(pcm));
}

AudioClip::~AudioClip() {
    AudioDevice::ForgetClip(this);
}

float AudioClip::length() const {
    return static_cast<float>(pcm.size()) / static_cast<float>(rate);
}

float AudioClip::Peak() const {
    int peak = 0;
    for (int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return static_cast<float>(peak) / 32767.0f;
}

float AudioClip::Rms() const {
    if (pcm.empty()) return 0.0f;
    double sum = 0.0;
    for (int16_t s : pcm) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(pcm.size())) / 32767.0);
}

}  // namespace ff
