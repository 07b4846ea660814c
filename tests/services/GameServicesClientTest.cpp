// Game-services sign-in and achievement reports: their analytics events and their actions, run on
// the main thread whatever thread the SDK answers on.
#include <string>
#include <vector>

#include "engine/time/MainThreadDispatcher.h"
#include "tests/services/ServicesFixture.h"

namespace ff {
namespace {

class GameServicesClientTest : public test::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        gameServicesDef.delivery = {100, true};
        InstallStandIns();
        Storage::Init();
    }
    static std::vector<std::string> Queued() {
        std::vector<std::string> names;
        for (const PendingAnalyticsEvent& event : AnalyticsManager::queue()) names.push_back(event.name);
        return names;
    }
};

TEST_F(GameServicesClientTest, SignInReportsItsOutcomeAndIsSkippedWhenSignedIn) {
    int succeeded = 0;
    bool onMainThread = false;
    GameServicesClient::SignIn(
        [&] {
            // The thread is noted inside the callback, because the test body runs on the main
            // thread anyway and could not tell.
            ++succeeded;
            onMainThread = MainThreadDispatcher::IsMainThread();
        },
        nullptr);
    RealSeconds(0.5);
    EXPECT_EQ(succeeded, 1);
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(gameServices->activations, 1) << "the platform is activated once";
    GameServicesClient::SignIn([&] { ++succeeded; }, nullptr);
    RealSeconds(0.5);
    EXPECT_EQ(succeeded, 1) << "already signed in: no action, no event";
    EXPECT_EQ(Queued(), (std::vector<std::string>{"gpgs_start_login", "gpgs_start_login_success"}));
    EXPECT_EQ(gameServices->activations, 1);
}

TEST_F(GameServicesClientTest, AchievementWhileSignedOutAndTheSignInFails) {
    gameServices->def.signIn = LocalGameServicesDef::Answer::Fail;
    int actions = 0;
    const auto count = [&] { ++actions; };
    // One counter serves all three callbacks: when the sign-in fails, not even the start action
    // may run.
    GameServicesClient::CompleteAchievement("ach_first", count, count, count);
    RealSeconds(0.5);
    EXPECT_EQ(Queued(), (std::vector<std::string>{"gpgs_start_login", "gpgs_start_login_fail"}));
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(Storage::HasKey("ach_first"));
}

TEST_F(GameServicesClientTest, AchievementIsReportedUntilItSucceedsThenNeverAgain) {
    std::vector<std::string> calls;
    const auto report = [&] {
        GameServicesClient::CompleteAchievement(
            "ach_first", [&] { calls.push_back("start"); }, [&] { calls.push_back("success"); },
            [&] { calls.push_back("fail"); });
        RealSeconds(0.5);
    };
    // Three reports follow. The first fails and saves no key, so the second tries again and saves
    // it; the third finds the key and adds nothing, which leaves four calls in total.
    gameServices->def.report = LocalGameServicesDef::Answer::Fail;
    report();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "fail"})) << "signed in first, then reported";
    EXPECT_FALSE(Storage::HasKey("ach_first"));
    gameServices->def.report = LocalGameServicesDef::Answer::Succeed;
    report();
    EXPECT_TRUE(Storage::GetBool("ach_first"));
    report();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "fail", "start", "success"}));
    EXPECT_EQ(gameServices->reportedProgress.at("ach_first"), 100.0);
}

}  // namespace
}  // namespace ff
