/*
 * Runs an archer from its idle pose through alert, aiming and shooting to victory or death. The
 * state variable animState is the hub: events such as Alert, FreeFall and Jump set it, and Update
 * writes it to the animator. In the pick state Update draws one aim target, ApproachAim moves the
 * animator's aim value toward it, and Shoot launches an arrow along the bow's current pose.
 * StartSteps has to run before the rest, so Respawn calls it when no animator has been fetched
 * yet.
 */
#include "src/enemies/BowTroop.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"
#include "src/enemies/AimPick.h"
#include "src/enemies/EnemyLinks.h"
#include "src/enemies/EnemyRagdoll.h"
#include "src/enemies/EnemyShots.h"
#include "src/frame/DelayedActions.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/projectiles/ArrowController.h"

namespace ff {

namespace {
constexpr const char* kAim = "Aim";

void Hide(const Ref<GameObject>& object) {
    if (object) object->SetActive(false);
}

// The launch speed that carries a shot fired at kReachElevation from spawn to target.
float ReachSpeed(Vec2 spawn, Vec2 target, float gravityScale) {
    const float gravity = Physics2D::settings().gravity.Length() * gravityScale;
    const float angle = BowTroop::kReachElevation * kDeg2Rad;
    const float distance = std::fabs(target.x - spawn.x);
    const float rise = target.y - spawn.y;
    // The arc equation solved for speed at a fixed elevation. At 45 degrees, a level target 20
    // away under gravity 10 would give a denominator of 20 and a speed of sqrt(4000 / 20) = 14.1.
    const float denominator = 2.0f * std::cos(angle) * std::cos(angle) * (distance * std::tan(angle) - rise);
    // A target on or above the line of fire makes the denominator zero or negative: no speed
    // reaches it, so the ceiling is used. The negated comparisons catch NaN as well.
    if (!(gravity > 0.0f) || !(denominator > 1e-4f)) return BowTroop::kMaxShotSpeed;
    const float speed = std::sqrt(gravity * distance * distance / denominator);
    return std::isfinite(speed) ? std::min(speed, BowTroop::kMaxShotSpeed) : BowTroop::kMaxShotSpeed;
}
}  // namespace

BowTroop::BowTroop(float defaultForce, float firstPickDelay)
    : force(defaultForce), firstPick(firstPickDelay) {
    // Delayed calls find methods by these strings, so a name here must match the one given to
    // Invoke. "RespawnAlert" leads to RespawnAlertNow, which forwards to RespawnAlert.
    BindMethod("Alerted", &BowTroop::Alerted);
    BindMethod("ReAlert", &BowTroop::ReAlert);
    BindMethod("Launch", &BowTroop::Launch);
    BindMethod("Sleeping", &BowTroop::Sleeping);
    BindMethod("Talking", &BowTroop::Talking);
    BindMethod("IgnoreCollision", &BowTroop::IgnoreCollision);
    BindMethod("StopIgnoreCollision", &BowTroop::StopIgnoreCollision);
    BindMethod("Jump", &BowTroop::Jump);
    BindMethod("DropWeapon", &BowTroop::DropWeapon);
    BindMethod("RespawnAlert", &BowTroop::RespawnAlertNow);
}

void BowTroop::Awake() {
    if (!holder) holder = GetComponentInParent<EnemyDynamicHolder>();
}

void BowTroop::Start() {
    StartSteps();
}

void BowTroop::StartSteps() {
    animator = GetComponent<Animator>();
    // Keeps the starting force, as Update and Respawn overwrite force itself.
    baseForce = force;
    startX = transform()->position().x;
    movedX = 0.0f;
    pickDelay = firstPick;
    missShotCount = AimPick::DrawMissShots(minMissShots, maxMissShots);
    if (woodBlock) {
        GameObject* root = holder ? holder->gameObject() : gameObject();
        // The holder, when there is one, is the root, so colliders beside the archer under it are
        // covered too. This comes before the block is detached from its parent.
        EnemyRagdoll::IgnoreCollisions(*root, woodBlock.Get());
        woodBlock->transform()->SetParent(nullptr);
    }
    Invoke("SubscribeToPlayerEvents", kSubscribeDelay);
    SetInitialState();
}

void BowTroop::SetInitialState() {
    if (idleType == BowIdleType::Sleeping) {
        isSleeping = true;
        animState = BowState::sleeping;
    } else {
        // Relies on BowState listing the idle poses after sleeping in the order of BowIdleType: an
        // idle type of value 2 becomes the state two after sleeping.
        animState = static_cast<BowState>(static_cast<int>(BowState::sleeping) + static_cast<int>(idleType));
        if (woodBlock) woodBlock->gameObject()->SetActive(false);
        Hide(sleepEffect);
        OnRestingPose();
    }
    WriteState(animator.Get(), static_cast<int>(animState));
}

void BowTroop::Update() {
    WriteState(animator.Get(), static_cast<int>(animState));
    const bool animating = animator && animator->enabled();
    if (animating && !targetPicked && animState == PickState()) {
        // The delay runs down only in the pick state with the animator enabled, so it measures
        // time spent in that pose, not time since Start.
        if (pickDelay > kPickThreshold) {
            pickDelay -= Time::deltaTime();
        } else {
            PickAim();
        }
    }
    // The victory flag lets this run once, or a new pose would be drawn every frame. Alert clears
    // it.
    if (animating && !victory && EnemyLinks::ActivePlayerIsDead()) {
        Hide(sleepEffect);
        animState = static_cast<BowState>(
            Random::Range(static_cast<int>(BowState::victory1), static_cast<int>(BowState::victory3) + 1));
        victory = true;
        ShotReset();
        OnVictory();
    }
    if (isEnemyMoving) {
        // Positive when the archer has moved left: from 10 to 7 gives 3.
        movedX = startX - transform()->position().x;
        force = MovingForce(movedX);
    }
}

void BowTroop::Alert() {
    // A repeated alert must not reset shotIndex, which would bring the miss shots back. ReAlert
    // lifts this guard.
    if (alerted) return;
    Hide(sleepEffect);
    animState = isSleeping ? BowState::alertFromSleep
                           : static_cast<BowState>(Random::Range(static_cast<int>(BowState::alert1),
                                                                 static_cast<int>(BowState::alert3) + 1));
    victory = false;
    alerted = true;
    shotIndex = 1;
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Enemy_Alert);
}

