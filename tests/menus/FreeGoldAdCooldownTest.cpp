// The free-gold advertisement cooldown: the rules over an injected clock, and the button that a
// scene menu carries, on a small screen over the real progress, money display and advertisement
// stand-in with the clock frozen.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ui/EventSystem.h"
#include "src/frame/UiBuilder.h"
#include "src/menus/FreeGoldAdButton.h"
#include "src/menus/MainMenuController.h"
#include "src/progress/SaveKeys.h"
#include "src/shop/MoneyUIManager.h"
#include "tests/level/EndGameFixture.h"

namespace ff::test {
namespace {

// The first three tests hand FreeGoldAdCooldown plain seconds and read back its state. The button
// tests take the longer way: a moment is stored under SaveKeys::AdTimer as tick text, BuildScreen
// brings up the button, and the button works out the same state from storage and the clock.
// RealSeconds lets the countdown run while the clock stays frozen; Clock::AdvanceManual is what
// moves the clock that stored moments are measured against.
constexpr int64_t kSecond = Clock::kTicksPerSecond;
constexpr int64_t kMoment = 638'000'000'000'000'000;  // any moment in the clock's range

// An advertisement 0 to 119 s old leaves 120 minus its age: 30 s ago gives 90 left. At 120 s, or
// with no usable stored moment, nothing runs and the full 120 s wait ready. A moment ahead of the
// clock still runs, but is held to 120 s.
TEST(FreeGoldAdCooldownTest, SetUpFromTheStoredMoment) {
    struct Case {
        const char* what;
        std::optional<std::string> stored;
        bool running;
        float secondsLeft;
        const char* text;
    };
    // The text drops fractions of a second and shows the full 120 s as 01:59, not 02:00; 90 s
    // reads 01:30 as expected.
    const Case cases[] = {
        {"absent", std::nullopt, false, 120.0f, "01:59"},
        {"30 s ago", Clock::TicksText(kMoment - 30 * kSecond), true, 90.0f, "01:30"},
        {"119 s ago", Clock::TicksText(kMoment - 119 * kSecond), true, 1.0f, "00:01"},
        {"120 s ago", Clock::TicksText(kMoment - 120 * kSecond), false, 120.0f, "01:59"},
        {"clock set back an hour", Clock::TicksText(kMoment + 3600 * kSecond), true, 120.0f, "01:59"},
        {"not a number", std::string("12:30"), false, 120.0f, "01:59"},
        {"negative", std::string("-5"), false, 120.0f, "01:59"},
    };
    for (const Case& c : cases) {
        FreeGoldAdCooldown cooldown;
        cooldown.SetUp(FreeGoldAdCooldown::SecondsSince(c.stored.value_or(""), kMoment));
        EXPECT_EQ(cooldown.running(), c.running) << c.what;
        // Exact comparison works here because these are small whole numbers, which a float holds
        // without rounding.
        EXPECT_EQ(cooldown.secondsLeft(), c.secondsLeft) << c.what;
        EXPECT_EQ(FreeGoldAdCooldown::CountdownText(cooldown.secondsLeft()), c.text) << c.what;
    }
}

// Resume takes the seconds away off the remainder: 90 - 89 leaves 1, while 90 - 90 ends the
// cooldown and puts 120 back. A negative absence, as after a clock set back, must not lengthen the
// wait, so -500 leaves 90.
TEST(FreeGoldAdCooldownTest, TimeInTheBackgroundShortensOrEndsIt) {
    struct Case {
        int64_t secondsAway;
        bool ended;
        float secondsLeft;
    };
    // 30 s after an advertisement, 90 s remain.
    const Case cases[] = {{0, false, 90.0f},  {50, false, 40.0f},  {89, false, 1.0f},
                          {90, true, 120.0f}, {200, true, 120.0f}, {-500, false, 90.0f}};
    for (const Case& c : cases) {
        FreeGoldAdCooldown cooldown;
        cooldown.SetUp(30);
        cooldown.Pause();
        EXPECT_EQ(cooldown.Resume(c.secondsAway), c.ended) << c.secondsAway;
        EXPECT_EQ(cooldown.running(), !c.ended) << c.secondsAway;
        EXPECT_EQ(cooldown.secondsLeft(), c.secondsLeft) << c.secondsAway;
    }
    // A fresh object, so no earlier Pause is remembered: 500 s would be far more than the 90 left,
    // yet nothing changes.
    FreeGoldAdCooldown notPaused;
    notPaused.SetUp(30);
    EXPECT_FALSE(notPaused.Resume(500));  // only a pause during the cooldown counts
    EXPECT_TRUE(notPaused.running());
}

TEST(FreeGoldAdCooldownTest, TheCountdownEndsOnceAndCanStartAgain) {
    FreeGoldAdCooldown cooldown;
    // 110 s gone leaves 10. The tick of 9.5 leaves 0.5, which already reads 00:00 though the
    // cooldown still runs; the next 0.5 brings it to exactly zero, and that tick alone returns
    // true.
    cooldown.SetUp(110);
    EXPECT_FALSE(cooldown.Tick(9.5f));
    EXPECT_EQ(FreeGoldAdCooldown::CountdownText(cooldown.secondsLeft()), "00:00");
    EXPECT_TRUE(cooldown.Tick(0.5f));
    EXPECT_FALSE(cooldown.Tick(1.0f));
    EXPECT_FALSE(cooldown.running());
    cooldown.Start();
    EXPECT_TRUE(cooldown.running());
    EXPECT_EQ(cooldown.secondsLeft(), 120.0f);
}

// Puts one button on a bare screen and counts its rewards and resets. LastAdSecondsAgo comes
// before BuildScreen, so that the button finds the stored moment when it sets itself up.
class FreeGoldAdButtonTest : public EndGameFixture {
protected:
    // A negative number gives a moment ahead of kNow, as if the clock had been set back since.
    void LastAdSecondsAgo(int64_t seconds) {
        Storage::SetString(SaveKeys::AdTimer, Clock::TicksText(kNow - seconds * kSecond));
    }
    // A screen with the money display and the ads button with its label and a second countdown.
    void BuildScreen() {
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        Canvas* canvas = UiBuilder::CreateScreenCanvas("Screen");
        MoneyUIManager::CreateDisplay(canvas->transform());
        RectTransform* rect =
            UiBuilder::CreateAnchored("AdsBtn", canvas->transform(), {0.5f, 0.5f}, {200, 80});
        UiBuilder::AddImage(rect, Color::White());
        adButton = rect->gameObject()->AddComponent<FreeGoldAdButton>();
        adButton->adsBtn = rect->gameObject()->AddComponent<Button>();
        adButton->timerTexts[0] =
            UiBuilder::AddText(UiBuilder::CreateStretched("Label", rect->transform()), "ADS", 30);
        adButton->timerTexts[1] = UiBuilder::AddText(
            UiBuilder::CreateAnchored("Countdown", canvas->transform(), {0.5f, 0.2f}, {200, 60}), "", 30);
        adButton->rewardEvent = [this] { ++rewardEvents; };
        resets = adButton->resetTimer.Subscribe([this] { ++resetCount; });
        // Runs after the fields and handlers are in place, so no reset goes uncounted. These
        // frames also take a running count just below its start: 90 s then reads 01:29.
        Engine::RunFrames(2);
    }
    std::string Label() const { return adButton->timerTexts[0]->text; }

