#pragma once
// Builds a hanging lantern at its hanging point: its holder with the lantern (first child), the
// wooden bracket (second) and the chain (third). It hangs by the chain, or by the bracket when
// its tuning "bracket" is 1; the other hanger is switched off.
#include "engine/core/GameObject.h"
#include "src/level/LevelDef.h"

namespace ff {

class HangingLantern {
public:
    static constexpr const char* kKind = "Lantern";
    static constexpr float kHangerLength = 1.0f;  // units
    static constexpr Vec2 kLanternSize{0.7f, 0.9f};

    static GameObject* Build(const PlacedObjectDef& placement, Transform* parent);
};

}  // namespace ff
