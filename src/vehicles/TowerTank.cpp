/*
 * Runs the tower's raising, its firing cycle, the damage to its storeys and its wrecking.
 * RaiseCannon starts timed tweens that end by setting isCannonReady, while TickShootTimer spends
 * one shared timer on the shots of all three cannons. RouteDamage turns a hit's height into a
 * point off the door or a storey, and the point methods keep storey points and boss bar in step
 * before they call ExplodeStorey. The destroyed flag set there is what firing, routing and the
 * death sequence consult.
 */
#include "src/vehicles/TowerTank.h"

#include "engine/time/Time.h"
#include "src/frame/SoundManager.h"

namespace ff {

namespace {
constexpr int kTop = 0;
constexpr int kMiddle = 1;
constexpr int kBottom = 2;
constexpr int kDefaultLayer = 0;
constexpr int kDeadBodyLayer = 9;
constexpr std::array<PooledObjectType, TowerTank::kCannons> kRockets{
    PooledObjectType::CannonTankRocket_Small, PooledObjectType::CannonTankRocket_Medium,
    PooledObjectType::CannonTankRocket};
}  // namespace

TowerTank::TowerTank() {
    distanceFromPlayer = kDefaultDistance;
    escapeDelay = kDefaultEscapeDelay;
}

void TowerTank::RaiseCannon() {
    if (SoundManager* sound = SoundManager::Instance())
        cannonAppearSound = sound->PlayEvent(AudioEventType::Cannons_Appear);
    // The storeys telescope out from the bottom up, one after the other.
    Ref<TowerTank> self(this);
    auto rise = [self](int cannon) {
        Storey& storey = self->storeys[static_cast<size_t>(cannon)];
        Ref<Transform> part = storey.object ? storey.object->transform() : nullptr;
        return self->MoveLocal(part, storey.raisePosition, kStoreyRise, Ease::OutSine);
    };
    rise(kBottom).OnComplete([self, rise] {
        if (!self) return;
        rise(kMiddle).OnComplete([self, rise] {
            if (self) rise(kTop);
        });
    });
    // The guns run on their own delays, not on the storey chain. The storeys finish at 0.6, 1.2
    // and 1.8 s from the bottom up and their guns start at 0.8, 1.4 and 2.0 s, so a longer
    // kStoreyRise needs longer delays too.
    for (int cannon = 0; cannon < kCannons; ++cannon) {
        Tweens::DelayedCall(link ? link.Get() : gameObject(), kBaseRiseDelay[static_cast<size_t>(cannon)],
                            [self, cannon] {
                                if (self) self->RaiseGun(cannon);
                            });
    }
}

void TowerTank::RaiseGun(int cannon) {
    Ref<TowerTank> self(this);
    const auto index = static_cast<size_t>(cannon);
    MoveLocal(cannonsBase[index], raisedBasePosition, kStoreyRise, Ease::Linear).OnComplete([self, index] {
        if (!self) return;
        // A gun lost on the way still counts as up, so a tower that lost its top storey fires on.
        self->MoveLocal(self->cannons[index], self->raisedCannonPosition, kStoreyRise, Ease::Linear)
            .OnComplete([self, index] {
                // The top gun starts last and needs 0.6 s each for mount and barrel, so the flag
                // goes up about 3.2 s after RaiseCannon.
                if (self && index == kTop) self->isCannonReady = true;
            });
    });
}

// With a cooldown of 4 s the top cannon fires once the timer passes 2, the middle one past 3 and
// the bottom one past 4. At most one fires per tick; a cannon that has fired or fallen fails its
// test, which lets the later branches be reached.
void TowerTank::TickShootTimer() {
    if (isTowerCollapsed || !MayShoot() || shootTimer >= shootCooldown) return;
    shootTimer += Time::fixedDeltaTime();
    // The marks are set when a shot is decided, so a slow rocket load never fires a cannon twice.
    if (shootTimer > kTopShare * shootCooldown && !storeys[kTop].destroyed && !topFiredThisCycle) {
        topFiredThisCycle = true;
        Shoot(kTop);
    } else if (shootTimer > kMiddleShare * shootCooldown && !storeys[kMiddle].destroyed &&
               !midFiredThisCycle) {
        midFiredThisCycle = true;
        Shoot(kMiddle);
    } else if (shootTimer > shootCooldown && !storeys[kBottom].destroyed) {
        // The bottom shot closes the cycle. It needs no mark of its own, because the timer is back
        // at zero before Shoot runs.
        topFiredThisCycle = false;
        midFiredThisCycle = false;
        shootTimer = 0.0f;
        Shoot(kBottom);
    }
}

void TowerTank::Shoot(int cannon) {
    const auto index = static_cast<size_t>(cannon);
    const Ref<Transform>& muzzle = projSpawnPositions[index];
    if (!muzzle) return;
    const float shotSpeed = ShotSpeedFrom(*muzzle, hitProbabilities[index], shotNumbers[index]);
    FireRocket(kRockets[index], muzzle, shotSpeed);
    Recoil(cannons[index]);
    if (shootsFX[index]) shootsFX[index]->Play();
    PlayHere(AudioEventType::Cannon_Bazooka_Shot);
}

float TowerTank::LineHeight(int line) const {
    const Ref<Transform>& mark = sectionLines[static_cast<size_t>(line)];
    return mark ? mark->position().y : transform()->position().y;
}

// The lines are world heights, tested from the ground up. Once the door is gone, a low hit goes to
// the bottom storey instead. A hit above the last line with the top storey gone costs nothing, as
// it is not passed down.
void TowerTank::RouteDamage(float y) {
    if (y < LineHeight(0) && !isDoorDestroyed) {
        DamageDoor();
    } else if (y < LineHeight(1) && !storeys[kBottom].destroyed) {
        BottomPoint();
    } else if (y < LineHeight(2) && !storeys[kMiddle].destroyed) {
        MiddlePoint();
    } else if (y >= LineHeight(2) && !storeys[kTop].destroyed) {
        TopPoint();
    }
}

void TowerTank::TopPoint() {
    if (topTowerHP <= 0) return;
    topTowerHP -= 1;
    ReduceBossBar(1);
    if (topTowerHP == 0) ExplodeStorey(kTop);
}

void TowerTank::MiddlePoint() {
    if (midTowerHP <= 0) return;
    midTowerHP -= 1;
    if (midTowerHP > 0) {
        ReduceBossBar(1);
        return;
    }
    // The storey above falls with it, and the bar loses its points too.
    ReduceBossBar(topTowerHP + 1);
    // Cleared only after the bar has taken them: with the top untouched at 2, the last middle
    // point costs the bar 3.
    topTowerHP = 0;
    ExplodeStorey(kMiddle);
    ExplodeStorey(kTop);
}

void TowerTank::BottomPoint() {
    if (bottomTowerHP <= 0) return;
    bottomTowerHP -= 1;
    if (bottomTowerHP > 0) {
        ReduceBossBar(1);
        return;
    }
    // With 2 points left in each storey above, the last bottom point takes 2 + 2 + 1 = 5 off the
    // bar. Zeroing both afterwards makes later MiddlePoint and TopPoint calls return early, so
    // nothing is charged twice.
    ReduceBossBar(topTowerHP + midTowerHP + 1);
    topTowerHP = 0;
    midTowerHP = 0;
    ExplodeStorey(kBottom);
    ExplodeStorey(kMiddle);
    ExplodeStorey(kTop);
    isTowerCollapsed = true;
}

// If the bottom storey falls to this point, those above already stand at 0 and the next two calls
// do nothing.
void TowerTank::BurnDamage() {
    BottomPoint();
    MiddlePoint();
    TopPoint();
    DamageDoor();
}

int TowerTank::DoorPictureAt(int points) const {
    if (points == 3) return 1;
    if (points == 1) return 2;
    return 0;
}

void TowerTank::ExplodeStorey(int cannon) {
    Storey& storey = storeys[static_cast<size_t>(cannon)];
    if (storey.destroyed) return;
    storey.destroyed = true;
    ReleaseDebris(storey.explodableParts, 0.0f, 0.0f);
    PlayHere(AudioEventType::Wood_Destruction);
    ReleaseHull(storey.rbs, storey.colls, kDefaultLayer, true);
    if (const Ref<ParticleSystem>& fire = explosionsFX[static_cast<size_t>(cannon)]) fire->Play();
    if (storey.object) {
        // The blast needs the storey's position, so it comes before the object is destroyed.
        Blast(storey.object->transform()->position());
        Destroy(storey.object.Get());
    }
}

void TowerTank::ExplodeBase() {
    if (!baseRBs.empty() && baseRBs.front()) Blast(baseRBs.front()->transform()->position());
    ReleaseDebris(baseExplodableParts, 0.0f, 0.0f);
    PlayHere(AudioEventType::Wood_Destruction);
    if (baseWood) Destroy(baseWood.Get());
    ReleaseHull(baseRBs, baseColls, kDeadBodyLayer, false);
    if (baseExplosionFX) baseExplosionFX->Play();
}

Routine TowerTank::DeathRoutine() {
    isWrecked = true;
    if (exhaustSmoke) exhaustSmoke->Stop();
    co_await WaitForSeconds(kWreckPause);
    for (size_t i = 0; i < electricityFX.size() && i < kSparksUsed; ++i) {
        // Entries 1, 2 and 4 sit in the top, bottom and middle storeys, as the template places
        // them; a fallen storey's sparks are passed over without a pause.
        const bool skipped = (i == 1 && storeys[kTop].destroyed) || (i == 2 && storeys[kBottom].destroyed) ||
                             (i == 4 && storeys[kMiddle].destroyed);
        if (skipped) continue;
        if (electricityFX[i]) electricityFX[i]->Play();
        co_await WaitForSeconds(kSparkPause);
    }
    for (int cannon = kTop; cannon <= kBottom; ++cannon) {
        // Storeys already down cost no pause. An intact tower blows from the top down at 0.3 s
        // intervals, and the base follows 0.3 s after the last.
        if (storeys[static_cast<size_t>(cannon)].destroyed) continue;
        co_await WaitForSeconds(kStoreyPause);
        ExplodeStorey(cannon);
    }
    PlayHere(AudioEventType::Tank_Destroyed);
    co_await WaitForSeconds(kStoreyPause);
    ExplodeBase();
}

}  // namespace ff
