#pragma once
// A destruction radius that breaks every wooden or stone piece it touches completely, into all of
// its fragments, instead of around its centre. Metal is handled as by the plain radius.
#include "src/projectiles/DestructionRadius.h"

namespace ff {

class CompleteDestructionRadius : public DestructionRadius {
protected:
    void HitWood(Collider2D* other) override;
    void HitStone(Collider2D* other) override;

private:
    void BreakCompletely(Collider2D* other);
};

}  // namespace ff
