#pragma once
// A thrown sword or axe. It spins by `angle` degrees over its predicted flight (8 degrees per
// physics step when no flight time was predicted), sticks in the ground, in wood and in barrels,
// wounds the player and stays in the wound, and is knocked loose by an explosion's radius when no
// ground holds it any more.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace ff {

class SwordController : public Component {
public:
    static constexpr float kFixedSpin = 8.0f;        // degrees per physics step without a prediction
    static constexpr float kStepsPerSecond = 50.0f;  // physics steps
    static constexpr float kDustTurn = 90.0f;        // degrees, the ground dust at the blade

    bool isAxe = false;  // no behaviour
    float angle = 0.0f;  // degrees turned over the predicted flight
    bool hasCollided = false;
    int swordDamage = 10;

    // Flight time 0 (nothing hit in the prediction) keeps the fixed spin.
    void ThrowSword(float force, Vec2 direction, float flightTime);
    // The colliders of these bodies stop colliding with the weapon's (a dying thrower's rag doll).
    void IgnoreCollisionsWith(const std::vector<Rigidbody2D*>& bodies);

    float spinPerStep() const { return defaultSpin ? kFixedSpin : stepSpin; }

    // Predicted flight time (s) of a throw: steps of `step` seconds with gravity and drag, up to
    // maxSteps, until a point test hits the layers "player" or "Ground"; 0 when nothing is hit.
    static float PredictFlight(Vec2 start, Vec2 velocity, float gravityScale, float drag, float step,
                               int maxSteps);

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void Stick(Collider2D* other);
    void HitPlayer(Collider2D* other);
    Routine Release();

    Ref<Rigidbody2D> body;
    Ref<Collider2D> collider;
    float stepSpin = 0.0f;
    bool defaultSpin = true;
    bool releasing = false;
};

}  // namespace ff
