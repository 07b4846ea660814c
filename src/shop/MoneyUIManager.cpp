/*
 * Shows the stored balances and carries out each change of them. The four public currency methods
 * funnel into Increase and Reduce, which stop a running count, reset the text to the stored
 * balance, start a new count and then write the progress. Awake finds the canvas and the two
 * frames, which the later sliding and hiding rely on. Two flags record whether the plus buttons
 * and the counters are shown, so asking for the present state again does nothing.
 */
#include "src/shop/MoneyUIManager.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/time/Tween.h"
#include "src/frame/MoneyCounter.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/menus/UIEffects.h"

namespace ff {

namespace {
// balance - amount without overflow, never below 0.
int64_t ReducedBalance(int64_t balance, int64_t amount) {
    int64_t result = 0;
    if (__builtin_sub_overflow(balance, amount, &result)) {
        // Overflow with a positive amount means the true result lies below the range, so it
        // becomes 0; with a negative amount it lies above, so it becomes the maximum. 100 minus
        // 250 does not overflow: it gives -150, which the last line raises to 0.
        result = amount > 0 ? 0 : std::numeric_limits<int64_t>::max();
    }
    return std::max<int64_t>(0, result);
}

// Without a player progress the balance counts as 0, so the counters still have a number to show.
int64_t BalanceOf(Currency currency) {
    PlayerProgress* progress = PlayerProgress::Instance();
    return progress ? progress->Balance(currency) : 0;
}

void ShowBalance(const Ref<Text>& text, Currency currency) {
    if (text) text->text = MoneyCounter::FormatAmount(BalanceOf(currency));
}
}  // namespace

void MoneyUIManager::Awake() {
    Singleton<MoneyUIManager>::Awake();
    // A second display in the scene stops here, with its canvas and frames left unset; the methods
    // that use them check for that.
    if (Instance() != this) return;
    canvas = GetComponent<Canvas>();
    // Remembered before a popup can change it, so that SetCanvasOrderToOrigin has an order to go
    // back to.
    originOrder = canvas ? canvas->sortingOrder : 0;
    auto frameOf = [](const Ref<Button>& button) -> RectTransform* {
        Transform* parent = button ? button->transform()->parent() : nullptr;
        return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
    };
    goldFrame = frameOf(goldBtn);
    gemFrame = frameOf(gemsBtn);
}

void MoneyUIManager::Start() {
    ShowBalance(goldValue, Currency::Gold);
    ShowBalance(gemValue, Currency::Gems);
    ShowBalance(fakeGoldValue, Currency::Gold);
    ShowBalance(fakeGemValue, Currency::Gems);
    auto open = [](int section) {
        SoundManager::PlayButtonClick();
        if (openMoneyShop) openMoneyShop(section);
    };
    if (goldBtn) goldClicked = goldBtn->onClick.Subscribe([open] { open(kGoldSection); });
    if (gemsBtn) gemsClicked = gemsBtn->onClick.Subscribe([open] { open(kGemsSection); });
    // With no shop plugged in by now, both plus buttons vanish without animation and the counters
    // take up their narrower places.
    if (!openMoneyShop) ActivateButtons(false, true);
}

// The routine is stopped on the component that started it, as Reduce may have used the routine
// host instead of this display. The reset leaves no host behind, so stopping twice does nothing.
void MoneyUIManager::StopCount(Count& count) {
    if (count.host) count.host->StopCoroutine(count.routine);
    count = {};
}

// The stored balance changes at once while the text lags behind. Example: at 100, an increase of
// 50 stores 150; if another change comes while the text shows 120, the text first jumps to 150 and
// the new count follows from there.
void MoneyUIManager::Increase(Currency currency, int64_t amount, bool independentUpdate, bool disableSound) {
    Count& count = CountOf(currency);
    StopCount(count);
    ShowBalance(TextOf(currency), currency);
    count.host = this;
    count.routine =
        StartCoroutine(MoneyCounter::CountUp(TextOf(currency), amount, independentUpdate, disableSound));
    // Stored after ShowBalance, which would otherwise put the final amount on screen before the
    // count begins.
    Required<PlayerProgress>([&](PlayerProgress& progress) { progress.AddMoney(currency, amount); });
}

void MoneyUIManager::Reduce(Currency currency, int64_t amount, bool independentUpdate) {
    Count& count = CountOf(currency);
    StopCount(count);
    ShowBalance(TextOf(currency), currency);
    // On the routine host the count goes on while the display is hidden or the game paused.
    Component* host = independentUpdate ? static_cast<Component*>(RoutineHost::CreateIfMissing()) : this;
    count.host = host;
    count.routine =
        host->StartCoroutine(MoneyCounter::CountDown(TextOf(currency), amount, independentUpdate));
    PlayerProgress* progress = PlayerProgress::Instance();
    if (!progress) return;
    // The stored value is cut off at 0, so reducing 30 by 50 stores 0, not -20.
    const int64_t next = ReducedBalance(progress->Balance(currency), amount);
    currency == Currency::Gold ? progress->SetGold(next) : progress->SetGems(next);
}

void MoneyUIManager::IncreaseGold(int64_t amount, bool independentUpdate, bool disableSound) {
    Increase(Currency::Gold, amount, independentUpdate, disableSound);
}

void MoneyUIManager::ReduceGold(int64_t amount, bool independentUpdate) {
    Reduce(Currency::Gold, amount, independentUpdate);
}

void MoneyUIManager::IncreaseGems(int64_t amount, bool independentUpdate, bool disableSound) {
    Increase(Currency::Gems, amount, independentUpdate, disableSound);
}

void MoneyUIManager::ReduceGems(int64_t amount, bool independentUpdate) {
    Reduce(Currency::Gems, amount, independentUpdate);
}

// Both frames become narrower by room, and the gem frame also shifts left to close the gap. With
// 40, the gold frame's right edge moves in by 40, the gem frame's left edge by 40 and its right
// edge by 80.
void MoneyUIManager::SetRoomOffsets(float room) {
    if (goldFrame) goldFrame->SetOffsetMax({-room, 0.0f});
    if (gemFrame) {
        gemFrame->SetOffsetMax({-2.0f * room, 0.0f});
        gemFrame->SetOffsetMin({-room, 0.0f});
    }
}

void MoneyUIManager::SlideRoom(float from, float to) {
    // The tween outlives this call, so its getter and setter share the value on the heap, and the
    // setter checks that the display still exists.
    auto room = std::make_shared<float>(from);
    Ref<MoneyUIManager> self(this);
    Tweens::To(
        gameObject(), [room] { return *room; },
        [room, self](float value) {
            *room = value;
            if (self) self->SetRoomOffsets(value);
        },
        to, kSlideSeconds)
        .SetUpdate(true);
}

void MoneyUIManager::ActivateButtons(bool active, bool instant) {
    // A plus button with no money shop to open would be a dead end.
    if (active && !openMoneyShop) return;
    if (active == buttonsActiveFlag) return;
    for (const Ref<Button>& button : {goldBtn, gemsBtn}) {
        if (!button) continue;
        GameObject* object = button->gameObject();
        if (instant) {
            object->SetActive(active);
        } else if (active) {
            UIEffects::PanelOpenTransition(object, 1, 0.0f, nullptr, std::nullopt, true);
        } else {
            // Only a button that is still on gets the timed lock; one that is already off has no
            // clicks to hold back.
            if (object->activeSelf())
                StartCoroutine(RoutineHost::ReactivatButton(button.Get(), kButtonLockSeconds, true));
            UIEffects::PanelCloseTransition(object, 1, 0.0f, nullptr, std::nullopt, true);
        }
    }
    const float room = active ? 0.0f : kButtonRoom;
    if (instant) {
        SetRoomOffsets(room);
    } else {
        // The slide starts from the opposite state: hiding goes from 0 to 40, showing from 40 to
        // 0.
        SlideRoom(kButtonRoom - room, room);
    }
    // Set at once, not when the transitions end, so a call for the opposite state is accepted
    // while they still run.
    buttonsActiveFlag = active;
}

void MoneyUIManager::ShowButtons(bool show, bool instant) {
    // The flag has the opposite sense of show: the two differ exactly when the counters are
    // already as asked.
    if (show != countersHiddenFlag) return;  // already in the asked state
    for (const Ref<RectTransform>& frame : {goldFrame, gemFrame}) {
        if (!frame) continue;
        GameObject* object = frame->gameObject();
        if (instant) {
            object->SetActive(show);
        } else if (show) {
            UIEffects::PanelOpenTransition(object, 1, 0.0f, nullptr, std::nullopt, true);
        } else {
            UIEffects::PanelCloseTransition(object, 1, 0.0f, nullptr, std::nullopt, true);
        }
    }
    if (!show && !instant) {
        for (const Ref<Button>& button : {goldBtn, gemsBtn}) {
            // Plus buttons that ActivateButtons has hidden are skipped here.
            if (button && button->gameObject()->activeInHierarchy()) {
                StartCoroutine(RoutineHost::ReactivatButton(button.Get(), kButtonLockSeconds, true));
            }
        }
    }
    countersHiddenFlag = !show;
}

void MoneyUIManager::FlyIcons(const std::vector<Ref<RectTransform>>& icons,
                              const Ref<RectTransform>& target) {
    if (!target) return;
    for (const Ref<RectTransform>& icon : icons) {
        if (!icon) continue;
        const Vec2 scatter{static_cast<float>(Random::Range(-kCoinScatter, kCoinScatter)),
                           static_cast<float>(Random::Range(-kCoinScatter, kCoinScatter))};
        // The offsets are absolute, which also brings an icon back from the target where its last
        // flight ended.
        icon->SetOffsetMin(scatter);
        icon->SetOffsetMax(scatter);
        icon->gameObject()->SetActive(true);
    }
    Canvas::ForceUpdateCanvases();  // the icons stand at their scattered places before they fly
    for (const Ref<RectTransform>& icon : icons) {
        if (!icon) continue;
        Ref<RectTransform> flying = icon;
        // The target's position is read once, at launch. With a delay of up to 0.5 s and a flight
        // of 0.8 s, the last icon is hidden after about 1.3 s.
        Tweens::Move(icon->transform(), target->transform()->position(), kCoinFlySeconds)
            .SetDelay(Random::Range(0.0f, kCoinMaxDelay))
            .SetUpdate(true)
            .SetEase(Ease::InBack)
            .OnComplete([flying] {
                if (flying) flying->gameObject()->SetActive(false);
            });
    }
}

void MoneyUIManager::AnimateCoins(bool flyCoins, bool flyGems) {
    if (flyCoins) FlyIcons(coins, coinTarget);
    if (flyGems) FlyIcons(gems, gemTarget);
}

void MoneyUIManager::SetCanvasOrder(int order) {
    if (canvas) canvas->sortingOrder = order;
}

void MoneyUIManager::SetCanvasOrderToOrigin() {
    SetCanvasOrder(originOrder);
}

}  // namespace ff
