#pragma once
// A headless engine with the projectile templates registered, and builders for the small scenes
// the shot and damage-kit tests fire into: ground, enemies that record their hits, a player on
// its platform with the level camera, and launched shots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/terrain/DestructibleSprite.h"
#include "engine/terrain/DestructibleSpriteRenderer.h"
#include "engine/time/Time.h"
#include "src/enemies/EnemyController.h"
#include "src/player/CameraController.h"
#include "src/player/PlayerController.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/player/ShootingManager.h"
#include "src/progress/GameSession.h"
#include "src/projectiles/ImpactHooks.h"
#include "src/projectiles/Projectile.h"
#include "src/projectiles/ProjectileTemplates.h"

namespace ff::test {

// A stage enemy that only records the hits it takes.
class RecordingEnemy : public EnemyController {
public:
    struct Hit {
        Vec2 hitPosition;
        Vec2 sourcePosition;
        DamageKind kind;
    };
    std::vector<Hit> hits;

    void DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool, bool, DamageKind kind) override {
        hits.push_back({hitPosition, sourcePosition, kind});
    }
};

class ProjectileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Init({.seed = 11});
        ImpactHooks::Reset();
        ShootingManager::Reset();
        ProjectileTemplates::RegisterAll();
        stage = GameObject::Create("Stage")->transform();
    }
    void TearDown() override {
        Engine::Shutdown();
        ImpactHooks::Reset();
        ShootingManager::Reset();
        GameSession::CurrentLevel = 0;
    }

    // Whole frames until this many physics steps have passed.
    static void Steps(int count) { Engine::RunForSeconds(count * Time::kFixedDeltaTime - 1e-4); }

    template <class T>
    static int Count() {
        return static_cast<int>(GameObject::FindObjectsOfType<T>().size());
    }

    // A destructible ground piece from x left to right whose top is at `top`, `depth` units deep,
    // under a holder named "Ground" as the levels lay it out.
    DestructibleSprite* MakeGround(float left, float right, float top, float depth,
                                   const char* layer = "Ground") {
        GameObject* holder =
            GameObject::Create(std::string(layer) == "Concrete" ? "Concrete" : "Ground", stage);
        GameObject* piece = GameObject::Create("GroundPiece", holder->transform());
        piece->tag = "Ground";
        piece->layer = LayerMask::NameToLayer(layer);
        piece->transform()->SetPosition({(left + right) * 0.5f, top - depth * 0.5f});
        auto* sprite = piece->AddComponent<DestructibleSprite>();
        const int width = static_cast<int>((right - left) * sprite->def.texelsPerUnit);
        const int height = static_cast<int>(depth * sprite->def.texelsPerUnit);
        Bitmap picture(width, height, PackColor(Color::FromHex("#8b5a2b")));
        for (int y = 0; y < std::min(height, 8); ++y) {
            for (int x = 0; x < width; ++x)
                picture.At(x, y) = PackColor(Color::FromHex(y < 2 ? "#2b2118" : "#6dbb45"));
        }
        sprite->SetPicture(std::move(picture));
        piece->AddComponent<DestructibleSpriteRenderer>();
        return sprite;
    }

    // An enemy standing still at `position` with one body collider tagged "Enemy".
    RecordingEnemy* MakeEnemy(Vec2 position, Vec2 size = {0.8f, 1.6f}) {
        GameObject* figure = GameObject::Create("Enemy", stage);
        figure->transform()->SetPosition(position);
        auto* enemy = figure->AddComponent<RecordingEnemy>();
        GameObject* bodyPart = GameObject::Create("Body", figure->transform());
        bodyPart->tag = "Enemy";
        bodyPart->layer = LayerMask::NameToLayer("enemy");
        bodyPart->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        bodyPart->AddComponent<BoxCollider2D>()->SetSize(size);
        return enemy;
    }

    // The player on its platform at `position`, with a level camera; its figure has `parts` body
    // colliders tagged "Player1".
    PlayerController* MakePlayer(Vec2 position, int parts = 1) {
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->tag = Camera::kMainCameraTag;
        cameraObject->AddComponent<Camera>();
        cameraObject->AddComponent<CameraController>();
        GameObject* platform = GameObject::Create("PlayerPlatform");
        platform->transform()->SetPosition(position);
        platform->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* holder = platform->AddComponent<PlayerDynamicHolder>();
        GameObject* figure = GameObject::Create("Player", platform->transform());
        auto* player = figure->AddComponent<PlayerController>();
        for (int i = 0; i < parts; ++i) {
            GameObject* part = GameObject::Create(i == 0 ? "Torso" : "Part", figure->transform());
            part->tag = "Player1";
            part->layer = LayerMask::NameToLayer("player");
            part->transform()->SetLocalPosition({0.0f, 0.5f * static_cast<float>(i)});
            part->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.6f});
        }
        holder->ActivePlayer = player;
        return player;
    }

    // A copy of the template at `position`, activated and launched with `velocity` (units/s).
    template <class Shot = Projectile>
    Shot* Fire(PooledObjectType type, Vec2 position, Vec2 velocity, float gravityScale = 1.0f) {
        GameObject* shotTemplate = Templates::Acquire(ToString(type));
        EXPECT_NE(shotTemplate, nullptr) << ToString(type);
        if (!shotTemplate) return nullptr;
        GameObject* copy = Instantiate(shotTemplate, position, std::atan2(velocity.y, velocity.x) * kRad2Deg);
        Templates::Release(ToString(type));
        copy->SetActive(true);
        copy->GetComponent<Rigidbody2D>()->SetGravityScale(gravityScale);
        auto* shot = copy->GetComponent<Shot>();
        shot->Shoot(velocity.Normalized(), velocity.Length());
        return shot;
    }

    Transform* stage = nullptr;
};

}  // namespace ff::test
