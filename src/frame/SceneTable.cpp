#include "src/frame/SceneTable.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "src/frame/FadeManager.h"
#include "src/frame/GDPR.h"
#include "src/frame/InitScene.h"
#include "src/frame/StartScene.h"
#include "src/frame/UiBuilder.h"
#include "src/level/LevelList.h"
#include "src/level/LevelScene.h"
#include "src/progress/GameSession.h"
#include "src/services/AdsManager.h"

namespace ff {

namespace {
// Lifts the curtain once the scene is up, as a real scene controller does.
class PlaceholderController : public Component {
public:
    void Start() override { FadeManager::FadeOutDelayed(this, 0.075f); }
};

// Scenes whose content is not built yet show only their name, so the flow between them works.
void BuildPlaceholder(std::string_view name) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Canvas* canvas = UiBuilder::CreateScreenCanvas(std::string(name) + "Placeholder");
    UiBuilder::AddImage(UiBuilder::CreateStretched("Background", canvas->transform()),
                        Color::FromHex("#3b2a1e"));
    UiBuilder::AddText(UiBuilder::CreateStretched("Title", canvas->transform()), std::string(name), 64);
    canvas->gameObject()->AddComponent<PlaceholderController>();
    FadeManager::CreateForScene();
}
}  // namespace

void SceneTable::RegisterAll() {
    for (size_t index = 0; index < kSceneNames.size(); ++index) {
        std::string_view name = kSceneNames[index];
        SceneManager::RegisterScene(static_cast<int>(index), std::string(name),
                                    [name] { BuildPlaceholder(name); });
    }
    auto registerBuilt = [](SceneIndex index, SceneManager::Builder builder) {
        const int buildIndex = static_cast<int>(index);
        SceneManager::RegisterScene(buildIndex, std::string(kSceneNames[buildIndex]), std::move(builder));
    };
    registerBuilt(SceneIndex::GDPRScene, GDPR::BuildScene);
    registerBuilt(SceneIndex::InitScene, InitScene::BuildScene);
    registerBuilt(SceneIndex::Level, LevelScene::BuildScene);
    registerBuilt(SceneIndex::AdsScene, AdsManager::BuildAdsScene);
    // Remote level lists may name only the levels built into the game.
    GameSession::SetBuiltInLevelCheck(LevelList::IsBuiltInLevel);
    // The boot scene is opened first and is not one of the table's indices.
    SceneManager::RegisterScene(StartScene::kSceneIndex, StartScene::kSceneName, StartScene::BuildScene);
}

}  // namespace ff