    Ref<FreeGoldAdButton> adButton;
    int rewardEvents = 0;
    int resetCount = 0;
    // Declared last, so it is destroyed before the counter that its handler raises.
    Subscription resets;
};

TEST_F(FreeGoldAdButtonTest, ThirtySecondsAfterAnAdvertisementItCountsDownFromOneAndAHalfMinutes) {
    LastAdSecondsAgo(30);
    EXPECT_EQ(MainMenuController::SecondsSinceLastRewardedAd(), 30);
    BuildScreen();
    EXPECT_TRUE(adButton->activateTimer());
    EXPECT_FALSE(adButton->adsBtn->interactable);
    EXPECT_EQ(Label(), "01:29");  // two frames into the count
    EXPECT_EQ(adButton->timerTexts[1]->text, Label());
    RealSeconds(31.0);
    EXPECT_EQ(Label(), "00:58");
    RealSeconds(60.0);
    EXPECT_EQ(resetCount, 1);
    EXPECT_FALSE(adButton->activateTimer());
    RealSeconds(1.0);  // the label's close and open
    EXPECT_EQ(Label(), "ADS");
    EXPECT_TRUE(adButton->adsBtn->interactable);
    // Longer than a whole cooldown: a count that restarted by itself would raise a second reset.
    RealSeconds(130.0);
    EXPECT_EQ(resetCount, 1);
}

TEST_F(FreeGoldAdButtonTest, WithoutAStoredAdvertisementTheButtonIsFreeAndAWatchedOneStartsTheCooldown) {
    BuildScreen();
    EXPECT_FALSE(adButton->activateTimer());
    EXPECT_TRUE(adButton->adsBtn->interactable);
    const int64_t gold = progress->Gold();
    // Moves the clock off kNow, so the stored moment shows that the time of watching was saved and
    // not the time the test began.
    Clock::AdvanceManual(5 * kSecond);
    ScriptedAimer::Tap(*adButton->adsBtn);
    RealSeconds(1.0);
    EXPECT_EQ(rewardEvents, 1);
    EXPECT_EQ(progress->Gold(), gold + FreeGoldAdButton::kFreeGold);
    EXPECT_EQ(Storage::GetString(SaveKeys::AdTimer), Clock::TicksText(kNow + 5 * kSecond));
    EXPECT_TRUE(adButton->activateTimer());
    EXPECT_FALSE(adButton->adsBtn->interactable);
    // Only the minutes are compared, since the seconds depend on how much of the wait passed
    // before the cooldown began.
    EXPECT_EQ(Label().substr(0, 3), "01:");
}

TEST_F(FreeGoldAdButtonTest, AClockSetBackNeverCountsMoreThanTheCooldown) {
    // An age of -3600 s would make 3720 s of waiting if it were not held to 120.
    LastAdSecondsAgo(-3600);
    BuildScreen();
    EXPECT_TRUE(adButton->activateTimer());
    EXPECT_LE(adButton->secondsLeft(), 120.0f);
    EXPECT_EQ(Label(), "01:59");
    RealSeconds(121.0);
    EXPECT_EQ(resetCount, 1);
}

TEST_F(FreeGoldAdButtonTest, AwayInTheBackgroundLongerThanTheRemainderEndsItOnResume) {
    LastAdSecondsAgo(30);
    BuildScreen();
    Application::focusChanged.Raise(false);
    Storage::SetString(SaveKeys::MinimizedTime, Clock::TicksText(Clock::NowTicks()));
    // The clock moves only after the moment of leaving is stored; otherwise the absence would come
    // out as zero. 100 s away is more than the 90 left.
    Clock::AdvanceManual(100 * kSecond);
    Application::focusChanged.Raise(true);
    // No frame has run since the focus came back, so the cooldown must end within the event
    // itself; only the label needs the further second.
    EXPECT_EQ(resetCount, 1);
    EXPECT_FALSE(adButton->activateTimer());
    RealSeconds(1.0);
    EXPECT_EQ(Label(), "ADS");
    EXPECT_TRUE(adButton->adsBtn->interactable);
}

TEST_F(FreeGoldAdButtonTest, TheScreensButtonsLockItOnlyWhileTheCooldownRuns) {
    BuildScreen();
    adButton->FollowScreenButtons(false);
    EXPECT_TRUE(adButton->adsBtn->interactable);  // usable while a popup is open
    adButton->ActivateAdTimer();
    adButton->FollowScreenButtons(true);
    EXPECT_FALSE(adButton->adsBtn->interactable);
}

}  // namespace
}  // namespace ff::test
