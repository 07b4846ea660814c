#pragma once
// The game's catalogue of analytics events: one static method per event, so that callers never
// spell an event name. Events wait in a bounded in-memory queue until the first successful
// remote-configuration fetch of the run (and again while a later fetch has failed), then go out
// in the order they were logged. Once-per-install events are guarded by a Storage flag named
// after the event, set when the event is handed over (also when it is only queued).
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "src/services/AnalyticsService.h"
#include "src/services/ServiceComponent.h"

namespace ff {

struct PendingAnalyticsEvent {
    std::string name;
    AnalyticsParameters parameters;
};

class AnalyticsManager : public ServiceComponent {
public:
    // Beyond this many queued events the newest are dropped, so a run without a successful fetch
    // cannot grow the queue without end.
    static constexpr size_t kQueueCapacity = 512;

    static bool ready() { return isReady; }
    static const std::deque<PendingAnalyticsEvent>& queue() { return pending; }
    // Raised after a successful fetch has emptied the queue.
    static inline Event<> OnFetchCompleted;

    static void LogEvent(const std::string& name, const AnalyticsParameters& parameters = {});
    static void LogEventCore(const std::string& name, const AnalyticsParameters& parameters) {
        LogEvent(name, parameters);
    }
    static void LogEventNoParams(const std::string& name) { LogEvent(name); }
    // Without a parameter name the event goes out without parameters.
    static void LogEventWithString(const std::string& name, const std::optional<std::string>& parameterName,
                                   const std::string& value);
    static void LogEventWithLong(const std::string& name, const std::string& parameterName, int64_t value);
    static void LogEventWithDouble(const std::string& name, const std::string& parameterName, double value);
    static void LogEventWithParameters(const std::string& name, const AnalyticsParameters& parameters) {
        LogEvent(name, parameters);
    }
    // Sends the event (without parameters) unless its Storage flag is set, then sets the flag.
    static void LogEventOnce(const std::string& name);
    // Attaches a key to crash reports; without analytics consent nothing is handed over, since
    // crash reports leave through the analytics service.
    static void SetCrashKey(const std::string& key, const std::string& value);

    void FetchCompleteHandle(bool success) override;

    // Level events.
    static void LevelStart(int level);
    static void LevelCompleted(int level);
    static void StageStart(int level, int stage);
    static void StageEnd(int level, int stage);

    // Once per installation.
    static void IntroStarted() { LogEventOnce("intro_start"); }
    static void IntroSkipped() { LogEventOnce("intro_skip"); }
    static void TutorialStarted() { LogEventOnce("analytics_tutorial_start"); }
    static void TutorialCompleted() { LogEventOnce("analytics_tutorial_complete"); }
    static void Level5Completed() { LogEventOnce("level_5_complete"); }
    static void Level10Completed() { LogEventOnce("level_10_complete"); }
    static void Level20Completed() { LogEventOnce("level_20_complete"); }
    static void Level30Completed() { LogEventOnce("level_30_complete"); }
    static void Level40Completed() { LogEventOnce("level_40_complete"); }
    static void Level50Completed() { LogEventOnce("level_50_complete"); }
    static void Stage1Complete() { StageComplete(1); }
    static void Stage2Complete() { StageComplete(2); }
    static void Stage3Complete() { StageComplete(3); }
    static void Stage4Complete() { StageComplete(4); }
    static void Stage5Complete() { StageComplete(5); }
    static void Stage6Complete() { StageComplete(6); }
    static void Stage7Complete() { StageComplete(7); }
    static void Stage8Complete() { StageComplete(8); }
    static void Stage9Complete() { StageComplete(9); }
    static void Stage10Complete() { StageComplete(10); }
    static void Stage11Complete() { StageComplete(11); }
    static void Stage12Complete() { StageComplete(12); }
    static void DailyRewardMenuOpened() { LogEventOnce("dr_open"); }
    static void ShowShopkeeperOnMap() { LogEventOnce("shop_tutor_step_1"); }
    static void ShowShopkeeperInShop() { LogEventOnce("shop_tutor_step_2"); }
    static void SecondWeaponBought() { LogEventOnce("shop_tutor_step_3"); }

    // Game services.
    static void GameServicesLoginStart() { LogEvent("gpgs_start_login"); }
    static void GameServicesLoginFail() { LogEvent("gpgs_start_login_fail"); }
    static void GameServicesLoginSuccess() { LogEvent("gpgs_start_login_success"); }
    static void Achievement1Start() { LogEvent("achievement_1_start"); }
    static void Achievement1Fail() { LogEvent("achievement_1_fail"); }
    static void Achievement1Success() { LogEvent("achievement_1_success"); }

