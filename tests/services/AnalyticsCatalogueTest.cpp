// The analytics catalogue: names and parameters exactly as the game's dashboards expect them,
// queued until the service is ready and sent in order, once-per-install events sent once.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "src/progress/SaveKeys.h"
#include "tests/services/ServicesFixture.h"

namespace ff {
namespace {

using Sent = LocalAnalyticsService::SentEvent;

// Calls the analytics functions and compares what reaches the local analytics service with the
// expected names and parameters. Events pass from the manager's queue to the service once a remote
// configuration fetch has succeeded, so most tests call Fetch before they look at what was sent.
// Flags in the saved storage mark events that go out once per installation; tests restart the
// services or preset a flag to control them. A fetch may itself send events, derived from the
// saved progress, which is why several tests prepare that progress first.
class AnalyticsCatalogueTest : public test::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        PreferenceStore::SetInt(PreferenceKeys::gdpr, 1);
        ConsentSettings::Instance().Load();
        Storage::Init();
    }
    // A successful fetch makes the service ready.
    void Fetch() {
        // Creating the wrapper starts a fetch by itself, so the manual call is for the case that
        // it exists already. The four frames let the answer arrive before readiness is checked.
        if (ServiceComponentsWrapper* wrapper = ServiceComponentsWrapper::Instance()) {
            wrapper->FetchDataManually();
        } else {
            ServiceComponentsWrapper::CreateIfMissing();
        }
        Frames(4);
        ASSERT_TRUE(AnalyticsManager::ready());
    }
    std::vector<std::string> Names() const { return analytics->SentNames(); }
};

// One catalogue entry: the call to make, the events it has to send, in order, and whether a
// repeated call must stay silent.
struct CatalogueRow {
    std::function<void()> call;
    std::vector<Sent> expected;
    bool once;
};

Sent Plain(const char* name) {
    return {name, {}};
}

