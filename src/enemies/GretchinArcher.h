#pragma once
// The goblin archer: once alerted it aims its bow by the animator's "Aim" blend toward the picked
// target, draws the string (the "Pull" blend, the string's middle following the hand) and looses
// one arrow per aim, 1.5 s apart. It dies of any hit unless protected, and drops its bow.
#include "engine/render/LineRenderer.h"
#include "src/enemies/BowTroop.h"

namespace ff {

class GretchinArcher : public BowTroop {
public:
    using IdleType = BowIdleType;
    using State = BowState;

    static constexpr float kFirstPickDelay = 0.5f;  // s after start
    static constexpr float kShotPickDelay = 1.5f;   // s after each shot
    static constexpr float kPullSpeed = 0.5f;       // "Pull" per second
    static constexpr float kDrawnPull = 0.98f;
    static constexpr float kMovingMinForce = 20.0f;
    static constexpr float kRespawnNear = 20.0f;  // units
    static constexpr int kBowRestOrder = -750;    // sorting orders
    static constexpr int kStringRestOrder = -760;
    static constexpr int kBowShootingOrder = 1200;
    static constexpr int kStringShootingOrder = 1150;
    static constexpr int kLooseArrowOrder = 5;
    static constexpr float kWeaponRemoveDelay = 5.0f;  // s after the drop

    Ref<GameObject> arrow;  // the nocked arrow shown while drawing
    Ref<Transform> midStringPoint;
    Ref<Transform> midOiginalPosition;
    Ref<Transform> hand;
    Ref<LineRenderer> bowline;
    Ref<SpriteRenderer> bowsprite;

    GretchinArcher();

    void Alerted() override;
    void Update() override;

    float pullAmount() const { return pull; }

protected:
    BowState PickState() const override { return BowState::shooting; }
    void ShotReset() override;
    void DropWeapon() override;
    float RespawnNearDistance() const override { return kRespawnNear; }
    float MovingForce(float moved) const override;
    void RespawnAlert() override;
    void OnRestingPose() override;

private:
    Routine ResetShot();
    void SetWeaponOrders(int bowOrder, int stringOrder);
    void DropNockedArrow();

    float pull = 0.0f;
};

}  // namespace ff
