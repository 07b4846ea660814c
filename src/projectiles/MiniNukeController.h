#pragma once
// The shell of the mini-nuke launcher. It flies through everything but the ground; there it
// detonates (NuclearCharge) with the weapon's own explosion effect and no flash, a smaller
// creature damage radius, and a nuke hit only on the enemies of the current stage whose body
// centre lies within killerBlastRadius. The detonation runs on the routine host, so it goes on
// whatever happens to the shell's own routines. A shell that leaves the play area is parked out
// of the way and never detonates.
#include "engine/core/GameObject.h"
#include "src/projectiles/NuclearCharge.h"

namespace ff {

class MiniNukeController : public NuclearCharge {
public:
    static constexpr float kCreatureRadius = 3.8f;  // units, whatever playerDamage says
    static constexpr Vec2 kParkPosition{-50.0f, 0.0f};

    // Like a rocket's: the flight ends where the trigger child first touches a surface.
    ShotFlight Flight() const override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(Collider2D* other) override;

protected:
    void SpawnEffect(Vec2 at) override;
    float CreatureRadius() const override { return kCreatureRadius; }
    float MetalHoleAngle() const override;
    bool Reaches(Vec2 centre, Vec2 enemy) const override;
    // The shell deactivated meanwhile does not go off.
    bool KeepsDetonating() const override;
};

}  // namespace ff
