#pragma once
// The bunker-bomb plane: the bombardment plane with bunker-busting bombs, which drill on through
// structures before they explode.
#include "src/player/BomberPlaneController.h"

namespace ff {

class BunkerBombPlane : public BomberPlaneController {
public:
    BunkerBombPlane() {
        bombPrefab = PooledObjectType::BunkerBomb;
        bombCount = 3;
        bombDistance = 4.0f;
    }
};

}  // namespace ff