    // Tutorial and level end panel.
    static void TutorialShootFirstTime() { LogEvent("tutorial_shoots_1_time"); }
    static void TutorialShootSecondTime() { LogEvent("tutorial_shoots_2_time"); }
    static void TutorialShootThirdTime() { LogEvent("tutorial_shoots_3_time"); }
    static void TutorialPlayerDied() { LogEvent("tutorial_player_died"); }
    static void TutorialVictoryPanel() { LogEvent("tutorial_show_level_complete"); }
    static void TutorialDoubleReward1() { LogEvent("tutorial_double_reward_taped_1"); }
    static void TutorialDoubleReward2() { LogEvent("tutorial_double_reward_taped_2"); }
    static void TutorialNoThanks() { LogEvent("tutorial_no_thx_taped"); }
    static void TutorialContinue() { LogEvent("tutorial_continue_taped"); }
    static void TutorialRestart() { LogEvent("tutorial_restart_taped"); }
    static void TutorialMoreCoins() { LogEvent("tutorial_more_coins_taped"); }
    static void TutorialMoreCrystals() { LogEvent("tutorial_more_gems_taped"); }
    static void TutorialFPS0() { LogEvent("fps_0"); }
    static void TutorialFPS10() { LogEvent("fps_10"); }
    static void TutorialFPS20() { LogEvent("fps_20"); }
    static void TutorialFPS30() { LogEvent("fps_30"); }
    static void TutorialFPS40() { LogEvent("fps_40"); }
    static void TutorialFPS50() { LogEvent("fps_50"); }
    static void TutorialFPS60() { LogEvent("fps_60"); }
    static void DoubleReward1() { LogEvent("double_reward_1"); }
    static void DoubleReward2() { LogEvent("double_reward_2"); }
    static void MoreCoins() { LogEvent("more_gold_for_ads"); }
    static void MoreCrystals() { LogEvent("more_gems_for_ads"); }
    static void PausePressed() { LogEvent("pause_tap"); }

    // Chests.
    static void BeginnerChestsOpened() { LogEvent("chest_with_ads_open"); }
    static void BeginnerChest1Opened() { LogEvent("chest_with_ads_1"); }
    static void BeginnerChest2Opened() { LogEvent("chest_with_ads_2"); }
    static void BeginnerChest3Opened() { LogEvent("chest_with_ads_3"); }
    static void BeginnerChest4Opened() { LogEvent("chest_with_ads_4"); }
    static void BeginnerChest5Opened() { LogEvent("chest_with_ads_5"); }
    static void BeginnerChest1Doubled() { LogEvent("chest_with_ads_1_double"); }
    static void BeginnerChest2Doubled() { LogEvent("chest_with_ads_2_double"); }
    static void BeginnerChest3Doubled() { LogEvent("chest_with_ads_3_double"); }
    static void BeginnerChest4Doubled() { LogEvent("chest_with_ads_4_double"); }
    static void BeginnerChest5Doubled() { LogEvent("chest_with_ads_5_double"); }
    static void LevelCheast1Opened() { LogEvent("map_chest_1_open"); }
    static void LevelCheast2Opened() { LogEvent("map_chest_2_open"); }
    static void LevelCheast3Opened() { LogEvent("map_chest_3_open"); }
    static void LevelCheast4Opened() { LogEvent("map_chest_4_open"); }
    static void LevelCheast1Doubled() { LogEvent("map_chest_1_ads_watch"); }
    static void LevelCheast2Doubled() { LogEvent("map_chest_2_ads_watch"); }
    static void LevelCheast3Doubled() { LogEvent("map_chest_3_ads_watch"); }
    static void LevelCheast4Doubled() { LogEvent("map_chest_4_ads_watch"); }

    // Daily rewards, free gold and supplies.
    static void DailyRewardReceived() { LogEvent("dr_1_reward"); }
    static void DailyRewardInstaDoubled() { LogEvent("dr_1_reward_ads"); }
    static void DailyRewardDoubled() { LogEvent("dr_1_reward_double"); }
    static void NextDayRewardReceived() { LogEvent("dr_next_day_reward"); }
    static void Day3DailyRewardReceived() { LogEvent("dr_3_reward_received"); }
    static void Day5DailyRewardReceived() { LogEvent("dr_5_reward_received"); }
    static void Day7DailyRewardReceived() { LogEvent("dr_7_reward_received"); }
    static void FreeGoldTapped() { LogEvent("free_gold_taped"); }
    static void FreeGoldDoubled() { LogEvent("free_gold_double"); }
    static void Supplies1Tapped() { LogEvent("supplies_1_taped"); }
    static void Supplies1Doubled() { LogEvent("supplies_1_taped"); }

    // Scene advertisement buttons, rating prompts.
    static void AdsButtonMainMenu() { LogEvent("ads_reward_main_scene"); }
    static void AdsButtonLevelMap() { LogEvent("ads_reward_map"); }
    static void AdsButtonWorldMap() { LogEvent("ads_reward_seasons"); }
    static void AdsButtonShop() { LogEvent("ads_reward_shop"); }
    static void RateUsLevel5() { LogEvent("rate_us_lvl_5"); }
    static void RateUsLevel10() { LogEvent("rate_us_lvl_10"); }
    static void RateUsLevel5Tapped() { LogEvent("rate_us_lvl_5_tap"); }
    static void RateUsLevel10Tapped() { LogEvent("rate_us_lvl_10_tap"); }
    static void RateUsInfo() { LogEvent("rate_us_info"); }
    static void RateUsSettings() { LogEvent("rate_us_settings"); }

    // Back to the state of a fresh start (tests).
    static void Reset();

private:
    static void StageComplete(int stage) { LogEventOnce("stage_" + std::to_string(stage) + "_complete"); }
    static void Send(const PendingAnalyticsEvent& event);
    static void SendFirstOpenParams();
    static void SendStageCompletes();

    static inline bool isReady = false;
    static inline std::deque<PendingAnalyticsEvent> pending;
    static inline bool warnedFull = false;
};

}  // namespace ff
