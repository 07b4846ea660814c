#pragma once
// The small body a flying enemy stands on before it takes off. Knocked about (falling or rising
// faster than takeOffSpeed, or tipped more than minTakeOffTilt either way), it hands its enemy over
// to the air through IFlyingEnemy::JumpInAir and removes its own body and collider; so does the
// enemy itself when it takes off on its own. After that the holder is an inert object that only
// parents the enemy.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/enemies/EnemyController.h"
#include "src/vehicles/IFlyingEnemy.h"

namespace ff {

class EnemyFlyingHolder : public Component {
public:
    static constexpr float takeOffSpeed = 4.5f;     // units/s of vertical speed
    static constexpr float minTakeOffTilt = 35.0f;  // degrees, the rotation read as 0 to 360
    static constexpr float maxTakeOffTilt = 325.0f;

    Ref<EnemyController> enemy;
    Ref<Rigidbody2D> rb;
    Ref<BoxCollider2D> boxCollider;
    bool physicsRemoved = false;

    void Start() override;
    void Update() override;

    // True when a holder moving at verticalSpeed and turned by rotation degrees (any range) has
    // been knocked hard enough to launch its enemy.
    static bool ShouldLaunch(float verticalSpeed, float rotation);
    // One frame of the take-off test; launches at most once.
    void Step(float verticalSpeed, float rotation);
    // Removes the box collider and the body; the holder does nothing more afterwards.
    void DestroyPhysicsComponents();
    void IgnoreCollisionWith(Collider2D* collider);

    IFlyingEnemy* flyingEnemy() const;

private:
    void FindPhysics();
};

}  // namespace ff
