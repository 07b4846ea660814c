/*
 * Runs the gunner as a state machine in which animation events, tweens and physics steps hand over
 * to each other. A take-off clip calls PropellerPop and GetOffGround, whose tweens end in
 * PrepareShot; from there SweepAim locks, FixedUpdate times the shot, and Shoot, EndRecoil,
 * FlyToRandomPoint and Arrive lead back to PrepareShot. animState is what the animator is shown,
 * while isFlying, takingOff, aimLocked and shotCycle decide which step may run. Die ends the loop,
 * and callbacks still pending check isDead or a Ref to the gunner.
 */
#include "src/vehicles/FlyingGunner.h"

#include <array>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "src/enemies/EnemyLinks.h"
#include "src/enemies/EnemyRagdoll.h"
#include "src/enemies/EnemyShots.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/projectiles/EnemyCannonBallController.h"

namespace ff {

namespace {
constexpr const char* kAim = "Aim";
constexpr int kGroundQuery = 8;
}  // namespace

FlyingGunner::FlyingGunner() {
    // The names must match those the take-off clips use for their events, since the methods are
    // reached by string.
    BindMethod("PropellerPop", &FlyingGunner::PropellerPop);
    BindMethod("GetOffGround", &FlyingGunner::GetOffGround);
}

void FlyingGunner::Awake() {
    if (!flyingHolder) flyingHolder = GetComponentInParent<EnemyFlyingHolder>();
}

void FlyingGunner::Start() {
    animator = GetComponent<Animator>();
    projectileGravityScale = BallisticAim::TemplateGravityScale(projectile, projectileGravityScale);
    // The last known position stays in targetPosition, so AimPoint still has a target when no
    // player platform is found later.
    if (PlayerDynamicHolder* platform = EnemyLinks::PlayerHolder())
        targetPosition = platform->transform()->position();
    WriteState(animator.Get(), static_cast<int>(animState));
    Invoke("SubscribeToPlayerEvents", kSubscribeDelay);
}

void FlyingGunner::Update() {
    WriteState(animator.Get(), static_cast<int>(animState));
    if (!isDead && !inVictory && EnemyLinks::ActivePlayerIsDead()) {
        // The pose depends on where the player's death finds him. The animator was already written
        // above, so it sees this state at the next Update.
        animState = isFlying ? FlyingGunnerState::idleFlight : FlyingGunnerState::idleGround;
        inVictory = true;
    }
    if (propeller) {
        propeller->WatchPop();
        propeller->KeepSound(isFlying && !isDead);
    }
}

void FlyingGunner::FixedUpdate() {
    SweepAim();
    // Once the timer passes kShotDelay this condition stays false until PrepareShot zeroes it, so
    // one lock gives one shot. inVictory is not asked here: a shot already locked still goes off
    // after the player has died.
    if (!isDead && aimLocked && shotTimer < kShotDelay) {
        shotTimer += Time::fixedDeltaTime();
        if (shotTimer > kShotDelay) Shoot();
    }
    // isFlying is set only at the end of the rise, so the structure he takes off from does not
    // kill him.
    if (isFlying && !isDead && TouchesGround()) Die({}, {}, false, false);
}

Vec2 FlyingGunner::BarrelDirection() const {
    // Without both barrel points he is taken to aim straight left.
    if (!projSpawnPosition || !projSpawnBreech) return {-1.0f, 0.0f};
    return (projSpawnPosition->position() - projSpawnBreech->position()).Normalized();
}

Vec2 FlyingGunner::AimPoint() {
    if (PlayerDynamicHolder* platform = EnemyLinks::PlayerHolder())
        targetPosition = platform->transform()->position();
    // With the target at y 5, a gunner at y 12 is high (10 > 5) and aims at y 20; one at y 6 is
    // not and aims at y 13.
    const bool high = transform()->position().y - kHighAbove > targetPosition.y;
    return targetPosition + (high ? kHighAimOffset : kLowAimOffset);
}

void FlyingGunner::SweepAim() {
    if (isDead || inVictory || animState != FlyingGunnerState::aiming || aimLocked) return;
    // The blend runs back and forth between 0 and 1, 2.5 seconds each way at 0.4 per second. It is
    // clamped before the turn, so an overshoot cannot flip the direction twice.
    aimBlend += Time::fixedDeltaTime() * sweep;
    if (aimBlend > 1.0f) {
        aimBlend = 1.0f;
        sweep = -sweep;
    } else if (aimBlend < 0.0f) {
        aimBlend = 0.0f;
        sweep = -sweep;
    }
    if (animator) animator->SetFloat(kAim, aimBlend);
    if (!projSpawnPosition) return;
    const Vec2 toAim = AimPoint() - projSpawnPosition->position();
    const float angle = AimMath::SignedAngle(false, toAim, BarrelDirection());
    if (angle > -kLockAngle && angle < kLockAngle) {
        // The speed is settled at the moment of the lock; a player who moves during the shot delay
        // does not change it. aimLocked also stops the sweep, which holds aimBlend where it
        // matched.
        shotSpeed = BallisticAim::ShotSpeed(projSpawnPosition->position(), BarrelDirection(),
                                            projectileGravityScale, aim, shotNumber);
        aimLocked = true;
    }
}

void FlyingGunner::Shoot() {
    if (!projSpawnPosition) return;
    const Vec2 direction = BarrelDirection();
    GameObject* ball = EnemyShots::Spawn(projectile, projSpawnPosition->position(),
                                         std::atan2(direction.y, direction.x) * kRad2Deg);
    if (ball) {
        if (auto* controller = ball->GetComponent<EnemyCannonBallController>()) {
            // Damage and the colliders to ignore are set before the ball is activated, so that it
            // does not start out by striking the gunner's own body.
            controller->damage = playerDamageMain;
            controller->damageSpeed = BallisticAim::kHarmfulBallSpeed;
            for (const Ref<Collider2D>& own : bodyColliders) {
                if (own) controller->IgnoreCollisionWith(own.Get());
            }
        }
        ball->SetActive(true);
        if (auto* body = ball->GetComponent<Rigidbody2D>()) body->SetVelocity(direction * shotSpeed);
    }
    ++shots;
    if (animator) animator->SetTrigger("shoot");
    if (shootFX) shootFX->Play();
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Musket_Fire);

