/*
 * Brings up the interface system, the scene table and the start-up hooks, then loads a first
 * scene, so that scene finds all three installed.
 */
#include "src/frame/GameBoot.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiSystem.h"
#include "src/frame/SceneTable.h"
#include "src/frame/StartScene.h"
#include "src/frame/StartUpHooks.h"

namespace ff {

bool GameBoot::Start(std::string_view firstSceneName) {
    UiSystem::Install();
    SceneTable::RegisterAll();
    StartUpHooks::Install();
    // Names are looked up after RegisterAll has filled the table; a negative index means unknown.
    const int firstScene =
        firstSceneName.empty() ? StartScene::kSceneIndex : SceneManager::IndexOf(std::string(firstSceneName));
    if (firstScene < 0) {
        Log::Error("Unknown scene ", firstSceneName);
        return false;
    }
    SceneManager::LoadScene(firstScene);
    return true;
}

}  // namespace ff
