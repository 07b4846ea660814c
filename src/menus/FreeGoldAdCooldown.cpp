#include "src/menus/FreeGoldAdCooldown.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/platform/Clock.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"

namespace ff {

int64_t FreeGoldAdCooldown::SecondsSince(std::string_view storedTicks, int64_t nowTicks) {
    // Ticks count up from the year 1: a negative stored moment is as unreadable as text, and
    // keeping both sides non-negative keeps the difference from overflowing.
    const int64_t since = std::max<int64_t>(0, Clock::ParseTicks(storedTicks).value_or(0));
    if (nowTicks <= since) return 0;
    return (nowTicks - since) / Clock::kTicksPerSecond;
}

int64_t FreeGoldAdCooldown::SecondsSinceLastRewardedAd() {
    return SecondsSince(Storage::GetString(SaveKeys::AdTimer), Clock::NowTicks());
}

int64_t FreeGoldAdCooldown::SecondsAway() {
    return SecondsSince(Storage::GetString(SaveKeys::MinimizedTime), Clock::NowTicks());
}

std::string FreeGoldAdCooldown::CountdownText(float secondsLeft) {
    const bool overMinute = secondsLeft >= 60.0f;
    // A full cooldown would read "01:60": the seconds stay within the minute.
    const int seconds =
        std::clamp(Mathf::SaturatingToInt(overMinute ? secondsLeft - 60.0f : secondsLeft), 0, 59);
    std::string text = overMinute ? "01:" : "00:";
    if (seconds < 10) text += '0';
    return text + std::to_string(seconds);
}

void FreeGoldAdCooldown::SetUp(int64_t secondsSinceLastAd) {
    remaining = static_cast<float>(kSeconds);
    const int64_t elapsed = std::max<int64_t>(0, secondsSinceLastAd);
    phase = elapsed < kSeconds ? Phase::Running : Phase::Idle;
    if (running()) remaining = static_cast<float>(kSeconds - elapsed);
}

void FreeGoldAdCooldown::Start() {
    // The stored moment is now, so the count restarts in full even if one was running.
    remaining = static_cast<float>(kSeconds);
    phase = Phase::Running;
}

bool FreeGoldAdCooldown::Tick(float deltaSeconds) {
    if (!running()) return false;
    remaining -= std::max(0.0f, deltaSeconds);
    if (remaining > 0.0f) return false;
    End();
    return true;
}

void FreeGoldAdCooldown::Pause() {
    if (running()) pausedWhileRunning = true;
}

bool FreeGoldAdCooldown::Resume(int64_t secondsAway) {
    if (!pausedWhileRunning) return false;
    pausedWhileRunning = false;
    if (!running()) return false;
    const float away = static_cast<float>(std::max<int64_t>(0, secondsAway));
    if (remaining > away) {
        remaining -= away;
        return false;
    }
    End();
    return true;
}

void FreeGoldAdCooldown::End() {
    phase = Phase::Idle;
    remaining = static_cast<float>(kSeconds);
}

}  // namespace ff
