/*
 * Forwards a blast to the linked turret, or does nothing without one.
 */
#include "src/world/TurretPart.h"

#include "src/world/TurretController.h"

namespace ff {

void TurretPart::DestroyTurret(const std::optional<BlastCircle>& blast) {
    if (turret) turret->DestroyTurret(blast);
}

}  // namespace ff
