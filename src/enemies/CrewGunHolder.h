#pragma once
// The holder a gun crew rides on, with its gun beside it: when the crew loses its balance the gun
// separates and tumbles on its own; before a fall kills the crew the gun separates and breaks.
#include "engine/core/Ref.h"
#include "src/enemies/CrewGun.h"
#include "src/enemies/EnemyDynamicHolder.h"

namespace ff {

class CrewGunHolder : public EnemyDynamicHolder {
public:
    Ref<CrewGun> cannon;

protected:
    void OnBalanceLost() override;
    void BeforeFallDeath() override;
};

// The cannoneer's holder.
class ConnoneerDynamicHolder : public CrewGunHolder {};

// The mortar crew's holder: a heavier gun on wheels loses its footing at a lower speed.
class MortarDynamicHolder : public CrewGunHolder {
public:
    static constexpr float kFallSpeedLimit = 3.5f;  // units/s of vertical speed

protected:
    float FallSpeedLimit() const override { return kFallSpeedLimit; }
};

}  // namespace ff
