#pragma once
// The scripted ending of a level whose first win frees a caged actor: the end-level button waits
// for the rescue to play out, the camera stays on it, and a level already won starts without the
// actor. The level data names the actor; this table says how each one behaves.
#include "src/level/LevelDef.h"

namespace ff {

struct RescueScript {
    float endButtonDelay = 0.0f;    // s from the last clear to the end-level button while the actor waits
    bool (*isWaiting)() = nullptr;  // the actor is there to be freed
    void (*remove)() = nullptr;     // takes the actor out of a level already won

    // The actor's script; null for a level without one.
    static const RescueScript* Of(RescueActor actor);
};

}  // namespace ff
