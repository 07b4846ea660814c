/*
 * Flies a balloon toward the player while it bobs between two heights, and keeps an archer and a
 * crossbowman aboard. The physics step moves it and turns it round at the height limits; the frame
 * update lets the lower cargo fall once the floor is gone and replaces dead riders after a
 * countdown. Accepted hits cost one health point each and shed plates as the remaining share of
 * the starting health falls, so that figure has to be captured before the first hit. Death breaks
 * the floor and detaches the platform, and the frame update then finishes the floor's release.
 */
#include "src/vehicles/BalloonEnemyController.h"

#include "engine/core/ObjectRegistry.h"
#include "engine/core/Random.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SortingGroup.h"
#include "engine/time/Time.h"
#include "src/enemies/EnemyLinks.h"
#include "src/enemies/EnemyRagdoll.h"
#include "src/level/LevelProgression.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/projectiles/ParticleEmitter.h"
#include "src/vehicles/VehicleLinks.h"
#include "src/world/Explodable.h"

namespace ff {

namespace {
// What happens when one plate comes off: its launch velocity, the ropes that vanish with it and
// the damage effect it uncovers.
struct PlateFall {
    Vec2 velocity;  // units/s
    // Indices into ropes; DropPlate skips one past the end of that list.
    std::vector<int> hiddenRopes;
    int damageEffect;  // -1: none
};

// Indexed by plate number, in step with metalPlates and kPlateThresholds, so reorder all three
// together. Plate 1, for example, leaves at 4 units/s right and 12 up, hides ropes 3 and 4 and
// switches on damageParticles[0].
const PlateFall kPlateFalls[BalloonEnemyController::kPlateCount] = {
    {{-18.0f, 6.0f}, {0, 1, 2}, -1},
    {{4.0f, 12.0f}, {3, 4}, 0},
    {{-24.0f, 9.0f}, {}, 1},
    {{8.0f, -4.0f}, {}, -1},
};

constexpr int kPlateBurstChips = 8;
constexpr const char* kPlateLayer = "deadBody";

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// An empty reference counts as dead, so a slot that never had a rider is filled by the same
// countdown.
bool RiderIsDead(const Ref<BowTroop>& rider) {
    return !rider || rider->isDead;
}
}  // namespace

BalloonEnemyController::BalloonEnemyController() {
    // The name must match the string DamageEnemy passes to Invoke.
    BindMethod("ResetDamageLock", &BalloonEnemyController::ResetDamageLock);
}

void BalloonEnemyController::Awake() {
    KeepInBasket(archer.Get());
    KeepInBasket(crossbowman.Get());
}

// The basket's hit zone stops rockets; the riders standing in it must not be pushed out by it.
void BalloonEnemyController::KeepInBasket(const BowTroop* rider) const {
    if (!rider || !basketZone) return;
    // With a holder above the rider, the holder's whole object is exempted from the basket's
    // collider, not just the rider's own.
    auto* holder = rider->GetComponentInParent<EnemyDynamicHolder>();
    EnemyRagdoll::IgnoreCollisions(holder ? *holder->gameObject() : *rider->gameObject(), basketZone.Get());
}

void BalloonEnemyController::Start() {
    if (bottomPlatform) floorCollider = bottomPlatform->GetComponent<Collider2D>();
    // The respawn times double as running countdowns, so their full values are kept here for
    // refilling them.
    archerInitialTime = archerRespawnTime;
    crossbowmanInitialTime = crossbowmanRespawnTime;
    startHp = hp;
    // The flame follows the rise, whichever way the balloon starts.
    SetFlame(verticalSpeed > 0.0f);
    VehicleLinks::BossBarSetup(hp);
}

void BalloonEnemyController::FixedUpdate() {
    const float step = Time::fixedDeltaTime();
    Transform* self = transform();
    if (PlayerDynamicHolder* platform = EnemyLinks::PlayerHolder()) {
        const float distance = Vec2::Distance(self->position(), platform->transform()->position());
        // The distance is straight-line, height included, so a climb alone can carry the balloon
        // out of range and restart its approach.
        if (!isDead && distance > keepDistanceFromPlayer)
            self->SetPosition(self->position() - Vec2{horisontalSpeed * step, 0.0f});
    }
    // Runs after death too: with Steer skipped, the wreck keeps its last vertical speed until it
    // is removed.
    self->SetPosition(self->position() + Vec2{0.0f, verticalSpeed * step});
    if (!isDead) Steer();
}

// The burner is lit exactly while the balloon climbs, so the turns depend on the direction of
// travel rather than on the flame alone.
void BalloonEnemyController::Steer() {
    const float height = transform()->position().y;
    // Testing the direction as well as the height stops the speed from flipping on every step
    // spent beyond the limit. The first step above it turns the balloon down; the next may still
    // be above, but the speed is already negative.
    if (height > kTurnHeight && verticalSpeed > 0.0f) {
        verticalSpeed = -verticalSpeed;
        SetFlame(false);
    } else if (height < kClimbHeight && verticalSpeed < 0.0f) {
        verticalSpeed = -verticalSpeed;
        SetFlame(true);
    }
}

void BalloonEnemyController::SetFlame(bool lit) {
    SetActive(fire, lit);
}

void BalloonEnemyController::Update() {
    // Comes before the death check because Die itself breaks the floor, and the ropes and cube
    // must still be let go afterwards.
    ReleaseFloorWhenGone();
    if (isDead) return;
    ReplaceRider(archer, archerRespawnTime, archerInitialTime, archerTemplate, archerPosition, kArcherAimLow,
                 kArcherAimHigh);
    ReplaceRider(crossbowman, crossbowmanRespawnTime, crossbowmanInitialTime, crossbowmanTemplate,
                 crossbowmanPosition, kCrossbowmanAimLow, kCrossbowmanAimHigh);
}

// Works once. A missing platform or collider counts as a floor already gone, just like a disabled
// collider.
void BalloonEnemyController::ReleaseFloorWhenGone() {
    if (floorReleased) return;
    if (bottomPlatform && floorCollider && floorCollider->enabled()) return;
    floorReleased = true;
    for (const Ref<GameObject>& knot : knots) SetActive(knot, false);
    for (const Ref<Rope>& rope : bottomRopes) {
        if (rope) rope->isStatic = false;
    }
    if (woodCube) {
        woodCube->transform()->SetParent(nullptr);
        woodCube->SetBodyType(RigidbodyType2D::Dynamic);
    }
}

// Rider and countdown are references to the caller's fields, so the new rider takes over the slot.
// The countdown runs only while the slot's rider is dead: with 0.01 s left, a 0.02 s frame takes
// it to -0.01 and the replacement is built.
void BalloonEnemyController::ReplaceRider(Ref<BowTroop>& rider, float& countdown, float initialTime,
                                          const RiderTemplate& kind, const Ref<Transform>& at, float aimLow,
                                          float aimHigh) {
    if (!RiderIsDead(rider)) return;
    countdown -= Time::deltaTime();
    if (countdown >= 0.0f) return;
    // Refilled before building, so a failed build waits a full countdown instead of retrying every
    // frame.
    countdown = initialTime;
    BowTroop* fresh = nullptr;
    {
        ObjectRegistry::BuildScope scope;  // the rider wakes placed and facing the player
        fresh = MakeRider(kind, at);
    }
    if (!fresh) return;
    KeepInBasket(fresh);
    fresh->Respawn(aimLow, aimHigh);
    rider = fresh;
    // The stage is not won while a new rider lives.
    if (LevelProgression* level = LevelProgression::Instance()) level->AddEnemy(fresh);
}

BowTroop* BalloonEnemyController::MakeRider(const RiderTemplate& kind, const Ref<Transform>& at) const {
    if (!respawnPlatform || !at || !kind.build) return nullptr;
    // Parented to the platform, so the rider travels with the balloon and stays with the platform
    // when Die detaches it.
    GameObject* made = GameObject::Create(kind.name, respawnPlatform->transform());
    kind.build(*made);
    made->transform()->SetPosition(at->position());
    // Facing left, toward the player, as placed infantry do.
    if (Transform* figure = made->transform()->Find("Figure")) figure->SetLocalScale({-1.0f, 1.0f});
    made->AddComponent<SortingGroup>()->sortingOrder = kRiderSortingOrder;
    BowTroop* rider = made->GetComponentInChildren<BowTroop>(true);
    // Awake from the start: a sleeper's log would be left hanging in the sky.
    if (rider) rider->idleType = BowIdleType::Standing;
    return rider;
}

Vec2 BalloonEnemyController::BasketPoint() const {
    return basketZone && !isDead ? basketZone->bounds().Center() : CenterPoint();
}

void BalloonEnemyController::ResetDamageLock() {
    hitsThisSecond = 0;
    canTakeDamage = true;
}

void BalloonEnemyController::DamageEnemy(Vec2, Vec2, bool, bool, DamageKind) {
    if (!canTakeDamage || isDead) return;
    ++hitsThisSecond;
    // The hit that reaches the limit still costs its point; only later ones are ignored until
    // ResetDamageLock runs. With a limit of 2, the second hit closes the lock and both count.
    if (hitsThisSecond >= maxDamagePerSecond) canTakeDamage = false;
    Invoke("ResetDamageLock", kDamageLock);
    hp -= 1;
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Machine_Damaged);
    if (hp <= 0) {
        hp = 0;
        Die({}, {}, false, false);
    }
    DropPlatesFor(hp);
    VehicleLinks::BossBarReduceHp(1);
}

