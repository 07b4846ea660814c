#pragma once
// The game's Level scene for the tests' one-stage level (Test1): the level camera over flat ground
// whose top is at y = -10, the platform standing at (-28, -9) with the gunner on it and the level's
// own shot templates, with helpers that drag the pointer in world coordinates and wait for the
// gunner to be ready to shoot.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "src/player/PlayerScene.h"
#include "src/player/ShootingManager.h"
#include "src/progress/CatalogueLoader.h"
#include "tests/player/LevelSceneFixture.h"

namespace ff::test {

class PlayerFixture : public LevelSceneFixture {
protected:
    static constexpr Vec2 kStand{-28.0f, -9.0f};
    static constexpr float kGroundTop = -10.0f;
    static constexpr int kOneStageLevel = 1;

    void TearDown() override {
        LevelSceneFixture::TearDown();
        Time::SetTimeScale(1.0f);
    }

    // The scene, the gunner's aim settings as the tests expect them, and a first frame run.
    PlayerSceneObjects BuildStage() {
        LoadLevel(kOneStageLevel);
        PlayerSceneObjects objects{CameraController::Instance(), PlayerDynamicHolder::Instance(), Player()};
        objects.player->SetAimData(20.0f, 39.9f, 3.3f, 12, true);
        scene = objects;
        Engine::RunFrame();
        return objects;
    }

    // Equips the weapons in the save, slot by slot, each with its full stock of rounds, as the shop
    // leaves them; the level's weapon bar then hands them to the gunner.
    void Equip(const std::vector<WeaponRef>& weapons) {
        for (EquipmentSlot slot :
             {EquipmentSlot::EqWeapon1, EquipmentSlot::EqWeapon2, EquipmentSlot::EqWeapon3}) {
            progress->UnequipWeapon(std::dynamic_pointer_cast<const Weapon>(progress->Equipment(slot)));
        }
        std::vector<std::pair<WeaponRef, int>> owned = progress->Weapons();
        for (const WeaponRef& weapon : weapons) {
            progress->EquipWeapon(weapon);
            if (std::none_of(owned.begin(), owned.end(),
                             [&](const auto& entry) { return entry.first == weapon; }))
                owned.emplace_back(weapon, weapon->maxAmmo);
        }
        progress->SetWeapons(std::move(owned));
    }

    // Equips the weapons, builds the stage and waits until the gunner can shoot.
    PlayerController* ReadyPlayer(const std::vector<WeaponRef>& weapons) {
        Equip(weapons);
        PlayerSceneObjects objects = BuildStage();
        WaitUntilReady();
        return objects.player;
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
    PlayerSceneObjects scene;
};

}  // namespace ff::test
