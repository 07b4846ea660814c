#pragma once
// The player's part of the Level scene: the level camera, the platform with the gunner on it, the
// drag line with its start marker, the dot containers and the world canvas of the popups. Build
// runs before the level loader is created (the loader hands its aim values to the player as it
// is made); PlaceForLevel once the level exists, to put the camera and the platform on stage 0.
#include "src/player/CameraController.h"
#include "src/player/PlayerDynamicHolder.h"

namespace ff {

struct PlayerSceneObjects {
    CameraController* camera = nullptr;
    PlayerDynamicHolder* holder = nullptr;
    PlayerController* player = nullptr;
};

class PlayerScene {
public:
    static constexpr Vec2 kPlatformSize{3.0f, 1.0f};  // units
    static constexpr float kPlatformMass = 60.0f;     // kg

    // Registers the player's and the shots' templates, then creates the objects above.
    static PlayerSceneObjects Build();
    // Takes the stand of every stage from the level and puts the platform on the first one and the
    // camera over it.
    static void PlaceForLevel();
};

}  // namespace ff
