/*
 * Hands a particle hit on a part to the cart it refers to, and does nothing when there is none.
 */
#include "src/vehicles/BatteringRamPart.h"

#include "src/vehicles/BatteringRam.h"

namespace ff {

void BatteringRamPart::OnParticleCollision(GameObject*) {
    if (ram) ram->Burn();
}

}  // namespace ff
