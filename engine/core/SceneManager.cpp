/*
 * Holds a table of scene builders and a queue of load requests, and swaps scenes only from
 * ProcessPendingLoads. Both LoadScene overloads go through LoadSceneAsync, so plain and
 * asynchronous requests share one queue. PerformLoad tears the running scene down, runs the new
 * builder, checks its requirements and raises the events.
 */
#include "engine/core/SceneManager.h"

#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/time/Task.h"

namespace ff {

Event<const SceneInfo&> SceneManager::sceneUnloaded;
Event<const SceneInfo&> SceneManager::sceneLoaded;

namespace {
struct SceneEntry {
    std::string name;
    SceneManager::Builder builder;
    SceneRequirements requirements;
};
std::map<int, SceneEntry> scenes;
SceneInfo activeScene;
std::vector<std::shared_ptr<AsyncOperation>> pendingLoads;
constexpr float kProgressPerFrame = 0.3f;
constexpr float kReadyProgress = 0.9f;

// False when the builder failed; the scene then holds whatever it built before failing.
bool PerformLoad(int buildIndex) {
    // At the first load no scene is active, so sceneUnloaded is not raised. Its handlers otherwise
    // still see the old scene from GetActiveScene.
    SceneInfo previous = activeScene;
    ObjectRegistry::DestroySceneObjects();
    DelayTimers::CancelSceneDelays();
    Engine::NotifySceneUnloaded();
    if (previous.IsValid()) SceneManager::sceneUnloaded.Raise(previous);

    const SceneEntry& entry = scenes.at(buildIndex);
    activeScene = {buildIndex, entry.name};
    ForgetMissingReports();
    try {
        // The scope must end before the requirements are checked, since its end is what wakes the
        // objects. A throwing builder also ends it, before the error is logged.
        ObjectRegistry::BuildScope scope;
        if (entry.builder) entry.builder();
    } catch (const std::exception& error) {
        Log::Error("Scene \"", entry.name, "\" failed to load: ", error.what());
        // The failed scene stays the active one, but its requirements are not checked and
        // sceneLoaded is not raised.
        return false;
    }
    ReportMissingReferences(entry.name, entry.requirements);
    SceneManager::sceneLoaded.Raise(activeScene);
    return true;
}
}  // namespace

void SceneManager::RegisterScene(int buildIndex, const std::string& name, Builder builder,
                                 SceneRequirements requirements) {
    scenes[buildIndex] = {name, std::move(builder), std::move(requirements)};
}

void SceneManager::ClearScenes() { scenes.clear(); }

bool SceneManager::HasScene(int buildIndex) { return scenes.count(buildIndex) > 0; }

int SceneManager::IndexOf(const std::string& name) {
    // The map is ordered by index, so of two scenes with the same name the lower index wins.
    for (auto& [index, entry] : scenes) {
        if (entry.name == name) return index;
    }
    return -1;
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(scenes.size()); }

bool SceneManager::LoadScene(int buildIndex) {
    auto operation = LoadSceneAsync(buildIndex);
    if (operation->failed()) return false;
    // Skips the climb, so the next ProcessPendingLoads can build the scene.
    operation->loadProgress = kReadyProgress;
    return true;
}

bool SceneManager::LoadScene(const std::string& name) {
    int index = IndexOf(name);
    if (index < 0) {
        Log::Error("Scene \"", name, "\" is not in the scene table");
        return false;
    }
    return LoadScene(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto operation = std::make_shared<AsyncOperation>();
    operation->buildIndex = buildIndex;
    if (!HasScene(buildIndex)) {
        Log::Error("Scene index ", buildIndex, " is not in the scene table");
        // A refused request never enters the queue; callers learn of it from failed(), not from
        // the completed event.
        operation->hasFailed = true;
        operation->done = true;
        return operation;
    }
    pendingLoads.push_back(operation);
    return operation;
}

SceneInfo SceneManager::GetActiveScene() { return activeScene; }

void SceneManager::ProcessPendingLoads() {
    // One load per frame, oldest first; later requests keep climbing meanwhile.
    bool loadedThisFrame = false;
    // Iterates over a copy because builders and event handlers may request further loads, which
    // changes pendingLoads. Such requests are first seen at the next call.
    auto pending = pendingLoads;
    for (auto& operation : pending) {
        if (operation->loadProgress < kReadyProgress) {
            // A new request reads 0.3, 0.6 and 0.9 after three calls and can load on the fourth.
            operation->loadProgress = std::min(kReadyProgress, operation->loadProgress + kProgressPerFrame);
            continue;
        }
        if (!operation->allowSceneActivation || loadedThisFrame) continue;
        std::erase(pendingLoads, operation);
        loadedThisFrame = true;
        operation->hasFailed = !PerformLoad(operation->buildIndex);
        operation->loadProgress = 1.0f;
        operation->done = true;
        operation->completed.Raise();
    }
}

// Registered scenes survive; only the queue, the missing reports and the active scene are cleared.
void SceneManager::Reset() {
    pendingLoads.clear();
    ForgetMissingReports();
    activeScene = {};
}

}  // namespace ff
