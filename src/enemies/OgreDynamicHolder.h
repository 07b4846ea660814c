#pragma once
// The ogre's holder: the giant never stumbles or jumps, it dies 0.1 s after its holder tips past
// 40 degrees or moves up or down faster than 10 units/s.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/enemies/EnemyController.h"

namespace ff {

class OgreDynamicHolder : public Component {
public:
    static constexpr float kFallSpeedLimit = 10.0f;  // units/s
    static constexpr float kTiltLimit = 40.0f;       // degrees
    static constexpr float kUprightLimit = 320.0f;
    static constexpr float kDeathDelay = 0.1f;  // s

    Ref<EnemyController> enemy;
    Ref<Rigidbody2D> body;
    bool dying = false;

    OgreDynamicHolder();

    void Update() override;
    // One frame of the rule: vertical speed in units/s, rotation in degrees (any range).
    void Step(float verticalSpeed, float rotation);
    void DieStanding();
};

}  // namespace ff
