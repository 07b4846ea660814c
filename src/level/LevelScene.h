#pragma once
// The Level scene (index 6): the player's part (camera, platform, gunner), the level loader with
// its level, the HUD, the pause menu, the end panel and the curtain.
namespace ff {

class LevelScene {
public:
    static void BuildScene();
};

}  // namespace ff
