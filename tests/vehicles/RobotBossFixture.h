#pragma once
// The game's Level scene for the robot's test level (Robot: one boss stage, the player on the
// left at (-28, -9), the robot asleep at (12, -10) with 6 health and a walk of 1.5 units/s).
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "src/level/ScriptedPlayer.h"
#include "src/vehicles/RobotBoss.h"
#include "tests/vehicles/HeavyEnemyFixture.h"

namespace ff::test {

class RobotBossFixture : public HeavyEnemyFixture {
protected:
    static constexpr const char* kLevelsFolder = "tests/vehicles/fixtures/robot";
    static constexpr int kHealth = 6;

    void SetUp() override {
        LevelSceneFixture::SetUp();
        LevelList::UseFolder(kLevelsFolder);
        Random::Seed(7);
    }

    // Builds the level and lets the robot hear the player's events.
    RobotBoss* LoadRobot() {
        LevelProgression* progression = LoadLevel(1);
        if (!progression) return nullptr;
        for (EnemyController* enemy : progression->GetCurrentStageEnemies()) {
            if (auto* found = dynamic_cast<RobotBoss*>(enemy)) robot = found;
        }
        Engine::RunForSeconds(RobotBoss::kSubscribeDelay + 0.1);
        return robot.Get();
    }

    float HolderX() const { return robot->transform()->parent()->position().x; }

    // A blast's killer radius, as the real explosion spawns it, centred on the robot's body.
    void ExplodeOnRobot(DamageKind kind = DamageKind::Regular) { ExplodeAt(robot->CenterPoint(), kind); }

    void Hit(bool electric = false) { robot->DamageEnemy({}, {}, false, electric, DamageKind::Regular); }

    // The robot's waits run on virtual real time, as the scripted player's do.
    static bool RunUntil(double seconds, const std::function<bool()>& condition) {
        return ScriptedPlayer::RunUntil(condition, seconds);
    }

    Ref<RobotBoss> robot;
};

}  // namespace ff::test
