/*
 * Builds a playable Level scene with its enemies and end panel, and lists it under the Level
 * index, so loading that index runs Build.
 */
#include "src/level/ScriptedAimerScene.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "src/enemies/EnemyTemplates.h"
#include "src/frame/SceneTable.h"
#include "src/level/EndGamePanel.h"
#include "src/level/EndPanelLayout.h"
#include "src/level/LevelScene.h"

namespace ff {

void ScriptedAimerScene::Build() {
    EnemyTemplates::RegisterAll();
    EnemyTemplates::RegisterLevelKinds();
    LevelScene::BuildScene();
    // An end panel that BuildScene already made is kept, so there is never a second.
    if (!EndGamePanel::Instance()) EndPanelLayout::Build();
}

void ScriptedAimerScene::Register() {
    const int index = static_cast<int>(SceneIndex::Level);
    SceneManager::RegisterScene(index, std::string(kSceneNames[static_cast<size_t>(index)]), Build);
}

}  // namespace ff
