#pragma once
// The metal-piercing projectile: it deletes every metal piece it passes through and flies on,
// playing the explosion sound at most once per 0.1 s while it crosses one metal structure. It
// ends only by leaving the play area or by its template's own means.
#include "src/projectiles/Projectile.h"

namespace ff {

class PenetratingProjectile : public Projectile {
public:
    static constexpr float kRearmSeconds = 0.1f;

    PenetratingProjectile();

    // Sets the velocity straight from direction x speed (units/s).
    void Shoot(Vec2 direction, float speed) override;
    void Rearm();
    bool isArmed() const { return !hasExploded; }

    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    bool hasExploded = false;  // the sound has played within the last 0.1 s
};

}  // namespace ff
