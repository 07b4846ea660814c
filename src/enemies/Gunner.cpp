/*
 * Runs an enemy that shoots from behind a breakable shield. Once alerted it waits in an idle pose,
 * swings its aim blend back and forth until the barrel points at the player, locks the shot and
 * fires after a short wait; ResetShoot then opens the next round. The methods steer this through
 * animState, which Update writes to the animator, while the locked flag and two timers keep the
 * steps in order. The shield takes ordinary hits until it breaks, and death hands the body to the
 * ragdoll and sheds gun and shield.
 */
#include "src/enemies/Gunner.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "src/enemies/EnemyLinks.h"
#include "src/enemies/EnemyRagdoll.h"
#include "src/enemies/EnemyShots.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/projectiles/EnemyCannonBallController.h"
#include "src/world/Explodable.h"

namespace ff {

namespace {
constexpr const char* kAim = "Aim";

void Hide(const Ref<GameObject>& object) {
    if (object) object->SetActive(false);
}

Rigidbody2D* PartBody(const Ref<Explodable>& part) {
    return part ? part->GetComponent<Rigidbody2D>() : nullptr;
}
}  // namespace

// Methods are reached by these strings, including the Invoke calls below for ClearDamageLock,
// SettleShieldParts and DropGun, so renaming one means changing its string everywhere.
Gunner::Gunner() {
    BindMethod("Alerted", &Gunner::Alerted);
    BindMethod("CheckShield", &Gunner::CheckShield);
    BindMethod("Reload", &Gunner::Reload);
    BindMethod("ResetShoot", &Gunner::ResetShoot);
    BindMethod("Launch", &Gunner::Launch);
    BindMethod("IgnoreCollision", &Gunner::IgnoreCollision);
    BindMethod("StopIgnoreCollision", &Gunner::StopIgnoreCollision);
    BindMethod("Jump", &Gunner::Jump);
    BindMethod("DropGun", &Gunner::DropGun);
    BindMethod("ClearDamageLock", &Gunner::ClearDamageLock);
    BindMethod("SettleShieldParts", &Gunner::SettleShieldParts);
}

void Gunner::Awake() {
    if (!holder) holder = GetComponentInParent<EnemyDynamicHolder>();
}

void Gunner::Start() {
    animator = GetComponent<Animator>();
    // Read once from the projectile's template, because SweepAim needs the ball's gravity to work
    // out the launch speed before any ball exists.
    ballGravityScale = BallisticAim::TemplateGravityScale(projectile, ballGravityScale);
    GameObject* root = holder ? holder->gameObject() : gameObject();
    if (woodBlock) EnemyRagdoll::IgnoreCollisions(*root, woodBlock.Get());
    if (shield) {
        // The shield's colliders are gathered with inactive ones included and made to ignore the
        // body before the shield is switched on or off, so a gunner does not push against his own
        // cover.
        for (Collider2D* part : shield->GetComponentsInChildren<Collider2D>(true))
            EnemyRagdoll::IgnoreCollisions(*root, part);
        shield->SetActive(hasProtection);
    }
    // Detached so that the block stays where it is when the gunner moves. For one who starts awake
    // it is switched off further down.
    if (woodBlock) woodBlock->transform()->SetParent(nullptr);
    // Covers a part being blown up by something other than BreakShield. The subscriptions are kept
    // in shieldListeners so that BreakShield can drop them.
    for (const Ref<Explodable>& part : {shield_part_1, shield_part_2}) {
        if (part)
            shieldListeners.push_back(
                part->exploded.Subscribe([this](GameObject* broken) { OnShieldPartExploded(broken); }));
    }
    Invoke("SubscribeToPlayerEvents", kSubscribeDelay);
    if (isSleeping) {
        animState = GunnerState::sleeping;
    } else {
        if (woodBlock) woodBlock->gameObject()->SetActive(false);
        Hide(sleepEffect);
        animState = GunnerState::idle;
    }
    WriteState(animator.Get(), static_cast<int>(animState));
}

void Gunner::Update() {
    // A kinematic shield does not fall by itself, so once the gunner has moved too far from it, it
    // is let go. DetachShield makes the body dynamic, which ends this check.
    if (shield) {
        auto* body = shield->GetComponent<Rigidbody2D>();
        if (body && body->bodyType() == RigidbodyType2D::Kinematic &&
            Vec2::Distance(shield->transform()->position(), transform()->position()) > kShieldDetachDistance)
            DetachShield();
    }
    WriteState(animator.Get(), static_cast<int>(animState));
    // Counts only in the two idle poses, so the alert and squat animations do not use up the wait.
    // Past the limit the timer stays there, and aiming cannot start again until ResetShoot clears
    // it.
    if (alerted && !locked && aimTimer < kWaitBeforeAim &&
        (animState == GunnerState::idle || animState == GunnerState::squatIdle)) {
        aimTimer += Time::deltaTime();
        if (aimTimer >= kWaitBeforeAim) animState = GunnerState::aim;
    }
    SweepAim();
    // Fires once per lock: shotTimer stays at or above the limit after the shot, which keeps this
    // branch shut until ResetShoot.
    if (!isDead && locked && shotTimer < kWaitBeforeShot) {
        shotTimer += Time::fixedDeltaTime();
        if (shotTimer >= kWaitBeforeShot) Fire();
    }
}

Vec2 Gunner::BarrelDirection() const {
    if (!projSpawnPosition || !projSpawnBreech) return {-1.0f, 0.0f};
    return (projSpawnPosition->position() - projSpawnBreech->position()).Normalized();
}

// Keeps the last known position, so the sweep still has a point to aim at while there is no player
// holder.
Vec2 Gunner::SweepTarget() {
    if (PlayerDynamicHolder* platform = EnemyLinks::PlayerHolder()) {
        lastTarget = platform->transform()->position();
        targetSeen = true;
    }
    return lastTarget + kTargetOffset;
}

void Gunner::SweepAim() {
    // Waits for the transition to end, so the blend starts to move only when the aim pose is fully
    // in. Once locked, the sweep stops and the barrel holds its blend until the shot.
    if (isDead || locked || animState != GunnerState::aim || !animator || animator->IsInTransition(0)) return;
    aimBlend += Time::fixedDeltaTime() * sweep;
    // Clamps and turns round at each end. With sweep at 1, a blend of 0.99 and a step of 0.02 give
    // 1.01, which becomes 1.0, and the next step goes down to 0.98.
    if (aimBlend > 1.0f) {
        aimBlend = 1.0f;
        sweep = -sweep;
    } else if (aimBlend < 0.0f) {
        aimBlend = 0.0f;
        sweep = -sweep;
    }
    animator->SetFloat(kAim, aimBlend);
    if (!projSpawnPosition) return;
    const Vec2 toTarget = SweepTarget() - projSpawnPosition->position();
    const float angle = AimMath::SignedAngle(false, toTarget, BarrelDirection());
    if (angle > -kLockAngle && angle < kLockAngle) {
        // The speed is fixed at the moment of locking, for the barrel as it points now; Fire reads
        // the direction again but uses this speed.
        speed = BallisticAim::ShotSpeed(projSpawnPosition->position(), BarrelDirection(), ballGravityScale,
                                        aim, nextShot);
        locked = true;
        animState = GunnerState::shoot;
    }
}

void Gunner::Fire() {
    if (!projSpawnPosition) return;
    const Vec2 direction = BarrelDirection();
    // The ball is turned to match its flight: a direction of (-1, 0) gives 180 degrees.
    GameObject* ball = EnemyShots::Spawn(projectile, projSpawnPosition->position(),
                                         std::atan2(direction.y, direction.x) * kRad2Deg);
    if (ball) {
        if (auto* controller = ball->GetComponent<EnemyCannonBallController>()) {
            controller->damage = playerDamageMain;
            controller->damageSpeed = BallisticAim::kHarmfulBallSpeed;
            // The muzzle lies close to the gunner's own shield, so the ball must ignore its
            // colliders. This is set, like the damage, before the ball is made active.
            if (shield) {
                for (Collider2D* cover : shield->GetComponentsInChildren<Collider2D>(true))
                    controller->IgnoreCollisionWith(cover);
            }
        }
        ball->SetActive(true);
        if (auto* body = ball->GetComponent<Rigidbody2D>()) body->SetVelocity(direction * speed);
    }
    if (animator) animator->SetTrigger("shoot");
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Musket_Fire);
}

