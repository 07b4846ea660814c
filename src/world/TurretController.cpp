/*
 * The physics step runs the alert timer and sweeps the gun until the player is sighted, which
 * locks the gun and schedules Shoot. From there the volley drives itself: each shot ends in
 * Recoil, which calls Shoot again, until the count is full and a delayed Reset hands control back
 * to the sweep. The flags targetLocked and shotsFired carry the state between these steps. Losing
 * power stops both the sweep and further shots.
 */
#include "src/world/TurretController.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "src/frame/AssetLoader.h"
#include "src/player/PlayerController.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/projectiles/ImpactLinks.h"
#include "src/projectiles/KillerRadius.h"
#include "src/world/MachineImpacts.h"

namespace ff {

namespace {
constexpr const char* kShootMethod = "Shoot";
constexpr const char* kResetMethod = "Reset";
constexpr const char* kSubscribeMethod = "SubscribeToPlayerEvents";
// Shorter than the 0.2 s the recoil takes there and back, so the flash is out before the next
// shot.
constexpr float kFlashSeconds = 0.06f;
constexpr const char* kPlayerTag = "Player1";
constexpr float kDegrees = 3.14159265f / 180.0f;

// The remainder keeps the sign of its input, hence the correction: -54 becomes 306, and 370
// becomes 10.
float NormalisedAngle(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

// Without a holder or an active player the answer is false, so the turret stays alert.
bool PlayerIsDead() {
    PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance();
    PlayerController* player = holder ? holder->ActivePlayer.Get() : nullptr;
    return player && player->Health().IsDead();
}
}  // namespace

TurretController::TurretController() {
    // Invoke is given these names, so each method it starts has to be bound here.
    BindMethod(kShootMethod, &TurretController::Shoot);
    BindMethod(kResetMethod, &TurretController::Reset);
    BindMethod(kSubscribeMethod, &TurretController::SubscribeToPlayerEvents);
}

void TurretController::Start() {
    MachineImpacts::Install();
    facingSign = transform()->localScale().x > 0.0f ? 1 : -1;
    ListenToCables();
    Invoke(kSubscribeMethod, kSubscribeDelay);
}

void TurretController::SubscribeToPlayerEvents() {
    // The events may fire after the turret is gone; the Ref then tests false and the call is
    // dropped.
    Ref<TurretController> self(this);
    auto alert = [self] {
        if (self) self->Alert();
    };
    if (PlayerController* player = ImpactLinks::LivingPlayer())
        attackedListener = player->attackedCastleEvent.Subscribe(alert);
    // Respawning wakes a turret that calmed down when the player died.
    if (PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance())
        respawnListener = holder->respawnPlayer.Subscribe(alert);
}

void TurretController::Alert() {
    if (alerted) return;
    ImpactLinks::PlaySound(AudioEventType::Turret_Alert);
    alerted = true;
    if (redLight && !isDeactivated) redLight->SetActive(true);
}

void TurretController::FixedUpdate() {
    const float step = Time::fixedDeltaTime();
    // Once the timer has reached the delay it does not wake the turret again; after a death that
    // takes an event.
    if (!alerted && alertTimer < delayBeforeAlert) {
        alertTimer += step;
        if (alertTimer >= delayBeforeAlert) Alert();
    }
    if (alerted && PlayerIsDead()) {
        alerted = false;
        Reset();
    }
    if (!isDeactivated && alerted) Sweep();
}

Vec2 TurretController::AimDirection() const {
    // At gun angle 0 an unrotated turret aims along (-1, 0), or (1, 0) when mirrored; at 90
    // degrees both aim along (0, -1). A missing gun counts as angle 0.
    const float angle = (gun ? gun->localRotation() : 0.0f) * kDegrees;
    // The barrel points along the gun's -x; a mirrored turret points the other way.
    const Vec2 local{-std::cos(angle) * static_cast<float>(facingSign), -std::sin(angle)};
    return Vec2::Rotate(local, transform()->rotation());
}

bool TurretController::SeesPlayer() const {
    if (!shootingPoint) return false;
    static const int playerMask = LayerMask::GetMask({"player"});
    // All hits are walked, since the nearest one may be the platform with the figure behind it.
    for (const RaycastHit2D& hit :
         Physics2D::RaycastAll(shootingPoint->position(), AimDirection(), kLookDistance, playerMask)) {
        // The platform shares the player's layer; aiming at it would hold the gun below the figure.
        if (hit.collider && !hit.collider->isTrigger() && hit.collider->CompareTag(kPlayerTag)) return true;
    }
    return false;
}

void TurretController::Sweep() {
    if (targetLocked || !gun) return;
    const float turn = sweepingUp ? rotationSpeed : -rotationSpeed;
    gun->SetLocalRotation(NormalisedAngle(gun->localRotation() + turn));
    // Runs only while the gun sweeps, because a locked gun returns above. The ray is not cast
    // until the cool-down has passed.
    coolDownTimer += Time::fixedDeltaTime();
    if (coolDownTimer >= coolDown && SeesPlayer()) {
        targetLocked = true;
        Invoke(kShootMethod, kLockToShot);
    }
    const float angle = NormalisedAngle(gun->localRotation());
    // Angles here run from 0 to 360, so the default sweep goes from 306 through 0 to 90. Going up,
    // 91 lies between 90 and 240 and turns the gun back; going down, 305 lies between 240 and 306
    // and does the same. Without the 240 split, the upward sweep would turn at 306 already, as
    // that is also above 90.
    if (sweepingUp && angle < kTurnBackAngle && angle > maxAngle) {
        sweepingUp = false;
    } else if (!sweepingUp && angle > kTurnBackAngle && angle < minAngle + 360.0f) {
        sweepingUp = true;
    }
}

void TurretController::Shoot() {
    FireBulletTask(this);
}

Task<> TurretController::FireBulletTask(Ref<TurretController> self) {
    // With a volley of 3, the first three calls fire and the fourth schedules the Reset.
    if (shotsFired >= volleySize || isDeactivated) {
        Invoke(kResetMethod, kResetDelay);
        co_return;
    }
    // Counted before the wait, so the shot is already on the books while the bullet loads.
    ++shotsFired;
    GameObject* bulletTemplate = co_await AssetLoader::GetPooledObject(PooledObjectType::TurretBullet);
    // The turret may have been destroyed during the wait, so self is tested before any member is
    // read.
    if (!self || !bulletTemplate || !shootingPoint) co_return;
    const Vec2 direction = AimDirection();
    const float heading = std::atan2(direction.y, direction.x) / kDegrees;
    GameObject* bullet = Instantiate(bulletTemplate, shootingPoint->position(), heading);
    bullet->SetActive(true);
    ImpactLinks::PlaySound(AudioEventType::Machine_Gun_Shot);
    // A deviation of 5 gives a spread of 0.05: at speed 30, each velocity component shifts by up
    // to 1.5 units/s.
    const float spread = deviationSize * 0.01f;
    const Vec2 deviation{Random::Range(-1.0f, 1.0f) * spread, Random::Range(-1.0f, 1.0f) * spread};
    // The flight speed is set outright: the bullet's own mass would make an impulse of that size
    // far faster than a physics step can carry it.
    if (auto* flight = bullet->GetComponent<Rigidbody2D>())
        flight->SetVelocity((direction + deviation) * bulletFlySpeed);
    Recoil();
}

void TurretController::Recoil() {
    if (shootFX) {
        shootFX->SetActive(true);
        Ref<GameObject> flash = shootFX;
        Tweens::DelayedCall(gameObject(), kFlashSeconds, [flash] {
            if (flash) flash->SetActive(false);
        });
    }
    Ref<TurretController> self(this);
    if (!gun) {
        // With no gun to animate, the next shot follows directly; the volley count ends the chain.
        Shoot();
        return;
    }
    const float angle = gun->localRotation() * kDegrees;
    const Vec2 rest = gun->localPosition();
    // The barrel points along the gun's -x, so the kick goes along its +x: at angle 0 the gun
    // moves 0.4 in x. This is in local space, so mirroring needs no sign here.
    const Vec2 kicked = rest + Vec2{std::cos(angle), std::sin(angle)} * kRecoil;
    Sequence::Create(gameObject())
        .Append(Tweens::LocalMove(gun.Get(), kicked, kRecoilSeconds))
        .Append(Tweens::LocalMove(gun.Get(), rest, kRecoilSeconds))
        .AppendCallback([self] {
            if (self) self->Shoot();
        });
}

// Releasing the lock lets the sweep resume, and the zeroed timer makes it wait a full cool-down
// before looking again.
void TurretController::Reset() {
    shotsFired = 0;
    targetLocked = false;
    coolDownTimer = 0.0f;
}

void TurretController::Deactivate() {
    if (!LosePower()) return;
    if (redLight) redLight->SetActive(false);
}

void TurretController::DestroyTurret(const std::optional<BlastCircle>& blast) {
    if (destroyed) return;
    // Set first, so a second hit cannot scatter the parts again.
    destroyed = true;
    MachineWreck::Scatter(baseExplodableParts, blast, transform()->parent());
    MachineWreck::Scatter(gunExplodableParts, blast, transform()->parent());
    if (body) body->SetActive(false);
    ImpactLinks::PlaySound(AudioEventType::Turret_Death);
    Deactivate();
}

void TurretController::OnTriggerEnter2D(Collider2D* other) {
    // Both the tag and the component are required. No blast circle is passed from here, so the
    // parts scatter without one.
    if (destroyed || !other->CompareTag(KillerRadius::kTag) || !other->GetComponent<KillerRadius>()) return;
    DestroyTurret();
}

}  // namespace ff
