#pragma once
// Fills the level with drifting clouds: 5 per stage scattered over the level at the start, then
// one more beyond the last stage 3 s later and every 40 to 60 s after that, for the controller's
// life. Successive clouds on the reference sorting order draw in the order they came. The clouds
// draw from a generator of their own, so the sky never changes how a battle plays.
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/Task.h"
#include "src/frame/PooledObjectType.h"

namespace ff {

class CloudController : public Component {
public:
    static constexpr int kCloudsPerStage = 5;
    static constexpr float kFirstSpawnWait = 3.0f;                         // s
    static constexpr float kSpawnWaitLow = 40.0f, kSpawnWaitHigh = 60.0f;  // s
    static constexpr int kReferenceSortingOrder = -4180;
    static constexpr float kBeyondLastStage = 110.0f;  // units
    static constexpr float kDefaultLastStageX = 210.0f;
    static constexpr float kLowestY = -4.0f, kHighestY = 12.0f;

    std::vector<PooledObjectType> clouds;  // the cloud templates, picked at random

    void Start() override;

    int stageCount() const { return stages; }
    float lastStageX() const { return lastStage; }
    float nextSpawnWait() const { return spawnWait; }

private:
    Routine SpawnRoutine();
    Task<> SpawnCloud(Ref<CloudController> self, bool initial);
    float Uniform(float low, float high);

    float spawnWait = kFirstSpawnWait;
    int sortingCounter = 0;
    float lastStage = kDefaultLastStageX;
    int stages = 1;
    std::mt19937 random{4180u};
};

}  // namespace ff
