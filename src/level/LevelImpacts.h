#pragma once
// What a star asks of the explosions that hit it: a collider tagged "impact" takes a star only
// when it is the creature-damage radius of an explosion.
#include "src/level/Provider.h"

namespace ff {

class Collider2D;

class LevelImpacts {
public:
    virtual ~LevelImpacts() = default;
    virtual bool IsKillerRadius(const Collider2D* collider) const = 0;
};

}  // namespace ff