    // Stays true through recoil and hop until Arrive, which keeps OnPlayerRespawned from starting
    // a second hop beside this one.
    shotCycle = true;
    // The push is opposite to the shot: firing straight left moves him 1.5 units right. EndRecoil
    // gets the same vector, so subtracting it brings him back to where he fired.
    const Vec2 back = direction * -kRecoil;
    Ref<FlyingGunner> self(this);
    Tweens::Move(transform(), transform()->position() + back, kRecoilTime)
        .SetEase(Ease::InOutSine)
        .OnComplete([self, back] {
            if (self) self->EndRecoil(back);
        });
}

void FlyingGunner::EndRecoil(Vec2 back) {
    Ref<FlyingGunner> self(this);
    auto reload = [self] {
        if (!self) return;
        if (self->animator) self->animator->SetTrigger("reload");
        self->FlyToRandomPoint();
    };
    // A dead gunner is not pulled back, as his body now belongs to the ragdoll; FlyToRandomPoint
    // then returns at once.
    if (isDead) {
        reload();
        return;
    }
    Tweens::Move(transform(), transform()->position() - back, kRecoilTime).SetEase(Ease::InOutSine).OnComplete(reload);
}

void FlyingGunner::FlyToRandomPoint() {
    if (isDead) return;
    ++hops;
    // Set here as well because a revival can start a hop without a shot before it.
    shotCycle = true;
    const Vec2 target = flyArea.DrawHopTarget(transform()->position());
    Ref<FlyingGunner> self(this);
    flyArea.Hop(gameObject(), transform(), target, [self] {
        if (self) self->Arrive();
    });
}

void FlyingGunner::Arrive() {
    shotCycle = false;
    PrepareShot();
}

void FlyingGunner::PrepareShot() {
    // The lock and timer are reset even during victory, but he takes up aiming only while the
    // player lives; otherwise the revival sends him on.
    aimLocked = false;
    shotTimer = 0.0f;
    if (!inVictory && !isDead) animState = FlyingGunnerState::aiming;
}

void FlyingGunner::Alert() {
    if (isAlerted || isDead) return;
    isAlerted = true;
    inVictory = false;
    shotNumber = 1;
    // The hands stay triggers through the take-off and turn solid again when the rise ends.
    SetHandsTrigger(true);
    // One knocked off his holder is already on his way up; the alert only wakes him.
    if (!takingOff && animState != FlyingGunnerState::jumpToFly)
        animState = static_cast<FlyingGunnerState>(Random::Range(static_cast<int>(FlyingGunnerState::alert1),
                                                                 static_cast<int>(FlyingGunnerState::alert3) + 1));
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Enemy_Alert);
}

void FlyingGunner::OnPlayerRespawned() {
    if (!inVictory) return;
    inVictory = false;
    shotNumber = 1;
    // A shot cycle or a take-off still under way carries on by itself and ends in aiming.
    if (shotCycle || (takingOff && !isFlying)) return;
    if (isFlying) {
        FlyToRandomPoint();
    } else {
        // From the ground he goes straight to the take-off clip, without an alert pose.
        animState = FlyingGunnerState::jumpToFly;
    }
}

void FlyingGunner::JumpInAir() {
    if (isDead || takingOff) return;
    // Only the pose changes here; the lift itself waits for the clip to call GetOffGround.
    animState = FlyingGunnerState::jumpToFly;
}

void FlyingGunner::PropellerPop() {
    // The holder's body has to go before he leaves it. Its physicsRemoved flag also keeps its own
    // take-off test from firing afterwards.
    if (flyingHolder) flyingHolder->DestroyPhysicsComponents();
    if (propeller) propeller->Pop();
}

