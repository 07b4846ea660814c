#pragma once
// The game's Level scene for the siege tower's test level (Siege: one boss stage, the player on the
// left at (-28, -9), the tower cold at (10, -10) with 3 hit points, a roll of 3 units/s and one
// point per damage window), with helpers that hit it through the real damage kit.
#include <functional>

#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "src/level/ScriptedPlayer.h"
#include "src/projectiles/Projectile.h"
#include "src/vehicles/SiegeTower.h"
#include "tests/vehicles/HeavyEnemyFixture.h"

namespace ff::test {

class SiegeTowerFixture : public HeavyEnemyFixture {
protected:
    static constexpr const char* kLevelsFolder = "tests/vehicles/fixtures/siege";
    static constexpr float kStartX = 10.0f;
    static constexpr int kHp = 3;

    void SetUp() override {
        HeavyEnemyFixture::SetUp();
        LevelList::UseFolder(kLevelsFolder);
        Random::Seed(5);
    }

    // Builds the level and lets the tower hear the player's events.
    SiegeTower* LoadTower() {
        LevelProgression* progression = LoadLevel(1);
        if (!progression) return nullptr;
        for (EnemyController* enemy : progression->GetCurrentStageEnemies()) {
            if (auto* found = dynamic_cast<SiegeTower*>(enemy)) tower = found;
        }
        Engine::RunForSeconds(EnemyController::kSubscribeDelay + 0.1);
        return tower.Get();
    }

    Rigidbody2D* Piece(int index) const { return tower->destroyables[static_cast<size_t>(index)].Get(); }
    Vec2 PieceCentre(int index) const { return Piece(index)->GetComponent<Collider2D>()->bounds().Center(); }

    // A real rocket flying straight (no gravity) from `from` along direction until it meets something.
    static void FireRocket(Vec2 from, Vec2 direction) {
        const std::string key = ToString(PooledObjectType::RegularRocket);
        GameObject* rocket = Instantiate(Templates::Acquire(key), from, 0.0f);
        Templates::Release(key);
        rocket->SetActive(true);
        rocket->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
        rocket->GetComponent<Projectile>()->Shoot(direction, 25.0f);
        Engine::RunForSeconds(0.4);
    }
    // A rocket into the engine's face from the player's side.
    void RocketOnEngine() { FireRocket(tower->EnginePoint() - Vec2{3.0f, 0.0f}, {1.0f, 0.0f}); }

    // The tower's waits run on virtual real time, as the scripted player's do.
    static bool RunUntil(double seconds, const std::function<bool()>& condition) {
        return ScriptedPlayer::RunUntil(condition, seconds);
    }

    Ref<SiegeTower> tower;
};

}  // namespace ff::test
