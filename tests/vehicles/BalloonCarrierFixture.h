#pragma once
// The game's Level scene for the balloon's test level (Balloon: one boss stage, the player on the
// left at (-28, -9), the balloon at (20, 13.5) with 10 hit points, one counted hit a second,
// drifting 1 unit/s left and climbing 1 unit/s, stopping 30 units from the player).
#include "engine/core/Random.h"
#include "src/vehicles/BalloonEnemyController.h"
#include "tests/vehicles/HeavyEnemyFixture.h"

namespace ff::test {

class BalloonCarrierFixture : public HeavyEnemyFixture {
protected:
    static constexpr const char* kLevelsFolder = "tests/vehicles/fixtures/balloon";

    void SetUp() override {
        HeavyEnemyFixture::SetUp();
        LevelList::UseFolder(kLevelsFolder);
        Random::Seed(31);
    }

    BalloonEnemyController* LoadBalloon() {
        LevelProgression* progression = LoadLevel(1);
        if (!progression) return nullptr;
        for (EnemyController* enemy : progression->GetCurrentStageEnemies()) {
            if (auto* found = dynamic_cast<BalloonEnemyController*>(enemy)) balloon = found;
        }
        return balloon.Get();
    }

    // A hit that the lock lets through: the lock is lifted first.
    void HitThroughTheLock() {
        ASSERT_TRUE(RunUntil(1.5, [this] { return balloon->canTakeDamageNow(); }));
        ExplodeAt(EnvelopePoint());
    }

    Vec2 EnvelopePoint() const { return balloon->CenterPoint(); }

    static bool CurrentStageCounts(const EnemyController* enemy) {
        for (EnemyController* counted : LevelProgression::Instance()->GetCurrentStageEnemies()) {
            if (counted == enemy) return true;
        }
        return false;
    }

    Ref<BalloonEnemyController> balloon;
};

}  // namespace ff::test
