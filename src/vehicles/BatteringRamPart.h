#pragma once
// On each of the battering ram's parts: fire that strikes the part sets the whole cart burning.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ff {

class BatteringRam;

class BatteringRamPart : public Component {
public:
    Ref<BatteringRam> ram;

    void OnParticleCollision(GameObject* particles) override;
};

}  // namespace ff
