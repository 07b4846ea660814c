/*
 * Carries a scene change from the request to the moment the curtain lifts. LoadScene records where
 * the change comes from and goes to, then either hands over to the interstitial hook or fades in
 * and starts the load. The load's end raises OnSceneLoaded, and the change stays open until
 * FadeManager raises OnFadeOut. A failed load reopens the loader in the running scene, while a
 * failed build first tries to go back to an earlier scene. All state is static and shared by these
 * steps.
 */
#include "src/frame/ScenesLoader.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "src/frame/FadeManager.h"
#include "src/frame/SceneTable.h"

namespace ff {

bool ScenesLoader::isChangingScene = false;
bool ScenesLoader::IsComingFromLevel = false;
std::shared_ptr<AsyncOperation> ScenesLoader::sceneHandle;
ScenesLoader::InterstitialHooks ScenesLoader::interstitial;
int ScenesLoader::currentScene = 0;
int ScenesLoader::previousScene = -1;
int ScenesLoader::targetScene = 0;
std::string ScenesLoader::scenePath;

namespace {
constexpr float kRecoveryFadeSeconds = 0.075f;
Subscription endOfChange;
int sceneShownBeforeChange = -1;  // the scene to go back to when the new one cannot be built
bool recoveringFromFailedBuild = false;
// Loads under way with the handler of their end; several may run (a preload and the ads scene).
std::vector<std::pair<std::shared_ptr<AsyncOperation>, Subscription>> watchedLoads;

// The stored subscription keeps the handler connected while the load runs. Entries of finished
// loads are dropped when the next load is registered.
void WhenLoadEnds(const std::shared_ptr<AsyncOperation>& operation, std::function<void()> handler) {
    std::erase_if(watchedLoads, [](const auto& entry) { return entry.first->isDone(); });
    watchedLoads.emplace_back(operation, operation->completed.Subscribe(std::move(handler)));
}
}  // namespace

std::string ScenesLoader::SceneKey(int index) {
    // The ads scene (8) has a name in the table but gets no key, so index 6 gives
    // "Assets/Scenes/Level.scene" and 8 gives an empty string.
    if (index < 0 || index > World_Map_Index) return {};
    return "Assets/Scenes/" + std::string(kSceneNames[static_cast<size_t>(index)]) + ".scene";
}

void ScenesLoader::LoadScene(int index, bool showAd) {
    // A request made while a change is open is dropped, not queued.
    if (isChangingScene) return;
    if (!SceneManager::HasScene(index) || index == Ads_Scene_Index) {
        Log::Error("ScenesLoader: no scene with index ", index, "; the change is refused");
        return;
    }
    isChangingScene = true;
    // A restart keeps the earlier value: going from 5 to 6 stores 5, and restarting 6 leaves it at
    // 5. This and the next line must read currentScene before LoadSceneAsync overwrites it.
    if (index != currentScene) previousScene = currentScene;
    IsComingFromLevel = currentScene == Level_Scene_Index || currentScene == Level_Building_Scene;
    // The main menu counts as its own previous scene, so LoadPreviousScene called there loads the
    // menu again.
    if (index == Main_Menu_Index) previousScene = Main_Menu_Index;
    targetScene = index;

    // Both hooks must be set, because once the interstitial branch is taken only the hook can
    // continue the change.
    bool showInterstitial = showAd && interstitial.shouldShow && interstitial.showInterTime &&
                            interstitial.shouldShow(currentScene, index);
    if (showInterstitial) {
        interstitial.showInterTime();
    } else {
        ContinueLoadScene(true);
    }
}

void ScenesLoader::ContinueLoadScene(bool fade) {
    if (!fade) {
        LoadSceneAsync(targetScene, true);
        return;
    }
    FadeManager::FadeIn([] { LoadSceneAsync(targetScene, true); }, kFadeSeconds);
}

std::shared_ptr<AsyncOperation> ScenesLoader::LoadSceneAsync(int index, bool activateOnLoad) {
    // Taken before the load starts, while the old scene is still the active one. During a recovery
    // the earlier value is kept.
    if (!recoveringFromFailedBuild) sceneShownBeforeChange = SceneManager::GetActiveScene().buildIndex;
    OnSceneStartChange.Raise();
    currentScene = index;
    std::string key = SceneKey(index);
    if (!key.empty()) scenePath = key;

    auto operation = SceneManager::LoadSceneAsync(index);
    operation->allowSceneActivation = activateOnLoad;
    // A load refused at once has not replaced the running scene, so nothing needs rebuilding. A
    // failure reported at the end of the load goes to OnBuildFailed instead.
    if (operation->failed()) {
        OnLoadFailed();
        return operation;
    }
    // The handler lives inside the operation's own event: it must not own the operation too.
    WhenLoadEnds(operation, [weak = std::weak_ptr<AsyncOperation>(operation)] {
        auto operation = weak.lock();
        if (!operation || operation->failed()) {
            OnBuildFailed();
            return;
        }
        recoveringFromFailedBuild = false;
        sceneHandle = operation;
        OnSceneLoaded.Raise();
        // Subscribed once and kept for later changes, so repeated loads do not add handlers.
        if (!endOfChange.IsActive()) endOfChange = FadeManager::OnFadeOut.Subscribe([] { EndChange(); });
    });
    return operation;
}

// Runs beside the normal change: it sets currentScene to 8 but leaves isChangingScene, targetScene
// and scenePath alone on success. The callback runs only when the scene was loaded.
void ScenesLoader::LoadAdsScene(std::function<void()> callback) {
    FadeManager::FadeIn(
        [callback] {
            OnSceneStartChange.Raise();
            currentScene = Ads_Scene_Index;
            auto operation = SceneManager::LoadSceneAsync(Ads_Scene_Index);
            if (operation->failed()) {
                OnLoadFailed();
                return;
            }
            WhenLoadEnds(operation, [weak = std::weak_ptr<AsyncOperation>(operation), callback] {
                auto operation = weak.lock();
                if (!operation || operation->failed()) {
                    OnLoadFailed();
                } else if (callback) {
                    callback();
                }
            });
        },
        kFadeSeconds);
}

void ScenesLoader::EndChange() {
    isChangingScene = false;
    if (interstitial.resetWatched) interstitial.resetWatched();
}

// The change would otherwise stay open forever (busy, covered, time stopped): close it in the
// scene that is actually running.
void ScenesLoader::OnLoadFailed() {
    // Logged first, while currentScene still names the scene that failed.
    Log::Error("ScenesLoader: loading scene ", currentScene, " failed; staying in scene ",
               SceneManager::GetActiveScene().buildIndex);
    int running = SceneManager::GetActiveScene().buildIndex;
    // With no active scene (a negative index) currentScene keeps its value.
    if (running >= 0) currentScene = running;
    isChangingScene = false;
    FadeManager::FadeOut(kRecoveryFadeSeconds);
}

// The failed build has already taken the scene that was showing down: build that one again (or
// the main menu when it was a start-up scene), so the player never stands in an empty scene.
void ScenesLoader::OnBuildFailed() {
    const int failed = currentScene;
    const bool shownIsAPlace =
        sceneShownBeforeChange >= Intro_Scene_Index && sceneShownBeforeChange <= World_Map_Index;
    // If 6 fails after 5 was shown, back is 5. If a restart of 6 fails, the shown scene is the
    // failed one, so back is 3.
    const int back =
        shownIsAPlace && sceneShownBeforeChange != failed ? sceneShownBeforeChange : Main_Menu_Index;
    // Only one recovery is tried: a second failure, or a main menu that is itself the failed
    // target, ends the change here instead of looping.
    if (recoveringFromFailedBuild || back == failed || !SceneManager::HasScene(back)) {
        recoveringFromFailedBuild = false;
        OnLoadFailed();
        return;
    }
    Log::Error("ScenesLoader: scene ", failed, " could not be built; going back to scene ", back);
    // Must be set before the call, since LoadSceneAsync reads it to keep sceneShownBeforeChange.
    recoveringFromFailedBuild = true;
    LoadSceneAsync(back, true);
}

void ScenesLoader::Reset() {
    sceneShownBeforeChange = -1;
    recoveringFromFailedBuild = false;
    isChangingScene = false;
    IsComingFromLevel = false;
    sceneHandle.reset();
    interstitial = {};
    currentScene = 0;
    previousScene = -1;
    targetScene = 0;
    scenePath.clear();
    endOfChange.Unsubscribe();
    watchedLoads.clear();
}

}  // namespace ff
