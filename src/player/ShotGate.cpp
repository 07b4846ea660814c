/*
 * Decides whether a shot step may go ahead by walking a fixed list of blocks and returning the
 * first that holds and that the step does not leave aside. Several blocks are read live from the
 * owner or the global shooting switch, so no copy of them has to be kept up to date. The gate
 * itself stores readiness, the disabled flag and the wait for a projectile. That wait starts from
 * the shot event and ends by the projectile's own event or by the per-frame update finding it
 * gone.
 */
#include "src/player/ShotGate.h"

#include <array>

#include "src/player/PlayerController.h"
#include "src/player/ShootingManager.h"
#include "src/projectiles/Projectile.h"

namespace ff {

namespace {
// The order sets which reason is reported when several hold: a dead figure without ammunition
// yields Dead. A block missing here is never returned by Check, even if Holds knows it.
constexpr std::array kOrder{
    ShotBlock::Dead,      ShotBlock::NotReady,      ShotBlock::WaitingForShotEnd, ShotBlock::ShootingDisabled,
    ShotBlock::SceneBusy, ShotBlock::MinigunFiring, ShotBlock::Swapping,          ShotBlock::NoAmmo};

// Gives each block its own bit, so a set fits one unsigned: Swapping (7) gives 128, NoAmmo (8)
// gives 256, and Aim leaves aside 384.
constexpr unsigned Bit(ShotBlock block) {
    return 1u << static_cast<unsigned>(block);
}

// The blocks a step leaves to a later part of its own rule.
unsigned LeftAside(ShotStep step) {
    switch (step) {
        case ShotStep::Fire:
            return 0;
        case ShotStep::Aim:
            return Bit(ShotBlock::Swapping) | Bit(ShotBlock::NoAmmo);
        case ShotStep::Preview:
            return Bit(ShotBlock::Swapping) | Bit(ShotBlock::NoAmmo) | Bit(ShotBlock::MinigunFiring);
        case ShotStep::EmptyPress:
            return Bit(ShotBlock::NotReady) | Bit(ShotBlock::WaitingForShotEnd) |
                   Bit(ShotBlock::ShootingDisabled) | Bit(ShotBlock::MinigunFiring) | Bit(ShotBlock::NoAmmo);
        case ShotStep::Tap:
            return Bit(ShotBlock::ShootingDisabled) | Bit(ShotBlock::SceneBusy) | Bit(ShotBlock::NoAmmo);
    }
    return 0;
}
}  // namespace

const char* ToString(ShotBlock block) {
    switch (block) {
        case ShotBlock::None:
            return "none";
        case ShotBlock::Dead:
            return "dead";
        case ShotBlock::NotReady:
            return "not ready";
        case ShotBlock::WaitingForShotEnd:
            return "waiting for the shot's end";
        case ShotBlock::ShootingDisabled:
            return "shooting disabled";
        case ShotBlock::SceneBusy:
            return "a steered rocket flies";
        case ShotBlock::MinigunFiring:
            return "minigun firing";
        case ShotBlock::Swapping:
            return "swapping weapons";
        case ShotBlock::NoAmmo:
            return "no ammunition";
    }
    return "unknown";
}

ShotBlock ShotGate::Check(ShotStep step) const {
    const unsigned aside = LeftAside(step);
    for (ShotBlock block : kOrder) {
        if (!(aside & Bit(block)) && Holds(block)) return block;
    }
    return ShotBlock::None;
}

bool ShotGate::Holds(ShotBlock block) const {
    switch (block) {
        case ShotBlock::None:
            return false;
        case ShotBlock::Dead:
            return owner->Health().IsDead();
        case ShotBlock::NotReady:
            // NotReady and WaitingForShotEnd split a cleared canShoot by waitingForShotEnd, so at
            // most one of them holds.
            return !canShoot && !waitingForShotEnd;
        case ShotBlock::WaitingForShotEnd:
            return !canShoot && waitingForShotEnd;
        case ShotBlock::ShootingDisabled:
            return shootingDisabled;
        case ShotBlock::SceneBusy:
            return !ShootingManager::CanShoot;
        case ShotBlock::MinigunFiring:
            return owner->Shooter().IsMinigunFiring();
        case ShotBlock::Swapping:
            return owner->Rack().SwapState() != WeaponSwapState::none;
        case ShotBlock::NoAmmo:
            return !HasAmmo();
    }
    return false;
}

bool ShotGate::HasAmmo() const {
    return !owner->Health().IsDead() && owner->Rack().HasAmmo();
}

void ShotGate::HoldAfterEveryShot(Event<const WeaponRef&, Projectile*>& shotFired) {
    if (everyShot.IsActive()) return;
    everyShot = shotFired.Subscribe([this](const WeaponRef&, Projectile* projectile) {
        // A shot announced without a projectile starts no wait, as there would be no end to listen
        // for.
        if (projectile) WaitFor(projectile);
    });
}

void ShotGate::WaitFor(Projectile* projectile) {
    canShoot = false;
    waitingForShotEnd = true;
    awaited = projectile;
    awaitedEnd = projectile->projectileDisabled.Subscribe([this] { EndWait(); });
}

void ShotGate::EndWait() {
    // An end that arrives after the wait is over must not set canShoot, which may have been
    // cleared meanwhile for another reason.
    if (!waitingForShotEnd) return;
    waitingForShotEnd = false;
    canShoot = true;
}

void ShotGate::Update() {
    if (waitingForShotEnd && !awaited) EndWait();
}

}  // namespace ff
