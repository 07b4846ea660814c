/*
 * Splits the gun off when balance is lost, and splits then breaks it before a fall death.
 */
#include "src/enemies/CrewGunHolder.h"

namespace ff {

void CrewGunHolder::OnBalanceLost() {
    if (cannon) cannon->SeparateCannon();
}

void CrewGunHolder::BeforeFallDeath() {
    if (!cannon) return;
    cannon->SeparateCannon();
    cannon->DestroyCannon();
}

}  // namespace ff
