#pragma once
// The goblin who turns the crank inside a tank. He counts in the stage's tally and his death is
// what kills the tank. While the tank's door stands he is protected: hits on him go to the tank.
// His animator plays idle, scared, escape (the crank turning, whose event sends the tank back) and
// three victory poses, through the integer "state".
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/enemies/EnemyController.h"

namespace ff {

class TankBase;

enum class OperatorAnimState { idle = 0, victory1 = 1, victory2 = 2, victory3 = 3, escape = 4, scared = 5 };

class TankOperator : public EnemyController {
public:
    static constexpr float kRotateAfterAlert = 0.7f;  // s

    // Scene references, set by the template.
    Ref<TankBase> tank;
    Ref<GameObject> crank;
    std::vector<Ref<Rigidbody2D>> bodies;  // held still inside the tank, loose at death
    bool hasProtection = true;

    TankOperator();

    // From the tank.
    void GetScared();
    void RemoveProtection() { hasProtection = false; }
    void StartRotate();
    void Visible() { isVisible = true; }
    void Invisible() { isVisible = false; }

    // Animation events; IgnoreCollision, ReAlert and Talking are events of his clips that ask nothing.
    void StartEscape();
    void StopIgnoreCollision();

    void Alert() override;
    void DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric,
                     DamageKind kind) override;
    void Die(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric) override;
    void BodyParticleHitChild(GameObject* particles) override;

    OperatorAnimState state() const { return animState; }
    bool scared() const { return isScared; }
    bool rotating() const { return isRotating; }
    bool victorious() const { return isVictory; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Nothing() {}
    void UpdateCrankSound();

    Ref<Animator> animator;
    OperatorAnimState animState = OperatorAnimState::idle;
    bool isBurning = false;
    bool isVictory = false;
    bool isScared = false;
    bool isVisible = false;
    bool isRotating = false;
    Ref<AudioSource> crankSound;
};

}  // namespace ff
