#include "src/level/LevelScene.h"

#include "engine/core/ObjectRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "src/frame/FadeManager.h"
#include "src/level/LevelHud.h"
#include "src/level/LevelList.h"
#include "src/level/LevelLoader.h"
#include "src/level/LevelProgression.h"

namespace ff {

namespace {
constexpr float kScreenRatio = 16.0f / 9.0f;

// The camera starts on the first stage: the stage's size is half the view's half-width.
void FitCameraToFirstStage(Camera& camera) {
    LevelProgression* progression = LevelProgression::Instance();
    if (!progression || progression->_stages.empty()) return;
    const Stage& first = progression->_stages.front();
    camera.transform()->SetPosition({first.cameraXPosition, 0.0f});
    camera.orthographicSize = 2.0f * first.cameraSize / kScreenRatio;
}
}  // namespace

void LevelScene::BuildScene() {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = Camera::kMainCameraTag;
    auto* camera = cameraObject->AddComponent<Camera>();
    FadeManager::CreateForScene();
    {
        ObjectRegistry::BuildScope scope;  // every reference is set before anything wakes
        LevelHud::Build();
        auto* loader = GameObject::Create("LevelLoader")->AddComponent<LevelLoader>();
        loader->defaultLevelData = LevelList::BuiltIn();
    }
    FitCameraToFirstStage(*camera);
}

}  // namespace ff
