#pragma once
// The small dynamic body a standing enemy rides on. From its own vertical speed and tilt it
// decides when the enemy loses its balance (a jump when it stands on wood or stone and is not
// enclosed, one time in two; a stumble otherwise), when it is in free fall, and when the fall has
// killed it: a landing after a free fall, a stumble or a jump come to rest, or lying on its side.
// The death follows 0.1 s after it is scheduled, through the enemy's Die with the fall flag.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/enemies/EnemyController.h"

namespace ff {

class EnemyDynamicHolder : public Component {
public:
    static constexpr float fallSpeedLimit = 4.5f;  // units/s of vertical speed
    static constexpr float tiltLimit = 35.0f;      // degrees of world rotation, 0 to 360
    static constexpr float uprightLimit = 325.0f;
    static constexpr float kDeathDelay = 0.1f;  // s from the decision to Die
    static constexpr float kJumpTime = 0.6f;    // s before a jumping enemy counts as landed
    static constexpr float kRestSpeed = 0.1f;   // units/s below which a stumble has come to rest

    Ref<EnemyController> enemy;
    bool isEnclosed = false;  // stands in a closed box and never jumps
    bool isJumping = false;
    Ref<Rigidbody2D> body;
    bool balanceLost = false;
    bool freeFalling = false;
    bool dying = false;
    bool onWoodOrStone = false;
    bool landedAfterJump = false;
    float jumpTimer = kJumpTime;
    float peakFallSpeed = 0.0f;

    // Binds "DieFallen" for the delayed death.
    EnemyDynamicHolder();

    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionStay2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;

    // One frame of the balance rules: vertical speed in units/s, rotation in degrees (any range,
    // read as 0 to 360), frame time in s.
    void Step(float verticalSpeed, float rotation, float deltaTime);
    void DieFallen();

protected:
    // What a holder that carries more than the enemy (a crew's gun) adds.
    virtual float FallSpeedLimit() const { return fallSpeedLimit; }
    virtual void OnBalanceLost() {}
    virtual void BeforeFallDeath() {}

private:
    void LoseBalance();
    void StartFreeFall();
    void ScheduleDeath();
    IFallingEnemy* FallingEnemy() const;
};

}  // namespace ff
