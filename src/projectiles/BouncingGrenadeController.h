#pragma once
// The bouncing grenade has no fuse: armed, it explodes at every contact (then stays disarmed for
// 0.1 s), and it explodes at every physics step once it lies still, until bounceAmount explosions
// have happened; then it is gone. A barrel's touch ends it at once (the barrel's own explosion
// does the rest).
#include "engine/time/Task.h"
#include "src/projectiles/ExplosionKit.h"
#include "src/projectiles/Projectile.h"

namespace ff {

class BouncingGrenadeController : public Projectile, public ExplosiveTuning {
public:
    static constexpr float kRearmSeconds = 0.1f;
    static constexpr float kRestDistance = 0.001f;  // units moved over three steps that count as rest

    int bounceAmount = 5;

    int explosionCount() const { return explosions; }
    bool isArmed() const { return armed; }

    BouncingGrenadeController();

    void Explode();
    // Armed again; reached as the delayed call "Rearm".
    void Rearm() { armed = true; }

    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    Task<> ExplodeSequence(Ref<BouncingGrenadeController> self);
    void Deactivate();

    int explosions = 0;
    float spinSpeed = 0.0f;
    bool armed = true;
    int positionsSeen = 0;  // the rest test needs three earlier positions
    Vec2 newestPosition, middlePosition, oldestPosition;
};

}  // namespace ff
