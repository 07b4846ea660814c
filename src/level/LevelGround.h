#pragma once
// The ground pieces of a stage. Destructible ground and concrete are destructible sprites (cut
// and healed by craters, never split) on the "Ground" and "Concrete" layers; indestructible
// ground is a plain solid block. All are tagged "Ground" and drawn in the palette's flat tones.
#include "engine/core/GameObject.h"
#include "engine/render/Bitmap.h"
#include "src/level/LevelDef.h"

namespace ff {

class LevelGround {
public:
    static constexpr float kTexelsPerUnit = 16.0f;

    static GameObject* Build(const GroundDef& ground, Transform* parent);
    // The piece's picture, rows from the top, kTexelsPerUnit texels per unit.
    static Bitmap Paint(GroundKind kind, Vec2 size);
};

}  // namespace ff
