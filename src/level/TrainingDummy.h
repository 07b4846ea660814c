#pragma once
// The training dummy: the simplest stage target, a straw figure on a post that dies from any hit
// through the enemy contract. The test levels use it until the real infantry kinds exist.
#include "engine/core/GameObject.h"
#include "src/level/LevelDef.h"
#include "src/level/LevelLimits.h"

namespace ff {

class TrainingDummy {
public:
    static constexpr const char* kKind = "Dummy";
    static constexpr const char* kPicture = "assets/levels/art/training_dummy.svg";
    static constexpr float kWidth = 1.2f;                 // units, without tuning
    static constexpr float kHeight = 2.0f;                // units
    static constexpr ValueRange kSizeRange{0.1f, 20.0f};  // units, of the tuned width and height

    // Tuning "width" and "height" (units) scale the figure; the placement is its centre.
    static GameObject* Build(const PlacedObjectDef& placement, Transform* parent);
};

}  // namespace ff
