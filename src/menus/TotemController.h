#pragma once
// The mana totem of the level map: the player's mana over its maximum ("3/5") and, below the
// maximum, the time to the next point ("28:20") counting down by itself; at the maximum the
// localised "Max". It counts from the values the map hands over when it starts; the stored mana
// and its regeneration belong to the player's progress. It stands on the map from level 16 on.
// Counting or full; it leaves full only through a new Setup.
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "src/frame/Singleton.h"

namespace ff {

class TotemController : public Singleton<TotemController> {
public:
    static constexpr const char* kMaxTextId = "00000047";
    static constexpr const char* kMaxText = "Max";
    static constexpr int kShownFromPassed = 16;  // the frozen mage stands there until then

    Ref<Text> manaQuantity;
    Ref<Text> timerText;
    std::vector<Ref<GameObject>> objsToHide;

    void Start() override;
    void OnDestroy() override;
    void Update() override;

    // Elapsed seconds of the current interval, the mana and its maximum.
    void Setup(float elapsed, int current, int max);
    // Back from secondsAway in the background: the countdown goes on, or the points that came in
    // meanwhile are added.
    void CatchUp(int64_t secondsAway);

    bool IsFull() const { return full; }
    int ManaShown() const { return mana; }
    int SecondsLeft() const { return minutes * 60 + static_cast<int>(seconds); }

private:
    void ShowMana();
    void ShowTimer();
    void ShowFull();
    void StartCountdown(int64_t secondsLeft);
    void OnApplicationPause(bool paused);

    float seconds = 0.0f;
    int minutes = 0;
    bool full = true;
    int interval = 1800;
    int mana = 0;
    int maximum = 0;
    bool pausedWhileCounting = false;
    Subscription focus;
};

}  // namespace ff