void Gunner::Reload() {
    if (animator) animator->SetTrigger("reload");
}

// The only place that releases the lock and clears both timers, so without it the gunner fires no
// second shot. The blend restarts in the middle, while sweep keeps its direction. A dead gunner's
// state is left alone.
void Gunner::ResetShoot() {
    locked = false;
    aimTimer = 0.0f;
    shotTimer = 0.0f;
    aimBlend = 0.5f;
    if (!isDead) animState = hasProtection ? GunnerState::squatIdle : GunnerState::idle;
}

void Gunner::Alert() {
    if (alerted) return;
    alerted = true;
    nextShot = 1;
    Hide(sleepEffect);
    // A sleeper has one fixed way to wake; otherwise one of the alert poses is drawn. The upper
    // bound of the integer range is exclusive, hence the + 1 that lets alert3 come up.
    animState = isSleeping
                    ? GunnerState::alertFromSleep
                    : static_cast<GunnerState>(Random::Range(static_cast<int>(GunnerState::alert1),
                                                             static_cast<int>(GunnerState::alert3) + 1));
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Enemy_Alert);
}

void Gunner::Alerted() {
    animState = GunnerState::idle;
}

// Takes the pose one step per call. With a shield the first call gives goSquat and the next
// squatIdle; after the shield is lost, getUp and then idle. It holds off during aiming and a
// locked shot, which a change of state would break.
void Gunner::CheckShield() {
    if (locked || animState == GunnerState::aim) return;
    if (hasProtection) {
        animState = crouched ? GunnerState::squatIdle : GunnerState::goSquat;
        crouched = true;
    } else {
        animState = crouched ? GunnerState::getUp : GunnerState::idle;
        crouched = false;
    }
}

