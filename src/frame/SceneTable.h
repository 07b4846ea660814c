#pragma once
// The game's scenes by build index. Every scene change goes through these indices.
#include <array>
#include <string_view>

#include "engine/core/SceneRequirements.h"

namespace ff {

enum class SceneIndex {
    GDPRScene = 0,
    InitScene = 1,
    Intro = 2,
    MainMenu = 3,
    Shop = 4,
    LevelMap = 5,
    Level = 6,
    WorldMap = 7,
    AdsScene = 8,
};

constexpr std::array<std::string_view, 9> kSceneNames = {
    "GDPRScene", "InitScene", "Intro", "MainMenu", "Shop", "LevelMap", "Level", "WorldMap", "AdsScene"};

class SceneTable {
public:
    // Registers every scene with the engine's scene manager.
    static void RegisterAll();
    // What the scene's controllers rely on its builder (or an earlier scene, for the objects that
    // persist) to have made; the scene manager reports anything missing once the scene is built.
    static SceneRequirements Requirements(SceneIndex index);
};

}  // namespace ff
