/*
 * Checks the text of a money counter while coroutines count it up or down: which values are shown,
 * how often a coin sounds and when a count ends. The formatting tests call plain functions; the
 * others share a fixture with the text, a component that runs the coroutines and a sound probe. A
 * test writes the starting balance into the text, passes a routine to Count and compares the list
 * of texts it returns. The count takes its starting balance from that text, so the text has to be
 * set first.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/frame/MoneyCounter.h"
#include "tests/frame/SoundEventProbe.h"
#include "tests/support/EngineTest.h"

namespace ff {
namespace {

// The largest grouped amounts have ten digits. The lowest int64_t is in the table because its
// magnitude does not fit into int64_t, so it could not be formatted by negating it first.
TEST(MoneyCounterFormatTest, GroupsThousandsForFourToTenDigits) {
    const struct {
        int64_t amount;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {123456789, "123,456,789"},
        {1234567890, "1,234,567,890"},
        {12345678901, "12345678901"},  // 11 digits and more stay ungrouped
        {-999, "-999"},
        {-1234, "-1,234"},  // the sign is not counted as a digit
        {-1234567890, "-1,234,567,890"},
        {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(MoneyCounter::FormatAmount(c.amount), c.text) << c.amount;
}

TEST(MoneyCounterFormatTest, ParsesWithOrWithoutSeparatorsAndRefusesTheRest) {
    EXPECT_EQ(MoneyCounter::ParseAmount("1,234,567"), 1234567);
    EXPECT_EQ(MoneyCounter::ParseAmount("1234"), 1234);
    EXPECT_EQ(MoneyCounter::ParseAmount("-1,234"), -1234);
    EXPECT_EQ(MoneyCounter::ParseAmount(" 42 "), 42);
    EXPECT_EQ(MoneyCounter::ParseAmount(MoneyCounter::FormatAmount(9876543210)), 9876543210);
    // The empty string and the lone comma hold no digit. The last entry has 20 digits, more than
    // int64_t can hold, and must give no value rather than a wrapped one.
    for (const char* bad : {"", ",", "12a", "1.5", "x", "99999999999999999999"})
        EXPECT_FALSE(MoneyCounter::ParseAmount(bad).has_value()) << bad;
}

// Has no behaviour of its own; it is there to run the counting coroutines.
class Wallet : public Component {};

class MoneyCounterTest : public test::EngineTest {
protected:
    Text* money = nullptr;
    Component* host = nullptr;
    std::unique_ptr<test::SoundEventProbe> sound;

    void SetUp() override {
        EngineTest::SetUp();
        money = GameObject::Create("Money")->AddComponent<Text>();
        host = GameObject::Create("Wallet")->AddComponent<Wallet>();
        sound = std::make_unique<test::SoundEventProbe>();
    }

    // Every text the count shows, in order, until the routine ends.
    std::vector<std::string> Count(Routine routine) {
        std::vector<std::string> shown;
        std::string last = money->text;
        RoutineHandle running = host->StartCoroutine(std::move(routine));
        // Only a changed text is recorded, so a step that showed the same text again would be
        // missing from the list. The cap of 1000 frames makes a routine that never ends fail the
        // check below instead of hanging the test.
        for (int frame = 0; running.IsRunning() && frame < 1000; ++frame) {
            Frames(1);
            if (money->text != last) shown.push_back(last = money->text);
        }
        EXPECT_FALSE(running.IsRunning());
        return shown;
    }
};

TEST_F(MoneyCounterTest, CountsUpInFortiethsWithACoinOnEveryFourthStep) {
    money->text = "1,000";
    // The step is amount / 40 in whole numbers: 100 / 40 = 2, which makes 50 steps. Index 24 is
    // the 25th step, 1000 + 25 * 2 = 1050.
    std::vector<std::string> shown = Count(MoneyCounter::CountUp(money, 100, false, false));
    ASSERT_EQ(shown.size(), 50u) << "step 2";
    EXPECT_EQ(shown.front(), "1,002");
    EXPECT_EQ(shown[24], "1,050");
    EXPECT_EQ(shown.back(), "1,100");
    EXPECT_EQ(sound->Plays(AudioEventType::Coins), 13) << "steps 1, 5, 9 ... 49";
}

// The step is at least 1, since 39 / 40 = 0 would never get anywhere. For 119 the step is 119 / 40
// = 2: 59 steps reach 118 and the 60th adds the last 1. For 1000000 it is 25000, hence 40 steps.
TEST_F(MoneyCounterTest, StepCountsFollowTheAmount) {
    const struct {
        const char* start;
        int64_t amount;
        size_t steps;
        const char* end;
    } cases[] = {
        {"0", 39, 39, "39"},     // below 40: steps of 1
        {"0", 40, 40, "40"},     // step 1
        {"0", 79, 79, "79"},     // step 1 still: 79 / 40 = 1
        {"0", 119, 60, "119"},   // step 2, the rest of 1 last
        {"-50", 100, 50, "50"},  // a negative balance counts up through 0
        {"5", 1000000, 40, "1,000,005"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " + " + std::to_string(c.amount));
        money->text = c.start;
        std::vector<std::string> shown = Count(MoneyCounter::CountUp(money, c.amount, false, true));
        EXPECT_EQ(shown.size(), c.steps);
        EXPECT_EQ(money->text, c.end);
    }
    EXPECT_EQ(sound->Plays(AudioEventType::Coins), 0) << "sound switched off";
}

TEST_F(MoneyCounterTest, NothingOrNoNumberLeavesTheTextAlone) {
    for (int64_t amount : {int64_t{0}, int64_t{-25}}) {
        money->text = "1,000";
        EXPECT_TRUE(Count(MoneyCounter::CountUp(money, amount, false, false)).empty()) << amount;
        EXPECT_TRUE(Count(MoneyCounter::CountDown(money, amount, false)).empty()) << amount;
    }
    // Adding 10 to the highest int64_t would overflow, so the count must end without a step.
    money->text = std::to_string(std::numeric_limits<int64_t>::max());
    EXPECT_TRUE(Count(MoneyCounter::CountUp(money, 10, false, false)).empty()) << "already at the top";

    Log::Capture log;
    money->text = "SOLD OUT";
    EXPECT_TRUE(Count(MoneyCounter::CountUp(money, 10, false, false)).empty());
    EXPECT_EQ(money->text, "SOLD OUT");
    EXPECT_TRUE(log.Contains("SOLD OUT"));
    EXPECT_EQ(sound->Plays(AudioEventType::Coins), 0);
}

TEST_F(MoneyCounterTest, CountsDownToTheEndButNeverBelowZero) {
    money->text = "31";
    // The step follows the 100 asked for, not the 31 available: 100 / 40 = 2. Fifteen steps lead
    // from 29 to 1, and the 16th takes only the remaining 1 to stop at 0.
    std::vector<std::string> shown = Count(MoneyCounter::CountDown(money, 100, false));
    std::vector<std::string> expected;
    for (int value = 29; value >= 1; value -= 2) expected.push_back(std::to_string(value));
    expected.push_back("0");
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(sound->Plays(AudioEventType::Coins), 4) << "steps 1, 5, 9, 13 of 16";

    money->text = "1,000";
    shown = Count(MoneyCounter::CountDown(money, 120, false));
    EXPECT_EQ(shown.size(), 40u);
    EXPECT_EQ(shown.back(), "880");
}

TEST_F(MoneyCounterTest, GameTimeCountsWaitWhilePausedRealTimeCountsDoNot) {
    Time::SetTimeScale(0.0f);
    money->text = "0";
    RoutineHandle paused = host->StartCoroutine(MoneyCounter::CountUp(money, 10, false, true));
    Frames(30);
    EXPECT_EQ(money->text, "0");
    EXPECT_TRUE(paused.IsRunning());
    // Both counts write to the same text, so the waiting one is stopped before the next begins.
    host->StopCoroutine(paused);

    RoutineHandle realtime = host->StartCoroutine(MoneyCounter::CountUp(money, 10, true, true));
    Frames(30);
    EXPECT_EQ(money->text, "10");
    EXPECT_FALSE(realtime.IsRunning());
}

TEST_F(MoneyCounterTest, ADestroyedTextEndsTheCount) {
    money->text = "0";
    RoutineHandle running = host->StartCoroutine(MoneyCounter::CountUp(money, 1000, false, true));
    // A count of 1000 needs 40 steps of 25 and shows at most one per frame. The ten frames run
    // here cannot finish it, so the routine can only have ended because its text is gone.
    Frames(6);
    Destroy(money->gameObject());
    Frames(4);
    EXPECT_FALSE(running.IsRunning());
}

}  // namespace
}  // namespace ff
