#pragma once
// The main menu's five beginner chests, opened one after the other, each for one rewarded
// advertisement. The row shows the opened chests open and the next one highlighted; the info
// button previews what the unopened ones hold. "BeginnerChest" counts the chests opened (0..5)
// and is written before the chest is granted, so a restart mid-opening neither loses nor repeats it.
#include <array>
#include <functional>

#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/menus/AdReadyLook.h"
#include "src/menus/PopUp.h"

namespace ff {

class ChestsPopup : public PopUp {
public:
    static constexpr int kChests = 5;
    static constexpr float kPreviewStep = 0.2f;  // s between two chests of the preview
    static constexpr float kPreviewHold = 5.0f;  // s the contents stay shown
    static constexpr float kResetDelay = 0.3f;   // s after a close

    std::array<Ref<Image>, kChests> closedCovers;
    std::array<Ref<Image>, kChests> openedCovers;
    std::array<Ref<CanvasGroup>, kChests> chestscontents;
    std::array<Ref<GameObject>, kChests> highlights;
    Ref<Button> claimBtn;
    Ref<Button> infoBtn;
    Ref<Button> chestsBtn;  // the main menu's button leading here
    std::function<void()> showMenu;

    // The stored count, within 0..5.
    static int OpenedCount();
    void OpenPopup(bool independentUpdate, Action onComplete) override;
    // Opens chest n (1..5) on the chest screen.
    void OpenChest(int n);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void OnAdsButton();
    void OnAdWatched(bool rewarded);
    void CloseFromButton();
    void ShowCovers();
    void ResetPreview();
    Routine AnimateChestContent();

    int opened = 0;
    RoutineHandle preview;
    AdReadyLook adLook;
    std::vector<Subscription> clicks;
};

}  // namespace ff
