#pragma once
// A headless battlefield for the enemy tests: the enemy and shot templates, ground, the player on
// its platform (one body collider and a head), the level camera, and enemies placed as a level
// file places them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "src/enemies/EnemyHooks.h"
#include "src/enemies/EnemyTemplates.h"
#include "src/level/LevelDef.h"
#include "src/player/CameraController.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/projectiles/ImpactHooks.h"
#include "src/projectiles/ProjectileTemplates.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LevelProviders.h"

namespace ff::test {

// Static ground tagged "Ground" under a parent (as the level's ground pieces are), its top at y = top.
inline GameObject* EnemyGround(float left, float right, float top = 0.0f) {
    GameObject* pieces = GameObject::Find("Ground pieces");
    if (!pieces) pieces = GameObject::Create("Ground pieces");
    GameObject* ground = GameObject::Create("Ground", pieces->transform());
    ground->tag = "Ground";
    ground->layer = LayerMask::NameToLayer("Ground");
    ground->transform()->SetPosition({(left + right) * 0.5f, top - 1.0f});
    ground->AddComponent<BoxCollider2D>()->SetSize({right - left, 2.0f});
    return ground;
}

struct TestPlayer {
    PlayerDynamicHolder* platform = nullptr;
    PlayerController* player = nullptr;
};

// The player standing at x on the ground: a body collider and a head, both tagged "Player1".
inline TestPlayer MakePlayer(Vec2 feet) {
    TestPlayer made;
    GameObject* platform = GameObject::Create("Platform");
    platform->transform()->SetPosition(feet);
    made.platform = platform->AddComponent<PlayerDynamicHolder>();
    GameObject* figure = GameObject::Create("Player", platform->transform());
    figure->tag = "Player1";
    figure->layer = LayerMask::NameToLayer("player");
    made.player = figure->AddComponent<PlayerController>();
    auto* body = figure->AddComponent<BoxCollider2D>();
    body->SetSize({0.9f, 1.9f});
    body->SetOffset({0.0f, 0.95f});
    GameObject* head = GameObject::Create("Head", figure->transform());
    head->tag = "Player1";
    head->layer = figure->layer;
    head->transform()->SetLocalPosition({0.0f, 2.25f});
    head->AddComponent<CircleCollider2D>()->SetRadius(0.35f);
    GameObject* chest = GameObject::Create("Chest", figure->transform());
    chest->transform()->SetLocalPosition({0.0f, 1.3f});
    made.player->Health().SetBody({{}, chest->transform()});
    made.platform->ActivePlayer = made.player;
    return made;
}

inline CameraController* MakeLevelCamera(Vec2 position, float size) {
    GameObject* object = GameObject::Create("Main Camera");
    object->tag = Camera::kMainCameraTag;
    object->transform()->SetPosition(position);
    object->AddComponent<Camera>()->orthographicSize = size;
    return object->AddComponent<CameraController>();
}

// An enemy of a level kind, placed as a level file places it; its figure holds the enemy.
template <class Kind>
Kind* PlaceEnemy(const std::string& kind, Vec2 feet, std::map<std::string, float> tuning = {},
                 bool facingLeft = true) {
    PlacedObjectDef placement;
    placement.kind = kind;
    placement.position = feet;
    placement.facingLeft = facingLeft;
    placement.tuning = std::move(tuning);
    GameObject* root = EnemyTemplates::BuildPlaced(kind, placement, nullptr);
    return root ? root->GetComponentInChildren<Kind>() : nullptr;
}

// A fresh engine with the enemy, shot and damage-kit templates and no hooks or level
// providers left from other tests.
class EnemyTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        EnemyTemplates::RegisterAll();
        ProjectileTemplates::RegisterAll();
        EnemyHooks::Reset();
        ImpactHooks::Reset();
        ResetLevelProviders();
        Random::Seed(7);
    }
    void TearDown() override {
        EnemyHooks::Reset();
        EngineTest::TearDown();
    }
};

}  // namespace ff::test
