/*
 * Hands out templates by key and pairs each successful acquire with one release at the next scene
 * change. A request first makes sure the release is subscribed, then acquires at once or through
 * the main thread's queue. Each success adds its key to armedReleases, which ReleaseArmed empties
 * when ScenesLoader raises OnSceneStartChange.
 */
#include "src/frame/AssetLoader.h"

#include <vector>

#include "engine/core/Templates.h"
#include "src/frame/ScenesLoader.h"

namespace ff {

namespace {
// Template keys whose references are released at the next scene change, one per load.
std::vector<std::string> armedReleases;
Subscription releaseAtChange;

void ReleaseArmed() {
    // The list is taken over before the loop, so a key armed during a release waits for the next
    // change and does not disturb the iteration.
    auto releases = std::move(armedReleases);
    armedReleases.clear();
    for (auto& key : releases) Templates::Release(key);
}

GameObject* AcquireAndArm(const std::string& key) {
    GameObject* asset = Templates::Acquire(key);
    // The same key may be listed several times, one entry for each reference taken.
    if (asset) armedReleases.push_back(key);
    return asset;
}
}  // namespace

void AssetLoader::Install() {
    if (!releaseAtChange.IsActive())
        releaseAtChange = ScenesLoader::OnSceneStartChange.Subscribe(ReleaseArmed);
}

void AssetLoader::SpawnPooledAt(PooledObjectType objectType, Vec2 at,
                                std::function<void(GameObject&)> setup) {
    GetPooledObject(objectType).ContinueWith([at, setup = std::move(setup)](GameObject* const& partTemplate) {
        if (!partTemplate) return;
        GameObject* part = Instantiate(partTemplate);
        if (setup) setup(*part);
        // Placed after setup, so a position that setup gives is overwritten.
        part->transform()->SetPosition(at);
        part->SetActive(true);
    });
}

Task<GameObject*> AssetLoader::GetPooledObject(PooledObjectType objectType) {
    Install();
    std::string key = ToString(objectType);
    // An unknown key also takes this path and gives a finished task, with nothing to wait for.
    if (Templates::IsLoaded(key) || !Templates::Has(key))
        return Task<GameObject*>::FromResult(AcquireAndArm(key));
    TaskCompletionSource<GameObject*> completion;
    MainThreadDispatcher::Enqueue([completion, key] { completion.SetResult(AcquireAndArm(key)); });
    return completion.GetTask();
}

int AssetLoader::PendingReleaseCount() {
    return static_cast<int>(armedReleases.size());
}

}  // namespace ff
