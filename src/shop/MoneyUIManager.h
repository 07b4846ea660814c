#pragma once
// The currency display: the gold and gem counters of a scene, and the one path by which either
// balance changes. Each change writes the new balance into the player's progress at once and
// counts the shown number to it; it checks no funds (callers compare balance and price first;
// a balance never goes below 0). Its plus buttons open the money shop at gold or gems.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/frame/Singleton.h"
#include "src/progress/PlayerProgress.h"

namespace ff {

class MoneyUIManager : public Singleton<MoneyUIManager> {
public:
    static constexpr float kButtonRoom = 40.0f;        // canvas units a hidden plus button gives up
    static constexpr float kSlideSeconds = 0.2f;       // real time
    static constexpr float kButtonLockSeconds = 0.6f;  // real time
    static constexpr float kCoinFlySeconds = 0.8f;     // real time
    static constexpr float kCoinMaxDelay = 0.5f;       // s
    static constexpr int kCoinScatter = 100;           // icons start within -100..99 units of their place
    static constexpr int kGemsSection = 1;             // money shop sections
    static constexpr int kGoldSection = 2;

    Ref<Button> goldBtn;  // its parent is the gold counter's frame
    Ref<Button> gemsBtn;  // its parent is the gem counter's frame
    Ref<Text> goldValue;
    Ref<Text> gemValue;
    Ref<Text> fakeGoldValue;  // may be absent
    Ref<Text> fakeGemValue;   // may be absent
    std::vector<Ref<RectTransform>> coins;
    std::vector<Ref<RectTransform>> gems;
    Ref<RectTransform> coinTarget;
    Ref<RectTransform> gemTarget;

    // The money shop plugs in here: it hides the scene's menu and opens itself at the section
    // (real time). Until it exists the plus buttons only click.
    static inline std::function<void(int section)> openMoneyShop;

    // The display with its drawn counters, plus buttons and flying icons, at the top right of parent.
    static MoneyUIManager* CreateDisplay(Transform* parent);

    void IncreaseGold(int64_t amount, bool independentUpdate, bool disableSound);
    void ReduceGold(int64_t amount, bool independentUpdate);
    void IncreaseGems(int64_t amount, bool independentUpdate, bool disableSound);
    void ReduceGems(int64_t amount, bool independentUpdate);
    void AnimateCoins(bool flyCoins, bool flyGems);
    void ActivateButtons(bool active, bool instant);
    void ShowButtons(bool show, bool instant);
    void SetCanvasOrder(int order);
    void SetCanvasOrderToOrigin();

    bool buttonsActive() const { return buttonsActiveFlag; }
    bool countersHidden() const { return countersHiddenFlag; }

    void Awake() override;
    void Start() override;

private:
    // A running count of one currency and the component it runs on.
    struct Count {
        RoutineHandle routine;
        Ref<Component> host;
    };

    void Increase(Currency currency, int64_t amount, bool independentUpdate, bool disableSound);
    void Reduce(Currency currency, int64_t amount, bool independentUpdate);
    void StopCount(Count& count);
    Count& CountOf(Currency currency) { return currency == Currency::Gold ? goldCount : gemCount; }
    const Ref<Text>& TextOf(Currency currency) const {
        return currency == Currency::Gold ? goldValue : gemValue;
    }
    void SetRoomOffsets(float room);
    void SlideRoom(float from, float to);
    void FlyIcons(const std::vector<Ref<RectTransform>>& icons, const Ref<RectTransform>& target);

    Ref<Canvas> canvas;
    int originOrder = 0;
    bool countersHiddenFlag = false;
    bool buttonsActiveFlag = true;
    Ref<RectTransform> goldFrame;
    Ref<RectTransform> gemFrame;
    Count goldCount;
    Count gemCount;
    Subscription goldClicked;
    Subscription gemsClicked;
};

}  // namespace ff
