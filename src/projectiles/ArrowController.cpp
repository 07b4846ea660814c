#include "src/projectiles/ArrowController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "src/frame/SceneReference.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/projectiles/EnemyCannonBallController.h"
#include "src/projectiles/ImpactLinks.h"
#include "src/projectiles/ParticleEmitter.h"

namespace ff {

void ArrowController::Awake() {
    body = GetComponent<Rigidbody2D>();
    collider = GetComponentInChildren<Collider2D>(true);
}

void ArrowController::FixedUpdate() {
    if (!isForceApplied) return;
    if (skipFirstAlign) {
        skipFirstAlign = false;
        return;
    }
    const Vec2 position = transform()->position();
    angle = std::atan2(oldPosition.y - position.y, oldPosition.x - position.x) * kRad2Deg;
    transform()->SetRotation(angle);
    oldPosition = position;
}

Vec2 ArrowController::TipPosition() const {
    return arrowHead ? arrowHead->position() : transform()->position();
}

void ArrowController::OnTriggerEnter2D(Collider2D* other) {
    if (!stuck) {
        if (other->CompareTag("Ground")) {
            StickInGround(other);
        } else if (other->CompareTag("Barrel")) {
            StickInBarrel(other);
        } else if (other->CompareTag("Player1")) {
            StickInPlayer(other);
        }
        return;
    }
    if (other->CompareTag("impact") && !releasing) {
        releasing = true;
        StartCoroutine(Release());
    }
}

void ArrowController::StickInGround(Collider2D* ground) {
    ImpactLinks::PlaySound(AudioEventType::Ground_Impact);
    isForceApplied = false;
    if (body) body->SetConstraints(kFreezeAll);
    Stick(ground);
    EnemyCannonBallController::GetParticle(ground->gameObject(), TipPosition(), kDustTurn);
}

void ArrowController::StickInBarrel(Collider2D* barrel) {
    ImpactLinks::PlaySound(AudioEventType::Ground_Impact);
    isForceApplied = false;
    if (body) body->SetBodyType(RigidbodyType2D::Kinematic);
    Stick(barrel);
    Required<ParticleEmitter>([&](ParticleEmitter& effects) { effects.GetMetalSparks(TipPosition()); });
}

void ArrowController::StickInPlayer(Collider2D* hit) {
    ImpactLinks::PlaySound(AudioEventType::Player_Impact);
    if (PlayerController* player = PlayerDynamicHolder::Gunner()) {
        player->Health().ReceiveDamageFromCollider(hit, transform()->position(), arrowDamage);
    }
    isForceApplied = false;
    // Riding along with the player, the arrow takes no further part in physics; its collider
    // leaves the world before the arrow changes parent, so it has no contacts to carry over.
    if (collider) {
        collider->SetEnabled(false);
        Destroy(collider.Get());
    }
    if (body) {
        body->SetBodyType(RigidbodyType2D::Kinematic);
        Destroy(body.Get());
    }
    transform()->SetParent(hit->transform());
    stuck = true;
    SwitchTrailOff();
}

void ArrowController::Stick(Collider2D* other) {
    transform()->SetParent(other->transform());
    stuck = true;
    SwitchTrailOff();
}

void ArrowController::SwitchTrailOff() {
    if (trail && trail->activeSelf()) trail->SetActive(false);
}

Routine ArrowController::Release() {
    co_await EndOfFrame();
    if (!collider) {
        releasing = false;
        co_return;
    }
    ContactFilter2D groundOnly;
    groundOnly.SetLayerMask(LayerMask::GetMask({"Ground"}));
    std::array<Collider2D*, kReleaseQueryRoom> found{};
    const int count = collider->Overlap(groundOnly, found);
    // A ground piece is built of many colliders (one chain per tile): count the pieces.
    std::vector<GameObject*> holding;
    for (int i = 0; i < count; ++i) {
        GameObject* piece = found[static_cast<size_t>(i)]->gameObject();
        if (std::find(holding.begin(), holding.end(), piece) == holding.end()) holding.push_back(piece);
    }
    if (holding.size() <= 1) {
        collider->SetIsTrigger(false);
        if (body) body->SetConstraints(kConstraintsNone);
    }
    releasing = false;
}

}  // namespace ff
