#pragma once
// The chest screen: opens one chest and hands out what is inside. The rewards are rolled and
// granted (and the save written) when the chest is set up, before it drops in; then it shakes
// until tapped, each tap flies one reward tile out, and at the end the player leaves or watches
// a rewarded advertisement to receive the same rewards again. Map chests, the beginner chests
// and the weekly chest of the daily calendar come here. Runs on real time, so it also works
// while a level is paused.
#include <array>
#include <functional>
#include <vector>

#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/frame/Singleton.h"
#include "src/frame/UiText.h"
#include "src/level/Provider.h"
#include "src/menus/AdReadyLook.h"
#include "src/menus/ChestRoll.h"
#include "src/menus/LevelChestScreen.h"
#include "src/menus/PopUp.h"
#include "src/menus/RewardContainer.h"

namespace ff {

class ChestMenuController : public Singleton<ChestMenuController>, public LevelChestScreen {
public:
    static constexpr int kChestKinds = 4;
    static constexpr float kTileSpacing = 260.0f;  // canvas units, divided by the camera's aspect
    static constexpr float kDropHeight = 80.0f;    // canvas units above its place
    static constexpr float kDropDelay = 0.3f;      // s after the set-up
    static constexpr float kIdleShakeWait = 2.0f;  // s between idle shakes
    static constexpr float kTapLockSeconds = 0.6f;
    static constexpr float kButtonLockSeconds = 1.0f;
    static constexpr float kFadeSeconds = 0.2f;

    Ref<RectTransform> chest;                            // the chest figure
    std::array<Ref<GameObject>, kChestKinds> chestObjs;  // one look per ChestType
    std::array<Ref<Image>, kChestKinds> chestTopsOpen;
    std::array<Ref<Image>, kChestKinds> chestTopsClosed;
    Ref<CanvasGroup> hand;
    Ref<Text> tapOnChestText;
    Ref<Button> openChestBtn;
    Ref<GameObject> indicator;
    Ref<Text> quantityText;
    std::vector<Ref<RewardContainer>> containers;
    Ref<Button> x2Btn;
    Ref<Button> closeBtn;
    Ref<Button> okBtn;
    Ref<Text> x2BtnText;
    Ref<Text> closeBtnText;
    Ref<CanvasGroup> chestCanvas;
    Ref<PopUp> doubledPopup;
    Ref<Button> doubledPopupOkBtn;
    bool levelChestOpened = false;  // set by every reset; the map walker waits for it

    // What the screen drives of its neighbours; a missing link is skipped.
    struct Links {
        std::function<void()> showMenu;
        // Reopens the daily rewards; the completion (may be empty) runs once they are open.
        std::function<void(std::function<void()> onComplete, bool fromMoneyShop)> openDailyReward;
        std::function<void()> openMoneyShop;
    };
    Links links;

    void Setup(ChestType kind, const ChestRewards& rewards, bool allowDouble, bool canvasShown,
               bool fromDaily, int beginnerIndex, bool fromCrystalsMenu);
    void SetCustomTexts();
    void Shake(bool independentUpdate);
    void OpenChest();
    void ShowButtons();
    void CloseMenu(bool equipNewItems);
    void Reset();

    int tilesLeft() const { return left; }
    bool opened() const { return isOpened; }
    const ChestRoll::Opening& lastOpening() const { return opening; }

    // The level map's chest stop.
    void OpenLevelChest(const LevelChest& row) override;
    bool LevelChestOpened() const override { return levelChestOpened; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    // The captions of the double and the close button, in the player's language.
    void ShowCaptions(const UiText& doubleCaption, const UiText& closeCaption);
    void Grant();
    void Drop();
    Routine IdleShake();
    void OpenChestType(ChestType kind);
    void OnAdsButton();
    void OnAdWatched(bool rewarded);
    void EquipOnClose(int armorId, int helmetId);
    float TileStep() const;
    // The row's position among the first four level chests of the tables; -1 for none.
    static int LevelChestPosition(const LevelChest& row);
    bool InLevel() const;

    ChestRoll::Opening opening;
    Vec2 chestRest;  // where the chest stands once it has dropped in
    ChestType kind = ChestType::wooden;
    bool isOpened = false;
    int left = 0;
    int launched = 0;
    bool allowDouble = true;
    bool fromDaily = false;
    bool fromCrystalsMenu = true;
    int beginnerIndex = -1;
    int levelChestPosition = -1;
    int sceneIndex = -1;
    bool doubled = false;
    AdReadyLook adLook;
    std::function<void()> equipOnClose;
    RoutineHandle idleShake;
    Ref<Image> blockingImage;
    std::vector<Subscription> clicks;
    ProviderToken levelChestSlot;
};

}  // namespace ff
