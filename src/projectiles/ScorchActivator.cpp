/*
 * Latches one way from waiting to flying to done on the body's speed, moving the scorch along in
 * each of these states.
 */
#include "src/projectiles/ScorchActivator.h"

#include <cmath>

namespace ff {

void ScorchActivator::Awake() {
    body = GetComponent<Rigidbody2D>();
}

void ScorchActivator::Update() {
    if (!body) return;
    Vec2 v = body->velocity();
    bool fast = std::fabs(v.x) > kFastSpeed || std::fabs(v.y) > kFastSpeed;
    if (!isActivated) {
        if (!fast) {
            MoveScorch();
            return;
        }
        isActivated = true;
    }
    // The same frame cannot set both flags, and exactly 5 units/s counts as slow.
    if (!isDone && !fast) {
        if (scorch) scorch->SetActive(false);
        isDone = true;
    }
    MoveScorch();
}

void ScorchActivator::OnDestroy() {
    if (scorch) scorch->SetActive(false);
}

void ScorchActivator::MoveScorch() {
    if (scorch && body) scorch->transform()->SetPosition(body->position());
}

}  // namespace ff
