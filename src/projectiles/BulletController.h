#pragma once
// The machine-gun turret's bullet: it ends at its first relevant trigger contact (ground, barrel,
// the player, whom it hurts by 1, or the player's energy shield) and switches itself off when it
// leaves the play area between y -50 and 180.
#include "engine/core/GameObject.h"

namespace ff {

class BulletController : public Component {
public:
    static constexpr float kLowestY = -50.0f;   // units
    static constexpr float kHighestY = 180.0f;  // units
    static constexpr int kPlayerDamage = 1;

    bool hasHit() const { return bulletHit; }

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    bool bulletHit = false;
};

}  // namespace ff
