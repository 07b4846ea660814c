#pragma once
// The goblin crossbowman: once alerted it loads three bolts into its repeating crossbow, aims by
// the animator's "Aim" blend, waits waitAfterAim and fires a volley of arrowsToShoot bolts (each
// deviated by up to deviationSize percent), the last loaded first, then rests waitAfterShot. It
// dies of any hit unless protected, and drops its crossbow.
#include "src/enemies/BowTroop.h"

namespace ff {

class CrossbowmanController : public BowTroop {
public:
    using State = BowState;

    static constexpr float kDefaultForce = 80.0f;   // N*s
    static constexpr float kFirstPickDelay = 1.0f;  // s after start
    static constexpr float kVolleyEndDelay = 0.5f;  // s from the end of a volley to idle
    static constexpr float kMovingMinForce = 50.0f;
    static constexpr float kMovingForceFactor = 1.5f;
    static constexpr float kRespawnNear = 40.0f;  // units
    static constexpr int kCrossbowRestOrder = -750;
    static constexpr float kWeaponRemoveDelay = 5.0f;  // s after the drop

    float deviationSize = 0.0f;                 // percent of the unit direction
    int arrowsToShoot = 0;                      // bolts per volley
    float waitAfterShot = 0.0f;                 // s between volleys
    float waitAfterAim = 0.0f;                  // s between reaching the aim and firing
    std::vector<Ref<GameObject>> arrowsLoaded;  // the three bolts on the crossbow, 0 to 2
    Ref<GameObject> crossbow;

    CrossbowmanController();

    // Animation events.
    void Alerted() override;
    void LoadArrow();
    void Aim();
    void FireArrow();
    void StopFire();

    int arrowsShotCount() const { return arrowsShot; }

    void FixedUpdate() override;

protected:
    BowState PickState() const override { return BowState::idle; }
    void ShotReset() override;
    void DropWeapon() override;
    float RespawnNearDistance() const override { return kRespawnNear; }
    float MovingForce(float moved) const override;
    void RespawnAlert() override { Alerted(); }
    void OnAimPicked() override { SetState(BowState::loading); }
    void OnVictory() override { arrowsShot = 0; }

private:
    void OpenFire();
    void EndVolley();

    int arrowsShot = 0;
};

}  // namespace ff
