/*
 * Runs what gun crews share: idling, aiming, firing, falling and dying. Update picks a target once
 * the state is aim, FixedUpdate sweeps the "Aim" value toward it, and OnAimReached tells the
 * derived class, which decides when to call FireBall. ShotReset then clears the aim flags, and the
 * idle pause leads to OnPauseOver and the next round. The derived class must leave idle there and
 * enter the later states. Animation events and outside hits change the same animState, which
 * Update writes to the animator.
 */
#include "src/enemies/GunCrew.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"
#include "src/enemies/AimPick.h"
#include "src/enemies/CrewGun.h"
#include "src/enemies/EnemyLinks.h"
#include "src/enemies/EnemyRagdoll.h"
#include "src/enemies/EnemyShots.h"
#include "src/frame/DelayedActions.h"
#include "src/frame/SoundManager.h"
#include "src/projectiles/EnemyCannonBallController.h"

namespace ff {

namespace {
constexpr const char* kAimParameter = "Aim";
constexpr const char* kShootParameter = "Shoot";

void Hide(const Ref<GameObject>& object) {
    if (object) object->SetActive(false);
}

// Recurses through the children, so the whole tree below root ends up on the layer.
void SetLayerBelow(GameObject& root, int layer) {
    root.layer = layer;
    for (Transform* child : root.transform()->children()) SetLayerBelow(*child->gameObject(), layer);
}
}  // namespace

GunCrew::GunCrew() {
    BindMethod("Alerted", &GunCrew::Alerted);
    BindMethod("ReAlert", &GunCrew::ReAlert);
    BindMethod("Aim", &GunCrew::Aim);
    BindMethod("SwitchIdleAnim", &GunCrew::SwitchIdleAnim);
    BindMethod("Launch", &GunCrew::Launch);
    BindMethod("Sleeping", &GunCrew::Sleeping);
    BindMethod("Talking", &GunCrew::Talking);
    BindMethod("IgnoreCollision", &GunCrew::IgnoreCollision);
    BindMethod("StopIgnoreCollision", &GunCrew::StopIgnoreCollision);
    BindMethod("Jump", &GunCrew::Jump);
    BindMethod("HideFlash", &GunCrew::HideFlash);
}

void GunCrew::Awake() {
    if (!holder) holder = GetComponentInParent<EnemyDynamicHolder>();
}

void GunCrew::Start() {
    animator = GetComponent<Animator>();
    GameObject* root = holder ? holder->gameObject() : gameObject();
    // The crew stands against the barrel; without this, its body parts and the barrel would push
    // each other apart.
    if (cannonBody) {
        for (Collider2D* part : cannonBody->gameObject()->GetComponentsInChildren<Collider2D>(true))
            IgnoreCollisionWithBodyparts(part);
    }
    // Collisions with the block are switched off before it is detached; from then on it no longer
    // moves with the crew.
    if (woodBlock) {
        EnemyRagdoll::IgnoreCollisions(*root, woodBlock.Get());
        woodBlock->transform()->SetParent(nullptr);
    }
    missShotCount = AimPick::DrawMissShots(minMissShots, maxMissShots);
    if (idleType == BowIdleType::Sleeping) {
        animState = GunCrewState::idleSleeping;
    } else {
        // The idle type is an offset from startingIdle, so type 2 gives the third state counted
        // from there. The two enums must stay in step. Sleeping is handled apart, and it alone
        // keeps the block and the sleep effect.
        animState = static_cast<GunCrewState>(static_cast<int>(GunCrewState::startingIdle) +
                                              static_cast<int>(idleType));
        if (woodBlock) woodBlock->gameObject()->SetActive(false);
        Hide(sleepEffect);
    }
    Invoke("SubscribeToPlayerEvents", kSubscribeDelay);
    WriteState(animator.Get(), static_cast<int>(animState));
}

void GunCrew::Update() {
    // Written first, so a state chosen further down reaches the animator on the next frame.
    WriteState(animator.Get(), static_cast<int>(animState));
    const bool animating = animator && animator->enabled();
    // The pause runs only in idle with a live animator. Once it is used up, OnPauseOver is called
    // on each frame until the state changes or victory is set.
    if (animating && animState == GunCrewState::idle) {
        if (pickDelay > kPickThreshold) {
            pickDelay -= Time::deltaTime();
        } else if (!victory) {
            OnPauseOver();
        }
    }
    // targetPicked holds the choice until ShotReset, so one aim has one target.
    if (animState == GunCrewState::aim && !targetPicked) {
        // Stored now because FireBall needs it only after the sweep. With missShotCount at 2,
        // indexes 1 and 2 are misses and 3 is not.
        currentShotMisses = shotIndex <= missShotCount;
        target =
            AimPick::Next(shotIndex, missShotCount, minMissAngle, maxMissAngle, minAimAngle, maxAimAngle);
        targetPicked = true;
        OnAimPicked();
    }
    if (!isDead && !victory && EnemyLinks::ActivePlayerIsDead()) {
        // Must come before the victory state is set: a derived ShotReset may set the state to
        // idle, as the cannoneer's does, and would overwrite it.
        ShotReset();
        Hide(sleepEffect);
        animState = static_cast<GunCrewState>(Random::Range(static_cast<int>(GunCrewState::victory1),
                                                            static_cast<int>(GunCrewState::victory3) + 1));
        victory = true;
        StopRotationSound();
    }
    if (Time::timeScale() == 0.0f) StopRotationSound();
}

// After death neither the sweep nor the derived step runs, so Die itself has to stop the rotation
// sound.
void GunCrew::FixedUpdate() {
    if (isDead) return;
    ApproachAim();
    OnFixedStep();
}

// Moves "Aim" at a constant rate. At a rate of 0.125, speedOfAiming 1 and a 0.02 s step, it gains
// 0.0025 per step, so going from 0 to 0.5 takes 200 steps, or 4 s. It does nothing before a pick
// or after arrival.
void GunCrew::ApproachAim() {
    if (!targetPicked || aimReached) return;
    if (!rotationPlaying) {
        // Set even when there is no sound manager, so the start is tried once per sweep.
        rotationPlaying = true;
        if (SoundManager* sound = SoundManager::Instance())
            rotationSound = sound->PlayDistantAudio(transform()->position(), AudioEventType::Cannon_Rotate,
                                                    LoopRotationSound());
    }
    const float aim = GunAim();
    const float step = AimRate() * speedOfAiming * Time::fixedDeltaTime();
    // The last step lands on the target itself; a full step there could overshoot and make the gun
    // swing back and forth.
    if (std::fabs(aim - target) < kAimTolerance || step >= std::fabs(target - aim)) {
        SetGunAim(target);
        aimReached = true;
    } else {
        SetGunAim(aim + (target > aim ? step : -step));
    }
    // The sound ends before OnAimReached, which is called once per aim because aimEnded stays set
    // until ShotReset.
    if (aimReached && !aimEnded) {
        aimEnded = true;
        StopRotationSound();
        OnAimReached();
    }
}

// The gun's animator is the reference; the crew's own value is read only without one.
float GunCrew::GunAim() const {
    if (gun && gun->cannonAnim) return gun->cannonAnim->GetFloat(kAimParameter);
    return animator ? animator->GetFloat(kAimParameter) : 0.0f;
}

// Both animators get the same value, so the crew's pose keeps up with the barrel.
void GunCrew::SetGunAim(float value) {
    if (gun && gun->cannonAnim) gun->cannonAnim->SetFloat(kAimParameter, value);
    if (animator) animator->SetFloat(kAimParameter, value);
}

// May be called at any time, with or without a sound playing. Clearing the flag lets the next
// sweep start its own sound.
void GunCrew::StopRotationSound() {
    if (rotationSound) rotationSound->Stop();
    rotationSound = nullptr;
    rotationPlaying = false;
}

void GunCrew::OnDestroy() {
    StopRotationSound();
}

// Points from the breech to the muzzle; with either point unset, the shot goes straight left.
Vec2 GunCrew::BarrelDirection() const {
    if (!projectilePosition || !projectileBreech) return {-1.0f, 0.0f};
    return (projectilePosition->position() - projectileBreech->position()).Normalized();
}

void GunCrew::FireBall() {
    if (!projectilePosition) return;
    const Vec2 muzzle = projectilePosition->position();
    const Vec2 direction = BarrelDirection();
    // The ball is turned along the barrel; a direction of (-1, 0) gives 180 degrees.
    GameObject* ball = EnemyShots::Spawn(projectile, muzzle, std::atan2(direction.y, direction.x) * kRad2Deg);
    if (!ball) return;
    auto* controller = ball->GetComponent<EnemyCannonBallController>();
    // Damage and ignored colliders are set before the ball is activated, because it starts at the
    // muzzle and could otherwise hit its own gun.
    if (controller) {
        controller->damage = playerDamageMain;
        controller->damageSpeed = BallisticAim::kHarmfulBallSpeed;
        if (gun) {
            for (Collider2D* part : gun->gameObject()->GetComponentsInChildren<Collider2D>(true))
                controller->IgnoreCollisionWith(part);
        }
    }
    ball->SetActive(true);
    if (auto* body = ball->GetComponent<Rigidbody2D>()) {
        float impulse = shootStrength;
        // A positive shootStrength is used as the impulse directly. Otherwise a launch speed is
        // worked out from the muzzle, the direction and the player's position if there is one, and
        // multiplied by the mass: speed 20 and mass 5 give 100.
        if (impulse <= 0.0f) {
            Vec2 aimPoint;
            const bool seen = EnemyLinks::PlayerTarget(aimPoint);
            float speed = BallisticAim::LaunchSpeed(muzzle, direction, seen ? &aimPoint : nullptr,
                                                    body->gravityScale(), reach.maxSpeed);
            // A planned miss alters the speed, not the direction, so the barrel still matches the
            // flight.
            if (currentShotMisses) speed += BallisticAim::SpeedOffset(false, reach);
            // The offset could push the speed below zero, which would send the ball backward; it
            // is cut off at zero.
            impulse = std::max(0.0f, speed) * body->mass();
        }
        body->AddForce(direction * impulse, ForceMode2D::Impulse);
    }
    ++fired;
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Cannon_Bazooka_Shot);
    if (shootFX) {
        shootFX->SetActive(true);
        Invoke("HideFlash", kFlashTime);
    }
}

