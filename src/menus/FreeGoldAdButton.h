#pragma once
// A scene menu's free-gold advertisement button: a watched rewarded advertisement grants gold and
// starts the shared 120 s cooldown, during which the button is disabled and its countdown texts
// count down; at the end the button reads "ADS" again. It is grey while no advertisement is
// loaded (and stays usable). The screen's builder fills the references and the reward's
// analytics event; the screen reaches the cooldown through it.
#include <array>
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/menus/AdReadyLook.h"
#include "src/menus/FreeGoldAdCooldown.h"

namespace ff {

class FreeGoldAdButton : public Component {
public:
    static constexpr int kFreeGold = 200;
    static constexpr const char* kAdsTextId = "00000008";
    static constexpr const char* kAdsTextDefault = "ADS";
    static constexpr float kTextScaleInSeconds = 0.5f;
    static constexpr int kTextTransitionSpeed = 2;

    Ref<Button> adsBtn;
    // 0: on the button; 1: a further countdown; 2: the money shop's free supply, written only once
    // that supply has been collected. Any may be absent.
    std::array<Ref<Text>, 3> timerTexts;
    bool clickSound = true;
    // What the button reads again when the cooldown ends.
    const char* readyTextId = kAdsTextId;
    const char* readyTextDefault = kAdsTextDefault;
    std::function<void()> rewardEvent;          // the screen's analytics event
    std::function<bool()> collectedFreeSupply;  // absent: the supply is not collected
    Event<> resetTimer;                         // the cooldown ended

    bool activateTimer() const { return cooldown.running(); }
    float secondsLeft() const { return cooldown.secondsLeft(); }

    // A rewarded advertisement was watched: stores the moment and starts a full cooldown.
    void ActivateAdTimer();
    // The screen's buttons are switched: the ads button follows only where the cooldown allows,
    // so with no cooldown running it stays usable while a popup is open.
    void FollowScreenButtons(bool interactable);
    // The application went to the background (true) or came back (false).
    void OnApplicationPause(bool paused);

    void Start() override;
    void Update() override;

private:
    void OnClick();
    void OnAdWatched(bool rewarded);
    void Countdown();
    void ScaleIn(size_t index, bool black);
    void EndCooldown();
    void SetButtonInteractable(bool interactable);

    FreeGoldAdCooldown cooldown;
    bool textsShown = false;
    bool supplyTextShown = false;
    AdReadyLook look;
    Subscription click;
    Subscription focus;
};

}  // namespace ff
