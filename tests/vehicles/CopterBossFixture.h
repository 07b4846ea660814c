#pragma once
// The game's Level scene for the helicopter's test level (Copter: one boss stage, the player on
// the left at (-28, -9), the helicopter at (12, 4) in a fly area 16 wide and 10 high around it,
// health 3, every shot meant to hit).
#include "engine/core/Random.h"
#include "src/vehicles/CopterBoss.h"
#include "tests/vehicles/HeavyEnemyFixture.h"

namespace ff::test {

class CopterBossFixture : public HeavyEnemyFixture {
protected:
    static constexpr const char* kLevelsFolder = "tests/vehicles/fixtures/copter";

    void SetUp() override {
        HeavyEnemyFixture::SetUp();
        LevelList::UseFolder(kLevelsFolder);
        Random::Seed(23);
    }

    // Builds the level and lets the helicopter hear the player's events.
    CopterBoss* LoadCopter() {
        LevelProgression* progression = LoadLevel(1);
        if (!progression) return nullptr;
        for (EnemyController* enemy : progression->GetCurrentStageEnemies()) {
            if (auto* found = dynamic_cast<CopterBoss*>(enemy)) boss = found;
        }
        Engine::RunForSeconds(CopterBoss::kSetupDelay + 0.1);
        return boss.Get();
    }

    Vec2 MouthPoint() const { return boss->mouthColl->bounds().Center(); }
    // A point on the armour well away from the engine and the mouth.
    Vec2 ArmourPoint() const { return boss->body->position() + Vec2{0.2f, -0.9f}; }

    Ref<CopterBoss> boss;
};

}  // namespace ff::test