TEST_F(AnalyticsCatalogueTest, EveryEventHasItsNameAndParameters) {
    using A = AnalyticsManager;
    // Value types matter as much as names: a level's id is a 64-bit integer and its level_name a
    // string, so 7 and "7" do not compare equal. One call can send several events, as
    // LevelCompleted(7) does with three.
    const std::vector<CatalogueRow> rows = {
        {[] { A::LevelStart(7); },
         {{"analytics_level_start", {{"level_id_ls", int64_t{7}}}},
          {"level_start", {{"level_name", std::string("7")}}}},
         false},
        {[] { A::LevelCompleted(7); },
         {{"analytics_level_complete", {{"level_id_lc", int64_t{7}}}},
          {"level_up", {{"level", int64_t{7}}}},
          {"level_end", {{"level_name", std::string("7")}}}},
         false},
        {[] { A::StageStart(4, 2); },
         {{"stage_start", {{"level_id_ss", int64_t{4}}, {"stage_id_ss", int64_t{2}}}}},
         false},
        {[] { A::StageEnd(4, 2); },
         {{"stage_complete", {{"level_id_sc", int64_t{4}}, {"stage_id_sc", int64_t{2}}}}},
         false},
        {A::IntroStarted, {Plain("intro_start")}, true},
        {A::IntroSkipped, {Plain("intro_skip")}, true},
        {A::TutorialStarted, {Plain("analytics_tutorial_start")}, true},
        {A::TutorialCompleted, {Plain("analytics_tutorial_complete")}, true},
        {A::Level5Completed, {Plain("level_5_complete")}, true},
        {A::Level10Completed, {Plain("level_10_complete")}, true},
        {A::Level20Completed, {Plain("level_20_complete")}, true},
        {A::Level30Completed, {Plain("level_30_complete")}, true},
        {A::Level40Completed, {Plain("level_40_complete")}, true},
        {A::Level50Completed, {Plain("level_50_complete")}, true},
        {A::Stage1Complete, {Plain("stage_1_complete")}, true},
        {A::Stage7Complete, {Plain("stage_7_complete")}, true},
        {A::Stage12Complete, {Plain("stage_12_complete")}, true},
        {A::DailyRewardMenuOpened, {Plain("dr_open")}, true},
        {A::ShowShopkeeperOnMap, {Plain("shop_tutor_step_1")}, true},
        {A::ShowShopkeeperInShop, {Plain("shop_tutor_step_2")}, true},
        {A::SecondWeaponBought, {Plain("shop_tutor_step_3")}, true},
        {A::GameServicesLoginStart, {Plain("gpgs_start_login")}, false},
        {A::GameServicesLoginFail, {Plain("gpgs_start_login_fail")}, false},
        {A::GameServicesLoginSuccess, {Plain("gpgs_start_login_success")}, false},
        {A::Achievement1Start, {Plain("achievement_1_start")}, false},
        {A::Achievement1Fail, {Plain("achievement_1_fail")}, false},
        {A::Achievement1Success, {Plain("achievement_1_success")}, false},
        {A::TutorialShootFirstTime, {Plain("tutorial_shoots_1_time")}, false},
        {A::TutorialShootSecondTime, {Plain("tutorial_shoots_2_time")}, false},
        {A::TutorialShootThirdTime, {Plain("tutorial_shoots_3_time")}, false},
        {A::TutorialPlayerDied, {Plain("tutorial_player_died")}, false},
        {A::TutorialVictoryPanel, {Plain("tutorial_show_level_complete")}, false},
        {A::TutorialDoubleReward1, {Plain("tutorial_double_reward_taped_1")}, false},
        {A::TutorialDoubleReward2, {Plain("tutorial_double_reward_taped_2")}, false},
        {A::TutorialNoThanks, {Plain("tutorial_no_thx_taped")}, false},
        {A::TutorialContinue, {Plain("tutorial_continue_taped")}, false},
        {A::TutorialRestart, {Plain("tutorial_restart_taped")}, false},
        {A::TutorialMoreCoins, {Plain("tutorial_more_coins_taped")}, false},
        {A::TutorialMoreCrystals, {Plain("tutorial_more_gems_taped")}, false},
        {A::TutorialFPS0, {Plain("fps_0")}, false},
        {A::TutorialFPS30, {Plain("fps_30")}, false},
        {A::TutorialFPS60, {Plain("fps_60")}, false},
        {A::DoubleReward1, {Plain("double_reward_1")}, false},
        {A::DoubleReward2, {Plain("double_reward_2")}, false},
        {A::MoreCoins, {Plain("more_gold_for_ads")}, false},
        {A::MoreCrystals, {Plain("more_gems_for_ads")}, false},
        {A::PausePressed, {Plain("pause_tap")}, false},
        {A::BeginnerChestsOpened, {Plain("chest_with_ads_open")}, false},
        {A::BeginnerChest3Opened, {Plain("chest_with_ads_3")}, false},
        {A::BeginnerChest5Doubled, {Plain("chest_with_ads_5_double")}, false},
        {A::LevelCheast2Opened, {Plain("map_chest_2_open")}, false},
        {A::LevelCheast4Doubled, {Plain("map_chest_4_ads_watch")}, false},
        {A::DailyRewardReceived, {Plain("dr_1_reward")}, false},
        {A::DailyRewardInstaDoubled, {Plain("dr_1_reward_ads")}, false},
        {A::DailyRewardDoubled, {Plain("dr_1_reward_double")}, false},
        {A::NextDayRewardReceived, {Plain("dr_next_day_reward")}, false},
        {A::Day3DailyRewardReceived, {Plain("dr_3_reward_received")}, false},
        {A::Day7DailyRewardReceived, {Plain("dr_7_reward_received")}, false},
        {A::FreeGoldTapped, {Plain("free_gold_taped")}, false},
        {A::FreeGoldDoubled, {Plain("free_gold_double")}, false},
        {A::Supplies1Tapped, {Plain("supplies_1_taped")}, false},
        {A::Supplies1Doubled, {Plain("supplies_1_taped")}, false},
        {A::AdsButtonMainMenu, {Plain("ads_reward_main_scene")}, false},
        {A::AdsButtonLevelMap, {Plain("ads_reward_map")}, false},
        {A::AdsButtonWorldMap, {Plain("ads_reward_seasons")}, false},
        {A::AdsButtonShop, {Plain("ads_reward_shop")}, false},
        {A::RateUsLevel5, {Plain("rate_us_lvl_5")}, false},
        {A::RateUsLevel10Tapped, {Plain("rate_us_lvl_10_tap")}, false},
        {A::RateUsInfo, {Plain("rate_us_info")}, false},
        {A::RateUsSettings, {Plain("rate_us_settings")}, false},
    };
    // The service has to be ready first, or the calls would fill the queue and nothing would
    // appear as sent.
    Fetch();
    for (const CatalogueRow& row : rows) {
        const std::string first = row.expected.front().name;
        SCOPED_TRACE(first);
        // The second round shows the difference between the two kinds: a once event sends nothing
        // more, while the others send the same events again.
        for (int call = 0; call < 2; ++call) {
            const size_t before = analytics->Sent().size();
            row.call();
            const std::vector<Sent> sent(analytics->Sent().begin() + static_cast<long>(before),
                                         analytics->Sent().end());
            if (call == 1 && row.once) {
                EXPECT_TRUE(sent.empty()) << "once per installation";
                continue;
            }
            // Fatal on a mismatch, as the loop below indexes both lists with the same number.
            ASSERT_EQ(sent.size(), row.expected.size());
            for (size_t i = 0; i < sent.size(); ++i) {
                EXPECT_EQ(sent[i].name, row.expected[i].name);
                EXPECT_EQ(sent[i].parameters, row.expected[i].parameters);
            }
        }
    }
}

