#pragma once
// A headless Level scene: the player's progress, an empty analytics queue, and a stand-in that
// answers for the player, its platform, the level camera and the end panel, recording what the
// level flow asks of them.
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/ScenesLoader.h"
#include "src/level/LevelBuilder.h"
#include "src/level/LevelLoader.h"
#include "src/level/LevelProgression.h"
#include "src/level/LevelScene.h"
#include "src/level/LevelUI.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/services/AnalyticsManager.h"
#include "tests/level/TestLevels.h"
#include "tests/progress/ProgressFixture.h"
#include "tests/support/LevelProviders.h"

namespace ff::test {

struct StandInPlayer final : LevelPlayer, LevelCamera, LevelEndPanel {
    bool exists = true;
    bool dead = false;
    int health = 100;
    bool godMode = false;
    bool revived = false;
    bool respawning = false;
    bool panelShown = false;
    int victoryPoses = 0;
    int jumps = 0;
    std::vector<float> wins;  // rates shown by the end panel
    std::vector<int> cameraMoves;
    std::vector<RemoteAimingData> aims;  // aim settings handed to the player
    std::vector<WeaponRef> switches;     // weapons the player was told to take
    Event<const WeaponRef&> shotFired;   // raised by a test that fires for the player
    ProviderToken playerLink;
    ProviderToken cameraLink;
    ProviderToken panelLink;

    void Install() {
        playerLink = Provider<LevelPlayer>::Register(*this);
        cameraLink = Provider<LevelCamera>::Register(*this);
        panelLink = Provider<LevelEndPanel>::Register(*this);
    }

    bool Exists() const override { return exists; }
    bool IsDead() const override { return dead; }
    int HealthPoints() const override { return health; }
    void ActivateVictoryAnim(bool) override { ++victoryPoses; }
    void SetGodMode(bool value) override { godMode = value; }
    void SetAimData(const RemoteAimingData& aim) override { aims.push_back(aim); }
    void ChangeWeapon(const WeaponRef& weapon, bool) override { switches.push_back(weapon); }
    Subscription OnShotFired(std::function<void(const WeaponRef&)> listener) override {
        return shotFired.Subscribe(std::move(listener));
    }
    void JumpToNextIsland() override {
        ++jumps;
        // The scene's real platform goes along, so it never falls off a stage left behind.
        if (PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance()) holder->JumpToNextIsland();
    }
    bool RespawnInitiated() const override { return respawning; }
    bool HasRespawned() const override { return revived; }

    void MoveCamera(float, float, int stage, std::function<void()> done) override {
        cameraMoves.push_back(stage);
        done();
    }

    bool Shown() const override { return panelShown; }
    void ShowLevelCompletedPanel(bool, float rate) override { wins.push_back(rate); }
};

class LevelFixture : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        ScenesLoader::Reset();
        AnalyticsManager::Reset();
        ResetLevelProviders();
        player.Install();
        progress = Launch();
        RoutineHost::CreateIfMissing();
    }
    void TearDown() override {
        ResetLevelProviders();
        AnalyticsManager::Reset();
        ScenesLoader::Reset();
        ProgressFixture::TearDown();
    }

    // Builds the Level scene for the level number and lets its first frames run (curtain lifted).
    LevelProgression* LoadLevel(int level) {
        GameSession::CurrentLevel = level;
        LevelScene::BuildScene();
        Engine::RunFrames(3);
        Engine::RunForSeconds(0.2);
        return LevelProgression::Instance();
    }

    // A level built from data in the test, instantiated as the loader would.
    LevelProgression* Instantiate(const LevelDef& level) {
        const std::string key = "Test level " + std::to_string(++builtLevels);
        Templates::Register(key, [level](GameObject& root) { LevelBuilder::Build(level, root); });
        GameObject* copy = ff::Instantiate(Templates::Acquire(key));
        Engine::RunFrames(2);
        return copy->GetComponent<LevelProgression>();
    }

    static void KillStage(LevelProgression& progression, int stage) {
        for (const Ref<EnemyController>& enemy : progression.StageAt(stage).stageEnemies.enemies) {
            if (enemy) enemy->DamageEnemy(enemy->CenterPoint(), {}, false, false, DamageKind::Regular);
        }
    }

    static std::vector<std::string> AnalyticsNames() {
        std::vector<std::string> names;
        for (const PendingAnalyticsEvent& event : AnalyticsManager::queue()) names.push_back(event.name);
        return names;
    }

    static void Run(double seconds) { Engine::RunForSeconds(seconds); }

    UseTestLevels testLevels;
    StandInPlayer player;
    PlayerProgress* progress = nullptr;
    int builtLevels = 0;
};

}  // namespace ff::test
