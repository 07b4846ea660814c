#include "engine/terrain/DestructibleTerrain.h"

#include <vector>

#include "engine/core/Ref.h"
#include "engine/terrain/DestructibleSprite.h"

namespace ff {

int DestructibleTerrain::Stamp(const StampDef& stamp) {
    // Chunks split off by this stamp, and anything the events create or destroy, must not
    // change the set being stamped.
    std::vector<Ref<DestructibleSprite>> targets;
    for (DestructibleSprite* sprite : DestructibleSprite::All()) {
        if (LayerMask::Contains(stamp.layerMask, sprite->gameObject()->layer)) targets.push_back(sprite);
    }
    int changed = 0;
    for (const Ref<DestructibleSprite>& target : targets) {
        if (target && target->isActiveAndEnabled() && target->Stamp(stamp)) ++changed;
    }
    return changed;
}

}  // namespace ff
