// The end panel in a running game: a win pays the gold, the star bonuses and the third star's gems
// the reward table says and books them in a save that survives a restart; the doubling pays once
// whatever closes its popup; each extra offer pays once; the revive is offered once per level and
// never on a boss stage; a loss pays its share of the stages played.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/frame/ScenesLoader.h"
#include "src/level/EndGamePanel.h"
#include "src/level/EndPanelLayout.h"
#include "src/progress/CatalogueAssets.h"
#include "src/progress/CatalogueLoader.h"
#include "src/progress/Storage.h"
#include "tests/level/EndGameFixture.h"

namespace ff::test {
namespace {

using Phase = EndGamePanel::Phase;

// The rows as the table file has them, read apart from the game.
const RewardsManager& Table() {
    // The table is parsed on the first call and kept for the whole process, so the restarts inside
    // a test do not touch it and a row taken by reference stays valid to the test's end.
    static const RewardsManager table = *CatalogueLoader::ReadRewards(CatalogueAssets::kRewardsDefault);
    return table;
}

// These helpers sit on the fixture's level flow. Stars are taken between the load and the win,
// because they belong to the progression of the loaded level and the payout counts them at the
// end.
class EndGamePanelTest : public EndGameFixture {
protected:
    // Needs a loaded level: the progression's instance is used here without a null check.
    void TakeStars(int count) {
        for (int i = 0; i < count; ++i) LevelProgression::Instance()->TakeStar();
    }
    // Waits until the win payout has run: the bar has filled and the double offer shows.
    void WaitForPayout() {
        // The usable double button serves as the sign that the payout is over. A failed ASSERT
        // leaves just this helper, so a caller that must stop has to check HasFatalFailure itself.
        ASSERT_TRUE(
            RunUntil([] { return ScriptedAimer::IsUsable(Panel()->buttons().doubleRewardsBtn); }, 10.0));
    }
    // Plays the level to a win with the stars taken and returns the wallet's gain.
    std::pair<int64_t, int64_t> Win(int level, int stars) {
        // Both balances are read before the level loads and subtracted at the end, so Win can be
        // called several times in one test while the wallet keeps growing.
        const int64_t gold = progress->Gold();
        const int64_t gems = progress->Gems();
        LoadLevel(level);
        // The ASSERTs in LoadLevel return from LoadLevel alone. Without this check TakeStars would
        // go on to use a progression that may not exist.
        if (HasFatalFailure()) return {};
        TakeStars(stars);
        WinLevel();
        WaitForPayout();
        return {progress->Gold() - gold, progress->Gems() - gems};
    }
    // Dies and waits for the 3 s until the panel decides.
    void DieAndWait() {
        // The wait runs on real time, so it also passes if the panel stops game time. The extra
        // half second carries it past the decision, be it the revive offer or the lose panel.
        KillPlayer();
        RealSeconds(EndGamePanel::kReviveOfferDelay + 0.5);
    }
};

// Three wins in one game, with a different number of stars each, are compared with the table, the
// panel's own record and the stored history, and then with the save after a restart. The rates
// follow the stars: 0.1 for health plus 2 x 0.33 gives 0.76, and three stars are recorded as 1.0.
TEST_F(EndGamePanelTest, AWinPaysTheTablesGoldStarsAndGemsAndTheSaveKeepsThemAfterARestart) {
    // Test levels 1 to 3 in the built-in list; the player keeps full health, so the health part is 0.1.
    const struct {
        int level;
        int stars;
        float rate;
    } cases[] = {{1, 0, 0.1f}, {2, 2, 0.76f}, {3, 3, 1.0f}};
    int64_t goldTotal = 0;
    int64_t gemsTotal = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The reward rows are indexed by the level number itself, with no shift by one: level 1
        // reads element 1.
        const LevelReward& row = Table().levelRewards[static_cast<size_t>(c.level)];
        // The star rewards add up, and just the first two are gold. A three-star win therefore
        // pays the same gold as a two-star win.
        const int gold =
            row.GoldReward + (c.stars >= 1 ? row.Star_1_reward : 0) + (c.stars >= 2 ? row.Star_2_reward : 0);
        // The row's GemsReward is tied to the third star as well: with two stars or fewer the win
        // pays no gems at all.
        const int gems = c.stars == 3 ? row.Star_3_reward + row.GemsReward : 0;
        const auto [paidGold, paidGems] = Win(c.level, c.stars);
        EXPECT_EQ(paidGold, gold);
        EXPECT_EQ(paidGems, gems);
        // The wallet and the panel keep separate figures, so both are compared with the table: a
        // sum shown but not booked, or booked but not shown, fails here.
        EXPECT_EQ(Panel()->ResultView().PaidGold(), gold);
        EXPECT_EQ(Panel()->ResultView().PaidGems(), gems);
        EXPECT_EQ(Panel()->ResultView().GoldText(), std::to_string(gold)) << "the count ends on the sum";
        EXPECT_EQ(Panel()->ResultView().GemsShown(), c.stars == 3);
        EXPECT_EQ(progress->GetStarsForLevel(c.level), c.stars);
        // The rate is a float that went through sums, hence the tolerance. A level without an
        // entry makes at() throw, which fails the test too.
        EXPECT_NEAR(progress->LevelsHistory().at(c.level), c.rate, 1e-5);
        // The totals add what the wallet really gained, not the table's figures, so the check
        // after the restart depends on the save alone.
        goldTotal += paidGold;
        gemsTotal += paidGems;
        // The offer has to be declined before the panel gives its exits, so the order of these two
        // taps matters.
        TapWhenUsable(Panel()->buttons().noThanksBtn);
        TapWhenUsable(Panel()->buttons().continueBtn);
        ASSERT_TRUE(ArrivedAt(ScenesLoader::Level_Map_Index));
    }
    EXPECT_TRUE(Storage::GetBool("ContinueAfterLevel"));

