#pragma once
// The gunner's trigger: one pull takes a round from the slot in use, plays the launcher's shot
// look (mini nuke, piercing rocket, the minigun's 3.35 s burst), hands the shot to the spawner and
// announces its main projectile on shotFired; then the recoil animation runs.
#include <optional>

#include "engine/core/Math.h"
#include "src/frame/PooledObjectType.h"

namespace ff {

class PlayerController;

class PlayerShooter {
public:
    // A drag shot: the direction it flies along (not normalised) and its force.
    struct DragShot {
        Vec2 direction;
        float force = 0.0f;
    };

    explicit PlayerShooter(PlayerController& owner) : owner(&owner) {}
    void Bind(PlayerController& copy) { owner = &copy; }

    // Fires the slot in use: along the drag, or without one (the shop's tap) along the launcher
    // at the maximum force. False when no slot is in use or it holds no weapon.
    bool ShootActiveWeapon(const std::optional<DragShot>& drag);
    // The shop's tap shot at a screen point, unless the point is over the interface.
    void Fire(Vec2 screenPoint);
    bool IsMinigunFiring() const { return minigunFiring; }
    // The burst's end, 3.35 s after its shot.
    void EndMinigunBurst();

    // Once a frame.
    void RecoilStep();
    // An extra rocket of the active weapon's volley kicks the recoil again.
    void ResetRecoil(PooledObjectType kind);
    void StopRecoil();

private:
    void PlayShotLook(int slot, PooledObjectType kind);
    void MinigunRecoil(float dt);

    PlayerController* owner;
    bool minigunFiring = false;
    bool recoilActive = false;
    float recoilPhase = 0.0f;  // 0..1
};

}  // namespace ff
