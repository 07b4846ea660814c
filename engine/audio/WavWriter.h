#pragma once
// Writes clips as 16-bit PCM mono WAV files so a person can listen to generated sounds.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace ff {

// False (with a log line) when the file cannot be written.
bool WriteWav(const AudioClip& clip, const std::string& path);
// Several clips one after another with `gapSeconds` of silence between them; they must share
// one sample rate (the first clip's rate is used).
bool WriteWav(const std::vector<AudioClipPtr>& clips, float gapSeconds, const std::string& path);

}  // namespace ff
