#pragma once
// The looping rumble of a rolling machine. The sound manager outlives scenes, so the machine
// that started it must stop it, at the latest when it is destroyed.
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace ff {

class CartSound {
public:
    // Starts the loop unless it plays already.
    void Start();
    // Plays while the machine rolls and the game runs; held paused otherwise.
    void Follow(bool rolling);
    void Stop();

private:
    Ref<AudioSource> source;
};

}  // namespace ff
