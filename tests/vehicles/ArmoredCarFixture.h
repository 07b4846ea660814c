#pragma once
// The game's Level scene for the rocket car's test level (RocketCar: one boss stage, the player on
// the left at (-28, -9), the car at (14, -10) patrolling 15 units either way), with helpers that
// hit the car through the real damage kit.
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "src/frame/PooledObjectType.h"
#include "src/projectiles/KillerRadius.h"
#include "src/vehicles/ArmoredCar.h"
#include "tests/player/LevelSceneFixture.h"

namespace ff::test {

class ArmoredCarFixture : public LevelSceneFixture {
protected:
    static constexpr const char* kLevelsFolder = "tests/enemies/fixtures/levels";
    static constexpr float kStartX = 14.0f;
    static constexpr float kReach = 15.0f;

    void SetUp() override {
        LevelSceneFixture::SetUp();
        LevelList::UseFolder(kLevelsFolder);
        Random::Seed(11);
    }

    // Builds the level and lets the car hear the player's events.
    ArmoredCar* LoadCar() {
        LevelProgression* progression = LoadLevel(1);
        if (!progression) return nullptr;
        for (EnemyController* enemy : progression->GetCurrentStageEnemies()) {
            if (auto* found = dynamic_cast<ArmoredCar*>(enemy)) car = found;
        }
        Engine::RunForSeconds(ArmoredCar::kSetupDelay + 0.1);
        return car.Get();
    }

    // A rocket's killer radius, as the real explosion spawns it, centred at the point.
    static void ExplodeAt(Vec2 centre, DamageKind kind = DamageKind::Regular) {
        GameObject* killer = Templates::Create(ToString(PooledObjectType::KillerRadius));
        ASSERT_NE(killer, nullptr);
        killer->GetComponent<KillerRadius>()->Setup(0.5f, kind, 0);
        killer->transform()->SetPosition(centre);
        killer->SetActive(true);
        Engine::RunFrames(3);
    }

    // Runs until the condition holds, at most seconds of game time; true when it held.
    static bool RunUntil(double seconds, const std::function<bool()>& condition) {
        const int frames = static_cast<int>(seconds * 60.0);
        for (int frame = 0; frame < frames; ++frame) {
            if (condition()) return true;
            Engine::RunFrame();
        }
        return condition();
    }

    Ref<ArmoredCar> car;
};

}  // namespace ff::test