void GunCrew::HideFlash() {
    Hide(shootFX);
}

// The three flags go together: one left set would block the next pick, the sweep or the call of
// OnAimReached. shotIndex is not reset, so planned misses are not repeated after each shot.
void GunCrew::ShotReset() {
    if (gun && gun->cannonAnim) gun->cannonAnim->SetBool(kShootParameter, false);
    targetPicked = false;
    aimReached = false;
    aimEnded = false;
}

// A sleeper gets its own waking state, the others one of three alert clips. Setting shotIndex to 1
// restarts the planned misses.
void GunCrew::Alert() {
    if (alerted) return;
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Enemy_Alert);
    if (animState == GunCrewState::idleSleeping) {
        animState = GunCrewState::alert;
        Hide(sleepEffect);
    } else {
        animState = static_cast<GunCrewState>(Random::Range(static_cast<int>(GunCrewState::idleAlert1),
                                                            static_cast<int>(GunCrewState::idleAlert3) + 1));
    }
    victory = false;
    alerted = true;
    shotIndex = 1;
    // The gun's animator is switched on only while the gun is whole, so a broken or separated gun
    // is not posed again.
    if (gun && gun->cannonAnim && !gun->isDestroyed() && !gun->isSeparated()) {
        gun->cannonAnim->SetEnabled(true);
        gun->cannonAnim->SetBool(kShootParameter, false);
    }
}