// Electricity passes both the lock and the shield. Otherwise the lock merges hits that come close
// together, so the blow that breaks the shield cannot also kill; that takes another hit after
// kDamageLock.
void Gunner::DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric, DamageKind) {
    if (electric) {
        Die(hitPosition, sourcePosition, fall, true);
        return;
    }
    if (damageLock) return;
    damageLock = true;
    Invoke("ClearDamageLock", kDamageLock);
    if (hasProtection) {
        if (shieldHP == 2) BreakShield();
        return;
    }
    Die(hitPosition, sourcePosition, fall, false);
}

void Gunner::ClearDamageLock() {
    damageLock = false;
}

void Gunner::BreakShield() {
    shieldHP = 0;
    hasProtection = false;
    // Dropped before the parts explode, or their listeners would run OnShieldPartExploded in the
    // middle of this break.
    shieldListeners.clear();
    for (const Ref<Explodable>& part : {shield_part_1, shield_part_2}) {
        if (!part) continue;
        // Taken off the shield first, since destroying the shield below would take its children
        // with it.
        part->transform()->SetParent(nullptr);
        part->Explode({false, ScorchType::Fire});
    }
    if (shield) Destroy(shield.Get());
}

// Protection lasts while the other part still stands; that part is then loosened after a delay.
// With no other part left, the shield goes at once.
void Gunner::OnShieldPartExploded(GameObject* part) {
    const bool first = shield_part_1 && shield_part_1->gameObject() == part;
    const Ref<Explodable>& other = first ? shield_part_2 : shield_part_1;
    if (!other || other->gameObject() == part) {
        hasProtection = false;
        if (shield) Destroy(shield.Get());
        return;
    }
    Invoke("SettleShieldParts", kShieldPartDelay);
}

