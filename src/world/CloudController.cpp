/*
 * Spawns clouds from templates loaded asynchronously. Start measures the level, launches the
 * initial batch and begins SpawnRoutine, which adds one cloud per wait. Both go through
 * SpawnCloud, whose guard matters because the controller may be gone when a load finishes.
 */
#include "src/world/CloudController.h"

#include "engine/render/SpriteRenderer.h"
#include "src/frame/AssetLoader.h"
#include "src/level/LevelProgression.h"

namespace ff {

void CloudController::Start() {
    if (LevelProgression* progression = LevelProgression::Instance();
        progression && progression->StageCount() > 0) {
        stages = progression->StageCount();
        if (const Ref<GameObject>& last = progression->StageAt(stages - 1).stageParent)
            lastStage = last->transform()->position().x;
    }
    // SpawnCloud picks an index up to size() - 1, which would wrap around on an empty list.
    if (clouds.empty()) return;
    for (int i = 0; i < kCloudsPerStage * stages; ++i) SpawnCloud(this, true);
    StartCoroutine(SpawnRoutine());
}

Routine CloudController::SpawnRoutine() {
    co_await EndOfFrame{};
    for (;;) {
        co_await WaitForSeconds{spawnWait};
        SpawnCloud(this, false);
        spawnWait = Uniform(kSpawnWaitLow, kSpawnWaitHigh);
    }
}

Task<> CloudController::SpawnCloud(Ref<CloudController> self, bool initial) {
    const PooledObjectType type = clouds[std::uniform_int_distribution<size_t>(0, clouds.size() - 1)(random)];
    GameObject* cloudTemplate = co_await AssetLoader::GetPooledObject(type);
    if (!self || !cloudTemplate) co_return;
    float x = lastStage + kBeyondLastStage;
    // Initial clouds are scattered from 0 to the far edge, 210 + 110 = 320 with the default last
    // stage.
    if (initial) x *= Uniform(0.0f, 1.0f);
    GameObject* cloud = Instantiate(cloudTemplate, Vec2{x, Uniform(kLowestY, kHighestY)}, 0.0f);
    if (auto* look = cloud->GetComponent<SpriteRenderer>();
        look && look->sortingOrder == kReferenceSortingOrder) {
        // Successive values are -4179, -4178 and so on; clouds with another order don't advance
        // the counter.
        look->sortingOrder += sortingCounter + 1;
        ++sortingCounter;
    }
    cloud->SetActive(true);
}

float CloudController::Uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}

}  // namespace ff
