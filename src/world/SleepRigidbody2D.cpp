/*
 * Counts consecutive physics steps at rest and puts the body to sleep after enough of them; any
 * movement restarts the count.
 */
#include "src/world/SleepRigidbody2D.h"

#include <cmath>

#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"

namespace ff {

void SleepRigidbody2D::Awake() {
    body = GetComponent<Rigidbody2D>();
}

void SleepRigidbody2D::FixedUpdate() {
    if (!body || body->IsSleeping()) return;
    bool still = body->velocity().Length() <= Physics2D::kLinearSleepTolerance &&
                 std::fabs(body->angularVelocity()) <= Physics2D::kAngularSleepTolerance;
    if (!still) {
        stillSteps = 0;
        return;
    }
    float stillTime = static_cast<float>(stillSteps) * Time::fixedDeltaTime();
    // The comparison is strict: at 0.02 s steps and a 0.5 s limit, 25 is not enough and 26 is.
    if (stillTime > Physics2D::kTimeToSleep) {
        body->Sleep();
        OnSleep.Raise();
        if (destroyOnSleep) Destroy(this);
    }
    ++stillSteps;
}

}  // namespace ff
