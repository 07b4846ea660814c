#pragma once
// The level map (scene 5): one island's 50 level nodes along a scrolling map, the walking figure
// that goes to the tapped level, the level panel it opens on arrival, and the way back to the
// main menu and on to the world map. It restores the map's scroll from the stored offsets and
// stores them again when it leaves.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/frame/Singleton.h"
#include "src/menus/FreeGoldAdButton.h"
#include "src/menus/MapPlacement.h"
#include "src/menus/RateUsController.h"
#include "src/menus/TotemController.h"

namespace ff {

class LevelMapManager : public Singleton<LevelMapManager> {
public:
    static constexpr float kMenuFadeSeconds = 0.2f;
    static constexpr float kRetapSeconds = 1.0f;  // a tapped level button rests this long
    static constexpr float kBannerJumpEvery = 3.0f;

    // The button of a global level number; the next level's is the one a new player taps.
    static std::string LevelButtonName(int globalLevel);
    static std::string NextLevelButtonName();

    int islandIndex = 0;
    Ref<ScrollRect> scroll;
    Ref<RectTransform> mapContent;
    Ref<CanvasGroup> menuGroup;        // the map's own interface, faded with the menu
    Ref<CanvasGroup> levelInfoCanvas;  // the level panel's canvas
    std::vector<Ref<Button>> levels;   // the island's level buttons, in level order
    Ref<GameObject> footer;
    Ref<Button> backBtn;
    Ref<Button> worldMapBtn;
    Ref<Button> shopBtn;          // shown once the shop is unlocked
    Ref<GameObject> shopKeeper;   // the caged shopkeeper, shown while the shop is locked
    Ref<Button> addGoldBtn;
    Ref<Button> addGemsBtn;
    Ref<FreeGoldAdButton> adsBtn;  // the free-gold advertisement with the shared cooldown
    Ref<GameObject> handOnLevel2;
    // Points the way to the second island once the first is won, until the world map is seen.
    Ref<GameObject> handOnWorldMapBtn;
    Ref<RectTransform> player;  // the walking figure, a child of the content
    Ref<Button> rateUsBtn;
    Ref<RateUsController> rateUsController;
    Ref<TotemController> totem;

    bool isMenuShown() const { return menuShown; }
    // The content's x as the scroll shows it: the map's left edge relative to the screen centre.
    float ContentX() const;
    void SetContentX(float x);
    // Where the figure stands, relative to the screen centre.
    float PlayerX() const;

    void Start() override;

    void GoToLevel(int level);
    void LoadScene(int sceneIndex);
    void HideMenu(std::function<void()> onComplete = nullptr);
    void ShowMenu(std::function<void()> onComplete = nullptr);
    void HideUI();
    void ShowUI();
    void ButtonsSetActive(bool active);
    void LevelBtnsSetInteractable(bool interactable);
    void GoToPlayer(float duration);

private:
    bool menuShown = true;
    std::vector<Subscription> clicks;
    int Passed() const;
    void PlaceContent();
    void WireButtons();
    void ShowShopOrKeeper();
    void ShowHints();
    void SetupTotem();
    void PromptRating();
    void FadeMenu(bool show, std::function<void()> onComplete);
    Routine JumpNextBanner(Ref<RectTransform> banner);
    Routine RestLevelButton(Ref<Button> button);
    float StoredOffsetOr(const char* key, float fallback) const;
    float OffsetOfLevelButton(int index) const;
};

}  // namespace ff
