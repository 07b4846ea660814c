#pragma once
// One stage of a level, in playing order: the part of the battlefield the camera shows at a time,
// with the enemies the player must beat there before moving on.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/enemies/EnemyController.h"
#include "src/world/Explodable.h"
#include "src/world/SleepRigidbody2D.h"

namespace ff {

struct StageEnemies {
    // One slot per enemy under the stage at creation; a slot reads null once its enemy died (or
    // its object is gone).
    std::vector<Ref<EnemyController>> enemies;
    int initialCount = 0;
};

struct Stage {
    std::string name;                             // label only
    Ref<GameObject> stageParent;                  // root of the stage's enemies, structures and objects
    Ref<GameObject> ground;                       // the stage's ground pieces
    float cameraXPosition = 0.0f;                 // camera x; also the anchor of the object destroyers
    float cameraSize = 0.0f;                      // 0 becomes 18 when the level is created
    bool isBossStage = false;                     // no revive offer
    Vec2 standPosition;                           // where the player stands for this stage
    int completeEvent = 0;                        // the "stage_<N>_complete" event its clear reports; 0: none
    StageEnemies stageEnemies;                    // filled when the level is created
    std::vector<Ref<Explodable>> explodables;     // under stageParent, filled when the level is created
    std::vector<Ref<SleepRigidbody2D>> sleepRBs;  // the same
};

}  // namespace ff
