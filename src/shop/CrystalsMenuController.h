#pragma once
// The money shop: gold for gems (each offer confirmed), the supply of the day (the first of each
// calendar day free, every further one for a rewarded advertisement), 200 gold for a rewarded
// advertisement, and the way to the daily rewards. Every grant is shown by the reward popup. The
// two advertisement offers wait for the free-gold cooldown the scene menus share. It owns the
// mark on the scene's money-shop button.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/menus/DailyRewardsPopup.h"
#include "src/menus/PopUp.h"
#include "src/progress/RewardRecords.h"
#include "src/shop/AdRewardsController.h"
#include "src/shop/BuyCoin.h"

namespace ff {

enum class MoneyShopSection { start = 0, gems = 1, gold = 2, end = 3 };

class CrystalsMenuController : public PopUp {
public:
    static constexpr int kAdGold = 200;
    static constexpr Color kAdLit{1.0f, 0.5f, 0.0f, 1.0f};
    static constexpr Color kSupplyLit{1.0f, 0.85f, 0.0f, 1.0f};
    static constexpr Color kGrey{0.33f, 0.33f, 0.33f, 1.0f};

    Ref<Button> dailyRewardBtn;
    Ref<Button> watchAdBtn;
    Ref<Image> watchAdBackground;
    Ref<Text> watchAdText;
    std::vector<Ref<BuyCoin>> coinBtns;
    Ref<Button> freeSuppliesBtn;
    Ref<Image> freeSupplyBackground;
    Ref<Text> freeSupplyText;
    Ref<Text> freeSupplyTitle;
    Ref<Image> freeSupplyImage;
    Ref<Text> freeSupplyQuantity;
    Ref<GameObject> freeSupplyAdImage;
    std::array<std::shared_ptr<Sprite>, 2> rewardSprites;  // gold, gems
    Ref<GameObject> crystalsBtnExclamationMark;            // may be absent
    Ref<AdRewardsController> adRewards;
    Ref<DailyRewardsPopup> dailyPopup;

    // The scene's money shop, while one exists.
    static CrystalsMenuController* Instance();

    void OpenPopup(bool independentUpdate, Action onComplete) override;
    void ClosePopup(bool independentUpdate, Action onComplete) override;
    void InstantClosePopup();
    void OpenShop(MoneyShopSection section, bool independentUpdate);
    void OpenDailyReward(Action onComplete, bool fromCrystalsMenu);
    // Takes the current supply (after an advertisement when one was taken today already).
    void GetReward(bool rewarded);
    void GetGoldForAd(bool rewarded);
    void ShowExclamationMark(bool dailyReward, bool supply);
    void HideExclamationMark(bool dailyReward, bool supply);
    void RefreshSupply();

    bool colletedFreeSupply() const { return collectedToday; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnSupplyButton();
    void OnAdButton();
    bool AdOffersUsable() const;
    void SetOfferLooks();

    bool collectedToday = false;
    bool dailyTaken = false;
    bool supplyTaken = false;
    std::string shownAdText;
    std::string shownSupplyText;
    std::vector<Subscription> clicks;
};

}  // namespace ff