TEST_F(AnalyticsCatalogueTest, EventsWaitForTheFirstSuccessfulFetchAndGoOutInOrder) {
    // Marks the first-open report as already sent. Otherwise the second successful fetch of this
    // test would add it and upset the counts below.
    Storage::SetBool(SaveKeys::first_open_params, true);
    AnalyticsManager::PausePressed();
    AnalyticsManager::IntroStarted();
    EXPECT_TRUE(Storage::GetBool("intro_start")) << "the flag is set when the event is handed over";
    AnalyticsManager::LogEventWithString("menu_open", std::nullopt, "ignored");
    EXPECT_TRUE(analytics->Sent().empty());
    EXPECT_EQ(AnalyticsManager::queue().size(), 3u);

    // The failing answer is set before the wrapper exists, because its creation triggers the first
    // fetch.
    remote->def.fetch = LocalRemoteConfigDef::Answer::Fail;
    ServiceComponentsWrapper::CreateIfMissing();
    Frames(4);
    EXPECT_FALSE(AnalyticsManager::ready()) << "a failed fetch keeps them waiting";

    remote->def.fetch = LocalRemoteConfigDef::Answer::FromFile;
    Fetch();
    // Logged when the service is ready, so it has to come out behind the three events that waited.
    AnalyticsManager::DoubleReward1();
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"pause_tap", "intro_start", "menu_open", "double_reward_1"}));
    EXPECT_TRUE(analytics->Sent()[2].parameters.empty()) << "no parameter name: no parameters";

    // A later failed fetch queues again until the next success.
    remote->def.fetch = LocalRemoteConfigDef::Answer::Fail;
    ServiceComponentsWrapper::Instance()->FetchDataManually();
    Frames(4);
    AnalyticsManager::PausePressed();
    // Still the four events from before: the new one waits in the queue, and the successful fetch
    // below raises the count to five.
    EXPECT_EQ(analytics->Sent().size(), 4u);
    remote->def.fetch = LocalRemoteConfigDef::Answer::FromFile;
    Fetch();
    EXPECT_EQ(analytics->Sent().size(), 5u);
}

TEST_F(AnalyticsCatalogueTest, OnceEventsStaySentAcrossStarts) {
    Fetch();
    AnalyticsManager::TutorialStarted();
    Restart();
    Storage::Init();
    Fetch();
    AnalyticsManager::TutorialStarted();
    // Searched by name and not expected to be empty, because the fetch after the restart is the
    // second successful one and may send the first-open report. The list covers the time since the
    // restart, so a count of 0 means the saved flag held the event back.
    const std::vector<std::string> names = Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "analytics_tutorial_start"), 0);
}

