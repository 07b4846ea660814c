#pragma once
// The level mechanisms as level object kinds: what a level file may place besides enemies and
// structures (explosive barrels and boxes, fuses, chests, bones, lanterns, the caged mage), how each is built
// and which tuning values it reads.
#include <vector>

#include "engine/core/GameObject.h"
#include "src/level/LevelDef.h"

namespace ff {

class MechanismKinds {
public:
    static constexpr const char* kBarrel = "Barrel";
    static constexpr const char* kExplosiveBox = "ExplosiveBox";
    static constexpr const char* kBarrelPicture = "assets/art/mechanisms/barrel.svg";
    static constexpr const char* kBoxPicture = "assets/art/mechanisms/explosive_box.svg";
    static constexpr Vec2 kBarrelSize{1.0f, 1.25f};  // units, as drawn
    static constexpr Vec2 kBoxSize{1.0f, 1.0f};      // units, as drawn
    static constexpr float kBarrelMass = 10.0f;      // kg
    static constexpr float kBoxMass = 8.0f;          // kg

    static constexpr const char* kFuse = "Fuse";
    static constexpr const char* kChest = "Chest";
    static constexpr const char* kBone = "Bone";
    static constexpr Vec2 kChestSize{1.2f, 0.9f};  // units, as drawn
    static constexpr Vec2 kBoneSize{1.5f, 0.5f};
    static constexpr size_t kMaxFusePoints = 32;

    static void RegisterLevelKinds();
    // The counter-clockwise outline of a box of that size around the origin.
    static std::vector<Vec2> BoxOutline(Vec2 size);
    // The mechanisms' spawnable templates (the connection gear); idempotent. The Level scene
    // registers them before it builds the level.
    static void RegisterTemplates();

    // An explosive barrel (isBarrel) or box at the placement, tuned by its values.
    static GameObject* BuildBarrel(const PlacedObjectDef& placement, Transform* parent, bool isBarrel);
    // A fuse along the placement's path (offsets from its position, turned by its rotation); its
    // charge is the barrel at its last point.
    static GameObject* BuildFuse(const PlacedObjectDef& placement, Transform* parent);
    // A chest an explosion sends to the player, and a bone that turns solid once one has passed.
    static GameObject* BuildChest(const PlacedObjectDef& placement, Transform* parent);
    static GameObject* BuildBone(const PlacedObjectDef& placement, Transform* parent);
};

}  // namespace ff
