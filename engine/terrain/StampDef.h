#pragma once
// One cut or heal stamp in world units, and which destructible sprites take it.
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/terrain/MaskStamp.h"
#include "engine/terrain/StampShape.h"

namespace ff {

struct StampDef {
    const StampShape* shape = &StampShape::Crater();  // shared shapes live for the whole run
    Vec2 centre;                                      // world units
    float width = 1.0f;                               // world units, along the stamp's own x
    float height = 1.0f;                              // world units
    float angle = 0.0f;                               // degrees, counter-clockwise
    StampMode mode = StampMode::Cut;
    int layerMask = LayerMask::kEverything;  // bit n selects the sprites whose object is on layer n
};

}  // namespace ff
