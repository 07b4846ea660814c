/*
 * Runs the money shop popup with its gold tiles, daily reward, free supply and gold for a watched
 * advertisement. Awake publishes the popup as the current one, installs the hook through which
 * MoneyUIManager opens it, and wires the buttons. A supply or advertisement click ends in
 * GetReward or GetGoldForAd, which close the shop, hand the reward to the reward popup and save.
 * Update recomputes the offers' looks every frame from the advertisement's readiness, the shared
 * cooldown and collectedToday, the cached answer to whether the day's free supply is gone.
 */
#include "src/shop/CrystalsMenuController.h"

#include <string>
#include <utility>

#include "engine/platform/Clock.h"
#include "src/frame/LocalizationText.h"
#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/menus/DailyRewardsPopup.h"
#include "src/menus/FreeGoldAdCooldown.h"
#include "src/player/ItemSprites.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/Storage.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticsManager.h"
#include "src/shop/AdRewardsController.h"
#include "src/shop/FreeSupplyCycle.h"
#include "src/shop/MoneyUIManager.h"
#include "src/shop/SceneMenus.h"

namespace ff {

namespace {
Ref<CrystalsMenuController> current;

const std::vector<AdReward>& SupplyTable() {
    // A static empty table gives the returned reference something lasting to refer to when there
    // is no progress.
    static const std::vector<AdReward> none;
    PlayerProgress* progress = PlayerProgress::Instance();
    return progress ? progress->RewardsManager().supplyRewards : none;
}

void SetText(const Ref<Text>& text, const char* id, const char* fallback) {
    if (text) LocalizationText::SetLocalizedText(id, fallback, text.Get(), true);
}

// The offers' texts change rarely but are checked every frame: a text is translated again
// only when what it should say has changed.
void ShowOfferText(const Ref<Text>& text, std::string& shown, const std::string& countdown, const char* id,
                   const char* fallback) {
    // For a fixed text the id is remembered, not its translation, so a frame that wants "00000009"
    // again returns early, and going from a countdown back to the id translates once.
    const std::string wanted = countdown.empty() ? std::string(id) : countdown;
    if (!text || wanted == shown) return;
    shown = wanted;
    if (countdown.empty()) {
        SetText(text, id, fallback);
    } else {
        text->text = countdown;
    }
}
}  // namespace

CrystalsMenuController* CrystalsMenuController::Instance() {
    return current.Get();
}

void CrystalsMenuController::Awake() {
    PopUp::Awake();
    current = this;
    // Captures nothing and looks the popup up at call time, so the hook follows whichever popup is
    // current. The scene's menu is hidden first, even if no shop is found.
    MoneyUIManager::openMoneyShop = [](int section) {
        SceneMenus::HideMenu();
        if (CrystalsMenuController* shop = Instance())
            shop->OpenShop(
                section == MoneyUIManager::kGemsSection ? MoneyShopSection::gems : MoneyShopSection::gold,
                true);
    };
    if (PlayerProgress* progress = PlayerProgress::Instance()) {
        const auto& offers = progress->RewardsManager().coinOptions;
        for (size_t i = 0; i < coinBtns.size(); ++i) {
            if (!coinBtns[i]) continue;
            // Tiles beyond the table are switched off: with 4 offers and 6 tiles, tiles 4 and 5
            // disappear. Offers beyond the tiles are not shown.
            coinBtns[i]->gameObject()->SetActive(i < offers.size());
            if (i < offers.size()) coinBtns[i]->Setup(offers[i].Quantity, static_cast<int>(offers[i].Price));
        }
    }
    // Handlers hold a Ref and test it before use, because a click or an advertisement's answer can
    // arrive after the popup is gone.
    Ref<CrystalsMenuController> self = this;
    auto on = [this](const Ref<Button>& button, std::function<void()> action) {
        if (button) clicks.push_back(button->onClick.Subscribe(std::move(action)));
    };
    on(dailyRewardBtn, [self] {
        if (self) self->OpenDailyReward(nullptr, true);
    });
    on(watchAdBtn, [self] {
        if (self) self->OnAdButton();
    });
    on(freeSuppliesBtn, [self] {
        if (self) self->OnSupplyButton();
    });
    on(closeBtn, [] { SceneMenus::ShowMenu(); });
    RefreshSupply();
}

void CrystalsMenuController::OnDestroy() {
    // Only the current popup withdraws the hook. If a newer one has already run Awake, destroying
    // the older must not take the newer one's hook away.
    if (current.Get() == this) {
        current.Reset();
        MoneyUIManager::openMoneyShop = nullptr;
    }
}

// ---- opening and closing ----

void CrystalsMenuController::OpenPopup(bool independentUpdate, Action onComplete) {
    Ref<Button> close = closeBtn;
    // The close button stays locked until the opening completes, so the popup can't be closed by
    // it halfway. The completion captures the button's own Ref and needs nothing else of this
    // popup; the caller's callback runs before the unlock.
    if (close) close->interactable = false;
    RefreshSupply();
    PopUp::OpenPopup(independentUpdate, [close, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        if (close) close->interactable = true;
    });
    if (MoneyUIManager* money = IfPresent<MoneyUIManager>()) money->ActivateButtons(false, false);
}

void CrystalsMenuController::ClosePopup(bool, Action onComplete) {
    SoundManager::PlayButtonClick();
    // The caller's independentUpdate is ignored: closing here always passes true.
    PopUp::ClosePopup(true, std::move(onComplete));
    if (MoneyUIManager* money = IfPresent<MoneyUIManager>()) money->ActivateButtons(true, false);
}

// Sets the closed state by hand, without sound, animation or completion callback, and leaves the
// money buttons alone. Clearing isOpen matters, since OpenShop does nothing while it is set.
void CrystalsMenuController::InstantClosePopup() {
    if (overlay) {
        overlay->alpha = 0.0f;
        overlay->gameObject()->SetActive(false);
    }
    if (background) background->SetActive(false);
    isOpen = false;
}

// The whole row fits the panel, so a section only needs the popup open.
void CrystalsMenuController::OpenShop(MoneyShopSection, bool independentUpdate) {
    // Opening again while open would lock the close button and restart the opening for nothing.
    if (!isOpen) OpenPopup(independentUpdate, nullptr);
}

void CrystalsMenuController::OpenDailyReward(Action onComplete, bool fromCrystalsMenu) {
    SoundManager::PlayButtonClick();
    if (dailyPopup) dailyPopup->OpenPopup(true, std::move(onComplete), fromCrystalsMenu);
}

// ---- the supply ----

void CrystalsMenuController::RefreshSupply() {
    PlayerProgress* progress = PlayerProgress::Instance();
    if (!progress) return;
    const std::optional<FreeSupplyCycle::Supply> supply = FreeSupplyCycle::Current(SupplyTable(), *progress);
    // With no supply to offer, the old picture, title and quantity stay, but the collected state,
    // the mark and the looks below are still brought up to date.
    if (supply) {
        switch (supply->type) {
            case RewardType::Gold:
                if (freeSupplyImage) freeSupplyImage->sprite = rewardSprites[0];
                SetText(freeSupplyTitle, "00000114", "Some Gold!");
                break;
            case RewardType::Gems:
                if (freeSupplyImage) freeSupplyImage->sprite = rewardSprites[1];
                SetText(freeSupplyTitle, "00000116", "Some Gems!");
                break;
            case RewardType::Ammo: {
                const WeaponRef weapon = progress->WeaponsManager().GetById(supply->weaponId);
                // A weapon that is not found or a picture that does not load leaves the previous
                // sprite in place; the title and amount still change.
                if (auto picture = weapon ? ItemSprites::Load(weapon->projectileImageRef) : nullptr;
                    freeSupplyImage && picture)
                    freeSupplyImage->sprite = picture;
                SetText(freeSupplyTitle, "00000115", "Some Ammo!");
                break;
            }
            case RewardType::Armor:
                break;
        }
        if (freeSupplyQuantity) freeSupplyQuantity->text = std::to_string(supply->amount);
    }
    collectedToday = FreeSupplyCycle::CollectedToday(Clock::NowTicks());
    // Only the supply's half of the mark is touched here; the daily reward's half keeps its state.
    collectedToday ? HideExclamationMark(false, true) : ShowExclamationMark(false, true);
    SetOfferLooks();
}

void CrystalsMenuController::OnSupplyButton() {
    SoundManager::PlayButtonClick();
    Ref<CrystalsMenuController> self = this;
    // The first supply of a day is free and later ones cost an advertisement. The day is asked of
    // the clock, not of the cached collectedToday, and AdOffersUsable is tested again because the
    // button's look dates from the last frame.
    if (FreeSupplyCycle::CollectedToday(Clock::NowTicks())) {
        if (!AdOffersUsable()) return;
        if (adRewards) adRewards->rewardType = AdRewardSource::OtherSupply;
        AdsManager::ShowRewardedVideoWithCallback(this, [self](bool rewarded) {
            if (self) self->GetReward(rewarded);
        });
        return;
    }
    AnalyticsManager::Supplies1Tapped();
    if (adRewards) adRewards->rewardType = AdRewardSource::FirstSupply;
    // The free supply takes the same path as a watched advertisement, as if it had been rewarded.
    GetReward(true);
}

void CrystalsMenuController::GetReward(bool rewarded) {
    PlayerProgress* progress = PlayerProgress::Instance();
    if (!rewarded || !progress) return;
    // Must be read before Take, because a taken supply counts as the day's collection: read
    // afterwards, even the free one would look paid for and start the advertisement timer.
    const bool paidByAd = FreeSupplyCycle::CollectedToday(Clock::NowTicks());
    const std::optional<FreeSupplyCycle::Supply> supply =
        FreeSupplyCycle::Take(SupplyTable(), *progress, Clock::NowTicks());
    if (!supply) return;
    if (paidByAd) SceneMenus::ActivateAdTimer();
    collectedToday = true;
    // Calls the base version on purpose: this class's own ClosePopup would play a second click and
    // switch the money buttons back on while the reward popup takes over.
    PopUp::ClosePopup(true, nullptr);
    if (adRewards) {
        // Setup grants the reward at once, so the save below already contains it. Only ammunition
        // names a weapon; gold and gems pass kNoWeapon.
        adRewards->Setup(supply->type, supply->amount,
                         supply->type == RewardType::Ammo ? supply->weaponId : FreeSupplyCycle::kNoWeapon,
                         true, false, true, AdRewardsController::kBackToMoneyShop, true);
    }
    // The supply taken and granted reach the save together, before the popup's animation.
    Storage::SaveAndFlush();
    RefreshSupply();
}

// ---- 200 gold for an advertisement ----

void CrystalsMenuController::OnAdButton() {
    SoundManager::PlayButtonClick();
    if (!AdOffersUsable()) return;
    Ref<CrystalsMenuController> self = this;
    AdsManager::ShowRewardedVideoWithCallback(this, [self](bool rewarded) {
        if (self) self->GetGoldForAd(rewarded);
    });
}

void CrystalsMenuController::GetGoldForAd(bool rewarded) {
    // An advertisement that was not rewarded changes nothing: the shop stays open and the timer is
    // not started.
    if (!rewarded) return;
    AnalyticsManager::FreeGoldTapped();
    // Set before Setup, so the reward popup already knows the source when it shows the gold.
    if (adRewards) adRewards->rewardType = AdRewardSource::AdReward;
    PopUp::ClosePopup(true, nullptr);
    if (adRewards) {
        adRewards->Setup(RewardType::Gold, kAdGold, FreeSupplyCycle::kNoWeapon, true, false, true,
                         AdRewardsController::kBackToMoneyShop, true);
    }
    SceneMenus::ActivateAdTimer();
    Storage::SaveAndFlush();
}

// ---- looks ----

bool CrystalsMenuController::AdOffersUsable() const {
    // Both conditions are needed. The wait ends exactly at kSeconds, matching the strict
    // comparison for the countdown in SetOfferLooks, so the countdown never shows on a usable
    // offer.
    return AdsManager::IsRewardedVideoReady &&
           FreeGoldAdCooldown::SecondsSinceLastRewardedAd() >= FreeGoldAdCooldown::kSeconds;
}

// Both offers follow the shared cooldown and the advertisement's readiness; the supply waits
// for them only once the day's free one is taken.
void CrystalsMenuController::SetOfferLooks() {
    const bool adsUsable = AdOffersUsable();
    // Before the free supply is taken, this is true even during the cooldown; afterwards it equals
    // adsUsable.
    const bool supplyUsable = !collectedToday || adsUsable;
    if (watchAdBtn) watchAdBtn->interactable = adsUsable;
    if (watchAdBackground) watchAdBackground->color = adsUsable ? kAdLit : kGrey;
    if (freeSuppliesBtn) freeSuppliesBtn->interactable = supplyUsable;
    if (freeSupplyBackground) freeSupplyBackground->color = supplyUsable ? kSupplyLit : kGrey;
    if (freeSupplyAdImage) freeSupplyAdImage->SetActive(collectedToday);
    const int64_t since = FreeGoldAdCooldown::SecondsSinceLastRewardedAd();
    const bool cooling = since < FreeGoldAdCooldown::kSeconds;
    const std::string countdown =
        FreeGoldAdCooldown::CountdownText(static_cast<float>(FreeGoldAdCooldown::kSeconds - since));
    // When the cooldown is over but no advertisement is ready, the button is grey and still reads
    // "Watch Ad", since only a running cooldown gives a countdown.
    ShowOfferText(watchAdText, shownAdText, cooling ? countdown : "", "00000009", "Watch Ad");
    if (!collectedToday) {
        ShowOfferText(freeSupplyText, shownSupplyText, "", "00000099", "Free");
    } else {
        ShowOfferText(freeSupplyText, shownSupplyText, cooling ? countdown : "", "00000009", "Watch Ad");
    }
}

void CrystalsMenuController::Update() {
    // A new calendar day makes the supply free again while the shop is open.
    if (collectedToday && !FreeSupplyCycle::CollectedToday(Clock::NowTicks())) RefreshSupply();
    // Runs each frame because the cooldown and the advertisement's readiness change without
    // telling this popup.
    SetOfferLooks();
}

// ---- the mark on the money-shop button ----

void CrystalsMenuController::ShowExclamationMark(bool dailyReward, bool supply) {
    // The mark stands for two things at once, so showing it for either one switches it on and
    // notes that one as not taken. Without a mark the flags are not kept either.
    if (!crystalsBtnExclamationMark) return;
    crystalsBtnExclamationMark->SetActive(true);
    if (dailyReward) dailyTaken = false;
    if (supply) supplyTaken = false;
}

void CrystalsMenuController::HideExclamationMark(bool dailyReward, bool supply) {
    if (!crystalsBtnExclamationMark) return;
    if (dailyReward) dailyTaken = true;
    if (supply) supplyTaken = true;
    // Goes out only when both are taken: after (false, true) with the daily reward still waiting
    // the mark stays, and a later (true, false) switches it off.
    if (dailyTaken && supplyTaken) crystalsBtnExclamationMark->SetActive(false);
}

}  // namespace ff