void BowTroop::ReAlert() {
    alerted = false;
    animState = BowState::idle;
}

void BowTroop::PickAim() {
    // Next also advances shotIndex, so each call uses up one shot; targetPicked keeps Update from
    // picking again on the next frame.
    target = AimPick::Next(shotIndex, missShotCount, minMissAngle, maxMissAngle, minAimAngle, maxAimAngle);
    targetPicked = true;
    OnAimPicked();
}

// Moves the aim by one step. Overshot means the step was longer than the gap and the aim was set
// right on the target; aimReached stays false until a later call finds the aim within the
// tolerance and returns Reached.
BowTroop::Approach BowTroop::ApproachAim(float step) {
    if (!animator) return Approach::Moving;
    const float aim = animator->GetFloat(kAim);
    if (std::fabs(aim - target) < kAimTolerance) {
        aimReached = true;
        return Approach::Reached;
    }
    const float delta = kAimSpeed * step;
    if (delta > std::fabs(target - aim)) {
        animator->SetFloat(kAim, target);
        return Approach::Overshot;
    }
    animator->SetFloat(kAim, aim + (target > aim ? delta : -delta));
    return Approach::Moving;
}

float BowTroop::LaunchForce(Vec2 spawn, float shotMass, float shotGravityScale) const {
    // A positive force is used as the impulse as it is. Otherwise a speed is worked out and
    // multiplied by the mass, since an impulse divided by mass is the change in velocity.
    if (force > 0.0f) return force;
    Vec2 aimPoint;
    const float speed = EnemyLinks::PlayerTarget(aimPoint) ? ReachSpeed(spawn, aimPoint, shotGravityScale)
                                                           : kReachFallbackSpeed;
    return speed * shotMass;
}

void BowTroop::Shoot(Vec2 deviation) {
    if (!arrowSpawnPosition || !arrowSpawnRotation) return;
    const Vec2 spawn = arrowSpawnPosition->position();
    // Points from the rotation marker to the spawn point. The shot's right axis is turned this way
    // and the launch goes along minus right, so the arrow flies toward the marker: with the marker
    // to the left, the angle is 0 and the shot goes left.
    const Vec2 back = (spawn - arrowSpawnRotation->position()).Normalized();
    GameObject* shot = EnemyShots::Spawn(arrowTemplate, spawn, std::atan2(back.y, back.x) * kRad2Deg);
    if (!shot) return;
    auto* arrow = shot->GetComponent<ArrowController>();
    if (arrow) {
        // Filled in before SetActive, so the arrow has its start point and damage as soon as it
        // becomes active.
        arrow->oldPosition = spawn;
        arrow->arrowDamage = playerDamageMain;
    }
    shot->SetActive(true);
    if (auto* body = shot->GetComponent<Rigidbody2D>()) {
        // The sum is not normalized again, so a deviation changes the strength of the shot as well
        // as its direction.
        const Vec2 direction = -shot->transform()->right() + deviation;
        body->AddForce(direction * LaunchForce(spawn, body->mass(), body->gravityScale()),
                       ForceMode2D::Impulse);
    }
    if (arrow) arrow->isForceApplied = true;
    EnemyLinks::Play(AudioEventType::Arrow_Shoot);
}

