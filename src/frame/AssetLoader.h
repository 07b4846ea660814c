#pragma once
// Loads assets by key for the game. Every asset handed out is released when the next scene change
// begins, so assets live for at most one scene; callers make their own copies of templates.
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

    // Number of loaded references waiting for the next scene change (tests, debug overlay).
    static int PendingReleaseCount();
    // Subscribes the release to the scene loader; called once at boot (and by tests).
    static void Install();
};

}  // namespace ff
