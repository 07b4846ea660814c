// The level panel as it ships, on the level map from the game's own boot: it shows the chosen
// level's best result as stars and a bar, what each star pays, the hand on Play for a new player
// at level 2 only, and closing it gives the map back; while the map's menu is hidden (by a
// popup over it) no panel opens.
#include <gtest/gtest.h>

#include <string>

#include "tests/menus/LevelMapFixture.h"

namespace ff::test {
namespace {

class LevelPanelTest : public LevelMapFixture {
protected:
    static LevelInfoPanel* Panel() { return LevelInfoPanel::Instance(); }
    // Taps the level's button and waits until its panel has opened and its stars have popped.
    void OpenPanelOf(int level) {
        ASSERT_TRUE(Within(5.0, [level] { return ScriptedAimer::IsUsable(LevelButton(level)); }));
        ScriptedAimer::Tap(*LevelButton(level));
        ASSERT_TRUE(Within(10.0, PanelOpen));
        ASSERT_TRUE(Within(3.0, [] { return ScriptedAimer::IsUsable(Panel()->closeBtn); }));
    }
    static int LitStars() {
        int lit = 0;
        for (const Ref<Image>& star : Panel()->stars) lit += star->sprite == Panel()->fullStar;
        return lit;
    }
};

struct Shown {
    int level;
    int stars;
    float bar;
};

TEST_F(LevelPanelTest, ItShowsTheBestResultAndTheStarRewardsAndClosesBackToTheMap) {
    OpenMap(12);  // levels won at rates 0.33 x (level mod 4)
    ASSERT_FALSE(HasFatalFailure());
    for (const Shown& shown :
         {Shown{11, 3, 0.99f}, Shown{10, 2, 0.66f}, Shown{9, 1, 0.33f}, Shown{13, 0, 0.0f}}) {
        SCOPED_TRACE(shown.level);
        OpenPanelOf(shown.level);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(LitStars(), shown.stars);
        EXPECT_NEAR(Panel()->progressBar->fillAmount, shown.bar, 1e-4f);
        const LevelReward row = PlayerProgress::Instance()->RewardsManager().LevelRewardFor(shown.level);
        EXPECT_EQ(Panel()->starRewardsAmounts[0]->text, "+" + std::to_string(row.Star_1_reward));
        EXPECT_EQ(Panel()->starRewardsAmounts[2]->text, "+" + std::to_string(row.Star_3_reward));
        EXPECT_EQ(Panel()->levelTitle->text, "Level " + std::to_string(shown.level));
        EXPECT_FALSE(Panel()->handOnPlayBtn->activeSelf());
        EXPECT_FALSE(LevelMapManager::Instance()->footer->activeSelf()) << "the panel covers the map";

        ScriptedAimer::Tap(*Panel()->closeBtn);
        EXPECT_FALSE(PanelOpen());
        EXPECT_TRUE(LevelMapManager::Instance()->footer->activeSelf());
        ASSERT_TRUE(Within(2.0, [] { return !Panel()->panel->activeSelf(); }));
    }
}

TEST_F(LevelPanelTest, ANewPlayerIsShownPlayOnLevelTwo) {
    OpenMap(1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(LevelMapManager::Instance()->handOnLevel2->activeSelf());
    OpenPanelOf(2);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Panel()->handOnPlayBtn->activeSelf());
    EXPECT_FALSE(LevelMapManager::Instance()->handOnLevel2->activeSelf()) << "the panel's hand takes over";
}

TEST_F(LevelPanelTest, WhileTheMapsMenuIsHiddenNoPanelOpensAndASecondHideChangesNothing) {
    OpenMap(12);
    ASSERT_FALSE(HasFatalFailure());
    LevelMapManager* map = LevelMapManager::Instance();
    int hidden = 0;
    int shown = 0;
    map->HideMenu([&hidden] { ++hidden; });
    Engine::RunForSeconds(LevelMapManager::kMenuFadeSeconds + 0.1);
    map->HideMenu([&hidden] { ++hidden; });
    Engine::RunForSeconds(LevelMapManager::kMenuFadeSeconds + 0.1);
    EXPECT_EQ(hidden, 1) << "the second hide calls no completion";
    EXPECT_FLOAT_EQ(map->menuGroup->alpha, 0.0f);
    EXPECT_FALSE(ScriptedAimer::IsUsable(LevelButton(13)));

    FollowPath::Instance()->MoveTo(13, true,
                                   false);  // the figure stands there: the panel is asked for at once
    Engine::RunForSeconds(LevelInfoPanel::kOpenDelaySeconds + 0.2);
    EXPECT_FALSE(PanelOpen()) << "the request is dropped";
    EXPECT_FALSE(Panel()->panel->activeSelf());

    map->ShowMenu([&shown] { ++shown; });
    Engine::RunForSeconds(LevelMapManager::kMenuFadeSeconds + 0.1);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(map->menuGroup->alpha, 1.0f);
    OpenPanelOf(13);
}

}  // namespace
}  // namespace ff::test
