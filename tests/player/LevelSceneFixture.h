#pragma once
// The Level scene as the game builds it (the level flow's scene with the player's part in it) for
// the test levels, numbered 1 (Test1, one stage), 2 (Test2, two stages) and 3 (Test4, four
// stages) through the tests' own level list, with the player's progress past the tutorial.
#include "engine/core/Templates.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiSystem.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/ScenesLoader.h"
#include "src/level/LevelProgression.h"
#include "src/level/LevelScene.h"
#include "src/player/CameraController.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/player/PlayerRig.h"
#include "src/player/PlayerEffectTemplates.h"
#include "src/player/ShootingManager.h"
#include "tests/level/TestLevels.h"
#include "tests/progress/ProgressFixture.h"
#include "tests/support/LevelProviders.h"

namespace ff::test {

class LevelSceneFixture : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        Templates::Clear();
        ScenesLoader::Reset();
        ScenesLoader::SetCurrentScene(ScenesLoader::Level_Scene_Index);
        ResetLevelProviders();
        ShootingManager::Reset();
        Input::Reset();
        UiSystem::Install();
        RoutineHost::CreateIfMissing();
        progress = Launch();
        progress->SetNumberPassedLevels(5);
    }
    void TearDown() override {
        Engine::Shutdown();
        Templates::Clear();
        ResetLevelProviders();
        ShootingManager::Reset();
        ScenesLoader::Reset();
        Input::Reset();
        ProgressFixture::TearDown();
    }

    // Builds the Level scene for the level number and lets the curtain rise.
    LevelProgression* LoadLevel(int level) {
        GameSession::CurrentLevel = level;
        LevelScene::BuildScene();
        Engine::RunFrames(3);
        Engine::RunForSeconds(0.2);
        return LevelProgression::Instance();
    }
    static PlayerController* Player() {
        return PlayerDynamicHolder::Gunner();
    }
    static void WaitUntilReady() {
        for (int frame = 0; frame < 600 && !(Player() && Player()->Gate().IsReady()); ++frame)
            Engine::RunFrame();
        ASSERT_TRUE(Player() && Player()->Gate().IsReady()) << "the entry animation never landed";
        Engine::RunForSeconds(0.3);
    }

    UseTestLevels testLevels;
    PlayerProgress* progress = nullptr;
};

}  // namespace ff::test