// The comparison is strict: with 10 starting points and a threshold of 0.5, a plate holds at 5
// left and drops at 4. A starting health of zero or less drops nothing and avoids the division.
std::array<bool, BalloonEnemyController::kPlateCount> BalloonEnemyController::PlatesBelow(int left,
                                                                                          int starting) {
    std::array<bool, kPlateCount> below{};
    if (starting <= 0) return below;
    const float ratio = static_cast<float>(left) / static_cast<float>(starting);
    for (int plate = 0; plate < kPlateCount; ++plate) below[plate] = ratio < kPlateThresholds[plate];
    return below;
}

// One hit can shed several plates if it crosses several thresholds.
void BalloonEnemyController::DropPlatesFor(int left) {
    const std::array<bool, kPlateCount> below = PlatesBelow(left, startHp);
    for (int plate = 0; plate < kPlateCount; ++plate) {
        if (below[plate] && !platesDropped[plate]) DropPlate(plate);
    }
}

void BalloonEnemyController::DropPlate(int plate) {
    // Marked first, so a plate without a body still hides its ropes and shows its effect just
    // once.
    platesDropped[plate] = true;
    const PlateFall& fall = kPlateFalls[plate];
    if (const Ref<Rigidbody2D>& body = metalPlates[plate]) {
        const Vec2 at = body->position();
        if (ParticleEmitter* effects = ParticleEmitter::Instance()) {
            effects->MetalBurst(at, kPlateBurstChips);
            effects->SmokeCluster(at);
        }
        EnemyLinks::PlayDistant(at, AudioEventType::Metal_Hit);
        GameObject* object = body->gameObject();
        // Unparented so the plate falls on its own instead of being carried along by the balloon's
        // movement.
        object->transform()->SetParent(nullptr);
        // Broken vehicle parts meet no figure.
        object->layer = LayerMask::NameToLayer(kPlateLayer);
        body->SetBodyType(RigidbodyType2D::Dynamic);
        body->SetVelocity(fall.velocity);
        body->SetAngularVelocity(static_cast<float>(Random::Range(kPlateMinSpin, kPlateMaxSpin)));
    }
    for (int rope : fall.hiddenRopes) {
        if (rope < static_cast<int>(ropes.size())) SetActive(ropes[static_cast<size_t>(rope)], false);
    }
    if (fall.damageEffect >= 0) SetActive(damageParticles[static_cast<size_t>(fall.damageEffect)], true);
}

