#pragma once
// The level's backdrop, which follows the current island (the stored "CurrentIsland"): the
// island's scenery of far and near hills behind the battle and the clouds that drift across it.
// Every per-island list holds kIslandCount entries; an island index outside them (a damaged save)
// is logged and reads as island 0.
#include <cstddef>

#include "engine/core/GameObject.h"

namespace ff {

class Backdrop {
public:
    static constexpr int kIslandCount = 2;

    // The stored island, within [0, kIslandCount).
    static int CurrentIsland();

    // The scene's background selector and cloud controller; the Level scene builds them after its
    // level loader, so the clouds see the level's stages.
    static void Build();
    // The scenery and cloud templates (Cloud1 to Cloud10, and a scenery per island); idempotent.
    static void RegisterTemplates();
    // Key of the island's scenery template.
    static const char* SceneryKey(int island);
};

}  // namespace ff
