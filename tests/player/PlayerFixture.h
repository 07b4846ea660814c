#pragma once
// A headless Level scene with the player's part of it: the level camera over a stage of flat
// ground (a static box on the Ground layer, its top at y = -10), the platform standing at
// (-28, -9) with the gunner on it, the stand-in projectile templates, and helpers that drag the
// pointer in world coordinates and wait for the gunner to be ready to shoot.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/ScenesLoader.h"
#include "src/player/PlayerRig.h"
#include "src/player/PlayerScene.h"
#include "src/player/PlayerEffectTemplates.h"
#include "src/player/ShootingManager.h"
#include "src/progress/CatalogueLoader.h"
#include "src/progress/Storage.h"
#include "tests/engine/platform/TempDirectory.h"
#include "tests/support/LevelProviders.h"

namespace ff::test {

class PlayerFixture : public ::testing::Test {
protected:
    static constexpr Vec2 kStand{-28.0f, -9.0f};
    static constexpr float kGroundTop = -10.0f;

    void SetUp() override {
        PreferenceStore::SetDataDirectory(folder.Path());
        Storage::Reset();
        Templates::Clear();
        Engine::Init({.seed = 11});
        SceneManager::ClearScenes();
        ResetLevelProviders();
        ShootingManager::Reset();
        ScenesLoader::Reset();
        ScenesLoader::SetCurrentScene(ScenesLoader::Level_Scene_Index);
        Input::Reset();
        UiSystem::Install();
        RoutineHost::CreateIfMissing();
    }
    void TearDown() override {
        Engine::Shutdown();
        Templates::Clear();
        SceneManager::ClearScenes();
        ResetLevelProviders();
        ShootingManager::Reset();
        ScenesLoader::Reset();
        Time::SetTimeScale(1.0f);
        Input::Reset();
        Storage::Reset();
        PreferenceStore::SetDataDirectory(folder.Path() / "closed");
    }

    static GameObject* Ground(Rect area) {
        GameObject* ground = GameObject::Create("Ground");
        ground->layer = LayerMask::NameToLayer("Ground");
        ground->transform()->SetPosition(area.Center());
        ground->AddComponent<BoxCollider2D>()->SetSize({area.width, area.height});
        return ground;
    }

    // The stage, the player's objects on it, and the first frame run.
    PlayerSceneObjects BuildStage() {
        Ground({-60.0f, -24.0f, 160.0f, 14.0f});
        PlayerSceneObjects objects = PlayerScene::Build();
        objects.holder->positions = {kStand};
        objects.holder->SetStandPosition(0);
        objects.player->SetAimData(20.0f, 39.9f, 3.3f, 12, true);
        scene = objects;
        Engine::RunFrame();
        return objects;
    }

    // Builds the stage, arms the gunner with the weapons and waits until it can shoot.
    PlayerController* ReadyPlayer(const std::vector<WeaponRef>& weapons) {
        PlayerSceneObjects objects = BuildStage();
        objects.player->Rack().SetWeapons(weapons);
        WaitUntilReady();
        return objects.player;
    }
    void WaitUntilReady() {
        for (int frame = 0; frame < 600 && !Player()->Gate().IsReady(); ++frame) Engine::RunFrame();
        ASSERT_TRUE(Player()->Gate().IsReady()) << "the entry animation never landed";
        Engine::RunForSeconds(0.3);  // the rig settles out of its landing
    }
    PlayerController* Player() const {
        return PlayerDynamicHolder::Gunner();
    }

public:
    // ---- the pointer, in world coordinates ----
    static Vec2 Screen(Vec2 world) { return Camera::main()->WorldToScreenPoint(world); }
    static void Press(Vec2 world) {
        Input::SimulateTouch(0, TouchPhase::Began, Screen(world));
        Engine::RunFrame();
    }
    // Moves in steps, then holds still long enough for the preview to settle.
    static void MoveTo(Vec2 from, Vec2 to, int steps = 6, int holdFrames = 12) {
        for (int i = 1; i <= steps; ++i) {
            Input::SimulateTouch(0, TouchPhase::Moved,
                                 Screen(Vec2::Lerp(from, to, static_cast<float>(i) / steps)));
            Engine::RunFrame();
        }
        for (int i = 0; i < holdFrames; ++i) Engine::RunFrame();
    }
    static void Release(Vec2 world) {
        Input::SimulateTouch(0, TouchPhase::Ended, Screen(world));
        Engine::RunFrame();
        Engine::RunFrame();
    }
    // A whole drag: press at `from`, pull to `to` (the shot flies along from - to), release.
    static void Drag(Vec2 from, Vec2 to) {
        Press(from);
        MoveTo(from, to);
        Release(to);
    }

    // ---- weapons of the default catalogue variant ----
    static const WeaponsManager& Catalogue() {
        static const WeaponsManager catalogue =
            *CatalogueLoader::ReadWeapons("assets/catalogues/weapons_3.json");
        return catalogue;
    }
    static WeaponRef WeaponOf(PooledObjectType kind) {
        for (const WeaponRef& weapon : Catalogue().items) {
            if (weapon->projectileInPool == kind) return weapon;
        }
        ADD_FAILURE() << "no weapon shoots " << ToString(kind);
        return nullptr;
    }

protected:
    TempDirectory folder;
    PlayerSceneObjects scene;
};

}  // namespace ff::test