void FlyingGunner::GetOffGround() {
    if (isDead || takingOff) return;
    // Never cleared again, so he takes off once in his life and later knocks or events are
    // ignored.
    takingOff = true;
    animState = FlyingGunnerState::idleFlight;
    if (dust) dust->Play();
    // A body of his own lets the debris he flies into meet him once the holder's is gone.
    if (!GetComponent<Rigidbody2D>()) gameObject()->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Ref<FlyingGunner> self(this);
    const float top = transform()->position().y + kRiseHeight;
    Tweens::To(
        gameObject(), [self] { return self ? self->transform()->position().y : 0.0f; },
        [self](float y) {
            // Only y is driven; x is read afresh at each step. After death the tween runs on
            // without effect, which leaves the falling body alone.
            if (self && !self->isDead) self->transform()->SetPosition({self->transform()->position().x, y});
        },
        top, kRiseTime)
        .SetEase(Ease::InOutSine)
        .OnComplete([self] {
            if (!self) return;
            // Set even if he died during the rise; the check two lines down then keeps him from
            // flying on.
            self->isFlying = true;
            self->SetHandsTrigger(false);
            if (self->isDead) return;
            self->flyArea.FlyToCentre(self->gameObject(), self->transform(), [self] {
                if (self) self->PrepareShot();
            });
        });
}

void FlyingGunner::SetHandsTrigger(bool trigger) {
    for (const Ref<Collider2D>& hand : enemyHands) {
        if (hand) hand->SetIsTrigger(trigger);
    }
}

bool FlyingGunner::TouchesGround() const {
    std::array<Collider2D*, kGroundQuery> found{};
    for (const Ref<Collider2D>& own : bodyColliders) {
        // Disabled colliders are skipped, and only the first count entries are read, as the buffer
        // still holds results of the collider before.
        if (!own || !own->enabled()) continue;
        const int count = own->Overlap(ContactFilter2D{}, found);
        for (int i = 0; i < count; ++i) {
            if (found[i] && found[i]->gameObject()->CompareTag("Ground")) return true;
        }
    }
    return false;
}

void FlyingGunner::DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric, DamageKind) {
    Die(hitPosition, sourcePosition, fall, electric);
}

void FlyingGunner::BodyContactChild(const Collision2D& contact) {
    DieOnHardContact(contact, isFlying, nullptr);
}

void FlyingGunner::BodyParticleHitChild(GameObject*) {
    // Flames hit with many particles, and the flag lets only the first raise the castle alarm and
    // start the burning. It is separate from isDead, so a gunner killed some other way can still
    // catch fire.
    if (isBurning) return;
    isBurning = true;
    Die(transform()->position(), transform()->position(), false, false);
    EnemyLinks::RaiseAttackedCastle();
    StartCoroutine(GetBurningParticles(burningParts));
}

void FlyingGunner::DropGun() {
    if (!gun) return;
    // Freed from the body, the gun falls by itself and has its own removal time. Clearing the
    // reference makes a second call do nothing.
    gun->transform()->SetParent(nullptr);
    auto* body = gun->GetComponent<Rigidbody2D>();
    if (!body) body = gun->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Dynamic);
    if (auto* collider = gun->GetComponent<Collider2D>()) {
        collider->SetIsTrigger(false);
        collider->SetEnabled(true);
    }
    Destroy(gun.Get(), kGunRemoveDelay);
    gun = nullptr;
}

void FlyingGunner::Die(Vec2, Vec2 sourcePosition, bool, bool electric) {
    if (isDead) return;
    // Set before anything else, so that a further hit arriving while he falls apart returns at the
    // top.
    isDead = true;
    if (animator) animator->SetEnabled(false);
    if (alertMark) alertMark->SetActive(false);
    if (electric) StartCoroutine(SkeletonFlash());
    const int enemyLayer = LayerMask::NameToLayer("enemy");
    for (const Ref<Collider2D>& hand : enemyHands) {
        if (!hand) continue;
        hand->SetIsTrigger(false);
        hand->gameObject()->layer = enemyLayer;
    }
    // Fetched before DestroyPhysicsComponents below, which clears rb. After a take-off it is
    // already null, as PropellerPop has removed the body.
    Rigidbody2D* holderBody = flyingHolder ? flyingHolder->rb.Get() : nullptr;
    EnemyRagdoll::Release(*gameObject(), holderBody, sourcePosition);
    const int deadLayer = LayerMask::NameToLayer("deadBody");
    for (const Ref<Collider2D>& own : bodyColliders) {
        if (own) own->gameObject()->layer = deadLayer;
    }
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Enemy_Death);
    Invoke("SpawnSoul", kSoulDelay);
    DropGun();
    // Detached, the propeller falls and fades on its own and does not wait for the body's removal.
    if (propeller) propeller->Fade(true);
    if (flyingHolder) flyingHolder->DestroyPhysicsComponents();
    // With a holder, the holder's object is the one removed, and the gunner goes with it as its
    // child.
    Destroy(flyingHolder ? flyingHolder->gameObject() : gameObject(), kBodyRemoveDelay);
    MarkDead();
}

}  // namespace ff
