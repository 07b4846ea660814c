#include "src/frame/SceneTable.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "src/frame/FadeManager.h"
#include "src/frame/GDPR.h"
#include "src/frame/InitScene.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/SceneReference.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/SoundManager.h"
#include "src/frame/StartScene.h"
#include "src/frame/UiBuilder.h"
#include "src/level/EndGamePanel.h"
#include "src/level/IntroScene.h"
#include "src/level/LevelList.h"
#include "src/level/LevelLoader.h"
#include "src/level/LevelScene.h"
#include "src/level/LevelUI.h"
#include "src/level/PauseMenuController.h"
#include "src/level/WeaponsUI.h"
#include "src/menus/FollowPath.h"
#include "src/menus/LevelInfoPanel.h"
#include "src/menus/LevelMapLayout.h"
#include "src/menus/LevelMapManager.h"
#include "src/menus/MainMenuScene.h"
#include "src/menus/RateUsController.h"
#include "src/menus/SettingsController.h"
#include "src/menus/TotemController.h"
#include "src/menus/WorldMapScene.h"
#include "src/player/PlayerScene.h"
#include "src/player/SkillActivator.h"
#include "src/progress/CatalogueLoader.h"
#include "src/progress/GameSession.h"
#include "src/progress/PlayerProgress.h"
#include "src/projectiles/ParticleEmitter.h"
#include "src/services/AdsManager.h"
#include "src/shop/MoneyUIManager.h"
#include "src/shop/ShopManager.h"
#include "src/shop/ShopScene.h"
#include "src/shop/ShopTransitions.h"

namespace ff {

namespace {
// Lifts the curtain once the scene is up, as a real scene controller does.
class PlaceholderController : public Component {
public:
    void Start() override { FadeManager::FadeOutDelayed(this, 0.075f); }
};

// The level after the last one passed, within the built-in list.
int NextLevelToPlay() {
    int passed = PlayerProgress::Instance() ? PlayerProgress::Instance()->NumberPassedLevels() : 0;
    int count = static_cast<int>(LevelList::BuiltIn().Levels.size());
    return std::clamp(passed + 1, 1, std::max(1, count));
}

// Plays the next level when its button is pressed.
class PlayNextLevel : public Component {
public:
    void Awake() override {
        if (auto* button = GetComponent<Button>()) {
            click = button->onClick.Subscribe([] {
                GameSession::CurrentLevel = NextLevelToPlay();
                ScenesLoader::LoadScene(ScenesLoader::Level_Scene_Index, false);
            });
        }
    }

private:
    Subscription click;
};

// Until the intro, menus, shop and maps are built, their scenes offer one way on: play the next
// level (level 1 on the first run, where the intro would lead).
void AddPlayButton(Canvas* canvas) {
    RectTransform* rect = UiBuilder::CreateAnchored("PlayBtn", canvas->transform(), {0.5f, 0.3f}, {320, 96});
    UiBuilder::AddImage(rect, Color::FromHex("#f0a830"));
    UiBuilder::AddText(UiBuilder::CreateStretched("Label", rect->transform()), "Play", 48);
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->pressedColor = Color::FromHex("#c97f12");
    rect->gameObject()->AddComponent<PlayNextLevel>();
}

// Scenes whose content is not built yet show their name and the play button, so the flow between
// them works and no scene is a dead end.
void BuildPlaceholder(std::string_view name) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Canvas* canvas = UiBuilder::CreateScreenCanvas(std::string(name) + "Placeholder");
    UiBuilder::AddImage(UiBuilder::CreateStretched("Background", canvas->transform()),
                        Color::FromHex("#3b2a1e"));
    UiBuilder::AddText(UiBuilder::CreateStretched("Title", canvas->transform()), std::string(name), 64);
    AddPlayButton(canvas);
    canvas->gameObject()->AddComponent<PlaceholderController>();
    FadeManager::CreateForScene();
}

// A placeholder's controller lifts the curtain.
SceneRequirements PlaceholderRequires() {
    return {RequireInstance<FadeManager>()};
}

// The half height of the camera a scene's pictures are rasterised for: the menu and the intro
// stay closer than a battle, which would magnify battle-density art into blocks. The shop keeps
// the battle's density, since its camera also shows the whole yard.
float ArtCameraSize(int buildIndex) {
    switch (static_cast<SceneIndex>(buildIndex)) {
        case SceneIndex::MainMenu:
            return MainMenuScene::kCameraSize;
        case SceneIndex::Intro:
            return IntroScene::kCameraSize;
        default:
            return Sprite::kDefaultCameraSize;
    }
}

// Every scene is built with its own art density, whichever scene came before.
void Register(int buildIndex, const std::string& name, SceneManager::Builder builder,
              SceneRequirements requirements) {
    SceneManager::RegisterScene(
        buildIndex, name,
        [buildIndex, builder = std::move(builder)] {
            Sprite::SetSceneCameraSize(ArtCameraSize(buildIndex));
            builder();
        },
        std::move(requirements));
}
}  // namespace

