#pragma once
// Loads assets by key for the game. Every asset handed out is released when the next scene change
// begins, so assets live for at most one scene; callers make their own copies of templates.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/time/Task.h"
#include "src/frame/PooledObjectType.h"

namespace ff {

class AssetLoader {
public:
    // The template (not a copy) of a spawnable, or null when no such template exists. A template
    // already loaded comes at once; a first load completes in a later frame.
    static Task<GameObject*> GetPooledObject(PooledObjectType objectType);
    // Once the spawnable's template is loaded: one copy, set up, placed at the point and activated.
    // A template already loaded gives its copy at once; a missing one gives none.
    static void SpawnPooledAt(PooledObjectType objectType, Vec2 at, std::function<void(GameObject&)> setup);

    // Number of loaded references waiting for the next scene change (tests, debug overlay).
    static int PendingReleaseCount();
    // Subscribes the release to the scene loader; called once at boot (and by tests).
    static void Install();
};

}  // namespace ff
