#pragma once
// Renders a song into one clip. The end wraps into the start, so a looping source hears no seam.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthSong.h"

namespace ff {

class SynthSequencer {
public:
    static AudioClipPtr Render(const SynthSongDef& song, const std::string& name);
};

}  // namespace ff
