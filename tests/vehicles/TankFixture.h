#pragma once
// The tanks in the real Level scene of their own test levels (tests/enemies/fixtures/tanks, boss
// stages with the player's stand at x -28 and each tank's stop point at x 17), with rendering on
// for screenshots and explosions dropped where a test wants them.
#include <functional>

#include "src/level/LevelList.h"
#include "src/player/PlayerController.h"
#include "src/vehicles/CannonTank.h"
#include "src/vehicles/TowerTank.h"
#include "tests/world/MechanismScenarioFixture.h"

namespace ff::test {

constexpr const char* kTankLevels = "tests/enemies/fixtures/tanks";
constexpr int kCannonLevel = 1;
constexpr int kTowerLevel = 2;
constexpr int kAsleepLevel = 3;
constexpr float kStopX = 17.0f;  // the stand's x -28 + distanceFromPlayer 45
constexpr float kBlastRadius = 1.2f;
constexpr Vec2 kDoor{-2.5f, 3.0f};  // the door's middle, from the tank's ground point

class TankFixture : public MechanismScenarioFixture {
protected:
    template <class Kind>
    Kind* LoadTank(int level) {
        LevelList::UseFolder(kTankLevels);
        LoadMechanisms(level);
        WaitUntilReady();
        Kind* found = nullptr;
        for (EnemyController* enemy : LevelProgression::Instance()->GetCurrentStageEnemies()) {
            if (auto* tank = dynamic_cast<Kind*>(enemy)) found = tank;
        }
        EXPECT_NE(found, nullptr);
        if (found) {
            crew = found->tankOperator.Get();
            deaths = crew->enemyDied.Subscribe([this] { ++operatorDeaths; });
        }
        return found;
    }
    static void Attack() { Player()->attackedCastleEvent.Raise(); }
    static bool Within(double seconds, const std::function<bool()>& condition) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            if (condition()) return true;
            Engine::RunFrame();
        }
        return condition();
    }
    // An explosion at a height of the tank's front, past the damage lock of the last one.
    static void BlastAt(const TankBase& tank, Vec2 offset) {
        KillerAt(tank.transform()->position() + offset, kBlastRadius);
        Engine::RunForSeconds(TankBase::kDamageLock);
    }
    // Drives in and raises the gun.
    template <class Kind>
    Kind* TankInPosition(int level) {
        Kind* tank = LoadTank<Kind>(level);
        if (!tank) return nullptr;
        Attack();
        EXPECT_TRUE(Within(12.0, [&] { return tank->cannonReady(); })) << "the gun came up";
        return tank;
    }

    TankOperator* crew = nullptr;
    int operatorDeaths = 0;
    Subscription deaths;
};

}  // namespace ff::test
