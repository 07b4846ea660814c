#pragma once
// The game's Level scene for the robot's test level (Robot: one boss stage, the player on the
// left at (-28, -9), the robot asleep at (12, -10) with 6 health and a walk of 1.5 units/s).
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "src/frame/PooledObjectType.h"
#include "src/level/ScriptedPlayer.h"
#include "src/projectiles/KillerRadius.h"
#include "src/vehicles/RobotBoss.h"
#include "tests/player/LevelSceneFixture.h"

namespace ff::test {

class RobotBossFixture : public LevelSceneFixture {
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
    void ExplodeOnRobot(DamageKind kind = DamageKind::Regular) {
        GameObject* killer = Templates::Create(ToString(PooledObjectType::KillerRadius));
        ASSERT_NE(killer, nullptr);
        killer->GetComponent<KillerRadius>()->Setup(0.5f, kind, 0);
        killer->transform()->SetPosition(robot->CenterPoint());
        killer->SetActive(true);
        Engine::RunFrames(3);
    }

    void Hit(bool electric = false) { robot->DamageEnemy({}, {}, false, electric, DamageKind::Regular); }

    static bool RunUntil(double seconds, const std::function<bool()>& condition) {
        return ScriptedPlayer::RunUntil(condition, seconds);
    }

    Ref<RobotBoss> robot;
};

}  // namespace ff::test
