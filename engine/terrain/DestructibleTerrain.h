#pragma once
// The stamping entry point of the game: a cut or heal into every destructible sprite whose layer
// is in the stamp's mask. Everything happens before the call returns: pixels, colliders (so the
// next query sees the hole), chunks split off dynamic sprites, and the "modified" and "split"
// events.
#include "engine/terrain/StampDef.h"

namespace ff {

class DestructibleTerrain {
public:
    // Returns how many sprites changed.
    static int Stamp(const StampDef& stamp);
};

}  // namespace ff