void BalloonEnemyController::Die(Vec2, Vec2, bool, bool) {
    // Nothing below runs unless MarkDead accepts the death.
    if (!MarkDead()) return;
    SetActive(deadlyExplosion, true);
    for (const Ref<GameObject>& smoke : damageParticles) SetActive(smoke, false);
    SetActive(balloonSprite, false);
    SetActive(fire, false);
    if (respawnPlatform) {
        respawnPlatform->SetBodyType(RigidbodyType2D::Dynamic);
        // Off the balloon, the platform is not removed along with it below.
        respawnPlatform->transform()->SetParent(nullptr);
    }
    if (bottomPlatform) {
        if (auto* floor = bottomPlatform->GetComponent<Explodable>())
            floor->ExplodeAtPosition(bottomPlatform->transform()->position(), kFloorBreakRadius, true,
                                     ScorchType::Smoke);
    }
    SetActive(firePit, false);
    const Vec2 at = transform()->position();
    if (ParticleEmitter* effects = ParticleEmitter::Instance()) {
        effects->SmokeCluster(at);
        effects->MetalBurst(at, kPlateBurstChips);
    }
    EnemyLinks::PlayDistant(at, AudioEventType::Barrel_Explosion);
    VehicleLinks::BossBarKill();
    Destroy(gameObject(), kRemoveDelay);
}

}  // namespace ff
