#pragma once
// The game as it ships, started headless through its own boot on a fresh save of the test's own,
// with the scripted player to drive it and helpers that quit and start it again on that save.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceLocale.h"
#include "src/frame/GameBoot.h"
#include "src/level/EndGamePanel.h"
#include "src/level/ScriptedPlayer.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/progress/PlayerProgress.h"
#include "tests/progress/StorageFixture.h"
#include "tests/support/GameStatics.h"

namespace ff::test {

class GameRunFixture : public StorageFixture {
protected:
    // An English-speaking device in a region that asks for consent, whatever the machine's locale.
    static constexpr const char* kDeviceLocale = "en_IE.UTF-8";

    void SetUp() override {
        StorageFixture::SetUp();
        DeviceLocale::SetOverride(kDeviceLocale);
        StartGame();
    }
    void TearDown() override {
        StopGame();
        DeviceLocale::SetOverride(std::nullopt);
        StorageFixture::TearDown();
    }

    void StartGame() {
        ResetGameStatics();
        Engine::Init({.headless = true, .seed = 7});
        scenes.clear();
        loads = SceneManager::sceneLoaded.Subscribe(
            [this](const SceneInfo& info) { scenes.push_back(info.name); });
        ASSERT_TRUE(GameBoot::Start());
    }
    void StopGame() {
        Application::quitting.Raise();
        Engine::Shutdown();
        SceneManager::ClearScenes();
        ResetGameStatics();
    }
    // Quits (the save is written) and starts the game again on the same save.
    void RestartGame() {
        StopGame();
        Restart();
        StartGame();
    }

    // A player who has passed levels is past the intro, which always opens level 1: on a fresh
    // save, where the game starts with the intro, it plays into level 1 and leaves for the map.
    // Past the start-up's questions: on a fresh save's first run the intro leads into level 1 (and
    // sets the current and last level as it starts), on a later start the main menu is up.
    void PassFirstRun() {
        ASSERT_TRUE(player.ReachMenu());
        if (ScriptedPlayer::SettledScene() == ScenesLoader::Intro_Scene_Index) {
            ASSERT_TRUE(player.ReachLevel());
        }
    }
    // From there the level map is opened for a player who has passed that many levels (the map locks
    // the buttons past the next level when it is built, so the count is set first).
    void ReachMapHavingPassed(int passedLevels) {
        PassFirstRun();
        ASSERT_FALSE(HasFatalFailure());
        PlayerProgress::Instance()->SetNumberPassedLevels(passedLevels);
        ScenesLoader::LoadScene(ScenesLoader::Level_Map_Index, false);
        ASSERT_TRUE(player.ReachMenu());
    }

    static PlayerController* Gunner() { return PlayerDynamicHolder::Gunner(); }
    static EndGamePanel* Panel() { return EndGamePanel::Instance(); }
    static bool Usable(const Ref<Button>& button) { return ScriptedAimer::IsUsable(button); }
    static bool Within(double seconds, const std::function<bool()>& condition) {
        return ScriptedPlayer::RunUntil(condition, seconds);
    }

    ScriptedPlayer player;
    std::vector<std::string> scenes;
    Subscription loads;
};

}  // namespace ff::test
