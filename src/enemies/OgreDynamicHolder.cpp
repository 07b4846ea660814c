/*
 * Update feeds the body's motion to Step, which schedules the ogre's death once when it moves up
 * or down too fast or tips over; dying blocks a second call.
 */
#include "src/enemies/OgreDynamicHolder.h"

#include <cmath>

namespace ff {

OgreDynamicHolder::OgreDynamicHolder() {
    BindMethod("DieStanding", &OgreDynamicHolder::DieStanding);
}

void OgreDynamicHolder::Update() {
    if (body) Step(body->velocity().y, body->rotation());
}

void OgreDynamicHolder::Step(float verticalSpeed, float rotation) {
    if (dying) return;
    float z = std::fmod(rotation, 360.0f);
    // A rotation of -30 becomes 330, matching the 0 to 360 limits.
    if (z < 0.0f) z += 360.0f;
    if (std::fabs(verticalSpeed) > kFallSpeedLimit || (kTiltLimit < z && z < kUprightLimit)) {
        dying = true;
        Invoke("DieStanding", kDeathDelay);
    }
}

void OgreDynamicHolder::DieStanding() {
    if (enemy) enemy->Die({}, {}, false, false);
}

}  // namespace ff
