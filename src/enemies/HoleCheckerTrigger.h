#pragma once
// A probe that goes ahead of a walking melee enemy (on an arm hinged to its holder) and makes it
// switch to throwing: at once when the enemy has caught up with the probe or with the point where
// the probe first tipped or dropped, or from the start with startWithSpears; 0.3 s later when the
// probe drops into a hole or climbs a step (the delayed throw runs on the routine host, so it
// outlives the probe). The probe is removed when it fires or when it bumps into the player.
#include "engine/core/Ref.h"
#include "src/enemies/EnemyAnimationTrigger.h"
#include "src/enemies/EnemyController.h"

namespace ff {

class HoleCheckerTrigger : public EnemyAnimationTrigger {
public:
    static constexpr float kHeightAllowance = 0.2f;  // units between probe and enemy height
    static constexpr float kReach = 2.5f;            // units ahead of the enemy
    static constexpr float kTiltMin = 10.0f;         // degrees, 0 to 360
    static constexpr float kTiltMax = 350.0f;
    static constexpr float kDelayedThrow = 0.3f;  // s

    Ref<EnemyController> enemy;
    bool startWithSpears = false;

    bool isMarked() const { return marked; }

    void Update() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void FireNow();
    void FireDelayed();

    Vec2 markPosition;
    bool marked = false;
};

// The giant's probe: fires when it is level with the giant or within reach of it on the side it
// faces, or from the start with startWithSpears.
class HoleCheckerGiant : public EnemyAnimationTrigger {
public:
    Ref<EnemyController> enemy;
    bool startWithSpears = false;
    float verticalAllowance = 0.5f;    // units
    float horizontalAllowance = 2.5f;  // units

    void Update() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
};

namespace ProbeRules {
// The enemy faces left when its x scale is negative.
bool FacesLeft(const EnemyController& enemy);
// Tells the living enemy to throw and removes the probe.
void ThrowAndRemove(EnemyController* enemy, GameObject* probe);
}  // namespace ProbeRules

}  // namespace ff
