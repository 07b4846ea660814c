#pragma once
// Which colliders a query reports. The default reports every solid collider on every layer.
#include "engine/physics/LayerMask.h"

namespace ff {

struct ContactFilter2D {
    bool useTriggers = false;
    bool useLayerMask = false;  // when false, layerMask is not looked at
    int layerMask = LayerMask::kEverything;

    void SetLayerMask(int mask) {
        layerMask = mask;
        useLayerMask = true;
    }
    bool Accepts(int layer, bool isTrigger) const {
        if (isTrigger && !useTriggers) return false;
        return !useLayerMask || LayerMask::Contains(layerMask, layer);
    }
    static ContactFilter2D NoFilter() { return {true, false, LayerMask::kEverything}; }
};

}  // namespace ff