void GunCrew::ReAlert() {
    alerted = false;
    animState = GunCrewState::idle;
}

// Entering this state is what makes Update pick a target.
void GunCrew::Aim() {
    animState = GunCrewState::aim;
}

// Acts only within the idle range, so an event arriving after an alert cannot pull the crew back
// to idling. The new clip is drawn from idleLooking to idleStanding.
void GunCrew::SwitchIdleAnim() {
    const int first = static_cast<int>(GunCrewState::startingIdle);
    const int last = static_cast<int>(GunCrewState::idleStanding);
    const int now = static_cast<int>(animState);
    if (now >= first && now <= last)
        animState =
            static_cast<GunCrewState>(Random::Range(static_cast<int>(GunCrewState::idleLooking), last + 1));
}

bool GunCrew::HasLostBalance() const {
    return animState == GunCrewState::looseFooting || animState == GunCrewState::jump;
}

// The sound is stopped here because the gun may break in the middle of a sweep.
void GunCrew::DestroyCannon() {
    StopRotationSound();
    if (gun) gun->BreakApart();
}

void GunCrew::IgnoreCollisionWithBodyparts(Collider2D* collider) {
    if (!collider) return;
    for (const Ref<Collider2D>& part : bodyparts) {
        // The collider may itself be one of the body parts, and a pair needs two different
        // colliders.
        if (part && part.Get() != collider) Physics2D::IgnoreCollision(part.Get(), collider);
    }
}

