#pragma once
// The minigun's bullet: every bullet that hits something solid makes a small explosion of its
// own (the damage kit, the bullet's small flash and three small holes) without a sound, as a
// rocket's impact does. For its first 0.2 s the player's own colliders let it pass.
#include "src/projectiles/BasicRocketController.h"

namespace ff {

class MinigunBullet : public BasicRocketController {
public:
    static constexpr float kPlayerPassSeconds = 0.2f;

    MinigunBullet();

    // The player's colliders meet the bullet again; reached as the delayed call
    // "RestorePlayerCollision".
    void RestorePlayerCollision();

    void OnEnable() override;
    void OnDisable() override;

protected:
    PooledObjectType ExplosionEffect() const override { return PooledObjectType::MinigunBulletExplosion; }
    bool PlaysImpactSound() const override { return false; }

private:
    void IgnorePlayer(bool ignore);
};

}  // namespace ff
