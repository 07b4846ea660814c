#pragma once
// The one cooldown of the free-gold advertisement buttons of every scene menu: 120 s from the
// moment stored under "AdTimer", counted down frame by frame and shortened by the time spent in
// the background. Plain state with the clock passed in, so every screen and the tests drive the
// same rules.
#include <cstdint>
#include <string>
#include <string_view>

namespace ff {

class FreeGoldAdCooldown {
public:
    static constexpr int kSeconds = 120;

    // Whole seconds from a stored moment (decimal ticks) to nowTicks. A moment that is absent or
    // does not parse counts as tick 0, so the span is larger than any cooldown; a negative span
    // (the clock was set back) counts as 0.
    static int64_t SecondsSince(std::string_view storedTicks, int64_t nowTicks);
    // Whole seconds since the last rewarded advertisement: "AdTimer" against the local clock.
    static int64_t SecondsSinceLastRewardedAd();
    // Whole seconds the application spent in the background: "MinimizedTime" against the local clock.
    static int64_t SecondsAway();
    // The countdown text: "01:" and the seconds past the minute from 60 s on, "00:" and the seconds
    // below; the seconds truncated to 0..59, two digits.
    static std::string CountdownText(float secondsLeft);

    bool running() const { return phase == Phase::Running; }
    float secondsLeft() const { return remaining; }

    // At a screen's start: runs when the last advertisement was less than 120 s ago.
    void SetUp(int64_t secondsSinceLastAd);
    // A rewarded advertisement was just watched: a full cooldown from now.
    void Start();
    // One frame of the countdown; true when the cooldown ended in it.
    bool Tick(float deltaSeconds);
    // The application went to the background; the cooldown is marked when it runs.
    void Pause();
    // Back from the background after secondsAway; true when that ended the cooldown.
    bool Resume(int64_t secondsAway);

private:
    enum class Phase { Idle, Running };

    void End();

    Phase phase = Phase::Idle;
    float remaining = static_cast<float>(kSeconds);
    bool pausedWhileRunning = false;
};

}  // namespace ff
