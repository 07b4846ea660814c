#pragma once
// A headless Level scene: the player's progress, an empty analytics queue, and a stand-in player
// and end panel behind the level hooks that record what the level flow asks of them.
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/ScenesLoader.h"
#include "src/level/LevelBuilder.h"
#include "src/level/LevelHooks.h"
#include "src/level/LevelLoader.h"
#include "src/level/LevelProgression.h"
#include "src/level/LevelScene.h"
#include "src/level/LevelUI.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/services/AnalyticsManager.h"
#include "tests/level/TestLevels.h"
#include "tests/progress/ProgressFixture.h"

namespace ff::test {

struct StandInPlayer {
    bool exists = true;
    bool dead = false;
    int health = 100;
    bool godMode = false;
    bool revived = false;
    int victoryPoses = 0;
    int jumps = 0;
    std::vector<float> wins;  // rates shown by the end panel
    std::vector<int> cameraMoves;

    void Install() {
        LevelHooks& hooks = LevelHooks::Get();
        hooks.playerExists = [this] { return exists; };
        hooks.playerIsDead = [this] { return dead; };
        hooks.playerHealthPoints = [this] { return health; };
        hooks.activateVictoryAnim = [this](bool) { ++victoryPoses; };
        hooks.setPlayerGodMode = [this](bool value) { godMode = value; };
        hooks.jumpToNextIsland = [this] {
            ++jumps;
            // The scene's real platform goes along, so it never falls off a stage left behind.
            if (PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance()) holder->JumpToNextIsland();
        };
        hooks.hasRespawned = [this] { return revived; };
        hooks.showLevelCompletedPanel = [this](bool, float rate) { wins.push_back(rate); };
        hooks.moveCamera = [this](float, float, int stage, LevelHooks::Action done) {
            cameraMoves.push_back(stage);
            done();
        };
    }
};

class LevelFixture : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        ScenesLoader::Reset();
        AnalyticsManager::Reset();
        LevelHooks::Reset();
        player.Install();
        progress = Launch();
        RoutineHost::CreateIfMissing();
    }
    void TearDown() override {
        LevelHooks::Reset();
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
