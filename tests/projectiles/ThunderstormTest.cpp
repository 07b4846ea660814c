// The thunderstorm in the one-stage test level: its bolts never come down within the player's safe
// radius, its strikes kill the fort's guards, a shield bubble takes the bolts meant for what it
// covers, the storm ends by itself with the player's shooting untouched, and a passed stage stops it.
#include <gtest/gtest.h>

#include <cmath>

#include "src/projectiles/ThunderController.h"
#include "src/world/EnemyShield.h"
#include "src/world/ShieldKinds.h"
#include "tests/player/StrikeFixture.h"

namespace ff {
namespace {

class ThunderstormTest : public test::StrikeFixture {
protected:
    // Made as the skill activation makes it: shooting is left as it is.
    ThunderController* Storm(int ground, int enemies, int objects) {
        GameObject* object = Templates::Create(StrikeTemplates::kThunderController);
        auto* storm = object->GetComponent<ThunderController>();
        storm->strikesOnGround = ground;
        storm->strikesOnEnemies = enemies;
        storm->strikesOnObjects = objects;
        storm->playerSaveRadius = 12.0f;
        return storm;
    }
    static bool RunUntilDone(const Ref<ThunderController>& storm) {
        for (int frame = 0; frame < 60 * 60 && storm && !storm->isFinished(); ++frame) Engine::RunFrame();
        return storm && storm->isFinished();
    }
};

TEST_F(ThunderstormTest, BoltsKeepClearOfThePlayerAndKillTheGuards) {
    Enter();
    Ref<ThunderController> storm = Storm(4, 2, 2);
    ASSERT_TRUE(RunUntilDone(storm));
    EXPECT_GE(storm->turnsTaken(), storm->totalStrikesPlanned());
    const Vec2 player = storm->protectedPosition();
    EXPECT_NEAR(player.x, Player()->transform()->position().x, 0.5f)
        << "the storm knows where the player stands";
    ASSERT_FALSE(storm->StruckPoints().empty());
    for (const Vec2& point : storm->StruckPoints()) {
        // A ground bolt comes straight down: its whole line keeps the radius.
        EXPECT_GE(std::fabs(point.x - player.x), 12.0f) << "a bolt at " << point.x << ", " << point.y;
    }
    EXPECT_EQ(DeadEnemies(), 2);
    Engine::RunForSeconds(1.5);
    EXPECT_FALSE(GameObject::Find("LightningBolt")) << "the bolts are gone";
}

TEST_F(ThunderstormTest, AShieldTakesTheBoltsMeantForTheGuardsItCovers) {
    Enter();
    // The level's own shield kind, grown to a radius of 6 around the guards.
    PlacedObjectDef placement{.kind = ShieldKinds::kShield, .position = {17.0f, -6.0f}};
    placement.tuning["shieldSize"] = 6.0f / EnemyShield::kBubbleRadius;
    ASSERT_NE(ShieldKinds::BuildShield(placement, nullptr), nullptr);
    Engine::RunForSeconds(EnemyShield::kGrowDelay + EnemyShield::kGrowSeconds + 0.2);

    Ref<ThunderController> storm = Storm(0, 3, 0);
    ASSERT_TRUE(RunUntilDone(storm));
    EXPECT_EQ(DeadEnemies(), 0) << "the shield spared them";
    int onTheShield = 0;
    for (const Vec2& point : storm->StruckPoints()) {
        if (std::fabs(point.x - 17.0f) > 0.5f) continue;
        ++onTheShield;
        EXPECT_NEAR(point.y, 0.0f, 0.05f) << "the bolt ends on the bubble's top";
    }
    EXPECT_GT(onTheShield, 0);
    EXPECT_TRUE(CanShoot()) << "the storm leaves shooting alone";
}

TEST_F(ThunderstormTest, PassingTheStageStopsTheStorm) {
    Enter(2);
    Ref<ThunderController> storm = Storm(6, 0, 0);
    Engine::RunFrame();
    progression->PassStage(1);
    Engine::RunForSeconds(3.0);
    EXPECT_TRUE(storm->isStopped());
    EXPECT_LE(storm->StruckPoints().size(), 1u) << "no strike after the stage was passed";
}

}  // namespace
}  // namespace ff
