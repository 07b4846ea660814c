/*
 * Boots the game: BuildScene makes the persistent objects, a plain background and the component,
 * whose Start loads the consent settings and runs two routines in turn. WaitForAssetCache hands
 * over to WaitForConsent, which looks at the consent outcome once a frame and then picks the next
 * scene.
 */
#include "src/frame/StartScene.h"

#include "engine/platform/PreferenceStore.h"
#include "src/frame/AssetLoader.h"
#include "src/frame/InitManager.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/StartUpHooks.h"
#include "src/frame/UiBuilder.h"
#include "src/progress/SaveKeys.h"
#include "src/services/ConsentFormManager.h"
#include "src/services/ConsentSettings.h"

namespace ff {

void StartScene::CreatePersistentObjects() {
    // Goes first because installing the hooks also initialises the save store, before the other
    // objects are made.
    StartUpHooks::Install();
    RoutineHost::CreateIfMissing();
    InitManager::CreateIfMissing();
    ConsentFormManager::CreateIfMissing();
}

void StartScene::BuildScene() {
    CreatePersistentObjects();
    Canvas* canvas = UiBuilder::CreateScreenCanvas("Splash");
    UiBuilder::AddImage(UiBuilder::CreateStretched("Background", canvas->transform()),
                        Color::FromHex("#3b2a1e"));
    GameObject::Create("StartScene")->AddComponent<StartScene>();
}

void StartScene::Start() {
    ConsentSettings::Instance().Load();
    StartCoroutine(WaitForAssetCache());
}

// The asset loader hands out assets from the first frame once it releases them at scene changes.
bool StartScene::AssetCacheReady() {
    AssetLoader::Install();
    // Ready as soon as the loader is installed, so the waiting loop passes without spending a
    // frame.
    return true;
}

Routine StartScene::WaitForAssetCache() {
    while (!AssetCacheReady()) co_await NextFrame();
    StartCoroutine(WaitForConsent());
}

Routine StartScene::WaitForConsent() {
    while (ConsentFormManager::Outcome() == ConsentOutcome::Pending) co_await NextFrame();
    // Only the key's presence counts, whatever it holds; it is read after the wait, so a key
    // written meanwhile is seen.
    const bool consentStepRan = PreferenceStore::HasKey(PreferenceKeys::gdpr);
    ScenesLoader::LoadSceneAsync(
        consentStepRan ? ScenesLoader::Init_Scene_Index : ScenesLoader::GDPR_Scene_Index, true);
}

}  // namespace ff
