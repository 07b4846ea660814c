#pragma once
// The reward popup: shows a reward of gold, gems or ammunition on a tile, grants it at once, and
// offers to grant it a second time for a rewarded advertisement (the x2 offer). It serves the money
// shop's free supply and advertisement offers and the daily rewards, and when it closes it returns
// to where it was opened from: the scene's menu, the money shop or the daily rewards. The reward
// tile and the scene menus belong to the menu screens; the scene that holds the popup plugs them
// into `links`, and a missing link is skipped.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/menus/PopUp.h"
#include "src/progress/RewardRecords.h"

namespace ff {

enum class AdRewardSource { FirstSupply = 0, OtherSupply = 1, AdReward = 2 };

class AdRewardsController : public Component {
public:
    // Where the popup returns to when it closes.
    static constexpr int kBackToSceneMenu = 0;
    static constexpr int kBackToMoneyShop = 1;
    static constexpr int kBackToDailyRewards = 2;
    static constexpr const char* kLabelId = "00000130";
    static constexpr int kLabelFitFrames = 3;
    static constexpr float kCloseDelay = 0.5f;        // s before the close button opens beside the x2 offer
    static constexpr float kCloseLockSeconds = 1.0f;  // real time
    static constexpr float kFadeSeconds = 0.2f;       // real time

    // What the popup drives of its neighbours: the reward tile (Setup, Launch, the second count
    // of a doubling, Reset, shown or hidden) and the scene's menu and money-shop router.
    struct Links {
        std::function<void(RewardType type, int amount, int weaponId)> setupTile;
        std::function<void(bool independentUpdate)> launchTile;
        std::function<void()> doubleTile;
        std::function<void()> resetTile;
        std::function<void(bool shown)> showTile;
        std::function<void()> showMenu;
        std::function<void()> hideMenu;
        std::function<void()> openMoneyShop;
        // Opens the daily rewards; the completion (may be empty) runs when they close.
        std::function<void(std::function<void()> onComplete, bool openMoneyShopAfter)> openDailyReward;
    };
    Links links;

    Ref<CanvasGroup> chestCanvas;  // its object's image blocks input while the popup is up
    Ref<Button> x2Btn;
    Ref<Image> x2BtnImage;
    Ref<Text> x2Value;
    Ref<Text> x2ValueArabic;  // the label of the right-to-left languages
    std::vector<Ref<Text>> x2BonusTexts;
    Ref<Image> currencyImage;
    Ref<Image> currencyImageArabic;
    std::array<std::shared_ptr<Sprite>, 2> currencyImages;  // 0 gold, 1 gems
    Ref<Button> closeBtn;
    Ref<Button> okBtn;
    Ref<PopUp> doubledPopup;
    Ref<Button> doubledPopupOkBtn;  // its OK; its close button is the popup's own
    AdRewardSource rewardType = AdRewardSource::OtherSupply;

    // Shows the reward and grants it once. weaponIndex is a weapon id, or -1 to draw one of the
    // owned weapons but the first.
    void Setup(RewardType type, int amount, int weaponIndex, bool allowDouble, bool instantMenuHide,
               bool independentUpdate, int backTo, bool openCrystalsAfterDaily);
    // Grants the reward a second time (once per reward) and confirms it.
    void GetDoubled();
    void CloseMenu();

    // The last reward's grant: what it adds each time it runs.
    struct Grant {
        int gold = 0;
        int gems = 0;
        int ammunition = 0;
        int weaponId = -1;
    };
    const Grant& CurrentGrant() const { return grant; }
    // The largest font size of the x2 label for a language, label length and camera aspect; none
    // when the language keeps the size (every label is then only frozen at its fitted size).
    static std::optional<int> LabelFontSize(std::string_view languageCode, int length, float aspect);

    void Start() override;
    void Update() override;

private:
    void OnAdsButton();
    void OnAdWatched(bool rewarded);
    void AddItemsToInventory(const Grant& amounts) const;
    void SetLabel(int amount);
    void FitLabel(Text* label);
    void Reveal(bool allowDouble, bool independentUpdate);
    void FadeCanvasOut(std::function<void()> then);
    void ResetPopup();
    void SetLook(bool lit);
    int DrawWeapon() const;

    Grant grant;
    int backTo = kBackToSceneMenu;
    bool openCrystalsAfterDaily = true;
    bool doubled = false;
    bool litLook = true;
    int sceneIndex = -1;
    Ref<Image> blockingImage;
    struct Look {
        Ref<Image> image;
        std::shared_ptr<Sprite> plain;
        std::shared_ptr<Sprite> grey;
    };
    std::vector<Look> looks;
    std::vector<Subscription> listeners;
};

}  // namespace ff
