/*
 * Waits a random time after each enabling, then scatters fire drops from the bomb's position and
 * switches the bomb off.
 */
#include "src/projectiles/NapalmBombController.h"

#include "engine/core/Random.h"
#include "engine/time/Time.h"

namespace ff {

void NapalmBombController::OnEnable() {
    fallTimer = 0.0f;
    releaseDelay = Random::Range(kShortestDelay, kLongestDelay);
}

void NapalmBombController::Update() {
    // The test comes before the addition: with a 0.25 s delay and 0.1 s frames, three updates
    // bring the timer to 0.3 and the fourth releases.
    if (fallTimer < releaseDelay) {
        fallTimer += Time::deltaTime();
        return;
    }
    Release();
    gameObject()->SetActive(false);
}

void NapalmBombController::Release() {
    if (!fireDrop) return;
    for (int i = 0; i < kDrops; ++i) {
        GameObject* drop = Instantiate(fireDrop->gameObject(), transform()->position(), 0.0f);
        drop->SetActive(true);
        Vec2 direction = Random::insideUnitCircle().Normalized();
        // A draw at the exact centre has no direction, so that drop starts straight down instead
        // of at rest.
        if (direction.SqrLength() == 0.0f) direction = {0.0f, -1.0f};
        if (auto* body = drop->GetComponent<Rigidbody2D>()) body->SetVelocity(direction);
    }
}

}  // namespace ff
