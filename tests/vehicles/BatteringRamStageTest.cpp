// The battering ram as the boss of its stage: the first push opens a bar of four hearts, the
// forward part and the top cost one each, the wreck closes the bar (a fire wreck too), and blasts
// on the freed riders win the level. Screenshots of the ram pushed at the player and of its wreck.
#include <gtest/gtest.h>

#include "src/vehicles/BatteringRamPart.h"
#include "src/vehicles/BossHealthUI.h"
#include "tests/vehicles/BatteringRamFixture.h"
#include "tests/vehicles/HeavyEnemyScreenshots.h"

namespace ff {
namespace {

class BatteringRamStageTest : public test::BatteringRamFixture {
protected:
    BossHealthUI* OpenBar() {
        BossHealthUI* bar = BossHealthUI::Instance();
        if (!bar || bar->IsSetUp() || !Push()) return nullptr;
        return bar->IsSetUp() ? bar : nullptr;
    }
};

TEST_F(BatteringRamStageTest, ItsPartsCostHeartsAndItsFreedRidersWinTheLevel) {
    ASSERT_NE(LoadRam(), nullptr);
    ASSERT_TRUE(LevelProgression::Instance()->IsBossStage());
    BossHealthUI* bar = OpenBar();
    ASSERT_NE(bar, nullptr) << "the first push opens the bar";
    EXPECT_EQ(bar->HeartCount(), BatteringRam::kBossHearts);

    ShootAway(ram->forwardPart);
    EXPECT_TRUE(RunUntil(2.0, [bar] { return bar->RemainingHp() == 3; })) << "the forward part costs a heart";
    ShootAway(ram->aftPart);
    EXPECT_TRUE(RunUntil(2.0, [bar] { return bar->RemainingHp() == 2; })) << "the falling top costs another";
    ASSERT_TRUE(RunUntil(1.0, [this] { return ram->isWrecked(); }));

    Engine::RunForSeconds(BatteringRam::kReleaseRidersDelay);
    for (GretchinSwordsman* rider : {ram->enemy1.Get(), ram->enemy2.Get()}) {
        ASSERT_FALSE(rider->hasProtection);
        ExplodeAt(rider->CenterPoint());
        EXPECT_TRUE(rider->isDead);
    }
    ExpectTheBarClosesAndTheLevelIsWon(*bar);
}

TEST_F(BatteringRamStageTest, AFireWreckClosesTheBar) {
    ASSERT_NE(LoadRam(), nullptr);
    BossHealthUI* bar = OpenBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(RunUntil(2.0, [bar] { return bar->IsIdle(); }));
    ram->Burn();
    ASSERT_TRUE(RunUntil(BatteringRam::kBurnSeconds, [this] { return ram->isWrecked(); }));
    EXPECT_TRUE(RunUntil(2.0, [bar] { return !bar->background->activeSelf(); }));
}

class BatteringRamScreenshotTest : public test::HeavyEnemyScreenshots<test::BatteringRamFixture> {};

TEST_F(BatteringRamScreenshotTest, PushedAtThePlayerThenWrecked) {
    ASSERT_NE(LoadRam(), nullptr);
    ASSERT_TRUE(Push());
    Engine::RunForSeconds(1.5);
    Capture("battering_ram_pushed.png");
    ShootAway(ram->forwardPart);
    ShootAway(ram->aftPart);
    Engine::RunForSeconds(1.5);
    ASSERT_TRUE(ram->isWrecked());
    Capture("battering_ram_wrecked.png");
}

TEST_F(BatteringRamScreenshotTest, CrashedInAHole) {
    ASSERT_NE(LoadRam(kHoleLevel), nullptr);
    ASSERT_TRUE(Push());
    ASSERT_TRUE(RunUntil(6.0, [this] { return ram->isWrecked(); }));
    Engine::RunForSeconds(1.0);
    Capture("battering_ram_crashed.png");
}

}  // namespace
}  // namespace ff
