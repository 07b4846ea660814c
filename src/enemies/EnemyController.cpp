/*
 * Holds the behaviour enemies share: hearing the player's events, contact and fire rules, leaps,
 * visual effects and the single report of death. The body hooks are empty here, and BodyPart
 * forwards contacts and particle hits to whichever override the enemy has. Overrides of Die are
 * expected to go through MarkDead, as FakeEnemyController does, since that is where enemyDied is
 * raised. The curve, trajectory and angle helpers keep no state.
 */
#include "src/enemies/EnemyController.h"

#include <cmath>

#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/enemies/EnemyLinks.h"
#include "src/frame/AssetLoader.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/projectiles/ParticleEmitter.h"

namespace ff {

EnemyController::EnemyController() {
    BindMethod("SubscribeToPlayerEvents", &EnemyController::SubscribeToPlayerEvents);
    BindMethod("SpawnSoul", &EnemyController::SpawnSoul);
}

void EnemyController::Die(Vec2, Vec2, bool, bool) {}
void EnemyController::BodyContactChild(const Collision2D&) {}
void EnemyController::BodyTriggerChild(Collider2D*) {}
void EnemyController::BodyParticleHitChild(GameObject*) {}
void EnemyController::Alert() {}

Vec2 EnemyController::CenterPoint() const {
    return CenterOfBody ? CenterOfBody->position() : transform()->position();
}

void EnemyController::SubscribeToPlayerEvents() {
    // The listeners hold a Ref and test it, so an event raised after the enemy is gone does
    // nothing.
    Ref<EnemyController> self(this);
    auto alert = [self] {
        if (self) self->Alert();
    };
    if (PlayerController* player = EnemyLinks::ActivePlayer())
        attackedListener = player->attackedCastleEvent.Subscribe(alert);
    if (PlayerDynamicHolder* holder = EnemyLinks::PlayerHolder())
        respawnListener = holder->respawnPlayer.Subscribe([self] {
            if (self) self->OnPlayerRespawned();
        });
}

void EnemyController::SpawnSoul() {
    Vec2 position = bloodSpawnPosition ? bloodSpawnPosition->position() : transform()->position();
    // The position is captured by value, so the callback does not need the enemy to exist when
    // loading finishes.
    AssetLoader::GetPooledObject(PooledObjectType::Soul).ContinueWith([position](GameObject* const& soul) {
        if (!soul) return;
        Instantiate(soul, position, 0.0f)->SetActive(true);
    });
}

Routine EnemyController::SkeletonFlash() {
    // The routine spans several waits, so it works on its own copy of the list and tests each part
    // at every toggle.
    std::vector<Ref<SpriteRenderer>> parts = skeletonBodyParts;
    for (int toggle = 0; toggle < kFlashToggles; ++toggle) {
        for (const Ref<SpriteRenderer>& part : parts) {
            if (part) part->SetEnabled(toggle % 2 == 0);
        }
        co_await WaitForSeconds(kFlashInterval);
    }
}

void EnemyController::DieOnHardContact(const Collision2D& contact, bool falling, Rigidbody2D* holderBody) {
    GameObject* other = contact.gameObject;
    if (!other || isDead) return;
    // A structure piece is recognised by having a parent, or by being named Parent itself.
    const bool piece = other->transform()->parent() || other->name == "Parent";
    if (piece && contact.relativeVelocity.Length() > kContactKillSpeed) {
        Die({}, {}, false, false);
    } else if (other->CompareTag("Ground") && falling) {
        if (holderBody) holderBody->SetVelocity({});
        Die({}, {}, false, false);
    }
}

void EnemyController::CatchFireAndJump() {
    EnemyLinks::RaiseAttackedCastle();
    StartCoroutine(GetBurningParticles(burningParts));
    // Jump is not among the names bound in this class's constructor; the concrete kind has to bind
    // it.
    Invoke("Jump", kFireJumpDelay);
}

void EnemyController::PlayFallingOnce() {
    if (fallSoundPlayed || isDead) return;
    fallSoundPlayed = true;
    EnemyLinks::Play(AudioEventType::Enemy_Falling);
}

void EnemyController::LeapFromHolder(Rigidbody2D* holderBody) {
    Transform* own = transform();
    // The flip must come before ThrowHolder, which takes its horizontal direction from the sign of
    // the scale.
    if (own->up().x > 0.0f) {
        const Vec2 scale = own->localScale();
        own->SetLocalScale({-scale.x, scale.y});
    }
    ThrowHolder(holderBody);
}

void EnemyController::ThrowHolder(Rigidbody2D* holderBody) {
    if (holderBody) {
        // Clearing the velocity first makes the launch the same whatever the holder was doing. A
        // positive x scale gives an impulse of (200, 200), otherwise (-200, 200).
        holderBody->SetVelocity({});
        holderBody->AddForce(
            {transform()->localScale().x > 0.0f ? kJumpImpulse : -kJumpImpulse, kJumpImpulse},
            ForceMode2D::Impulse);
    }
    PlayFallingOnce();
}

Routine EnemyController::GetBurningParticles(std::vector<Ref<SpriteRenderer>> sprites) {
    for (int emission = 0; emission < kBurnEmissions; ++emission) {
        co_await WaitForSeconds(kBurnInterval);
        ParticleEmitter* effects = ParticleEmitter::Instance();
        // Without an emitter this round is skipped but still counted, so the routine always ends
        // after 50 waits, about 5 seconds.
        if (!effects) continue;
        for (const Ref<SpriteRenderer>& sprite : sprites) {
            if (sprite) effects->BurnEnemy(sprite->transform()->position());
        }
    }
}

void EnemyController::WriteState(Animator* animator, int state) {
    if (animator) animator->SetInteger(kStateParameter, state);
}

bool EnemyController::MarkDead() {
    // deathReported is separate from isDead, so a kind that has set isDead itself can still report
    // its death once. Both flags are set before the event, so a listener that leads back here gets
    // false.
    if (deathReported) return false;
    deathReported = true;
    isDead = true;
    enemyDied.Raise();
    return true;
}

Vec2 EnemyController::Bezier(Vec2 a, Vec2 b, float t) {
    return Vec2::Lerp(a, b, Mathf::Clamp01(t));
}

Vec2 EnemyController::Bezier(Vec2 a, Vec2 b, Vec2 c, float t) {
    // Each higher order blends two curves of the order below. For (0,0), (1,2), (2,0) at t 0.5,
    // the midpoints (0.5,1) and (1.5,1) give (1,1).
    return Bezier(Bezier(a, b, t), Bezier(b, c, t), t);
}

Vec2 EnemyController::Bezier(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    return Bezier(Bezier(a, b, c, t), Bezier(b, c, d, t), t);
}

std::vector<Vec2> EnemyController::DrawTrajectory(Vec2 start, Vec2 velocity, float gravityScale, int steps,
                                                  float dt) {
    std::vector<Vec2> points;
    // A negative step count reserves nothing and returns an empty path.
    points.reserve(static_cast<size_t>(std::max(0, steps)));
    Vec2 step = velocity * dt;
    Vec2 gravityStep = Physics2D::settings().gravity * (gravityScale * dt * dt);
    Vec2 position = start;
    for (int i = 0; i < steps; ++i) {
        // Gravity is added before the move, and start itself is not in the list. With a vertical
        // velocity of 10, gravity -10, scale 1 and dt 0.1, the heights above start are 0.9, 1.7
        // and 2.4.
        step += gravityStep;
        position += step;
        points.push_back(position);
    }
    return points;
}

EnemyController* EnemyController::FromCollider(const Component* collider) {
    return collider ? collider->GetComponentInParent<EnemyController>() : nullptr;
}

void BodyPart::OnCollisionEnter2D(const Collision2D& collision) {
    GameObject* other = collision.gameObject;
    // Contacts with the battering ram and rockets are not passed on, so they never reach the
    // enemy's contact rule from here.
    if (!parent || !other || other->CompareTag("BatteringRam") || other->CompareTag("Rocket")) return;
    parent->BodyContactChild(collision);
}

void BodyPart::OnParticleCollision(GameObject* particles) {
    if (parent) parent->BodyParticleHitChild(particles);
}

void FakeEnemyController::DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool, bool, DamageKind) {
    Die(hitPosition, sourcePosition, false, false);
}

void FakeEnemyController::Die(Vec2, Vec2, bool, bool) {
    // Later hits end in MarkDead returning false, so the target is counted once.
    MarkDead();
}

// The angle comes from the vector's projections on Q and P, so neither length matters. Clockwise
// from (0,1), the vector (1,0) gives 90; counter-clockwise it gives -90.
float AimMath::SignedAngle(bool clockwise, Vec2 vector, Vec2 reference) {
    // With the axis out of the screen: P is the reference turned a quarter clockwise (or counter-
    // clockwise), Q the reference itself.
    Vec2 p = clockwise ? Vec2{reference.y, -reference.x} : Vec2{-reference.y, reference.x};
    Vec2 q = reference;
    float angle = std::atan2(Vec2::Dot(vector, p), Vec2::Dot(vector, q)) * 57.29578f;
    // atan2 can return -180 for opposite vectors; folding it to 180 gives that direction a single
    // value.
    return angle <= -180.0f ? 180.0f : angle;
}

}  // namespace ff
