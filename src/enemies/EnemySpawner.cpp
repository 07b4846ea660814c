/*
 * Wires three optional buttons to template spawns, two directly and one through a timed coroutine.
 */
#include "src/enemies/EnemySpawner.h"

#include "engine/core/Templates.h"

namespace ff {

void EnemySpawner::Start() {
    if (swordsmanSpawnBtn1) {
        sword1Clicked =
            swordsmanSpawnBtn1->onClick.Subscribe([this] { Spawn(swordsman, swordsmanSpawnPosition1); });
    }
    if (swordsmanSpawnBtn2) {
        sword2Clicked =
            swordsmanSpawnBtn2->onClick.Subscribe([this] { Spawn(swordsman, swordsmanSpawnPosition2); });
    }
    if (testArcherBtn)
        archerClicked = testArcherBtn->onClick.Subscribe([this] { StartCoroutine(SpawnArcher()); });
}

void EnemySpawner::Spawn(const std::string& key, const Ref<Transform>& at) {
    // Tested before the template is created, so a missing spawn point leaves no stray copy in the
    // scene.
    if (!at) return;
    if (GameObject* copy = Templates::Create(key)) copy->transform()->SetPosition(at->position());
}

// The archer comes 3 + 0.5 = 3.5 s after the click. The platform is back before then, and without
// one the waits still run.
Routine EnemySpawner::SpawnArcher() {
    if (hidingPlatform) hidingPlatform->SetActive(false);
    co_await WaitForSeconds(kPlatformHidden);
    if (hidingPlatform) hidingPlatform->SetActive(true);
    co_await WaitForSeconds(kArcherDelay);
    Spawn(archer, archerSpawnPosition);
}

}  // namespace ff
