/*
 * Shows the mana count and runs the countdown to the next point from values given to Setup. Until
 * Setup is called the totem counts as full and Update does nothing. Update counts frame by frame
 * while the game has focus, and CatchUp makes up for time spent away in one step.
 */
#include "src/menus/TotemController.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "src/frame/LocalizationText.h"
#include "src/menus/FreeGoldAdCooldown.h"
#include "src/progress/PlayerProgress.h"

namespace ff {

void TotemController::Start() {
    PlayerProgress* progress = PlayerProgress::Instance();
    if (!progress || progress->NumberPassedLevels() < kShownFromPassed) {
        for (const Ref<GameObject>& object : objsToHide) {
            if (object) object->SetActive(false);
        }
    }
    // Losing focus is treated as a pause. The callback holds this, so OnDestroy has to end the
    // subscription.
    focus = Application::focusChanged.Subscribe([this](bool focused) { OnApplicationPause(!focused); });
}

void TotemController::OnDestroy() {
    focus.Unsubscribe();
    Singleton<TotemController>::OnDestroy();
}

void TotemController::Setup(float elapsed, int current, int max) {
    PlayerProgress* progress = PlayerProgress::Instance();
    const int64_t period = progress ? progress->Time_To_Gain_Mana_In_Seconds : 1800;
    // The lower bound of 1 keeps the divisions by interval in CatchUp valid.
    interval = static_cast<int>(std::clamp<int64_t>(period, 1, 24 * 3600));
    mana = current;
    maximum = max;
    ShowMana();
    if (current < max) {
        full = false;
        const int64_t whole = static_cast<int64_t>(std::max(0.0f, elapsed));
        // With an interval of 1800 and 100.7 s elapsed, 1700 s are left, shown as 28:20. An
        // elapsed time beyond the interval leaves 0.
        StartCountdown(std::max<int64_t>(0, interval - whole));
        ShowTimer();
    } else {
        ShowFull();
    }
}

void TotemController::StartCountdown(int64_t secondsLeft) {
    minutes = static_cast<int>(secondsLeft / 60);
    seconds = static_cast<float>(secondsLeft % 60);
}

void TotemController::Update() {
    if (full) return;
    seconds -= Time::deltaTime();
    if (seconds < 0.0f) {
        if (minutes > 0) {
            --minutes;
            // Adding 60 instead of setting it keeps the part of the frame that ran past zero.
            seconds += 60.0f;
        } else {
            ++mana;
            ShowMana();
            if (mana >= maximum) {
                ShowFull();
                return;
            }
            // The next interval; an interval of a minute or less counts in seconds alone.
            if (interval > 60) {
                minutes = interval / 60 - 1;
                seconds += 60.0f;
            } else {
                seconds = static_cast<float>(interval);
            }
        }
    }
    ShowTimer();
}

void TotemController::OnApplicationPause(bool paused) {
    if (paused) {
        if (!full) pausedWhileCounting = true;
        return;
    }
    // A return counts only after a pause that began while counting, so a full totem gains nothing.
    if (!pausedWhileCounting) return;
    pausedWhileCounting = false;
    CatchUp(FreeGoldAdCooldown::SecondsAway());
}

void TotemController::CatchUp(int64_t secondsAway) {
    const int64_t away = std::max<int64_t>(0, secondsAway);
    const int64_t left = static_cast<int64_t>(seconds) + static_cast<int64_t>(minutes) * 60;
    if (away < left) {
        StartCountdown(left - away);
    } else {
        // With 100 s left, an interval of 1800 and 2000 s away, 1900 s remain after the first
        // point: 1900 / 1800 + 1 = 2 points, and 1800 - 100 = 1700 s to go.
        const int64_t since = away - left;
        mana = static_cast<int>(std::min<int64_t>(maximum, mana + since / interval + 1));
        ShowMana();
        if (mana >= maximum) {
            ShowFull();
            return;
        }
        StartCountdown(interval - since % interval);
    }
    ShowTimer();
}

void TotemController::ShowMana() {
    if (manaQuantity) manaQuantity->text = std::to_string(mana) + "/" + std::to_string(maximum);
}

void TotemController::ShowTimer() {
    if (!timerText) return;
    char text[16];
    // The clamps keep two digits on each side, also when a carry rounds the seconds up to 60.
    std::snprintf(text, sizeof text, "%02d:%02d", std::clamp(minutes, 0, 99),
                  std::clamp(static_cast<int>(seconds), 0, 59));
    timerText->text = text;
}

void TotemController::ShowFull() {
    full = true;
    if (timerText) LocalizationText::SetLocalizedText(kMaxTextId, kMaxText, timerText.Get(), true);
}

}  // namespace ff
