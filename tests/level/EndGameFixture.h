#pragma once
// A headless game from the save up, for the end of a level: the save store with its start-up
// hooks, the player's progress, the advertisement manager over the advertising stand-in (ads load
// at once and show for 0.2 s), the game's scene table, the tests' own levels, and helpers that load
// a level, finish its stages, tap buttons and restart the game on the same save.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/SceneTable.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/StartUpHooks.h"
#include "src/level/EndGamePanel.h"
#include "src/level/LevelProgression.h"
#include "src/level/LevelUI.h"
#include "src/level/ScriptedAimer.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/player/ShootingManager.h"
#include "src/progress/GameSession.h"
#include "src/progress/PlayerProgress.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticsManager.h"
#include "src/services/LocalAdvertisingSdk.h"
#include "src/services/OutsideServices.h"
#include "tests/level/TestLevels.h"
#include "tests/progress/StorageFixture.h"
#include "tests/support/GameStatics.h"

namespace ff::test {

class EndGameFixture : public StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        adsDef.displayMs = 200;
        StartGame();
    }
    void TearDown() override {
        StopGame();
        StorageFixture::TearDown();
    }

    // A fresh process on the save folder: the store is read, the services and progress start.
    void StartGame() {
        ResetGameStatics();
        Engine::Init({.seed = 7});
        SceneManager::ClearScenes();
        UiSystem::Install();
        ads = std::make_shared<LocalAdvertisingSdk>(adsDef);
        OutsideServices::Install(std::shared_ptr<AdvertisingSdk>(ads));
        StartUpHooks::Install();
        SceneTable::RegisterAll();
        RoutineHost::CreateIfMissing();
        progress = GameObject::Create("PlayerProgress")->AddComponent<PlayerProgress>();
        progress->initialMaxMana = 10;
        progress->StartInitialize();
        AdsManager::CreateIfMissing();
        Engine::RunFrames(10);  // the first rewarded ad loads
    }
    void StopGame() {
        Engine::Shutdown();
        SceneManager::ClearScenes();
        ResetGameStatics();
        OutsideServices::Reset();
    }
    // Quits (the save is written) and starts again on the same save.
    void RestartGame() {
        Application::quitting.Raise();
        StopGame();
        Restart();
        StartGame();
    }

    // Loads the Level scene for a level number through the scene loader and waits until the
    // curtain is up and the gunner can shoot.
    void LoadLevel(int level) {
        ASSERT_TRUE(RunUntil([] { return !ScenesLoader::isChangingScene; }, 10.0))
            << "a scene change never ended";
        GameSession::CurrentLevel = level;
        ScenesLoader::LoadScene(ScenesLoader::Level_Scene_Index, false);
        RunUntil([] { return !ScenesLoader::isChangingScene && Player() && Player()->Gate().IsReady(); },
                 20.0);
        ASSERT_TRUE(Player() && Player()->Gate().IsReady()) << "the gunner never got ready";
    }

    // Kills every living enemy of the current stage through the enemy contract.
    static void KillStage() {
        LevelProgression* progression = LevelProgression::Instance();
        ASSERT_NE(progression, nullptr);
        for (EnemyController* enemy : progression->GetCurrentStageEnemies()) {
            if (enemy && !enemy->isDead) enemy->Die(enemy->CenterPoint(), {}, false, false);
        }
    }
    // Clears every stage, tapping the next-stage buttons, and taps the end-level button.
    void WinLevel() {
        LevelProgression* progression = LevelProgression::Instance();
        ASSERT_NE(progression, nullptr);
        const int stages = progression->StageCount();
        for (int stage = 0; stage < stages; ++stage) {
            KillStage();
            const Ref<Button>& flow =
                stage + 1 < stages ? LevelUI::Instance()->nextStageBtn : LevelUI::Instance()->endLevelBtn;
            ASSERT_TRUE(RunUntil([&] { return ScriptedAimer::IsUsable(flow); }, 20.0)) << "stage " << stage;
            Engine::RunForSeconds(0.7);  // its opening transition
            ScriptedAimer::Tap(*flow);
            if (stage + 1 < stages) RunUntil([] { return Player() && Player()->Gate().IsReady(); }, 20.0);
        }
    }
    // Kills the gunner.
    static void KillPlayer() {
        PlayerController* player = Player();
        ASSERT_NE(player, nullptr);
        player->Health().Die(false, player->transform()->position());
    }

    // Runs frames until the condition holds (true) or the virtual real time runs out (false).
    static bool RunUntil(const std::function<bool()>& condition, double seconds) {
        const double end = Time::realtimeSinceStartup() + seconds;
        while (!condition()) {
            if (Time::realtimeSinceStartup() >= end) return false;
            Engine::RunFrame();
        }
        return true;
    }
    static void RealSeconds(double seconds) {
        RunUntil([] { return false; }, seconds);
    }
    // Waits for a button to be usable, lets its transition end and taps it.
    static void TapWhenUsable(const Ref<Button>& button, double seconds = 10.0) {
        ASSERT_TRUE(RunUntil([&] { return ScriptedAimer::IsUsable(button); }, seconds));
        RealSeconds(0.7);
        ScriptedAimer::Tap(*button);
    }

    // Waits until the scene loader has finished a change to the scene.
    static bool ArrivedAt(int scene) {
        return RunUntil(
            [scene] { return ScenesLoader::CurrentScene() == scene && !ScenesLoader::isChangingScene; },
            15.0);
    }

    static PlayerController* Player() {
        return PlayerDynamicHolder::Gunner();
    }
    static EndGamePanel* Panel() { return EndGamePanel::Instance(); }

    UseTestLevels testLevels;
    LocalAdvertisingDef adsDef;
    std::shared_ptr<LocalAdvertisingSdk> ads;
    PlayerProgress* progress = nullptr;
};

}  // namespace ff::test