    // Quitting writes the save, and StartGame then creates a new PlayerProgress and points
    // progress at it. The values read below come from the store, not from memory.
    RestartGame();
    EXPECT_EQ(progress->Gold(), goldTotal);
    EXPECT_EQ(progress->Gems(), gemsTotal);
    EXPECT_EQ(progress->NumberPassedLevels(), 3);
    for (const auto& c : cases) EXPECT_EQ(progress->GetStarsForLevel(c.level), c.stars) << c.level;
    // The star key is set by taking all three stars in a single run, so level 3 has it and level
    // 2, won with two, does not.
    EXPECT_TRUE(Storage::GetBool(LevelProgression::StarKey(3))) << "three stars in one run";
    EXPECT_FALSE(Storage::GetBool(LevelProgression::StarKey(2)));
    EXPECT_TRUE(Storage::GetBool("ContinueAfterLevel"));
}

// The first win pays the base and star 1. The second takes two stars but pays the base and star 2,
// since the best rate stored by the first win marks star 1 as paid.
TEST_F(EndGamePanelTest, AReplayPaysOnlyTheStarsNotPaidBefore) {
    const LevelReward& row = Table().levelRewards[1];
    EXPECT_EQ(Win(1, 1).first, row.GoldReward + row.Star_1_reward);
    TapWhenUsable(Panel()->buttons().noThanksBtn);
    TapWhenUsable(Panel()->buttons().restartBtn);
    ASSERT_TRUE(ArrivedAt(ScenesLoader::Level_Scene_Index));
    const auto [gold, gems] = Win(1, 2);
    EXPECT_EQ(gold, row.GoldReward + row.Star_2_reward) << "the first star was paid by the first win";
    EXPECT_EQ(gems, 0);
    // UnlockedRewards counts the star rewards paid by earlier wins, here one. Markers count from
    // 0, so marker 0 stands for the first star and marker 1 for the second.
    EXPECT_EQ(Panel()->UnlockedRewards(), 1);
    EXPECT_FALSE(Panel()->ResultView().MarkerShown(0)) << "the paid marker is hidden";
    EXPECT_TRUE(Panel()->ResultView().MarkerShown(1));
}

// The doubled gold is paid when the popup closes, and two buttons can close it. Each case uses
// another way out, the last one both, and the wallet must grow by exactly one more win.
TEST_F(EndGamePanelTest, TheDoublingPaysOnceWhateverClosesItsPopup) {
    const struct {
        const char* name;
        bool ok;
        bool close;
    } cases[] = {{"OK", true, false}, {"close", false, true}, {"OK, then close at once", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The gain is measured anew in each turn because it changes: the first turn pays the base
        // and star 1, the later ones replay the same level and pay the base alone.
        const int64_t won = Win(1, 1).first;
        const int64_t before = progress->Gold();
        ASSERT_TRUE(RunUntil([] { return ScriptedAimer::IsUsable(Panel()->buttons().noThanksBtn); }, 5.0));
        ScriptedAimer::Tap(*Panel()->buttons().doubleRewardsBtn);
        ASSERT_TRUE(RunUntil([] { return Panel()->buttons().doublePopup->isOpen; }, 5.0))
            << "the advertisement was watched";
        EXPECT_EQ(progress->Gold(), before) << "nothing before the popup closes";
        // Raising the click events directly runs both handlers back to back with no frame between
        // them, which is the hardest case for paying once. A tap would depend on the button still
        // being usable.
        if (c.ok) Panel()->buttons().doublePopup->okBtn->onClick.Raise();
        if (c.close) Panel()->buttons().doublePopup->closeBtn->onClick.Raise();
        RealSeconds(1.0);
        EXPECT_EQ(progress->Gold() - before, won);
        // PaidGold covers the win and the doubling together. If the win paid 130, the wallet grows
        // by another 130 after the popup and the panel reports 260.
        EXPECT_EQ(Panel()->ResultView().PaidGold(), 2 * won);
        EXPECT_FALSE(Panel()->buttons().doubleRewardsBtn->gameObject()->activeSelf());
        EXPECT_TRUE(ScriptedAimer::IsUsable(Panel()->buttons().getRewardBtn)) << "collect replaces no-thanks";
        TapWhenUsable(Panel()->buttons().getRewardBtn);
        TapWhenUsable(Panel()->buttons().restartBtn);
        ASSERT_TRUE(ArrivedAt(ScenesLoader::Level_Scene_Index));
    }
}

TEST_F(EndGamePanelTest, AnAdvertisementNotWatchedToTheEndPaysNothing) {
    // StartGame builds the advertising SDK from adsDef, so the setting is changed first and the
    // game restarted after it.
    adsDef.rewardEarned = false;
    RestartGame();
    const int64_t won = Win(1, 0).first;
    const int64_t before = progress->Gold();
    ScriptedAimer::Tap(*Panel()->buttons().doubleRewardsBtn);
    // An advertisement shows for 0.2 s here, so two seconds cover its end and any payment that
    // would follow it.
    RealSeconds(2.0);
    EXPECT_EQ(progress->Gold(), before);
    EXPECT_EQ(Panel()->ResultView().PaidGold(), won);
    EXPECT_TRUE(ScriptedAimer::IsUsable(Panel()->buttons().doubleRewardsBtn)) << "the offer stays";
}

// The gold and gems offers share one popup. The test closes it with both buttons for gold, then
// opens it again for gems, and checks that each closing pays what its own offer promised and
// nothing left over from the other.
TEST_F(EndGamePanelTest, EachExtraOfferPaysTheTablesAmountOnce) {
    const LevelReward& row = Table().levelRewards[1];
    const int64_t won = Win(1, 3).first;  // the gems offer comes with the gems of a third star
    TapWhenUsable(Panel()->buttons().noThanksBtn);
    // Read after the win has been paid and the doubling declined, so the difference below holds
    // the extra offers alone.
    const int64_t before = progress->Gold();
    TapWhenUsable(Panel()->buttons().increaseCoinBtn);
    ASSERT_TRUE(RunUntil([] { return Panel()->buttons().rewardIncreasedPopup->isOpen; }, 5.0));
    Panel()->buttons().rewardIncreasedPopup->okBtn->onClick.Raise();
    Panel()->buttons().rewardIncreasedPopup->closeBtn->onClick.Raise();
    RealSeconds(1.0);
    EXPECT_EQ(progress->Gold() - before, row.ExtraGold);
    EXPECT_EQ(Panel()->ResultView().PaidGold(), won + row.ExtraGold);
    // A used offer stays visible but can no longer be pressed, unlike the doubling button, which
    // is hidden after its payment.
    EXPECT_FALSE(Panel()->buttons().increaseCoinBtn->interactable);
    EXPECT_EQ(Panel()->buttons().rewardIncreasedPopup->contentText->text,
              "You got <color=yellow>" + std::to_string(row.ExtraGold) +
                  "</color> extra <color=yellow>Gold</color>");

    const int64_t gemsBefore = progress->Gems();
    TapWhenUsable(Panel()->buttons().increaseGemsBtn);
    ASSERT_TRUE(RunUntil([] { return Panel()->buttons().rewardIncreasedPopup->isOpen; }, 5.0));
    Panel()->buttons().rewardIncreasedPopup->closeBtn->onClick.Raise();
    RealSeconds(1.0);
    EXPECT_EQ(progress->Gems() - gemsBefore, row.ExtraGems);
    // Still measured from the balance before the gold offer, so a second gold payment by the
    // shared popup would show here.
    EXPECT_EQ(progress->Gold() - before, row.ExtraGold) << "the gold offer did not pay again";
}

TEST_F(EndGamePanelTest, ReviveIsOfferedOncePerLevelAndNeverOnABossStage) {
    const struct {
        const char* name;
        bool bossStage;
        bool revive;    // the player takes the offer
        bool rewarded;  // and watches the advertisement to the end
        bool offered;   // the offer opened 3 s after the death
        bool revived;   // the player stands again
    } cases[] = {
        {"declined", false, false, true, true, false},
        {"revived", false, true, true, true, true},
        {"advertisement not watched", false, true, false, true, false},
        {"boss stage", true, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        adsDef.rewardEarned = c.rewarded;
        // The restart puts the new advertisement answer into effect, and the level loaded after it
        // has not used up its revive, so no case depends on the one before.
        RestartGame();
        LoadLevel(c.bossStage ? 4 : 1);  // TestBoss or Test1, one stage each
        ASSERT_EQ(LevelProgression::Instance()->IsBossStage(), c.bossStage);
        KillPlayer();
        // This stops at 2.8 s after the death and the next wait ends at 3.3 s, so the decision is
        // bracketed on both sides of the 3 s delay.
        RealSeconds(EndGamePanel::kReviveOfferDelay - 0.2);
        EXPECT_EQ(Panel()->phase(), Phase::DeathSeen) << "nothing before 3 s";
        RealSeconds(0.5);
        EXPECT_EQ(Panel()->phase() == Phase::ReviveOffer, c.offered);
        EXPECT_EQ(Panel()->ResultShown(), !c.offered) << "the lose panel comes at once without an offer";
        // The boss case ends here: with no offer open there is no button to answer and no pause to
        // lift.
        if (!c.offered) continue;
        EXPECT_EQ(Time::timeScale(), 0.0f) << "the offer pauses the game";
        TapWhenUsable(c.revive ? Panel()->buttons().reviveBtn : Panel()->buttons().dontReviveBtn);
        // The popup that brings the player back opens just after a watched advertisement. A
        // refusal or an advertisement broken off leads to the lose panel without it.
        if (c.revive && c.rewarded) {
            ASSERT_TRUE(RunUntil([] { return Panel()->buttons().revivePopup->isOpen; }, 5.0));
            TapWhenUsable(Panel()->buttons().revivePopup->okBtn);
        }
        RealSeconds(2.0);
        // Whatever the answer was, the pause set by the offer has to be lifted, or the game would
        // stand still behind the next panel.
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(Panel()->ResultShown(), !c.revived);
        // A missing player makes the expression false, so it counts as not revived instead of
        // being dereferenced.
        EXPECT_EQ(Player() && !Player()->Health().IsDead(), c.revived);
        if (!c.revived) continue;
        // The revived gunner must be ready to shoot again before the second death, so that the
        // level is truly running when the used-up offer is checked.
        ASSERT_TRUE(RunUntil([] { return Player() && Player()->Gate().IsReady(); }, 10.0));
        DieAndWait();
        EXPECT_NE(Panel()->phase(), Phase::ReviveOffer) << "once per level";
        EXPECT_TRUE(Panel()->ResultShown());
        EXPECT_FALSE(Panel()->IsWin());
    }
}

// A revived player is watched again, wins, and an exit stops every button of the panel.
TEST_F(EndGamePanelTest, ThePanelGoesThroughTheLevelsEndOnePhaseAtATime) {
    LoadLevel(1);
    EXPECT_EQ(Panel()->phase(), Phase::Playing);
    KillPlayer();
    // The panel learns of the death while a frame runs, so one frame has to pass before its phase
    // can change.
    Engine::RunFrame();
    EXPECT_EQ(Panel()->phase(), Phase::DeathSeen);
    ASSERT_TRUE(RunUntil([] { return Panel()->phase() == Phase::ReviveOffer; }, 5.0));
    TapWhenUsable(Panel()->buttons().reviveBtn);
    ASSERT_TRUE(RunUntil([] { return Panel()->buttons().revivePopup->isOpen; }, 5.0));
    EXPECT_EQ(Panel()->phase(), Phase::Reviving);
    EXPECT_FALSE(Panel()->ResultShown()) << "the level flow goes on behind the popup";
    TapWhenUsable(Panel()->buttons().revivePopup->okBtn);
    ASSERT_TRUE(RunUntil([] { return Panel()->phase() == Phase::Playing; }, 5.0)) << "watching again";

    // The revive keeps the level as it was, enemies included, so the same level can still be won
    // from here.
    WinLevel();
    ASSERT_TRUE(RunUntil([] { return Panel()->ResultShown(); }, 5.0));
    EXPECT_EQ(Panel()->phase(), Phase::Result);
    EXPECT_TRUE(Panel()->IsWin());
    TapWhenUsable(Panel()->buttons().noThanksBtn);
    TapWhenUsable(Panel()->buttons().continueBtn);
    // Checked right after the tap, without waiting for the scene to change: the phase must switch
    // with the press itself.
    EXPECT_EQ(Panel()->phase(), Phase::Leaving);
    EXPECT_TRUE(Panel()->ResultShown()) << "the result stays shown while the scene changes";
    const EndGamePanel::Buttons b = Panel()->buttons();
    // The loop checks interactable and not IsUsable, because some of these buttons are hidden at
    // this point and would count as unusable even if they could still be pressed once shown.
    for (const Ref<Button>& button : {b.reviveBtn, b.dontReviveBtn, b.doubleRewardsBtn, b.noThanksBtn,
                                      b.getRewardBtn, b.shopBtn, b.restartBtn, b.continueBtn, b.mapBtn}) {
        EXPECT_FALSE(button->interactable) << button->gameObject()->name;
    }
    EXPECT_TRUE(ArrivedAt(ScenesLoader::Level_Map_Index));
}

// The death comes after the first of two stages is cleared, while the next-stage button is on
// screen. The panel hides the button for the offer and has to show it again after the revive, or
// the level could not go on.
TEST_F(EndGamePanelTest, AReviveBringsBackTheNextStageButtonItHid) {
    LoadLevel(2);  // two stages
    KillStage();
    ASSERT_TRUE(RunUntil([] { return ScriptedAimer::IsUsable(LevelUI::Instance()->nextStageBtn); }, 10.0));
    Player()->Health().SetGodMode(false);  // the cheer that follows a clear protects the gunner for a while
    DieAndWait();
    ASSERT_EQ(Panel()->phase(), Phase::ReviveOffer);
    EXPECT_FALSE(LevelUI::Instance()->nextStageBtn->gameObject()->activeSelf());
    TapWhenUsable(Panel()->buttons().reviveBtn);
    ASSERT_TRUE(RunUntil([] { return Panel()->buttons().revivePopup->isOpen; }, 5.0));
    TapWhenUsable(Panel()->buttons().revivePopup->okBtn);
    EXPECT_TRUE(RunUntil([] { return LevelUI::Instance()->nextStageBtn->gameObject()->activeSelf(); }, 5.0));
}

// The player dies in the second of two stages, so half of the win's gold is the base for the
// share.
TEST_F(EndGamePanelTest, ALossPaysItsShareOfTheStagesPlayed) {
    const LevelReward& row = Table().levelRewards[2];
    const LoseReward& rule = Table().loseLevelReward;
    LoadLevel(2);
    KillStage();
    TapWhenUsable(LevelUI::Instance()->nextStageBtn);
    ASSERT_TRUE(RunUntil([] { return Player() && Player()->Gate().IsReady(); }, 15.0));
    const int64_t before = progress->Gold();
    DieAndWait();
    TapWhenUsable(Panel()->buttons().dontReviveBtn);
    RealSeconds(EndGamePanel::kLoseButtonsDelay + 1.0);
    // The sum is worked out here from the table's rule and not taken from the game. With 300 gold,
    // a coefficient of 0.5 and a constant of 10 it is floor(0.5 x 150) + 10 = 85; the rounding
    // comes before the constant is added.
    const int share =
        static_cast<int>(std::floor(rule.LoseCoef * (0.5f * static_cast<float>(row.GoldReward)))) +
        rule.Const;
    EXPECT_EQ(progress->Gold() - before, share);
    EXPECT_EQ(Panel()->ResultView().LoseGold(), share);
    EXPECT_TRUE(Panel()->ResultView().BannerShown(false));
    EXPECT_TRUE(RunUntil([] { return ScriptedAimer::IsUsable(Panel()->buttons().mapBtn); }, 5.0))
        << "a loss offers the map";
}

// No level scene is loaded: the panel is built directly and told to show a loss. With no stages to
// count, even the rule's constant is not paid, and the new save's wallet stays at 0.
TEST_F(EndGamePanelTest, ALossWithoutStagesPaysNothing) {
    GameSession::CurrentLevel = 1;
    EndPanelLayout::Build();
    // The panel gets two frames to start before it is asked to show anything.
    Engine::RunFrames(2);
    Panel()->ShowLosePanel();
    RealSeconds(EndGamePanel::kLoseButtonsDelay + 1.0);
    EXPECT_EQ(Panel()->ResultView().LoseGold(), 0);
    EXPECT_EQ(progress->Gold(), 0);
    EXPECT_EQ(Panel()->ResultView().GoldText(), "0");
}

TEST_F(EndGamePanelTest, ANewPlayerSeesNoShopAndAHandAtContinue) {
    Win(1, 0);
    TapWhenUsable(Panel()->buttons().noThanksBtn);
    ASSERT_TRUE(RunUntil([] { return ScriptedAimer::IsUsable(Panel()->buttons().continueBtn); }, 5.0));
    EXPECT_FALSE(Panel()->buttons().shopBtn->gameObject()->activeSelf());
    EXPECT_TRUE(Panel()->ExitsView().HandShown());
    // The continue button is moved for a new player, and its left and lower offsets must equal the
    // layout's own constant.
    EXPECT_EQ(Panel()->buttons().continueBtn->GetComponent<RectTransform>()->offsetMin(),
              EndPanelExits::kNewPlayerButtonShift);
    EXPECT_FALSE(Panel()->buttons().mapBtn->gameObject()->activeSelf()) << "the map button is the loss's";
    std::vector<std::string> names;
    for (const PendingAnalyticsEvent& event : AnalyticsManager::queue()) names.push_back(event.name);
    for (const char* name : {"analytics_level_complete", "analytics_tutorial_complete",
                             "tutorial_show_level_complete", "tutorial_no_thx_taped"}) {
        // Counting each name, rather than searching for it, also catches an event that was sent
        // twice.
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
    }
}

TEST_F(EndGamePanelTest, TheOfferButtonsAreGreyWhileNoAdvertisementIsReady) {
    adsDef.rewardedLoad = LocalAdvertisingDef::LoadAnswer::Error;
    RestartGame();
    LoadLevel(1);
    // The buttons do not exist until the panel is built, and that otherwise happens at the level's
    // end. Building it here lets the test read them without playing the level.
    Panel()->EnsureScene();  // as the level's end opens it
    Engine::RunFrame();
    auto grey = [](const Ref<Button>& button) {
        // The grey look is recognised by the ending of the sprite's name. A button without a
        // sprite counts as not grey.
        const auto& sprite = button->GetComponent<Image>()->sprite;
        return sprite && sprite->name.ends_with("(grey)");
    };
    for (const Ref<Button>& button :
         {Panel()->buttons().reviveBtn, Panel()->buttons().doubleRewardsBtn,
          Panel()->buttons().increaseCoinBtn, Panel()->buttons().increaseGemsBtn}) {
        EXPECT_TRUE(grey(button)) << button->gameObject()->name;
    }
    // The SDK still answers with an error, so the flag is set by hand. One frame must be enough
    // for the button to follow it.
    AdsManager::IsRewardedVideoReady = true;
    Engine::RunFrame();
    EXPECT_FALSE(grey(Panel()->buttons().doubleRewardsBtn)) << "lit again, without a press";
}

TEST_F(EndGamePanelTest, ThePanelIsBuiltWhenItFirstOpensWithEveryReference) {
    LoadLevel(1);
    EXPECT_FALSE(Panel()->SceneBuilt()) << "a level load makes only the panel's canvas";
    EXPECT_FALSE(Panel()->buttons().continueBtn);
    // The capture starts before the win because the panel is built during it. Started later, it
    // would miss a warning about an absent reference.
    Log::Capture log;
    WinLevel();
    WaitForPayout();
    EXPECT_TRUE(Panel()->SceneBuilt());
    EXPECT_TRUE(Panel()->MissingReferences().empty());
    EXPECT_EQ(log.Count("was built without"), 0);
    EXPECT_TRUE(Panel()->ResultShown());
}

TEST_F(EndGamePanelTest, TheFigureCheersBrieflyAndStandsBareWithoutArmour) {
    Win(1, 1);
    EndgameUIPlayer* figure = Panel()->Figure();
    ASSERT_NE(figure, nullptr);
    EXPECT_FALSE(figure->clothing[0]->gameObject()->activeSelf()) << "no helmet";
    EXPECT_EQ(figure->underbody->color, Color::Black()) << "no armour";
    // The first star asks for a cheer during the level, and by the end of the payout the figure
    // must be back in its neutral pose.
    EXPECT_EQ(figure->Pose(), EndgameUIPlayer::kNeutral) << "the cheer of the first star was withdrawn";
    figure->SetPlayerVictory(true);
    // A victory shows one of two poses, so either number is accepted.
    EXPECT_TRUE(figure->Pose() == 5 || figure->Pose() == 6);
    // The cheer ends by itself after kCheerRequestSeconds. The extra 0.05 s makes sure that moment
    // has passed.
    Engine::RunForSeconds(EndgameUIPlayer::kCheerRequestSeconds + 0.05);
    EXPECT_EQ(figure->Pose(), EndgameUIPlayer::kNeutral);
    figure->SetPlayerIdle(false);
    EXPECT_EQ(figure->Pose(), EndgameUIPlayer::kIdle);
}

}  // namespace
}  // namespace ff::test
