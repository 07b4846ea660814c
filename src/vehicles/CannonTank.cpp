/*
 * Runs a tank whose tower and lower hull are damaged and blown apart separately. Hits above the
 * section line cost the tower points and the others go to the door; a tower at zero explodes and
 * ends the shooting. DeathRoutine plays the final sequence, blowing off the tower first if it
 * still stands, then the bottom. isTowerDestroyed links these paths and keeps the top from
 * exploding twice.
 */
#include "src/vehicles/CannonTank.h"

#include "engine/time/Time.h"
#include "src/frame/SoundManager.h"

namespace ff {

namespace {
constexpr float kGunRise = 1.0f;  // s for the base, then as long for the gun
constexpr int kDefaultLayer = 0;
constexpr int kDeadBodyLayer = 9;

void PlayEffect(const Ref<ParticleSystem>& effect) {
    if (effect) effect->Play();
}
}  // namespace

// The base rises first and the gun starts when it has arrived, so the cannon is ready after two
// moves of 1 s each. Each callback tests self because the tank may be gone by then.
void CannonTank::RaiseCannon() {
    if (SoundManager* sound = SoundManager::Instance())
        cannonAppearSound = sound->PlayEvent(AudioEventType::Cannon_Appear);
    Ref<CannonTank> self(this);
    MoveLocal(cannonBase, raisedBasePosition, kGunRise, Ease::Linear).OnComplete([self] {
        if (!self) return;
        self->MoveLocal(self->cannon, self->raisedCannonPosition, kGunRise, Ease::Linear).OnComplete([self] {
            if (self) self->isCannonReady = true;
        });
    });
}

void CannonTank::TickShootTimer() {
    // Time gathers only while the tower stands and MayShoot allows it; an interruption keeps what
    // has been gathered. Shoot sets the timer back to zero.
    if (isTowerDestroyed || !MayShoot() || shootTimer >= shootCooldown) return;
    shootTimer += Time::fixedDeltaTime();
    if (shootTimer > shootCooldown) Shoot();
}

void CannonTank::Shoot() {
    if (!projSpawnPosition) return;
    const float shotSpeed = ShotSpeedFrom(*projSpawnPosition, aim.hitProbabilities, shotNumber);
    shootTimer = 0.0f;
    FireRocket(PooledObjectType::CannonTankRocket, projSpawnPosition, shotSpeed);
    Recoil(cannon);
    PlayEffect(shootFX);
    PlayHere(AudioEventType::Cannon_Bazooka_Shot);
}

void CannonTank::RouteDamage(float sourceHeight) {
    // A source exactly at the line's height counts as a door hit, as does every hit once the tower
    // is gone or when no line is set.
    if (!isTowerDestroyed && sectionLine && sourceHeight > sectionLine->position().y) {
        DamageTower();
    } else {
        DamageDoor();
    }
}

void CannonTank::DamageTower() {
    // Hits after the last point must not take more from the boss bar.
    if (towerHP <= 0) return;
    towerHP -= 1;
    ReduceBossBar(1);
    if (towerHP == 0) ExplodeTop();
}

// Fire ignores the section line and strikes both sections in one call.
void CannonTank::BurnDamage() {
    DamageTower();
    DamageDoor();
}

int CannonTank::DoorPictureAt(int points) const {
    if (points == 2) return 1;
    if (points == 1) return 2;
    return 0;
}

void CannonTank::ExplodeTop() {
    if (isTowerDestroyed) return;
    // Set before the debris flies, so a further call returns at once. Both the last tower hit and
    // the death sequence lead here.
    isTowerDestroyed = true;
    ReleaseDebris(towerExplodableParts, 0.0f, 0.0f);
    PlayHere(AudioEventType::Wood_Destruction);
    ReleaseHull(topRbs, topColls, kDefaultLayer, true);
    PlayEffect(topExplosionFX);
    if (towerTop) {
        // The blast needs the top's position, so it comes before the top is destroyed.
        Blast(towerTop->transform()->position());
        Destroy(towerTop.Get());
    }
}

void CannonTank::ExplodeBottom() {
    // The first hull body marks the blast's centre; without one the bottom still falls apart, but
    // with no blast.
    if (!bottomRbs.empty() && bottomRbs.front()) Blast(bottomRbs.front()->transform()->position());
    ReleaseDebris(bottomExplodableParts, 0.0f, 0.0f);
    PlayHere(AudioEventType::Wood_Destruction);
    if (bottomWood) Destroy(bottomWood.Get());
    ReleaseHull(bottomRbs, bottomColls, kDeadBodyLayer, false);
    PlayEffect(bottomExplosionFX);
}

Routine CannonTank::DeathRoutine() {
    isWrecked = true;
    if (exhaustSmoke) exhaustSmoke->Stop();
    co_await WaitForSeconds(kWreckPause);
    for (size_t i = 0; i < electricityFX.size(); ++i) {
        // With the tower gone, the second spark effect is skipped together with its pause.
        if (i == 1 && isTowerDestroyed) continue;
        PlayEffect(electricityFX[i]);
        co_await WaitForSeconds(kSparkPause);
    }
    // Tested again after the waits, because the tower may have been lost during them.
    if (!isTowerDestroyed) {
        co_await WaitForSeconds(kExplosionPause);
        ExplodeTop();
    }
    PlayHere(AudioEventType::Tank_Destroyed);
    co_await WaitForSeconds(kExplosionPause);
    ExplodeBottom();
}

}  // namespace ff
