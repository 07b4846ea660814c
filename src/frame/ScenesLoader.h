#pragma once
// The scene loader: one entry for every scene change, exclusive while a change is open, with the
// curtain, an optional interstitial between scenes and the two events around every load.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/SceneManager.h"

namespace ff {

class ScenesLoader {
public:
    static constexpr int GDPR_Scene_Index = 0;
    static constexpr int Init_Scene_Index = 1;
    static constexpr int Intro_Scene_Index = 2;
    static constexpr int Main_Menu_Index = 3;
    static constexpr int Shop_Scene_Index = 4;
    static constexpr int Level_Map_Index = 5;
    static constexpr int Level_Scene_Index = 6;
    static constexpr int World_Map_Index = 7;
    static constexpr int Ads_Scene_Index = 8;
    static constexpr int Level_Building_Scene = 9;  // never loaded; counts as a level

    static constexpr float kFadeSeconds = 0.15f;

    // The key of a table scene 0-7 ("Assets/Scenes/<name>.scene"); empty for any other index.
    static std::string SceneKey(int index);

    static int CurrentScene() { return currentScene; }
    static void SetCurrentScene(int index) { currentScene = index; }
    static int PreviousScene() { return previousScene; }
    static int TargetScene() { return targetScene; }
    static const std::string& ScenePath() { return scenePath; }
    static bool isChangingScene;
    static bool IsComingFromLevel;
    static std::shared_ptr<AsyncOperation> sceneHandle;

    static inline Event<> OnSceneStartChange;
    static inline Event<> OnSceneLoaded;

    // Where the advertisement manager plugs in. Without it no interstitial is ever shown.
    struct InterstitialHooks {
        std::function<bool(int fromScene, int toScene)> shouldShow;  // the interstitial rule
        std::function<void()> showInterTime;  // shows one or calls ContinueLoadScene(true) itself
        std::function<void()> resetWatched;   // clears the "interstitial watched" flag
    };
    static InterstitialHooks interstitial;

    static void LoadScene(int index, bool showAd);
    static void RestartScene(bool showAd) { LoadScene(currentScene, showAd); }
    static void LoadPreviousScene(bool showAd) {
        LoadScene(previousScene < 0 ? Main_Menu_Index : previousScene, showAd);
    }
    static void ContinueLoadScene(bool fade);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int index, bool activateOnLoad);
    static void LoadAdsScene(std::function<void()> callback);

    // Back to the state of a fresh start (tests).
    static void Reset();

private:
    static void OnLoadFailed();
    static void OnBuildFailed();
    static void EndChange();

    static int currentScene;
    static int previousScene;
    static int targetScene;
    static std::string scenePath;
};

}  // namespace ff
