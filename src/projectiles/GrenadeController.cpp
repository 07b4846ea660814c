/*
 * Runs a thrown grenade on a fuse counted down in physics steps. OnEnable starts the blink and
 * resets the flight; when the fuse is spent, or a barrel is struck, Explode starts
 * ExplodeSequence, which spawns the parts, cuts the holes and then destroys the grenade. Solid
 * contacts damage the struck piece until landed is set, while trigger contacts hurt enemies and
 * the player if the grenade is fast enough. The explosion spans several waits, so a Ref to the
 * grenade tells whether it still exists.
 */
#include "src/projectiles/GrenadeController.h"

#include "engine/core/Random.h"
#include "engine/physics/Collision2D.h"
#include "engine/time/Time.h"
#include "src/enemies/EnemyController.h"
#include "src/player/PlayerController.h"
#include "src/projectiles/EnemyCannonBallController.h"
#include "src/projectiles/ImpactHooks.h"
#include "src/projectiles/ImpactLinks.h"
#include "src/world/Explodable.h"
#include "src/world/StoneBarricade.h"
#include "src/world/WoodBarricade.h"

namespace ff {

namespace {

// The blink: 4 toggles 0.125 T apart, 4 toggles 0.075 T apart, then 6 toggles 0.036 T apart.
struct BlinkPhase {
    int toggles;
    float share;  // of the fuse between two toggles
};
// The shares add up to 0.5 + 0.3 + 0.216 = 1.016 of the fuse, so the last of the 14 toggles falls
// due just after the fuse has run out.
constexpr BlinkPhase kBlinkPhases[] = {{4, 0.125f}, {4, 0.075f}, {6, 0.036f}};

constexpr float kGroundDustTurn = 90.0f;  // degrees

}  // namespace

// Takes the first circle that is not a trigger, because its radius is later handed to the
// barricades as the size of the grenade. Parts already set are kept.
void GrenadeController::CacheParts() {
    if (!bodyCollider) {
        for (CircleCollider2D* circle : GetComponentsInChildren<CircleCollider2D>(true)) {
            if (!circle->isTrigger()) {
                bodyCollider = circle;
                break;
            }
        }
    }
    if (!bodySprite) bodySprite = GetComponentInChildren<SpriteRenderer>(true);
}

void GrenadeController::Start() {
    CacheParts();
    // Set again here so that a change to explosiveTime made between OnEnable and Start still
    // counts.
    fuseLeft = explosiveTime;
}

void GrenadeController::ResetFlight() {
    landed = false;
    fuseLeft = explosiveTime;
    spinSpeed = Random::Range(kMinSpin, kMaxSpin);
}

void GrenadeController::OnEnable() {
    Projectile::OnEnable();
    StartCoroutine(BlinkRoutine());
    ResetFlight();
}

Routine GrenadeController::BlinkRoutine() {
    for (const BlinkPhase& phase : kBlinkPhases) {
        for (int i = 0; i < phase.toggles; ++i) {
            // explosiveTime is read anew for each wait, so a changed fuse also changes the pace of
            // the remaining toggles.
            co_await WaitForSeconds{phase.share * explosiveTime};
            if (!bodySprite) co_return;
            // Any colour other than white turns white, so the blink falls into step whatever
            // colour the sprite starts with.
            const bool white = bodySprite->color == Color::White();
            bodySprite->color = white ? Color{1.0f, 0.0f, 0.0f, 1.0f} : Color::White();
        }
    }
}

void GrenadeController::Update() {
    Projectile::Update();
}

// Turns by spinSpeed degrees per physics step, with no scaling by the step's length.
void GrenadeController::Spin() {
    transform()->SetRotation(transform()->rotation() + spinSpeed);
}

// The explosion comes one step after the fuse reaches zero or less. With 0.03 s left and a 0.02 s
// step, two steps bring it to -0.01 and the third explodes.
void GrenadeController::FixedUpdate() {
    if (!landed) Spin();
    if (fuseLeft > 0.0f) {
        fuseLeft -= Time::fixedDeltaTime();
    } else {
        Explode();
    }
}

void GrenadeController::Explode() {
    // The fuse starts again, so the physics step does not call this again while the parts load.
    landed = false;
    fuseLeft = explosiveTime;
    if (bodySprite) bodySprite->color = Color::White();
    ExplodeSequence(this);
}

Task<> GrenadeController::ExplodeSequence(Ref<GrenadeController> self) {
    Task<bool> exploded = SpawnExplosion(self, transform()->position());
    // False means the grenade went away while the parts were loading, so no member may be used
    // after it.
    if (!co_await exploded) co_return;
    ImpactLinks::RaiseAttackedCastle();
    Deactivate();
}

// The point is fixed when the explosion starts, so the parts, holes and sound share one place even
// if the grenade rolls on during the loads. No destructionAt is given, which puts the destruction
// radius there too.
Task<bool> GrenadeController::SpawnExplosion(Ref<GrenadeController> self, Vec2 at) {
    ExplosionKit::Request request{.strength = Strength(),
                                  .places = {.impactAt = at, .effectAt = at},
                                  .kind = DamageKind::Grenade,
                                  .radiusKey = ExplosionKit::DestructionRadiusKey(destructionType),
                                  .radiusType = destructionType};
    std::function<bool()> alive = [self] { return bool(self); };
    Task<bool> parts = ExplosionKit::SpawnParts(std::move(request), std::move(alive));
    // This must come before CutHoles, which reads the tuning from the grenade itself.
    if (!co_await parts) co_return false;
    ExplosionKit::CutHoles(*this, at, penetrateConcrete, at, Random::Range(0.0f, ExplosionKit::kMaxCraterTurn));
    ImpactLinks::PlayDistantSound(at, AudioEventType::Grenade_Explosion);
    co_return true;
}

void GrenadeController::Deactivate() {
    NotifyEnded();
    Destroy(gameObject());
}

void GrenadeController::OnCollisionEnter2D(const Collision2D& collision) {
    GameObject* other = collision.gameObject;
    if (!other) return;
    Rigidbody2D* body = Body();
    const Vec2 velocity = body ? body->velocity() : Vec2{};
    if (velocity.x > kHitSoundSpeed || velocity.y > kHitSoundSpeed) {
        ImpactLinks::PlaySound(AudioEventType::Grenade_Hit_Stuff);
        if (other->CompareTag("Ground") && !collision.contacts.empty())
            EnemyCannonBallController::GetParticle(other, collision.contacts.front().point, kGroundDustTurn);
    }
    // Sound and dust above can repeat on later bounces; the damage below belongs to the first
    // contact only.
    if (landed) return;
    Collider2D* touched = collision.collider;
    if (other->CompareTag("Wood")) {
        HitWood(*other);
    } else if (other->CompareTag("Stone")) {
        HitStone(*other);
    } else if (other->CompareTag("Barrel")) {
        ImpactHooks::Call(ImpactHooks::Get().explodeBarrel, touched);
        // A barrel sets the grenade off at once, without waiting for the fuse. Explode clears
        // landed, and the end of this method sets it again.
        Explode();
    } else if (other->CompareTag("FrostCannon")) {
        ImpactHooks::Call(ImpactHooks::Get().damageCannon, touched);
    } else if (other->CompareTag("FrostCage")) {
        ImpactHooks::Call(ImpactHooks::Get().damageCage, touched);
    } else if (other->CompareTag("Generator")) {
        if (ImpactHooks::Get().disableGenerator)
            ImpactHooks::Get().disableGenerator(touched, other->transform()->position());
    }
    // Reached on the first contact whatever the tag, so plain ground also raises the event and
    // stops the spin.
    ImpactLinks::RaiseAttackedCastle();
    landed = true;
}

// Adds this hit to the damage already received. A total up to and including lifePoints is only
// stored; above that the piece blows up, provided it has an Explodable.
void GrenadeController::HitWood(GameObject& piece) {
    auto* wood = piece.GetComponent<WoodBarricade>();
    if (!wood) return;
    const float damage = wood->damageReceived + kWoodHitDamage;
    if (damage <= static_cast<float>(WoodBarricade::lifePoints)) {
        wood->SetDamage(damage);
    } else if (auto* explodable = piece.GetComponent<Explodable>()) {
        explodable->ExplodeAtPosition(transform()->position(), bodyCollider ? bodyCollider->radius() : 0.0f,
                                      false, ScorchType::Fire);
    }
}

// Each hit adds half of lifePoints, rounded down. With lifePoints at 100, a stone at 50 goes to
// 100 and stands, while one already at 100 reaches 150 and blows up.
void GrenadeController::HitStone(GameObject& piece) {
    auto* stone = piece.GetComponent<StoneBarricade>();
    if (!stone) return;
    const int life = StoneBarricade::lifePoints;
    const float damage = stone->damageReceived + static_cast<float>(life / 2);
    if (damage > static_cast<float>(life)) {
        if (auto* explodable = piece.GetComponent<Explodable>()) {
            explodable->ExplodeAtPosition(transform()->position(),
                                          bodyCollider ? bodyCollider->radius() : 0.0f, false, ScorchType::Fire);
        }
    } else {
        stone->SetDamage(damage);
        stone->ChangeSprite();
    }
}

void GrenadeController::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    Rigidbody2D* body = Body();
    // Without a body the speed counts as 0, which is too slow to hurt for any positive
    // killingSpeed.
    const float speed = body ? body->velocity().Length() : 0.0f;
    if (other->CompareTag("Enemy")) {
        if (speed >= killingSpeed) HitEnemy(*other->gameObject(), other->transform()->position());
    } else if (other->CompareTag("Player1")) {
        // Early in the fuse the player cannot be struck, which leaves time for the grenade to get
        // clear. With a share of 0.8 and a 4 s fuse, hits would count once less than 3.2 s remain.
        if (fuseLeft < kPlayerSafeShare * explosiveTime && speed >= killingSpeed) HitPlayer();
    }
}

// Searches upwards from the touched object, since the collider may sit on a child of the enemy. A
// direct blow is reported as CannonBall; the Grenade kind is kept for the explosion.
void GrenadeController::HitEnemy(GameObject& target, Vec2 hitPosition) {
    EnemyController* enemy = target.GetComponentInParent<EnemyController>();
    if (enemy && !enemy->isDead)
        enemy->DamageEnemy(hitPosition, transform()->position(), false, false, DamageKind::CannonBall);
}

void GrenadeController::HitPlayer() {
    PlayerController* player = ImpactLinks::LivingPlayer();
    if (!player || playerHitLocked) return;
    // Integer division: 60 gives 30, and 61 gives 30 as well.
    player->Health().ReceiveDamage(playerDamage / 2, transform()->position(), false);
    playerHitLocked = true;
    StartCoroutine(PlayerHitCooldown());
}

// Counts physics steps, not seconds. Until it ends, re-entering the player's trigger does no
// further damage.
Routine GrenadeController::PlayerHitCooldown() {
    for (int i = 0; i < kPlayerHitCooldownSteps; ++i) co_await WaitForFixedUpdate{};
    playerHitLocked = false;
}

}  // namespace ff
