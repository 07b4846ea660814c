#pragma once
// A metal object that answers hard contacts with sparks and a clang, and takes no damage.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace ff {

class MetalDestructible : public Component {
public:
    static constexpr float kSparkSpeed = 3.0f;  // units/s a contact must exceed

    // The player's platform body, looked up at start: no sparks from it.
    Ref<Rigidbody2D> playerBody;

    void Awake() override;
    void Start() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void ResetHitEffect() { hitEffectLock = false; }
    void ResetCollisionSound() { collisionSoundLock = false; }

    bool hitEffectLock = false;
    bool collisionSoundLock = false;
};

}  // namespace ff
