/*
 * Builds the game objects of a level stage by stage, then the stars, and last hands the collected
 * stages to a LevelProgression on the root. Each stage gets two sibling parents under the root,
 * one for its objects and one for its ground. Structures go first and are joined at once, then
 * enemies, barrels, shields and props are looked up by kind and built.
 */
#include "src/level/LevelBuilder.h"

#include <map>

#include "engine/core/Log.h"
#include "src/level/LevelGround.h"
#include "src/level/LevelObjectKinds.h"
#include "src/level/LevelProgression.h"
#include "src/level/LevelStructures.h"
#include "src/level/StarCollectible.h"

namespace ff {

namespace {
// The same level always breaks the same way, and each structure its own way.
uint32_t FractureSeed(int level, size_t stage, size_t structure) {
    // Level 2, stage index 1, structure index 3 gives 15838 + 131 + 3 + 1 = 15973. The result
    // depends on the structure's place in the list, so reordering structures in a file changes how
    // they break.
    return static_cast<uint32_t>(level) * 7919u + static_cast<uint32_t>(stage) * 131u +
           static_cast<uint32_t>(structure) + 1u;
}

void BuildStructures(const LevelDef& level, size_t stageIndex, Transform* parent) {
    const StageDef& stage = level.stages[stageIndex];
    std::vector<GameObject*> built;
    std::map<std::string, int> byId;
    for (size_t i = 0; i < stage.structures.size(); ++i) {
        const StructurePlacement& structure = stage.structures[i];
        // One entry is pushed per structure, so an index into the stage's list is also the index
        // into built, which the joints rely on.
        built.push_back(BuildStructure(
            LevelStructures::ToStructureDef(structure, FractureSeed(level.level, stageIndex, i)), parent));
        // Unnamed structures stay out of the map, as no joint can refer to them.
        if (!structure.id.empty()) byId[structure.id] = static_cast<int>(i);
    }
    std::vector<StructureJointDef> joints;
    // Joints name structures by id in the data and by index here. The ids must be those of
    // structures in this stage, which the file reader checks before it keeps a joint.
    for (const JointDef& joint : stage.joints)
        joints.push_back({byId[joint.a], byId[joint.b], joint.hinge, joint.anchor, 0.0f, joint.welded});
    ConnectStructures(built, joints);
}

void BuildPlaced(const std::vector<PlacedObjectDef>& placements, LevelObjectCategory category,
                 Transform* parent) {
    for (const PlacedObjectDef& placement : placements) {
        const LevelObjectKind* kind = LevelObjectKinds::Find(category, placement.kind);
        // A kind can be registered without a build function, so both are tested; the remaining
        // placements are still built.
        if (!kind || !kind->build) {
            Log::Warning("Level: no ", LevelObjectKinds::CategoryName(category), " kind \"", placement.kind,
                         "\"; left out");
            continue;
        }
        kind->build(placement, parent);
    }
}
}  // namespace

void LevelBuilder::Build(const LevelDef& level, GameObject& root) {
    std::vector<Stage> stages;
    for (size_t i = 0; i < level.stages.size(); ++i) {
        const StageDef& def = level.stages[i];
        GameObject* parent =
            GameObject::Create("Stage " + std::to_string(i + 1) + " " + def.name, root.transform());
        GameObject* ground =
            GameObject::Create("Stage " + std::to_string(i + 1) + " Ground", root.transform());
        for (const GroundDef& piece : def.ground) LevelGround::Build(piece, ground->transform());
        BuildStructures(level, i, parent->transform());
        BuildPlaced(def.enemies, LevelObjectCategory::Enemy, parent->transform());
        BuildPlaced(def.barrels, LevelObjectCategory::Barrel, parent->transform());
        BuildPlaced(def.shields, LevelObjectCategory::Shield, parent->transform());
        BuildPlaced(def.props, LevelObjectCategory::Prop, parent->transform());

        Stage stage;
        stage.name = def.name;
        stage.stageParent = parent;
        stage.ground = ground;
        stage.cameraXPosition = def.cameraX;
        stage.cameraSize = def.cameraSize;
        stage.isBossStage = def.isBossStage;
        stage.standPosition = def.standPosition;
        stage.completeEvent = def.completeEvent;
        stages.push_back(std::move(stage));
    }
    GameObject* stars = GameObject::Create("Stars", root.transform());
    for (Vec2 position : level.stars) StarCollectible::Build(position, stars->transform());
    // Comes last, when the stage parents and ground objects it receives are already filled.
    root.AddComponent<LevelProgression>()->SetStages(std::move(stages), level.rescue);
}

}  // namespace ff
