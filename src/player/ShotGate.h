#pragma once
// Whether the gunner may shoot now and, when not, the first reason why. Every rule that lets a
// drag begin, the dots follow it, a release or a tap fire, or an empty press complain asks here,
// naming the step it is about; a step leaves aside only the blocks its own rule judges later (a
// drag may begin during a swap: its release is then cancelled). A new reason to hold the shots
// (a skill's target chooser, a shield) is one more ShotBlock, and it holds every step.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/progress/WeaponsManager.h"
#include "src/projectiles/Projectile.h"

namespace ff {

class PlayerController;

// In the order they are checked.
enum class ShotBlock {
    None,
    Dead,               // the figure died; a revived player is a new figure
    NotReady,           // canShoot is cleared: the entry, the victory pose, a stand change
    WaitingForShotEnd,  // the tutorial: the last shot's projectile has not ended yet
    ShootingDisabled,
    SceneBusy,  // a steered rocket holds every shot (ShootingManager::CanShoot)
    MinigunFiring,
    Swapping,  // a weapon swap animation runs
    NoAmmo,
};

const char* ToString(ShotBlock block);

enum class ShotStep {
    Fire,        // a drag shot leaves: every block counts
    Aim,         // a drag begins and follows the pointer; a swap and empty slots are judged at its release
    Preview,     // the dots follow the drag, through a minigun burst too
    EmptyPress,  // a press with empty slots shakes the weapon unless the figure is dead, swapping or held
                 // by a steered rocket
    Tap,         // the shop's tap shot: held by readiness, a minigun burst and a swap
};

class ShotGate {
public:
    explicit ShotGate(const PlayerController& owner) : owner(&owner) {}
    // A copied figure's gate answers for the copy.
    void Bind(const PlayerController& copy) { owner = &copy; }

    // The first block that holds the step, None when it may go ahead.
    ShotBlock Check(ShotStep step = ShotStep::Fire) const;
    bool CanShoot() const { return Check() == ShotBlock::None; }
    // The ammunition rule: never for a dead figure; else the rack's own rule.
    bool HasAmmo() const;

    // The design's canShoot: cleared while the figure enters, celebrates, changes stands or dies
    // (and by skills that take over the pointer), set again when that ends and at a swap's end.
    void SetCanShoot(bool value) { canShoot = value; }
    bool IsReady() const { return canShoot; }
    void SetShootingDisabled(bool disabled) { shootingDisabled = disabled; }

    // From now on every shot announced on shotFired clears canShoot until its projectile ends
    // (the tutorial's pace). Arming twice changes nothing.
    void HoldAfterEveryShot(Event<const WeaponRef&, Projectile*>& shotFired);
    // Once a frame: a held projectile that vanished without ending lets the next shot go.
    void Update();

private:
    void WaitFor(Projectile* projectile);
    void EndWait();
    bool Holds(ShotBlock block) const;

    const PlayerController* owner;
    bool canShoot = false;
    bool shootingDisabled = false;
    bool waitingForShotEnd = false;
    Ref<Projectile> awaited;
    Subscription everyShot;
    Subscription awaitedEnd;
};

}  // namespace ff
