// The level map's rate-us prompt and mana totem in the game as it ships, headless: the prompt's
// two thresholds and the store link that ends them, the map's own rate button, and the totem's
// read-out, countdown and catch-up after time in the background.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"
#include "src/menus/LevelMapManager.h"
#include "src/menus/RateUsController.h"
#include "src/menus/TotemController.h"
#include "src/services/ExternalLinks.h"
#include "src/services/LocalAnalyticsService.h"
#include "src/services/OutsideServices.h"
#include "tests/menus/LevelMapFixture.h"
#include "tests/support/ScreenshotFixture.h"

namespace ff::test {
namespace {

// PromptsAt is called as a plain static function with the level count and the three stored flags,
// so the rule is checked without building a map. Both thresholds are exact matches: 4 and 11 give
// no prompt even with no flag set.
TEST(RateUsRulesTest, ThePromptOpensOnceAtFiveAndOnceAtTenUntilThePlayerRated) {
    struct Case {
        int passed;
        bool askedAt5, askedAt10, clicked;
        bool prompts;
    };
    // Each flag blocks its own threshold: having asked at 5 still lets 10 prompt, and having asked
    // at 10 stops 10. The clicked flag stops both, even when neither threshold was asked at.
    const Case cases[] = {{5, false, false, false, true},  {5, true, false, false, false},
                          {10, true, false, false, true},  {10, false, true, false, false},
                          {10, false, false, true, false}, {5, false, false, true, false},
                          {4, false, false, false, false}, {11, false, false, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(RateUsController::PromptsAt(c.passed, c.askedAt5, c.askedAt10, c.clicked), c.prompts)
            << c.passed << " " << c.askedAt5 << c.askedAt10 << c.clicked;
    }
}

class RateUsAndTotemTest : public LevelMapFixture {
protected:
    // The recording analytics and an empty link record have to be in place before the base SetUp,
    // so that whatever the fixture starts already reports to this instance.
    void SetUp() override {
        OutsideServices::Install(std::shared_ptr<AnalyticsService>(analytics));
        UrlOpener::Clear();
        LevelMapFixture::SetUp();
    }
    // The order is the reverse of SetUp: the map goes first, while the services it may still
    // report to are installed. The reset then keeps this test's analytics and opened links out of
    // the next one.
    void TearDown() override {
        LevelMapFixture::TearDown();
        OutsideServices::Reset();
        UrlOpener::Clear();
    }
    // Counts exact name matches, so "rate_us_lvl_5" does not also count "rate_us_lvl_5_tap".
    int TimesSent(const std::string& event) const {
        const std::vector<std::string> names = analytics->SentNames();
        return static_cast<int>(std::count(names.begin(), names.end(), event));
    }
    // Both helpers ask the map manager again on each call, so a test that opens the map several
    // times does not carry a controller pointer from one opening to the next.
    static RateUsController* Rate() { return LevelMapManager::Instance()->rateUsController.Get(); }
    static TotemController* Totem() { return LevelMapManager::Instance()->totem.Get(); }

    // The test keeps its own share of the object handed to OutsideServices, which is how it can
    // read the sent names while the game is using the service.
    std::shared_ptr<LocalAnalyticsService> analytics = std::make_shared<LocalAnalyticsService>();
};

TEST_F(RateUsAndTotemTest, TheFifthLevelPromptsAndRatingOpensTheStoreAndEndsThePrompts) {
    OpenMap(5);
    // A fatal assertion inside a helper returns from that helper alone. This check ends the test
    // before the lines below dereference a controller that may not be there.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Rate()->isOpen);
    EXPECT_EQ(Rate()->promptLevel, 5);
    EXPECT_EQ(TimesSent("rate_us_lvl_5"), 1);
    EXPECT_TRUE(PlayerProgress::Instance()->RateUsAfterLevel5());
    ASSERT_TRUE(Within(2.0, [] { return Usable(Rate()->yesBtn); }));
    EXPECT_FALSE(LevelMapManager::Instance()->footer->activeSelf()) << "the map's own buttons step back";
    ScriptedAimer::Tap(*Rate()->yesBtn);
    EXPECT_FALSE(Rate()->isOpen);
    EXPECT_EQ(TimesSent("rate_us_lvl_5_tap"), 1);
    EXPECT_EQ(UrlOpener::Opened(), std::vector<std::string>{ExternalLinks::Get().StorePageLink});
    EXPECT_TRUE(PlayerProgress::Instance()->RateUsClicked());
    EXPECT_TRUE(LevelMapManager::Instance()->footer->activeSelf());

    // Ten is a threshold that has not been asked at yet, so the stored click is what must hold
    // this prompt back. The event count confirms that nothing was reported either.
    OpenMap(10);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(Rate()->isOpen) << "no prompt after the player rated";
    EXPECT_EQ(TimesSent("rate_us_lvl_10"), 0);
}

TEST_F(RateUsAndTotemTest, PuttingThePromptOffAtFiveStillPromptsAtTenAndTheMapButtonSendsNoTap) {
    OpenMap(5);
    ASSERT_TRUE(Within(2.0, [] { return Usable(Rate()->cancelBtn); }));
    ScriptedAimer::Tap(*Rate()->cancelBtn);
    EXPECT_FALSE(Rate()->isOpen);
    // The passed count is still 5 and the player has not rated, so the flag stored by the first
    // opening is what stops a second prompt.
    OpenMap(5);
    EXPECT_FALSE(Rate()->isOpen) << "once per threshold";
    OpenMap(10);
    EXPECT_TRUE(Rate()->isOpen);
    ASSERT_TRUE(Within(2.0, [] { return Usable(Rate()->cancelBtn); }));
    ScriptedAimer::Tap(*Rate()->cancelBtn);
    // isOpen turns false at the tap, but the overlay can stay active for a while. The test waits
    // for it to go before it taps the map's own button.
    ASSERT_TRUE(Within(2.0, [] { return !Rate()->overlay->gameObject()->activeSelf(); }));

    ScriptedAimer::Tap(*LevelMapManager::Instance()->rateUsBtn);
    // kFromButton takes the place of a threshold in promptLevel. The yes button therefore still
    // opens the store, but sends neither of the two level tap events.
    EXPECT_EQ(Rate()->promptLevel, RateUsController::kFromButton);
    ASSERT_TRUE(Within(2.0, [] { return Usable(Rate()->yesBtn); }));
    ScriptedAimer::Tap(*Rate()->yesBtn);
    EXPECT_EQ(TimesSent("rate_us_lvl_5_tap") + TimesSent("rate_us_lvl_10_tap"), 0);
    EXPECT_EQ(UrlOpener::Opened().size(), 1u);
}

TEST_F(RateUsAndTotemTest, TheTotemStandsFromLevelSixteenAndShowsManaAndTheTimeToTheNextPoint) {
    PlayerProgress* progress = PlayerProgress::Instance();
    // Mana starts below its maximum because a full totem shows no countdown, and the text "3/5"
    // below needs two different numbers.
    progress->SetMaxMana(5);
    progress->SetCurrentMana(3);
    OpenMap(15);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(Totem()->gameObject()->activeSelf()) << "the frozen mage stands there until level 16";

    OpenMap(16);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Totem()->gameObject()->activeSelf());
    EXPECT_EQ(Totem()->manaQuantity->text, "3/5");
    // The tolerance of 2 seconds covers the game time that passes while the map opens.
    EXPECT_NEAR(Totem()->SecondsLeft(), progress->Time_To_Gain_Mana_In_Seconds - progress->ManaTimer(), 2)
        << "the map hands the progress's countdown over";
    // The first argument is the time already elapsed, not the time left: 1800 - 100 = 1700
    // seconds, which reads 28:20.
    Totem()->Setup(100.0f, 3, 5);
    EXPECT_EQ(Totem()->timerText->text, "28:20");
    // After 1.5 seconds 1698.5 are left, and the text drops the fraction: 28:18. Stopping halfway
    // between two seconds keeps a frame more or less from changing the result.
    Engine::RunForSeconds(1.5);
    EXPECT_EQ(Totem()->timerText->text, "28:18") << "it counts down by itself";

    // Half a second is left, so the point comes in after 0.5 of the 1.5 seconds. The remaining
    // second belongs to the next countdown, which leaves about 1799.
    Totem()->Setup(1799.5f, 3, 5);
    Engine::RunForSeconds(1.5);
    EXPECT_EQ(Totem()->manaQuantity->text, "4/5") << "a point comes in when the countdown runs out";
    EXPECT_NEAR(Totem()->SecondsLeft(), 1799, 2);

    Totem()->Setup(0.0f, 5, 5);
    EXPECT_TRUE(Totem()->IsFull());
    EXPECT_EQ(Totem()->timerText->text, TotemController::kMaxText);
    Engine::RunForSeconds(2.0);
    EXPECT_EQ(Totem()->manaQuantity->text, "5/5") << "a full totem does not count";
}

TEST_F(RateUsAndTotemTest, BackFromTheBackgroundTheTotemAddsThePointsThatCameIn) {
    OpenMap(16);
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        int mana, max;
        float elapsed;
        int64_t away;
        int manaAfter;
        int secondsLeftAfter;  // -1: full
    };
    // Time away is added to the elapsed time and divided by 1800. In the first row 1200 + 3600 =
    // 4800, which is two points and 1200 seconds into the next, so 600 are left. In the third row
    // 100000 seconds would give 55 points, and the maximum of 3 cuts that off.
    const Case cases[] = {
        {2, 5, 1200.0f, 3600, 4, 600},  // 10 minutes left, 1 hour away: 50 minutes past the countdown
        {2, 5, 1200.0f, 300, 2, 300},   // back before the countdown ran out
        {1, 3, 0.0f, 100000, 3, -1},    // long enough to fill up
        {4, 5, 0.0f, -50, 4, 1800},     // a clock set back counts as no time away
    };
    for (const Case& c : cases) {
        // Setup overwrites mana, maximum and elapsed time, so no row depends on the one before it.
        Totem()->Setup(c.elapsed, c.mana, c.max);
        Totem()->CatchUp(c.away);
        EXPECT_EQ(Totem()->ManaShown(), c.manaAfter) << c.away;
        if (c.secondsLeftAfter < 0) {
            EXPECT_TRUE(Totem()->IsFull()) << c.away;
        } else {
            // No frame runs between Setup and CatchUp, so the seconds can be compared exactly
            // here.
            EXPECT_EQ(Totem()->SecondsLeft(), c.secondsLeftAfter) << c.away;
        }
    }
}

class RateUsScreenshotTest : public WithScreenshots<RateUsAndTotemTest> {};

TEST_F(RateUsScreenshotTest, ThePromptAtTenAndTheTotemOnTheMap) {
    OpenMap(10);
    ASSERT_FALSE(HasFatalFailure());
    // The fixed run lets the prompt finish opening before the picture is taken, and leaves its
    // cancel button ready for the tap that follows.
    Engine::RunForSeconds(1.5);
    EXPECT_TRUE(Shot("rate_us_panel.png"));
    ScriptedAimer::Tap(*Rate()->cancelBtn);
    // Level 20 is past the totem's first level and is not a prompt threshold, so the totem is
    // pictured with no panel over it.
    OpenMap(20);
    ASSERT_FALSE(HasFatalFailure());
    Engine::RunForSeconds(1.0);
    EXPECT_TRUE(Shot("level_map_totem.png"));
}

}  // namespace
}  // namespace ff::test
