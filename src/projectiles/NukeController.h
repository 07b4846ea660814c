#pragma once
// The bomb of the nuke skill. The nuke target chooser places it above the view and drops it; at
// its first contact it detonates (NuclearCharge) with the nuclear explosion effect, whose white
// flash shows unless the camera was moving between stages or the stage has been passed, and every
// enemy of the current stage takes the nuke hit, wherever it stands.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/projectiles/NuclearCharge.h"

namespace ff {

class NukeController : public NuclearCharge {
public:
    static constexpr float kCreatureRadius = 5.0f;  // units, whatever playerDamage says

    bool showsFlash() const { return showFlash; }
    // Listener of the level's stagePassed: no flash from now on, and a flash showing goes out.
    void DisableFlash();

    void Start() override;
    void OnEnable() override;
    void OnTriggerEnter2D(Collider2D* other) override;

protected:
    void SpawnEffect(Vec2 at) override;
    float CreatureRadius() const override { return kCreatureRadius; }
    float MetalHoleAngle() const override;
    bool Reaches(Vec2, Vec2) const override { return true; }

private:
    bool showFlash = true;
    Ref<GameObject> flashObject;
    Subscription stagePassed;
};

}  // namespace ff
