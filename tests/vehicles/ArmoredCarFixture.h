#pragma once
// The game's Level scene for the rocket car's test level (RocketCar: one boss stage, the player on
// the left at (-28, -9), the car at (14, -10) patrolling 15 units either way), with helpers that
// hit the car through the real damage kit.
#include "engine/core/Random.h"
#include "src/vehicles/ArmoredCar.h"
#include "tests/vehicles/HeavyEnemyFixture.h"

namespace ff::test {

class ArmoredCarFixture : public HeavyEnemyFixture {
protected:
    static constexpr const char* kLevelsFolder = "tests/enemies/fixtures/levels";
    static constexpr float kStartX = 14.0f;
    static constexpr float kReach = 15.0f;

    void SetUp() override {
        HeavyEnemyFixture::SetUp();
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

    Ref<ArmoredCar> car;
};

}  // namespace ff::test