TEST_F(AnalyticsCatalogueTest, FirstOpenParamsGoOutOnceAtTheSecondSuccessfulFetch) {
    // Four passed levels are too few for any stage event, which leaves the first-open report as
    // the single event to appear.
    Storage::SetInt(SaveKeys::PassedLevels, 4);
    Storage::SetString(SaveKeys::PlayerGold, "5000000000");  // beyond 32 bits, reported in full
    Fetch();
    EXPECT_TRUE(analytics->Sent().empty()) << "the first successful fetch of an install sends nothing";
    EXPECT_TRUE(Storage::HasKey(SaveKeys::first_open_params));
    Fetch();
    ASSERT_EQ(analytics->Sent().size(), 1u);
    EXPECT_EQ(analytics->Sent()[0].name, "first_open_params");
    // The gems were never saved and are reported as 0 instead of being left out.
    EXPECT_EQ(analytics->Sent()[0].parameters, (AnalyticsParameters{{"levels_complete", int64_t{4}},
                                                                    {"money_earned", int64_t{5'000'000'000}},
                                                                    {"gems_earned", int64_t{0}}}));
    Fetch();
    EXPECT_EQ(analytics->Sent().size(), 1u);
}

TEST_F(AnalyticsCatalogueTest, StageCompletesFollowThePassedLevels) {
    // The last stage reached for a number of passed levels: 5 gives none, 6 gives stages 1 to 3,
    // and 8 gives stages 1 to 6. The stages in between are sent too, in rising order.
    const struct {
        int passed;
        int lastStage;
    } cases[] = {{5, 0}, {6, 3}, {8, 6}, {11, 9}, {12, 12}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.passed);
        Restart();
        // Removes what the previous row saved. Its once flags would otherwise hold back stage
        // events that this row expects again.
        PreferenceStore::DeleteAll();
        Saved([&] {
            Storage::SetInt(SaveKeys::PassedLevels, row.passed);
            // Keeps the first-open report out of the second fetch, so the names stay purely those
            // of the stages.
            Storage::SetBool(SaveKeys::first_open_params, true);
        });
        Fetch();
        std::vector<std::string> expected;
        for (int stage = 1; stage <= row.lastStage; ++stage)
            expected.push_back("stage_" + std::to_string(stage) + "_complete");
        EXPECT_EQ(Names(), expected);
        Fetch();
        EXPECT_EQ(Names(), expected) << "a second fetch sends none again";
    }
}

TEST_F(AnalyticsCatalogueTest, RefusedAnalyticsConsentTurnsCollectionOff) {
    ConsentSettings::Instance().SetAnalyticsConsent(false);
    AnalyticsManager::PausePressed();
    // Fetch asserts that the manager is ready, so the empty list below results from the refused
    // consent and not from events still waiting.
    Fetch();
    EXPECT_FALSE(analytics->CollectionEnabled());
    EXPECT_TRUE(analytics->Sent().empty());
}

TEST_F(AnalyticsCatalogueTest, QueueIsBoundedAndTheLogFileRecordsSentEvents) {
    // Ten calls more than the queue can hold; the size stays at the capacity and the surplus is
    // dropped.
    for (size_t i = 0; i < AnalyticsManager::kQueueCapacity + 10; ++i) AnalyticsManager::PausePressed();
    EXPECT_EQ(AnalyticsManager::queue().size(), AnalyticsManager::kQueueCapacity);
    Fetch();
    EXPECT_EQ(analytics->Sent().size(), 256u) << "the stand-in keeps its most recent events";
    AnalyticsManager::LevelStart(3);
    std::ifstream log(PreferenceStore::DataDirectory() / "analytics.log");
    std::string line, last;
    int lines = 0;
    while (std::getline(log, line)) {
        ++lines;
        last = line;
    }
    // The two lines beyond the capacity come from LevelStart(3), which sends analytics_level_start
    // and then level_start. The latter is therefore the last line, with its level written as a
    // quoted string.
    EXPECT_EQ(lines, static_cast<int>(AnalyticsManager::kQueueCapacity) + 2);
    EXPECT_EQ(last, R"({"event":"level_start","parameters":{"level_name":"3"}})");
}

}  // namespace
}  // namespace ff
