#pragma once
// A mono sound held in memory as 16-bit PCM. Clips are shared (std::shared_ptr) between the
// sources that play them, so a clip outlives every voice that still refers to it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ff {

class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples);
    // Float samples in [-1, 1]; values outside are clipped.
    static std::shared_ptr<AudioClip> FromFloat(std::string name, int sampleRate,
                                                const std::vector<float>& samples);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return clipName; }
    int frequency() const { return rate; }  // samples per second
    int sampleCount() const { return static_cast<int>(pcm.size()); }
    float length() const;  // seconds
    const std::vector<int16_t>& samples() const { return pcm; }
    // Largest absolute sample, 0..1.
    float Peak() const;
    // Root mean square level over the whole clip, 0..1.
    float Rms() const;

private:
    std::string clipName;
    int rate;
    std::vector<int16_t> pcm;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace ff
