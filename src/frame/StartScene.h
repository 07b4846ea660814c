#pragma once
// The boot scene's component: waits for the asset cache and for the advertising consent
// question to be settled (or failed, or timed out), then loads the initialisation scene when the
// consent step has already run ("gdpr" exists) and the consent scene otherwise. The boot scene is
// not one of the scene table's indices; it is registered beside them and opened first.
#include "engine/core/GameObject.h"

namespace ff {

class StartScene : public Component {
public:
    static constexpr int kSceneIndex = 10;
    static constexpr const char* kSceneName = "StartScene";

    // The boot scene: the persistent start-up objects and this component.
    static void BuildScene();
    // The objects that must exist before the consent check and live for the whole run (the
    // routine host, the screen-awake keeper, the consent-form manager); made once.
    static void CreatePersistentObjects();

    void Start() override;

private:
    Routine WaitForAssetCache();
    Routine WaitForConsent();
    static bool AssetCacheReady();
};

}  // namespace ff
