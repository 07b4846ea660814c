// Mana of PlayerProgress: the setter, regeneration while playing, and the catch-up on the
// wall-clock time that passed while the game was closed or paused. A clock set back counts as
// no time passed, and a stored moment that does not read counts as absent.
#include <algorithm>
#include <climits>

#include "engine/platform/Clock.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"

namespace ff {

namespace {
// Whole seconds from a stored moment to now; 0 when the moment is absent, unreadable or later.
int64_t SecondsSince(const char* key, int64_t now) {
    const std::optional<int64_t> then = Clock::ParseTicks(Storage::GetString(key));
    if (!then || *then > now) return 0;
    return (now - *then) / Clock::kTicksPerSecond;
}

int SaturatingSum(int value, int64_t amount) {
    return static_cast<int>(
        std::clamp<int64_t>(int64_t{value} + std::min<int64_t>(amount, INT_MAX), INT_MIN, INT_MAX));
}
}  // namespace

int64_t PlayerProgress::ManaPeriodSeconds() const {
    return std::max<int64_t>(1, Time_To_Gain_Mana_In_Seconds);
}

void PlayerProgress::StoreLastManaTime(int64_t ticks) {
    Storage::SetString(SaveKeys::LastManaTime, Clock::TicksText(ticks));
}

void PlayerProgress::SetCurrentMana(int value) {
    if (currentMana == maxMana && value < maxMana) {
        // The regeneration period starts when mana drops from full.
        StoreLastManaTime(Clock::NowTicks());
        isManaFull = false;
        manaTimer = 0.0f;
    }
    if (value <= 0) {
        currentMana = 0;
        if (maxMana == 0) isManaFull = true;
    } else if (value >= maxMana) {
        currentMana = maxMana;
        isManaFull = true;
    } else {
        currentMana = value;
    }
    manaChanged.Raise(currentMana);
    Storage::SetInt(SaveKeys::CurrentMana, currentMana);
}

void PlayerProgress::SetMaxMana(int value) {
    if (value <= 0) return;
    maxMana = value;
    Storage::SetInt(SaveKeys::MaxMana, value);
}

void PlayerProgress::AdvanceManaTimer(float seconds) {
    if (isManaFull) return;
    manaTimer += std::max(0.0f, seconds);
    if (manaTimer > static_cast<float>(ManaPeriodSeconds())) {
        SetCurrentMana(currentMana + 1);
        manaTimer = 0.0f;
        StoreLastManaTime(Clock::NowTicks());
    }
}

void PlayerProgress::CatchUpMana(int64_t elapsedSeconds) {
    const int64_t period = ManaPeriodSeconds();
    SetCurrentMana(SaturatingSum(currentMana, elapsedSeconds / period));
    const int64_t now = Clock::NowTicks();
    if (currentMana >= maxMana) {
        isManaFull = true;
        manaTimer = 0.0f;
        StoreLastManaTime(now);
    } else {
        isManaFull = false;
        const int64_t intoPeriod = elapsedSeconds % period;
        manaTimer = static_cast<float>(intoPeriod);
        StoreLastManaTime(now - intoPeriod * Clock::kTicksPerSecond);
    }
}

void PlayerProgress::LoadMana() {
    SetMaxMana(initialMaxMana);
    const int64_t now = Clock::NowTicks();
    const bool hasStart = Clock::ParseTicks(Storage::GetString(SaveKeys::LastManaTime)).has_value();
    if (!hasStart) {
        SetCurrentMana(maxMana);
        StoreLastManaTime(now);
        return;
    }
    currentMana = std::max(0, Storage::GetInt(SaveKeys::CurrentMana));
    if (currentMana >= maxMana) {
        isManaFull = true;
        manaTimer = 0.0f;
        return;
    }
    CatchUpMana(SecondsSince(SaveKeys::LastManaTime, now));
}

void PlayerProgress::OnApplicationPause(bool paused) {
    if (paused) {
        wasPaused = true;
        Storage::SetString(SaveKeys::MinimizedTime, Clock::TicksText(Clock::NowTicks()));
        return;
    }
    if (!wasPaused || isManaFull) return;
    wasPaused = false;
    const int64_t away = SecondsSince(SaveKeys::MinimizedTime, Clock::NowTicks());
    if (static_cast<double>(manaTimer) + static_cast<double>(away) <
        static_cast<double>(ManaPeriodSeconds())) {
        manaTimer += static_cast<float>(away);
        return;
    }
    CatchUpMana(away + static_cast<int64_t>(manaTimer));
}

}  // namespace ff
