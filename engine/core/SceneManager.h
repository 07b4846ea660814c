#pragma once
// Scenes by build index. Loading is single mode: every object of the running scene is destroyed
// (persistent objects and assets stay), then the new scene's builder creates its objects.
// Loads happen at the end of the frame that asked for them.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/SceneRequirements.h"

namespace ff {

struct SceneInfo {
    int buildIndex = -1;
    std::string name;
    bool IsValid() const { return buildIndex >= 0; }
};

// Progress of an asynchronous load. It climbs to 0.9 over a few frames and waits there until
// allowSceneActivation is set; the scene is then built at the end of that frame.
class AsyncOperation {
public:
    bool allowSceneActivation = true;
    float progress() const { return loadProgress; }
    bool isDone() const { return done; }
    bool failed() const { return hasFailed; }
    // Raised when the load has ended, successfully or not (see failed()).
    Event<> completed;

private:
    friend class SceneManager;
    float loadProgress = 0.0f;
    bool done = false;
    bool hasFailed = false;
    int buildIndex = -1;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    // The requirements are checked once the builder has run and the scene's objects have woken;
    // each missing one is logged (see SceneRequirements.h).
    static void RegisterScene(int buildIndex, const std::string& name, Builder builder,
                              SceneRequirements requirements = {});
    static void ClearScenes();
    static bool HasScene(int buildIndex);
    static int IndexOf(const std::string& name);  // -1 when unknown
    static int sceneCountInBuildSettings();

    // An unknown index logs and is refused (returns false / a failed operation).
    static bool LoadScene(int buildIndex);
    static bool LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static SceneInfo GetActiveScene();

    static Event<const SceneInfo&> sceneUnloaded;
    static Event<const SceneInfo&> sceneLoaded;

    // Engine hooks.
    static void ProcessPendingLoads();
    static void Reset();
};

}  // namespace ff
