/*
 * Gates analytics events on two conditions: a successful fetch and an available service. While
 * either is missing, events collect in a shared static queue, and the next successful fetch
 * empties it. That fetch also applies the player's consent to the service and sends two kinds of
 * catch-up events derived from saved progress. The level and stage methods only shape names and
 * parameters, then go through the same gate.
 */
#include "src/services/AnalyticsManager.h"

#include <array>

#include "engine/core/Log.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/SaveNumberFormat.h"
#include "src/progress/Storage.h"
#include "src/services/ConsentSettings.h"
#include "src/services/OutsideServices.h"
#include "src/services/ServiceComponentsWrapper.h"

namespace ff {

namespace {
// Balances are stored as text. A missing value and one that does not parse both count as 0, so the
// caller gets a number either way.
int64_t StoredBalance(const char* key) {
    const std::string text = Storage::GetString(key);
    if (text.empty()) return 0;
    return SaveNumberFormat::ParseInt64(text).value_or(0);
}
}  // namespace

void AnalyticsManager::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    // Both conditions are checked on each call, so events queue again if the service becomes
    // unavailable after a fetch has succeeded.
    if (isReady && ServiceComponentsWrapper::IsServiceAvailable()) {
        Send({name, parameters});
        return;
    }
    if (pending.size() >= kQueueCapacity) {
        // The flag limits the warning to one per filling of the queue; a successful fetch clears
        // it again.
        if (!warnedFull) Log::Warning("Analytics queue full: events are dropped until the service is ready");
        warnedFull = true;
        return;
    }
    pending.push_back({name, parameters});
}

void AnalyticsManager::LogEventWithString(const std::string& name,
                                          const std::optional<std::string>& parameterName,
                                          const std::string& value) {
    if (!parameterName) {
        LogEvent(name);
        return;
    }
    LogEvent(name, {{*parameterName, value}});
}

void AnalyticsManager::LogEventWithLong(const std::string& name, const std::string& parameterName,
                                        int64_t value) {
    LogEvent(name, {{parameterName, value}});
}

void AnalyticsManager::LogEventWithDouble(const std::string& name, const std::string& parameterName,
                                          double value) {
    LogEvent(name, {{parameterName, value}});
}

void AnalyticsManager::LogEventOnce(const std::string& name) {
    if (Storage::GetBool(name)) return;
    LogEvent(name);
    Storage::SetBool(name, true);
}

void AnalyticsManager::SetCrashKey(const std::string& key, const std::string& value) {
    if (!ConsentSettings::Instance().AnalyticsConsent) return;
    OutsideServices::Analytics().SetCustomKey(key, value);
}

void AnalyticsManager::Send(const PendingAnalyticsEvent& event) {
    OutsideServices::Analytics().LogEvent(event.name, event.parameters);
}

void AnalyticsManager::FetchCompleteHandle(bool success) {
    if (!success) return;
    // Consent goes first because the service drops events while collection is off, which would
    // lose the queue sent below.
    OutsideServices::Analytics().SetAnalyticsCollectionEnabled(ConsentSettings::Instance().AnalyticsConsent);
    isReady = true;
    while (!pending.empty()) {
        PendingAnalyticsEvent event = std::move(pending.front());
        pending.pop_front();
        Send(event);
    }
    warnedFull = false;
    OnFetchCompleted.Raise();
    // These run after the queue is empty, so events logged earlier in the run go out ahead of the
    // catch-up events.
    SendFirstOpenParams();
    SendStageCompletes();
}

void AnalyticsManager::SendFirstOpenParams() {
    // The stored key has three states. Absent: this fetch only stores false. False: a later
    // successful fetch sends the totals and stores true. True: nothing more is sent.
    if (!Storage::HasKey(SaveKeys::first_open_params)) {
        Storage::SetBool(SaveKeys::first_open_params, false);
        return;
    }
    if (Storage::GetBool(SaveKeys::first_open_params)) return;
    LogEvent(SaveKeys::first_open_params,
             {{"levels_complete", int64_t{Storage::GetInt(SaveKeys::PassedLevels)}},
              {"money_earned", StoredBalance(SaveKeys::PlayerGold)},
              {"gems_earned", StoredBalance(SaveKeys::PlayerGems)}});
    Storage::SetBool(SaveKeys::first_open_params, true);
}

void AnalyticsManager::SendStageCompletes() {
    const int passed = Storage::GetInt(SaveKeys::PassedLevels);
    // Each step of passed levels vouches for three more stage events.
    constexpr std::array<int, 4> kPassedNeeded = {6, 8, 9, 12};
    // The thresholds ascend, so the loop stops at the first one not reached. With 8 passed levels,
    // groups 0 and 1 qualify and stages 1 to 6 are reported; 9 levels add stages 7 to 9. Repeating
    // this on each fetch is harmless, since a stage already flagged in Storage is skipped.
    for (size_t group = 0; group < kPassedNeeded.size() && passed >= kPassedNeeded[group]; ++group) {
        for (int stage = 1; stage <= 3; ++stage) StageComplete(static_cast<int>(group) * 3 + stage);
    }
}

void AnalyticsManager::LevelStart(int level) {
    LogEventWithLong("analytics_level_start", "level_id_ls", level);
    LogEventWithString(AnalyticsService::kEventLevelStart, "level_name", std::to_string(level));
}

void AnalyticsManager::LevelCompleted(int level) {
    LogEventWithLong("analytics_level_complete", "level_id_lc", level);
    LogEventWithLong(AnalyticsService::kEventLevelUp, "level", level);
    LogEventWithString(AnalyticsService::kEventLevelEnd, "level_name", std::to_string(level));
}

void AnalyticsManager::StageStart(int level, int stage) {
    LogEvent("stage_start", {{"level_id_ss", int64_t{level}}, {"stage_id_ss", int64_t{stage}}});
}

void AnalyticsManager::StageEnd(int level, int stage) {
    LogEvent("stage_complete", {{"level_id_sc", int64_t{level}}, {"stage_id_sc", int64_t{stage}}});
}

void AnalyticsManager::Reset() {
    isReady = false;
    pending.clear();
    warnedFull = false;
    OnFetchCompleted.Clear();
}

}  // namespace ff