Rigidbody2D* BowTroop::HolderBody() const {
    return holder ? holder->body.Get() : nullptr;
}

void BowTroop::DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric, DamageKind) {
    // There is no health to subtract from: a hit kills unless Die turns it away.
    Die(hitPosition, sourcePosition, fall, electric);
}

void BowTroop::FreeFall() {
    animState = BowState::falling;
    PlayFallingOnce();
    ShotReset();
}

void BowTroop::LooseFooting() {
    animState = BowState::looseFooting;
    ShotReset();
}

void BowTroop::Jump() {
    animState = BowState::jump;
    if (holder) holder->isJumping = true;
    ShotReset();
}

void BowTroop::Launch() {
    LeapFromHolder(HolderBody());
}

void BowTroop::Sleeping() {
    Ref<BowTroop> self(this);
    DelayedActions::InvokeAfter(
        this, Random::Range(kSleepSoundMin, kSleepSoundMax),
        [self] {
            // The troop may be destroyed or woken before the delay ends, so both are checked when
            // the call comes.
            if (self && self->isSleeping) EnemyLinks::Play(AudioEventType::Enemy_Sleeps);
        },
        false);
}

void BowTroop::Talking() {}

void BowTroop::IgnoreCollision() {
    for (const Ref<Collider2D>& part : bodyparts) {
        // As triggers the parts pass through other colliders instead of pushing against them.
        if (part) part->SetIsTrigger(true);
    }
}

void BowTroop::StopIgnoreCollision() {
    for (const Ref<Collider2D>& part : bodyparts) {
        if (part) part->SetIsTrigger(false);
    }
}

void BowTroop::Respawn(float minimumAim, float maximumAim) {
    if (!animator) StartSteps();
    if (woodBlock) woodBlock->gameObject()->SetActive(false);
    Hide(sleepEffect);
    if (animator) animator->Play("Base Layer.Respawn", 0, 0.0f);
    // Both ranges become the same, so the miss count no longer affects where a shot aims.
    minMissAngle = minAimAngle = minimumAim;
    maxMissAngle = maxAimAngle = maximumAim;
    // Makes a later Alert return at once, so it cannot replace the respawn's own alert.
    alerted = true;
    isEnemyMoving = true;
    force = kRespawnDefaultForce;
    if (PlayerDynamicHolder* platform = EnemyLinks::PlayerHolder()) {
        const float distance = Vec2::Distance(transform()->position(), platform->transform()->position());
        // Grows linearly with the distance: halfway between the near and far distances gives the
        // mean of the two forces.
        force = Mathf::Lerp(kRespawnMinForce, kRespawnMaxForce,
                            Mathf::InverseLerp(RespawnNearDistance(), kRespawnFarDistance, distance));
    }
    Invoke("RespawnAlert", kRespawnAlertDelay);
}

void BowTroop::RespawnAlertNow() {
    RespawnAlert();
}

void BowTroop::BodyContactChild(const Collision2D& contact) {
    const bool falling =
        animState == BowState::falling || animState == BowState::looseFooting || animState == BowState::jump;
    DieOnHardContact(contact, falling, HolderBody());
}

void BowTroop::BodyParticleHitChild(GameObject*) {
    // Fire particles can hit many times; only the first hit sets the archer alight.
    if (burning) return;
    burning = true;
    CatchFireAndJump();
}

void BowTroop::Die(Vec2, Vec2 sourcePosition, bool fall, bool electric) {
    // Protection stops ordinary hits but neither a fall nor electricity. The isDead test keeps a
    // second hit from releasing the body and scheduling the soul and weapon drop again.
    if (isDead || (hasProtection && !fall && !electric)) return;
    isDead = true;
    // An enabled animator would keep posing the limbs against the physics; disabling it also ends
    // aim picks and victory poses in Update.
    if (animator) animator->SetEnabled(false);
    Hide(alertMark);
    if (electric) StartCoroutine(SkeletonFlash());
    // The parts may still be triggers from IgnoreCollision, and a released body needs solid ones
    // to land on the ground.
    StopIgnoreCollision();
    const int enemyLayer = LayerMask::NameToLayer("enemy");
    for (const Ref<GameObject>& hand : enemyHands) {
        if (hand) hand->layer = enemyLayer;
    }
    EnemyRagdoll::Release(*gameObject(), HolderBody(), sourcePosition);
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Enemy_Death);
    Invoke("SpawnSoul", kSoulDelay);
    Hide(sleepEffect);
    Invoke("DropWeapon", Random::Range(kDropDelayMin, kDropDelayMax));
    // Removes the object on which the soul and weapon calls are pending, so this delay has to
    // outlast both of theirs.
    Destroy(holder ? holder->gameObject() : gameObject(), kBodyRemoveDelay);
    MarkDead();
}

}  // namespace ff
