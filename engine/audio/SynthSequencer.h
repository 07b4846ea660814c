#pragma once
// Renders a song into one clip. The end wraps into the start, so a looping source hears no seam.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthSong.h"

namespace ff {

class SynthSequencer {
public:
    static AudioClipPtr Render(const SynthSongDef& song, const std::string& name);
    // The same clip, rendered only when its samples are first asked for.
    static AudioClipPtr Lazy(const SynthSongDef& song, const std::string& name);

private:
    static size_t SampleCount(const SynthSongDef& song);
    static std::vector<int16_t> Mix(const SynthSongDef& song);
};

}  // namespace ff
