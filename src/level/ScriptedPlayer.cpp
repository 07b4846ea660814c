#include "src/level/ScriptedPlayer.h"

#include <initializer_list>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "src/frame/GDPR.h"
#include "src/frame/ScenesLoader.h"
#include "src/level/EndGamePanel.h"
#include "src/level/IntroScene.h"
#include "src/menus/ChestMenuController.h"
#include "src/menus/IslandIndex.h"
#include "src/menus/LevelMapManager.h"
#include "src/menus/RateUsLayout.h"
#include "src/menus/WorldMapManager.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/progress/PlayerProgress.h"

namespace ff {

namespace {
// The placeholders' play buttons, the intro's skip and the main menu's battle button lead on from
// the screens before a battle.
constexpr const char* kPlay = "PlayBtn";
constexpr const char* kBattle = "BattleBtn";

bool GunnerReady() {
    PlayerController* player = PlayerDynamicHolder::Gunner();
    return ScriptedPlayer::SettledScene() == ScenesLoader::Level_Scene_Index && player &&
           player->Gate().IsReady();
}

// Taps the first usable button among those; false when none is.
bool TapAny(std::initializer_list<Ref<Button>> buttons) {
    for (const Ref<Button>& button : buttons) {
        if (!ScriptedAimer::IsUsable(button)) continue;
        ScriptedAimer::Tap(*button);
        return true;
    }
    return false;
}

// The island whose map holds the next level, when one does.
std::optional<int> NextLevelsIsland() {
    PlayerProgress* progress = PlayerProgress::Instance();
    if (!progress) return std::nullopt;
    const int island = progress->NumberPassedLevels() / IslandIndex::kLevelsPerIsland;
    if (island >= IslandIndex::kIslandsWithLevelMap) return std::nullopt;
    return island;
}

// A level map of another island than the next level's leads to the world map, and the world map
// to the next level's island.
Ref<Button> WayToTheNextLevelsIsland() {
    const std::optional<int> island = NextLevelsIsland();
    if (!island) return {};
    if (LevelMapManager* map = LevelMapManager::Instance()) {
        return map->islandIndex == *island ? Ref<Button>{} : map->worldMapBtn;
    }
    if (WorldMapManager* world = WorldMapManager::Instance()) {
        return world->islandBtns[static_cast<size_t>(*island)];
    }
    return {};
}

Ref<Button> ExitButton(const EndGamePanel::Buttons& buttons, EndPanelExit exit) {
    switch (exit) {
        case EndPanelExit::NextLevel:
            return buttons.continueBtn;
        case EndPanelExit::Restart:
            return buttons.restartBtn;
        case EndPanelExit::Map:
            return buttons.mapBtn;
    }
    return {};
}
}  // namespace

int ScriptedPlayer::SettledScene() {
    // A preload names its scene before building it, without a change under way.
    const int scene = ScenesLoader::CurrentScene();
    return ScenesLoader::isChangingScene || SceneManager::GetActiveScene().buildIndex != scene ? -1 : scene;
}

bool ScriptedPlayer::RunUntil(const std::function<bool()>& condition, double seconds) {
    const double end = Time::realtimeSinceStartup() + seconds;
    while (!condition()) {
        if (Time::realtimeSinceStartup() >= end) return false;
        Engine::RunFrame();
    }
    return true;
}

Button* ScriptedPlayer::UsableButton(const std::string& name) {
    GameObject* object = GameObject::Find(name);
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    return button && ScriptedAimer::IsUsable(button) ? button : nullptr;
}

bool ScriptedPlayer::PassScreen(bool play) {
    const char* answer = def.acceptConsent ? GDPR::kYesButtonName : GDPR::kNoButtonName;
    for (const char* name : {answer, play ? kPlay : answer, play ? IntroScene::kSkipButtonName : answer,
                             play ? kBattle : answer}) {
        if (Button* button = UsableButton(name)) {
            ScriptedAimer::Tap(*button);
            return true;
        }
    }
    // A chest on the chest screen (the level map's chest stops) is tapped open, then left.
    ChestMenuController* chest = play ? ChestMenuController::Instance() : nullptr;
    if (chest && chest->chestCanvas && chest->chestCanvas->gameObject()->activeInHierarchy()) {
        const Ref<Button> leave = ScriptedAimer::IsUsable(chest->closeBtn) ? chest->closeBtn : chest->okBtn;
        const Ref<Button> next = chest->tilesLeft() > 0 ? chest->openChestBtn : leave;
        if (ScriptedAimer::IsUsable(next)) {
            ScriptedAimer::Tap(*next);
            return true;
        }
    }
    // On the level map a rating prompt is put off, the next level is chosen by its button, and the
    // panel's play button then leads on.
    if (Button* later = play ? UsableButton(RateUsLayout::kCancelButtonName) : nullptr) {
        ScriptedAimer::Tap(*later);
        return true;
    }
    if (Button* nextLevel = play ? UsableButton(LevelMapManager::NextLevelButtonName()) : nullptr) {
        ScriptedAimer::Tap(*nextLevel);
        return true;
    }
    return play && TapAny({WayToTheNextLevelsIsland()});
}

bool ScriptedPlayer::PassScreensUntil(const std::function<bool()>& arrived, bool play) {
    const double end = Time::realtimeSinceStartup() + def.screenTimeoutSeconds;
    while (!arrived()) {
        if (Time::realtimeSinceStartup() >= end) return false;
        if (!PassScreen(play)) Engine::RunFrame();
    }
    return true;
}

bool ScriptedPlayer::ReachMenu() {
    return PassScreensUntil(
        [] {
            const int scene = SettledScene();
            PlayerProgress* progress = PlayerProgress::Instance();
            const bool aMenu = scene >= ScenesLoader::Intro_Scene_Index &&
                               scene <= ScenesLoader::World_Map_Index &&
                               scene != ScenesLoader::Level_Scene_Index;
            return aMenu && progress && progress->isInited;
        },
        false);
}

bool ScriptedPlayer::ReachLevel() {
    return PassScreensUntil(GunnerReady, true);
}

bool ScriptedPlayer::LeaveEndPanel(EndPanelExit exit) {
    const double end = Time::realtimeSinceStartup() + def.screenTimeoutSeconds;
    while (!ScenesLoader::isChangingScene) {
        EndGamePanel* panel = EndGamePanel::Instance();
        if (!panel || Time::realtimeSinceStartup() >= end) return false;
        const EndGamePanel::Buttons buttons = panel->buttons();
        const Ref<Button> wanted = ExitButton(buttons, exit);
        const bool tapped = def.aim.acceptRevive
                                ? TapAny({buttons.reviveBtn, buttons.noThanksBtn, wanted})
                                : TapAny({buttons.dontReviveBtn, buttons.noThanksBtn, wanted});
        // A button that has just shown is still in its opening transition.
        if (!tapped) Engine::RunFrame();
    }
    return true;
}

}  // namespace ff