void GunCrew::DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric, DamageKind) {
    Die(hitPosition, sourcePosition, fall, electric);
}

void GunCrew::FreeFall() {
    animState = GunCrewState::falling;
    StopRotationSound();
    PlayFallingOnce();
}

void GunCrew::LooseFooting() {
    animState = GunCrewState::looseFooting;
    StopRotationSound();
}

// Only objects with a BodyPart change layer here; the holder follows in Launch, when the leap
// itself begins.
void GunCrew::Jump() {
    const int jumping = LayerMask::NameToLayer(kJumpLayer);
    for (BodyPart* part : gameObject()->GetComponentsInChildren<BodyPart>(true))
        part->gameObject()->layer = jumping;
    animState = GunCrewState::jump;
    if (holder) holder->isJumping = true;
}

void GunCrew::Launch() {
    if (holder) holder->gameObject()->layer = LayerMask::NameToLayer(kJumpLayer);
    LeapFromHolder(HolderBody());
}

// The snore is delayed by a random time, so the state is checked again when it is due: a crew that
// has woken or gone by then stays silent.
void GunCrew::Sleeping() {
    Ref<GunCrew> self(this);
    DelayedActions::InvokeAfter(
        this, Random::Range(BowTroop::kSleepSoundMin, BowTroop::kSleepSoundMax),
        [self] {
            if (self && self->animState == GunCrewState::idleSleeping)
                EnemyLinks::Play(AudioEventType::Enemy_Sleeps);
        },
        false);
}

void GunCrew::Talking() {}

void GunCrew::IgnoreCollision() {
    for (const Ref<Collider2D>& part : bodyparts) {
        if (part) part->SetIsTrigger(true);
    }
}

void GunCrew::StopIgnoreCollision() {
    for (const Ref<Collider2D>& part : bodyparts) {
        if (part) part->SetIsTrigger(false);
    }
}

Rigidbody2D* GunCrew::HolderBody() const {
    return holder ? holder->body.Get() : nullptr;
}

void GunCrew::BodyContactChild(const Collision2D& contact) {
    const bool falling = animState == GunCrewState::falling || animState == GunCrewState::looseFooting ||
                         animState == GunCrewState::jump;
    DieOnHardContact(contact, falling, HolderBody());
}

// Burning is noted once, as particles can strike repeatedly.
void GunCrew::BodyParticleHitChild(GameObject*) {
    if (burning) return;
    burning = true;
    CatchFireAndJump();
}

// Further hits return at once, so the soul, the sound and the removal are scheduled a single time.
void GunCrew::Die(Vec2, Vec2 sourcePosition, bool, bool electric) {
    if (isDead) return;
    StopRotationSound();
    isDead = true;
    // A running animator would keep posing the parts that the ragdoll now moves.
    if (animator) animator->SetEnabled(false);
    Hide(alertMark);
    const int deadLayer = LayerMask::NameToLayer(kDeadLayer);
    if (holder) holder->gameObject()->layer = deadLayer;
    if (electric) StartCoroutine(SkeletonFlash());
    // Parts left as triggers by IgnoreCollision must be solid again before the release, or the
    // ragdoll would fall through the ground.
    StopIgnoreCollision();
    Rigidbody2D* figure = EnemyRagdoll::Release(*gameObject(), HolderBody(), sourcePosition);
    // Applied to the tree of the body that Release returns, after the release, and so it also
    // replaces the jump layer that Jump may have set on the parts.
    SetLayerBelow(*figure->gameObject(), deadLayer);
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Enemy_Death);
    Invoke("SpawnSoul", kSoulDelay);
    Hide(sleepEffect);
    // The gun stays at its last aim, since no one is left to move it.
    if (gun && gun->cannonAnim) gun->cannonAnim->SetEnabled(false);
    Destroy(holder ? holder->gameObject() : gameObject(), kBodyRemoveDelay);
    MarkDead();
}

}  // namespace ff
