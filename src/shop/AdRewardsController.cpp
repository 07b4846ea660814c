/*
 * Pays out a reward as soon as its popup is set up, then offers to double it for a watched
 * advertisement. Setup records the amounts in grant, adds them to the inventory and reveals the
 * buttons. The x2 button leads through OnAdsButton and OnAdWatched to GetDoubled, which adds the
 * same grant once more. CloseMenu fades the canvas, resets the popup and moves on to the screen
 * chosen by backTo. Actions that run later hold the controller through a Ref and check it, since
 * it may be gone by then.
 */
#include "src/shop/AdRewardsController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/time/Tween.h"
#include "src/frame/DelayedActions.h"
#include "src/frame/LocalizationText.h"
#include "src/frame/Localizations.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/SceneReference.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/SoundManager.h"
#include "src/menus/GreyLook.h"
#include "src/menus/UIEffects.h"
#include "src/player/ItemSprites.h"
#include "src/progress/PlayerProgress.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticsManager.h"
#include "src/shop/MoneyUIManager.h"

namespace ff {

namespace {
constexpr Color kLitText{1.0f, 0.65f, 0.0f, 1.0f};
constexpr Color kGreyText{0.0f, 0.0f, 0.0f, 1.0f};

// Runs a link with its arguments when the scene plugged one in.
template <typename Link, typename... Args>
void Call(const Link& link, Args&&... args) {
    if (link) link(std::forward<Args>(args)...);
}

void SetInteractable(const Ref<Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}
}  // namespace

void AdRewardsController::Start() {
    sceneIndex = ScenesLoader::CurrentScene();
    if (chestCanvas) blockingImage = chestCanvas->GetComponent<Image>();
    // Buttons the scene did not provide are skipped. The subscriptions are kept in listeners.
    auto on = [this](const Ref<Button>& button, std::function<void()> action) {
        if (button) listeners.push_back(button->onClick.Subscribe(std::move(action)));
    };
    Ref<AdRewardsController> self = this;
    on(x2Btn, [self] {
        if (self) self->OnAdsButton();
    });
    for (const Ref<Button>& button : {closeBtn, okBtn}) {
        on(button, [self] {
            if (self) self->CloseMenu();
        });
    }
    // The doubled amounts are added when this popup is opened, so both its buttons only play the
    // click and call the doubleTile link.
    const Ref<Button> popupClose = doubledPopup ? doubledPopup->closeBtn : Ref<Button>();
    for (const Ref<Button>& button : {doubledPopupOkBtn, popupClose}) {
        on(button, [self] {
            SoundManager::PlayButtonClick();
            if (self) Call(self->links.doubleTile);
        });
    }
}

// ---- the reward ----

void AdRewardsController::Setup(RewardType type, int amount, int weaponIndex, bool allowDouble,
                                bool instantMenuHide, bool independentUpdate, int backToScreen,
                                bool openCrystalsAfterDailyRewards) {
    backTo = backToScreen;
    openCrystalsAfterDaily = openCrystalsAfterDailyRewards;
    // A new reward can be doubled again, and the cleared grant carries nothing over from the
    // previous one.
    doubled = false;
    grant = {};
    std::shared_ptr<Sprite> icon;
    if (type == RewardType::Gold) {
        icon = currencyImages[0];
        grant.gold = amount;
    } else if (type == RewardType::Gems) {
        icon = currencyImages[1];
        grant.gems = amount;
    } else {
        // A negative weaponIndex asks for a random owned weapon. The drawn id is kept in grant, so
        // doubling adds ammunition to the same weapon and does not draw again.
        grant.weaponId = weaponIndex >= 0 ? weaponIndex : DrawWeapon();
        grant.ammunition = amount;
        PlayerProgress* progress = PlayerProgress::Instance();
        WeaponRef weapon = progress ? progress->WeaponsManager().GetById(grant.weaponId) : nullptr;
        if (weapon) icon = ItemSprites::Load(weapon->projectileImageRef);
    }
    if (icon) {
        for (const Ref<Image>& image : {currencyImage, currencyImageArabic}) {
            if (image) image->sprite = icon;
        }
        if (!litLook) SetLook(false);  // the new icons take the grey look too
    }
    SetLabel(amount);
    Call(links.showTile, true);
    Call(links.setupTile, type, amount, grant.weaponId);
    // The reward is paid before the buttons appear, so closing the popup without watching an
    // advertisement loses nothing.
    AddItemsToInventory(grant);

    if (blockingImage) blockingImage->raycastTarget = true;
    if (!instantMenuHide && chestCanvas) {
        chestCanvas->gameObject()->SetActive(true);
        if (sceneIndex == ScenesLoader::Level_Scene_Index) chestCanvas->alpha = 1.0f;
    }
    if (MoneyUIManager* money = IfPresent<MoneyUIManager>()) money->ShowButtons(false, false);
    Call(links.hideMenu);
    Reveal(allowDouble, independentUpdate);
}

// Every owned weapon but the first (the default weapon, whose ammunition is unlimited) can be
// drawn; with no other weapon there is none, and no ammunition is granted.
int AdRewardsController::DrawWeapon() const {
    PlayerProgress* progress = PlayerProgress::Instance();
    if (!progress || progress->Weapons().size() < 2) {
        Log::Warning("Reward popup: no weapon but the first is owned; no ammunition granted");
        return -1;
    }
    const int pick = Random::Range(1, static_cast<int>(progress->Weapons().size()));
    const WeaponRef& weapon = progress->Weapons()[static_cast<size_t>(pick)].first;
    return weapon ? weapon->id : -1;
}

// Used for both the first payment and the doubling. Gold and gems go through MoneyUIManager and
// need it to be present. Ammunition needs a positive amount, a PlayerProgress and a weapon that is
// in the inventory; otherwise that part is skipped.
void AdRewardsController::AddItemsToInventory(const Grant& amounts) const {
    if (MoneyUIManager* money = IfPresent<MoneyUIManager>()) {
        money->IncreaseGold(amounts.gold, true, true);
        money->IncreaseGems(amounts.gems, true, true);
    }
    PlayerProgress* progress = PlayerProgress::Instance();
    if (amounts.ammunition <= 0 || !progress) return;
    WeaponRef weapon = progress->WeaponsManager().GetById(amounts.weaponId);
    if (weapon && progress->HasWeaponInInventory(weapon->id))
        progress->AddWeaponAmmo(weapon, amounts.ammunition);
}

// ---- the x2 label ----

void AdRewardsController::SetLabel(int amount) {
    // Only one of the two labels is active, chosen by the reading direction, and only that one is
    // filled and fitted.
    const bool rightToLeft = Localizations::IsRightToLeft();
    if (x2Value) x2Value->gameObject()->SetActive(!rightToLeft);
    if (x2ValueArabic) x2ValueArabic->gameObject()->SetActive(rightToLeft);
    Text* label = rightToLeft ? x2ValueArabic.Get() : x2Value.Get();
    if (!label) return;
    // The amount is widened before doubling, because 1500000000 * 2 = 3000000000 does not fit a
    // 32-bit int.
    const std::string doubledAmount = std::to_string(static_cast<int64_t>(amount) * 2);
    // Auto-sizing is switched on for each new text because FitLabel ends by freezing the size. The
    // fit runs kLabelFitFrames frames later and checks both references, as either object may be
    // gone.
    label->enableAutoSizing = true;
    LocalizationText::SetLocalizedText(kLabelId, "Get " + doubledAmount, label, false, false, doubledAmount);
    Ref<Text> target = label;
    Ref<AdRewardsController> self = this;
    DelayedActions::InvokeAfterFrames(this, kLabelFitFrames, [self, target] {
        if (self && target) self->FitLabel(target.Get());
    });
}

// Gives a maximum font size for the languages that need one. For the others it gives nothing, and
// FitLabel leaves the label's own maximum alone.
std::optional<int> AdRewardsController::LabelFontSize(std::string_view languageCode, int length,
                                                      float aspect) {
    // The negated comparison refuses NaN as well as zero and negative values. FitLabel passes 0
    // when there is no camera.
    if (!(aspect > 0.0f)) return std::nullopt;
    const float base = 150.0f / aspect;
    // At aspect 0.5 the base is 300, so a ru_RU label of length 12 gets 300 - (60 - 50) = 290.
    // Below length 10 the correction changes sign: length 8 gets 310. Bulgarian is limited only
    // from length 11.
    if ((languageCode == "bg_BG" && length > 10) || languageCode == "ru_RU" || languageCode == "uk_UA") {
        return Mathf::FloorToInt(base - (5.0f * static_cast<float>(length) - 50.0f));
    }
    // At aspect 0.5 a length of 9 gives 300 - (45 - 40) = 295, and each further unit of length
    // takes off 5 more.
    if (languageCode == "ja_JP" && length >= 9)
        return Mathf::FloorToInt(base - (5.0f * static_cast<float>(length) - 40.0f));
    return std::nullopt;
}

void AdRewardsController::FitLabel(Text* label) {
    // The Arabic label gets no language limit and is only frozen. For the other one the maximum
    // must be set before the freeze, so that the fixed size can respect it.
    if (label != x2ValueArabic.Get()) {
        Camera* camera = Camera::main();
        const int length = static_cast<int>(label->text.size());
        if (std::optional<int> size =
                LabelFontSize(Localizations::LanguageCode(), length, camera ? camera->aspect() : 0.0f)) {
            label->fontSizeMax = *size;
        }
    }
    LocalizationText::FreezeAutoSize(label);
}

// ---- showing and closing ----

void AdRewardsController::Reveal(bool allowDouble, bool independentUpdate) {
    // An offer to double shows x2Btn first and closeBtn after kCloseDelay. Without the offer okBtn
    // stands alone; after a doubling, GetDoubled brings it in place of the other two.
    Call(links.launchTile, independentUpdate);
    if (allowDouble) {
        UIEffects::ButtonOpenTransition(x2Btn, 0.0f, independentUpdate);
        UIEffects::ButtonOpenTransition(closeBtn, kCloseDelay, independentUpdate);
    } else {
        UIEffects::ButtonOpenTransition(okBtn, 0.0f, independentUpdate);
    }
}

void AdRewardsController::OnAdsButton() {
    SoundManager::PlayButtonClick();
    Ref<AdRewardsController> self = this;
    AdsManager::ShowRewardedVideoWithCallback(this, [self](bool rewarded) {
        if (self) self->OnAdWatched(rewarded);
    });
}

void AdRewardsController::OnAdWatched(bool rewarded) {
    if (!rewarded) return;
    // The event sent depends on where the popup returns to, and for the money shop also on the
    // reward's source. The doubling below happens whichever event was sent, or none.
    if (backTo == kBackToMoneyShop) {
        if (rewardType == AdRewardSource::AdReward) AnalyticsManager::FreeGoldDoubled();
        if (rewardType == AdRewardSource::FirstSupply) AnalyticsManager::Supplies1Doubled();
    } else if (backTo == kBackToDailyRewards) {
        AnalyticsManager::DailyRewardDoubled();
    }
    GetDoubled();
}

void AdRewardsController::GetDoubled() {
    // The exchange sets the flag and returns its old value, so the first call goes on and any
    // repeat stops here. The grant is thus doubled at most once per Setup.
    if (std::exchange(doubled, true)) return;
    if (doubledPopup) doubledPopup->OpenPopup(sceneIndex == ScenesLoader::Level_Scene_Index, nullptr);
    AddItemsToInventory(grant);
    SetInteractable(x2Btn, false);
    if (x2Btn) UIEffects::PanelCloseTransition(x2Btn->gameObject(), 1, 0.0f, nullptr, std::nullopt, true);
    Ref<AdRewardsController> self = this;
    // okBtn opens only when closeBtn has finished closing, so the two do not overlap. With no
    // closeBtn it opens at once.
    auto showOk = [self] {
        if (self) UIEffects::ButtonOpenTransition(self->okBtn, 0.0f, true);
    };
    if (closeBtn) {
        UIEffects::PanelCloseTransition(closeBtn->gameObject(), 1, 0.0f, showOk, std::nullopt, true);
    } else {
        showOk();
    }
}

void AdRewardsController::CloseMenu() {
    SoundManager::PlayButtonClick();
    UIEffects::LockButton(closeBtn, kCloseLockSeconds);
    Ref<AdRewardsController> self = this;
    // Wraps the step that follows the fade: the popup is reset before the next screen opens, and
    // the money buttons come back last. An empty next is skipped, and nothing runs if the
    // controller is gone.
    auto finish = [self](std::function<void()> next) {
        return [self, next] {
            if (!self) return;
            self->ResetPopup();
            Call(self->links.resetTile);
            Call(next);
            if (MoneyUIManager* money = IfPresent<MoneyUIManager>()) money->ShowButtons(true, false);
        };
    };
    switch (backTo) {
        case kBackToSceneMenu:
            // The menu is shown before the fade begins, whereas the other two targets open only
            // after it has ended.
            Call(links.showMenu);
            FadeCanvasOut(finish(nullptr));
            break;
        case kBackToMoneyShop:
            FadeCanvasOut(finish(links.openMoneyShop));
            break;
        case kBackToDailyRewards: {
            // Copied now because the lambda runs after the fade, when another Setup may have
            // changed the member.
            const bool moneyShopAfter = openCrystalsAfterDaily;
            FadeCanvasOut(finish([self, moneyShopAfter] {
                if (!self || !self->links.openDailyReward) return;
                const Links& to = self->links;
                // The daily reward screen gets the money shop as its follow-up step, or an empty
                // function when none was asked for.
                to.openDailyReward(moneyShopAfter ? to.openMoneyShop : std::function<void()>(),
                                   moneyShopAfter);
            }));
            break;
        }
        default:
            break;
    }
}

void AdRewardsController::FadeCanvasOut(std::function<void()> then) {
    Ref<CanvasGroup> canvas = chestCanvas;
    // Without a canvas there is nothing to fade, but the closing step must still run.
    if (!canvas) {
        then();
        return;
    }
    canvas->alpha = 1.0f;
    Tweens::To(
        gameObject(), [canvas] { return canvas ? canvas->alpha : 0.0f; },
        [canvas](float alpha) {
            if (canvas) canvas->alpha = alpha;
        },
        0.0f, kFadeSeconds)
        .SetUpdate(true)
        .OnComplete(std::move(then));
}

// Undoes what the reveal, the doubling and the fade changed, so that the next Setup starts afresh:
// buttons hidden and transparent, x2Btn usable, canvas alpha back from 0 to 1. The look returns to
// colour, and Update turns it grey again if no advertisement is ready.
void AdRewardsController::ResetPopup() {
    if (blockingImage) blockingImage->raycastTarget = false;
    SetLook(true);
    SetInteractable(x2Btn, true);
    Call(links.showTile, false);
    if (chestCanvas) chestCanvas->alpha = 1.0f;
    for (const Ref<Button>& button : {x2Btn, closeBtn, okBtn}) {
        if (!button) continue;
        if (auto* group = button->GetComponent<CanvasGroup>()) group->alpha = 0.0f;
        button->gameObject()->SetActive(false);
    }
}

// ---- the x2 look ----

void AdRewardsController::Update() {
    const bool ready = AdsManager::IsRewardedVideoReady;
    // The sprites are touched only when readiness changes, not on every frame.
    if (ready != litLook) SetLook(ready);
}

// The x2 offer in colour while an advertisement is loaded, grey otherwise; it stays usable.
void AdRewardsController::SetLook(bool lit) {
    litLook = lit;
    // This may be the same image as x2BtnImage. That does no harm, because the second pass finds
    // the change already made.
    const Ref<Image> x2Image = x2Btn ? Ref<Image>(x2Btn->GetComponent<Image>()) : Ref<Image>();
    for (const Ref<Image>& image : {x2Image, x2BtnImage, currencyImage, currencyImageArabic}) {
        if (!image) continue;
        auto look = std::find_if(looks.begin(), looks.end(), [&](const Look& l) { return l.image == image; });
        if (look == looks.end()) look = looks.insert(looks.end(), Look{image, nullptr, nullptr});
        // An image counts as grey only while it shows the grey sprite stored for it. When Setup
        // has put in a new icon, the test fails, and the grey branch stores that icon as the plain
        // sprite and makes a grey one for it. The null check keeps an image without a sprite from
        // matching a new entry.
        const bool showsGrey = look->grey && image->sprite == look->grey;
        if (lit) {
            // An image showing anything but its stored grey sprite is left alone, so an old icon
            // never replaces a newer one.
            if (showsGrey) image->sprite = look->plain;
        } else if (!showsGrey) {
            look->plain = image->sprite;
            look->grey = GreyLookOf(look->plain);
            image->sprite = look->grey;
        }
    }
    for (const Ref<Text>& text : x2BonusTexts) {
        if (text) text->color = lit ? kLitText : kGreyText;
    }
}

}  // namespace ff
