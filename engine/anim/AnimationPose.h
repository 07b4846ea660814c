#pragma once
// What an animator writes to its rig in one update: one float per animated property and one
// sprite key per sprite track, each with a flag telling whether any playing motion animates it.
// Slots are numbered by the controller's binding table (AnimatorController::bindings).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace ff {

// The properties a clip can animate on a part of a cut-out rig.
enum class AnimProperty {
    PositionX,  // local position, world units
    PositionY,
    Rotation,  // local rotation, degrees counter-clockwise
    ScaleX,
    ScaleY,
    ColorR,  // colour of the part's sprite or interface graphic, 0..1
    ColorG,
    ColorB,
    ColorA,
    Active,  // the part's active flag: 0 or 1, never blended
    Sprite,  // the part's sprite key, never blended
};

// Active and Sprite switch whole values; every other property blends linearly.
constexpr bool IsDiscrete(AnimProperty p) {
    return p == AnimProperty::Active || p == AnimProperty::Sprite;
}

struct AnimationBinding {
    std::string path;  // child path from the animator's object ("torso/armR"), "" for the object itself
    AnimProperty property = AnimProperty::PositionX;
    bool operator==(const AnimationBinding&) const = default;
};

struct AnimationPose {
    std::vector<float> values;         // per float slot (every property but Sprite)
    std::vector<uint8_t> animated;     // per float slot
    std::vector<std::string> sprites;  // per sprite slot
    std::vector<uint8_t> spriteAnimated;

    void Resize(size_t floatSlots, size_t spriteSlots) {
        values.assign(floatSlots, 0.0f);
        animated.assign(floatSlots, 0);
        sprites.assign(spriteSlots, std::string());
        spriteAnimated.assign(spriteSlots, 0);
    }
    void ClearFlags() {
        std::fill(animated.begin(), animated.end(), uint8_t{0});
        std::fill(spriteAnimated.begin(), spriteAnimated.end(), uint8_t{0});
    }
};

}  // namespace ff