SceneRequirements SceneTable::Requirements(SceneIndex index) {
    switch (index) {
        case SceneIndex::GDPRScene:
            return {RequireInstance<RoutineHost>()};
        case SceneIndex::InitScene:
            return {RequireInstance<RoutineHost>(), RequireInstance<SoundManager>(),
                    RequireInstance<PlayerProgress>(), RequireInstance<FadeManager>()};
        case SceneIndex::Level:
            return {RequireInstance<RoutineHost>(),
                    RequireInstance<SoundManager>(),
                    RequireInstance<PlayerProgress>(),
                    RequireInstance<FadeManager>(),
                    RequireInstance<CameraController>(),
                    RequireInstance<PlayerDynamicHolder>(),
                    RequireInstance<LevelUI>(),
                    RequireInstance<WeaponsUI>(),
                    RequireInstance<MoneyUIManager>(),
                    RequireInstance<ParticleEmitter>(),
                    RequireInstance<LevelLoader>(),
                    RequireReferencesOf<EndGamePanel>(),
                    RequireReferencesOf<PauseMenuController>()};
        case SceneIndex::MainMenu:
            return {RequireInstance<FadeManager>(), RequireInstance<PlayerProgress>(),
                    RequireInstance<PlayerDynamicHolder>(), RequireReferencesOf<SettingsController>()};
        case SceneIndex::LevelMap:
            return {RequireInstance<FadeManager>(),          RequireInstance<PlayerProgress>(),
                    RequireInstance<MoneyUIManager>(),       RequireInstance<LevelMapManager>(),
                    RequireInstance<FollowPath>(),           RequireInstance<LevelInfoPanel>(),
                    RequireReferencesOf<RateUsController>(), RequireInstance<TotemController>()};
        case SceneIndex::WorldMap:
            return {RequireInstance<FadeManager>(), RequireInstance<PlayerProgress>(),
                    RequireInstance<MoneyUIManager>()};
        case SceneIndex::Shop:
            return {RequireInstance<FadeManager>(),       RequireInstance<PlayerProgress>(),
                    RequireInstance<MoneyUIManager>(),    RequireInstance<ShopManager>(),
                    RequireInstance<ShopTransitions>(),   RequireInstance<PlayerDynamicHolder>(),
                    RequireInstance<CameraController>()};
        case SceneIndex::Intro:
        case SceneIndex::AdsScene:
            return {RequireInstance<FadeManager>()};
        default:
            return {};
    }
}

void SceneTable::RegisterAll() {
    for (size_t index = 0; index < kSceneNames.size(); ++index) {
        std::string_view name = kSceneNames[index];
        Register(static_cast<int>(index), std::string(name), [name] { BuildPlaceholder(name); },
                 PlaceholderRequires());
    }
    auto registerBuilt = [](SceneIndex index, SceneManager::Builder builder) {
        const int buildIndex = static_cast<int>(index);
        Register(buildIndex, std::string(kSceneNames[buildIndex]), std::move(builder), Requirements(index));
    };
    registerBuilt(SceneIndex::GDPRScene, GDPR::BuildScene);
    registerBuilt(SceneIndex::InitScene, InitScene::BuildScene);
    registerBuilt(SceneIndex::Intro, IntroScene::BuildScene);
    registerBuilt(SceneIndex::MainMenu, MainMenuScene::BuildScene);
    registerBuilt(SceneIndex::Shop, ShopScene::BuildScene);
    registerBuilt(SceneIndex::Level, LevelScene::BuildScene);
    registerBuilt(SceneIndex::LevelMap, LevelMapLayout::BuildScene);
    registerBuilt(SceneIndex::WorldMap, WorldMapScene::BuildScene);
    registerBuilt(SceneIndex::AdsScene, AdsManager::BuildAdsScene);
    // Remote level lists may name only the levels built into the game.
    GameSession::SetBuiltInLevelCheck(LevelList::IsBuiltInLevel);
    // Skill catalogues may name only the skills the game can start.
    CatalogueLoader::SetSkillNameCheck(SkillActivator::IsKnownSkill);
    // The boot scene is opened first and is not one of the table's indices.
    Register(StartScene::kSceneIndex, StartScene::kSceneName, StartScene::BuildScene,
             {RequireInstance<RoutineHost>()});
}

}  // namespace ff
