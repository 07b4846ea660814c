#pragma once
// The contents of one level data file (assets/levels/Level_<LevelName>.json), as read from it.
// Positions and sizes are world units, rotations degrees counter-clockwise. Object kinds stay text
// here: the builder looks them up in LevelObjectKinds.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "src/world/StructureFactory.h"

namespace ff {

enum class GroundKind { Destructible, Concrete, Indestructible };

struct GroundDef {
    GroundKind kind = GroundKind::Destructible;
    Rect rect;  // world units, x/y its bottom-left corner
};

struct StructurePlacement {
    std::string id;  // names it for joints; may be empty
    StructureMaterial material = StructureMaterial::Wood;
    StructureShape shape = StructureShape::Block;
    Vec2 size;
    Vec2 position;  // centre
    float rotation = 0.0f;
    bool isStatic = false;
};

struct JointDef {
    bool hinge = false;   // "hinge" turns about the anchor, "fixed" holds rigidly
    bool welded = false;  // "welded" holds rigidly and moves to what a holds on to when b goes
    std::string a;        // structure ids; the joint is carried by a
    std::string b;
    Vec2 anchor;  // world position of the joint
};

// An enemy, barrel, shield or prop: a registered kind placed in the stage.
struct PlacedObjectDef {
    std::string kind;
    Vec2 position;
    float rotation = 0.0f;
    bool facingLeft = true;  // the player stands on the left, so objects face left unless told
    std::map<std::string, float> tuning;
    std::vector<Vec2> path;  // offsets from position, for kinds laid along a line (fuses)
};

struct StageDef {
    // The once-per-install analytics events "stage_1_complete" to "stage_12_complete".
    static constexpr int kCompleteEvents = 12;

    std::string name;
    float cameraX = 0.0f;
    float cameraSize = 0.0f;  // 0: the default 18
    bool isBossStage = false;
    Vec2 standPosition;     // where the player stands during this stage
    int completeEvent = 0;  // the "stage_<N>_complete" event its clear reports; 0: none
    std::vector<GroundDef> ground;
    std::vector<StructurePlacement> structures;
    std::vector<JointDef> joints;
    std::vector<PlacedObjectDef> enemies;
    std::vector<PlacedObjectDef> barrels;
    std::vector<PlacedObjectDef> shields;
    std::vector<PlacedObjectDef> props;
};

// A caged actor the first win of a level frees, in a scripted ending.
enum class RescueActor { None, ShopKeeper, Mage };

struct LevelDef {
    static constexpr int kStarCount = 3;

    int level = 0;            // the level number (informative)
    std::string name;         // its LevelName
    std::string notes;        // what the level teaches (for its authors)
    std::vector<Vec2> stars;  // kStarCount positions
    RescueActor rescue = RescueActor::None;
    std::vector<StageDef> stages;
};

}  // namespace ff