// Lets the remaining part fall under physics with its own collider, and switches off the collider
// of the shield as a whole so that it no longer covers the gap.
void Gunner::SettleShieldParts() {
    for (const Ref<Explodable>& part : {shield_part_1, shield_part_2}) {
        if (!part) continue;
        if (auto* collider = part->GetComponent<Collider2D>()) collider->SetEnabled(true);
        if (Rigidbody2D* body = PartBody(part)) body->SetBodyType(RigidbodyType2D::Dynamic);
    }
    if (shield) {
        if (auto* collider = shield->GetComponent<Collider2D>()) collider->SetEnabled(false);
    }
}

void Gunner::DetachShield() {
    if (!shield) return;
    if (auto* body = shield->GetComponent<Rigidbody2D>()) body->SetBodyType(RigidbodyType2D::Dynamic);
    shield->transform()->SetParent(nullptr);
}

// Reached from a stumble, a jump and, delayed, from death, so gunDropped lets only the first call
// act. The gun is unparented to fall by itself and gets a body if it has none.
void Gunner::DropGun() {
    if (!gunSr || gunDropped) return;
    gunDropped = true;
    for (SpriteRenderer* sprite : gunSr->GetComponentsInChildren<SpriteRenderer>(true))
        sprite->sortingOrder = kDroppedGunOrder;
    gunSr->transform()->SetParent(nullptr);
    auto* body = gunSr->GetComponent<Rigidbody2D>();
    if (!body) body = gunSr->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Dynamic);
    if (auto* collider = gunSr->GetComponent<Collider2D>()) collider->SetEnabled(true);
    Destroy(gunSr.Get(), kGunRemoveDelay);
}

void Gunner::FreeFall() {
    animState = GunnerState::falling;
    PlayFallingOnce();
}

void Gunner::LooseFooting() {
    DropGun();
    DetachShield();
    animState = GunnerState::looseFooting;
}

void Gunner::Jump() {
    DropGun();
    DetachShield();
    animState = GunnerState::jump;
    if (holder) holder->isJumping = true;
}

void Gunner::Launch() {
    LeapFromHolder(HolderBody());
}

void Gunner::IgnoreCollision() {}

void Gunner::StopIgnoreCollision() {}

Rigidbody2D* Gunner::HolderBody() const {
    return holder ? holder->body.Get() : nullptr;
}

void Gunner::BodyContactChild(const Collision2D& contact) {
    const bool falling = animState == GunnerState::falling || animState == GunnerState::looseFooting ||
                         animState == GunnerState::jump;
    DieOnHardContact(contact, falling, HolderBody());
}

void Gunner::BodyParticleHitChild(GameObject*) {
    // Particles can hit many times in a row; the flag makes the gunner catch fire and jump once
    // only.
    if (burning) return;
    burning = true;
    CatchFireAndJump();
}

void Gunner::Die(Vec2, Vec2 sourcePosition, bool fall, bool electric) {
    // A shield holds off death, except by a fall or electricity. Setting isDead straight after
    // makes any later call return here.
    if (isDead || (hasProtection && !fall && !electric)) return;
    isDead = true;
    // Stopped before the ragdoll is released, since a running animator would keep writing poses
    // over the limbs that physics moves.
    if (animator) animator->SetEnabled(false);
    Hide(alertMark);
    if (electric) StartCoroutine(SkeletonFlash());
    const int enemyLayer = LayerMask::NameToLayer("enemy");
    for (const Ref<GameObject>& hand : enemyHands) {
        if (hand) hand->layer = enemyLayer;
    }
    // The shield parts stay where they stand; only their colliders take part again.
    for (const Ref<Explodable>& part : {shield_part_1, shield_part_2}) {
        if (!part) continue;
        if (auto* collider = part->GetComponent<Collider2D>()) collider->SetEnabled(true);
    }
    EnemyRagdoll::Release(*gameObject(), HolderBody(), sourcePosition);
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Enemy_Death);
    Invoke("SpawnSoul", kSoulDelay);
    Hide(sleepEffect);
    Invoke("DropGun", Random::Range(kDropDelayMin, kDropDelayMax));
    // Removes the holder with everything still under it after the delay, so the timed calls above
    // have to come due before then. The shield is detached below and so is left out of it.
    Destroy(holder ? holder->gameObject() : gameObject(), kBodyRemoveDelay);
    DetachShield();
    MarkDead();
}

}  // namespace ff
