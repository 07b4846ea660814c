// The boss heart bar as the Level HUD lays it out: how many hearts a boss's points make, which
// halves each point removes, and how damage waits for the bar to open.
#include <string>

#include "engine/core/ObjectRegistry.h"
#include "engine/ui/Canvas.h"
#include "src/enemies/EnemyHooks.h"
#include "src/frame/UiBuilder.h"
#include "src/vehicles/BossHealthLayout.h"
#include "src/vehicles/BossHealthUI.h"
#include "tests/support/EngineTest.h"

namespace ff {
namespace {

constexpr double kOpened = 2.0;  // s: panel and hearts are fully open by then

class BossHealthUITest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        EnemyHooks::Reset();
        canvas = UiBuilder::CreateScreenCanvas("HUD");
        Rebuild();
    }
    void TearDown() override {
        EnemyHooks::Reset();
        EngineTest::TearDown();
    }

    // A fresh bar in place of the last one, as a new Level scene would make.
    void Rebuild() {
        if (bar) {
            Destroy(bar->gameObject());
            Frames(1);
        }
        ObjectRegistry::BuildScope scope;
        bar = BossHealthLayout::Build(canvas->transform());
    }

    // "R", "L", "RL" or "" for the halves heart i has lost, read from its animator.
    std::string Lost(int heart) const {
        Animator* anim = bar->heartAnims[static_cast<size_t>(heart)].Get();
        std::string lost;
        if (anim->GetCurrentAnimatorStateInfo(BossHealthUI::kRightLayer).IsName(BossHealthUI::kLoseRight)) lost += "R";
        if (anim->GetCurrentAnimatorStateInfo(BossHealthUI::kLeftLayer).IsName(BossHealthUI::kLoseLeft)) lost += "L";
        return lost;
    }
    bool HeartShown(int heart) const {
        GameObject* object = bar->heartAnims[static_cast<size_t>(heart)]->gameObject();
        return object->activeSelf() && object->transform()->localScale().x > 0.5f;
    }
    bool PanelShown() const { return bar->background->activeSelf(); }

    Canvas* canvas = nullptr;
    BossHealthUI* bar = nullptr;
};

TEST_F(BossHealthUITest, PointsMakeHeartsOfTwoHalvesAboveFiveAndAreClampedToTheSlots) {
    const struct {
        int hp;
        bool halves;
        int hearts;
    } cases[] = {
        {1, false, 1}, {5, false, 5}, {6, true, 3}, {7, true, 3}, {19, true, 9}, {41, true, BossHealthLayout::kHeartSlots},
    };
    for (const auto& c : cases) {
        Rebuild();
        bar->Setup(c.hp);
        Run(kOpened);
        EXPECT_EQ(bar->HalvesMode(), c.halves) << c.hp;
        EXPECT_EQ(bar->HeartCount(), c.hearts) << c.hp;
        EXPECT_EQ(bar->Hearts().size(), c.halves ? static_cast<size_t>(c.hearts) : 0u) << c.hp;
        for (int i = 0; i < BossHealthLayout::kHeartSlots; ++i) EXPECT_EQ(HeartShown(i), i < c.hearts) << c.hp;
    }
}

TEST_F(BossHealthUITest, EachPointTakesTheRightHalfBeforeTheLeftFromTheEndOfTheRow) {
    bar->Setup(6);
    Run(kOpened);
    const char* expected[][3] = {{"", "", "R"}, {"", "", "RL"}, {"", "R", "RL"}};
    for (const auto& after : expected) {
        bar->ReduceHp(1);
        Run(0.1);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Lost(i), after[i]) << i;
    }
    bar->ReduceHp(10);  // more than is left takes what is left
    Run(0.1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Lost(i), "RL");
    EXPECT_EQ(bar->RemainingHp(), -7);
}

TEST_F(BossHealthUITest, InWholeHeartModeAPointTakesAWholeHeart) {
    bar->Setup(3);
    Run(kOpened);
    bar->ReduceHp(2);
    Run(0.1);
    EXPECT_EQ(Lost(0), "");
    EXPECT_EQ(Lost(1), "RL");
    EXPECT_EQ(Lost(2), "RL");
    EXPECT_EQ(bar->RemainingHp(), 1);
}

TEST_F(BossHealthUITest, DamageWaitsForTheBarToBeSetUpAndOpened) {
    bar->ReduceHp(1);  // before any boss: waits
    Run(0.5);
    EXPECT_EQ(bar->RemainingHp(), 0);
    EXPECT_FALSE(PanelShown());

    bar->Setup(4);
    Frames(2);  // the panel is still growing
    EXPECT_FALSE(bar->IsIdle());
    EXPECT_EQ(bar->RemainingHp(), 4);
    Run(kOpened);
    EXPECT_EQ(bar->RemainingHp(), 3);
    EXPECT_EQ(Lost(3), "RL");
    EXPECT_EQ(Lost(2), "");
}

TEST_F(BossHealthUITest, KillingTheBossEmptiesEveryHeartAndClosesTheBarAfterAMoment) {
    bar->Setup(8);
    Run(kOpened);
    bar->ReduceHp(1);
    Run(0.1);
    bar->KillBoss();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Lost(i), "RL") << i;
    Run(0.15);
    EXPECT_TRUE(PanelShown());
    Run(1.5);
    EXPECT_FALSE(PanelShown());
}

TEST_F(BossHealthUITest, ASecondBossRebuildsFullHeartsOneEveryHalfSecondWithoutReopening) {
    bar->Setup(3);
    Run(kOpened);
    bar->ReduceHp(3);  // the first tank backs away
    Run(0.1);
    bar->Setup(6);  // a repaired tank takes the old one's place
    EXPECT_FALSE(bar->IsIdle());
    Run(0.6);
    EXPECT_TRUE(bar->heartAnims[0]->gameObject()->activeSelf());
    EXPECT_FALSE(HeartShown(2));
    Run(1.5);
    EXPECT_TRUE(bar->IsIdle());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(HeartShown(i)) << i;
        EXPECT_EQ(Lost(i), "") << i;
    }
}

TEST_F(BossHealthUITest, TheInfantrysHooksReachTheBarOnlyWhileItLives) {
    ASSERT_TRUE(EnemyHooks::Get().bossBarSetup);
    EnemyHooks::Get().bossBarSetup(3);
    Run(kOpened);
    EXPECT_EQ(bar->HeartCount(), 3);
    EnemyHooks::Get().bossBarReduceHp(1);
    Run(0.1);
    EXPECT_EQ(bar->RemainingHp(), 2);
    Destroy(bar->gameObject());
    Frames(1);
    EXPECT_FALSE(EnemyHooks::Get().bossBarSetup);
}

}  // namespace
}  // namespace ff
