#pragma once
// The level camera as the level flow moves it between stages; without one the move is instant.
#include <functional>

#include "src/level/Provider.h"

namespace ff {

class LevelCamera {
public:
    virtual ~LevelCamera() = default;
    // Moves to x with the stage's camera size (world units); onComplete runs when it arrives.
    virtual void MoveCamera(float x, float size, int stage, std::function<void()> onComplete) = 0;
};

}  // namespace ff
