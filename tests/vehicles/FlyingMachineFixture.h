#pragma once
// The game's Level scene for the flying machine's test level (FlyingMachine: the player on the
// left at (-24, 0), the machine on a wooden tower at (14, 4), its fly area the box from (0, 7) to
// (18, 15), every volley meant to hit, one point of damage a ball), with a watch that counts the
// balls it fires and the speed each left with.
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/projectiles/EnemyCannonBallController.h"
#include "src/vehicles/FlyingMachine.h"
#include "tests/vehicles/HeavyEnemyFixture.h"

namespace ff::test {

class FlyingMachineFixture : public HeavyEnemyFixture {
protected:
    static constexpr const char* kLevelsFolder = "tests/vehicles/fixtures/flymachine";

    void SetUp() override {
        HeavyEnemyFixture::SetUp();
        LevelList::UseFolder(kLevelsFolder);
        Random::Seed(54);
    }

    // Builds the level and lets the machine hear the player's events.
    FlyingMachine* LoadMachine() {
        LevelProgression* progression = LoadLevel(1);
        if (!progression) return nullptr;
        for (EnemyController* enemy : progression->GetCurrentStageEnemies()) {
            if (auto* found = dynamic_cast<FlyingMachine*>(enemy)) machine = found;
        }
        Engine::RunForSeconds(EnemyController::kSubscribeDelay + 0.1);
        return machine.Get();
    }

    // A ball as it left the gun: the launch speed of its volley and its own speed to the left.
    struct Ball {
        float launchSpeed;
        float speed;
    };

    // Runs frame by frame until the condition holds (at most seconds), noting every new ball.
    bool RunWatching(double seconds, const std::function<bool()>& condition) {
        return RunUntil(seconds, [&] {
            for (EnemyCannonBallController* ball :
                 GameObject::FindObjectsOfType<EnemyCannonBallController>()) {
                if (std::find(seen.begin(), seen.end(), Ref<EnemyCannonBallController>(ball)) != seen.end())
                    continue;
                seen.emplace_back(ball);
                const auto* body = ball->GetComponent<Rigidbody2D>();
                balls.push_back({machine ? machine->launchSpeed() : 0.0f, body ? -body->velocity().x : 0.0f});
            }
            return condition();
        });
    }

    void Alert() const { Player()->attackedCastleEvent.Raise(); }
    Vec2 BodyPosition() const { return machine->body->position(); }

    Ref<FlyingMachine> machine;
    std::vector<Ref<EnemyCannonBallController>> seen;
    std::vector<Ball> balls;
};

}  // namespace ff::test
