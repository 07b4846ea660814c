#pragma once
// The world map, scene 7: four island buttons over a floating sea of islands and clouds. Island 0
// is always open, island 1 once 50 levels are passed (a lock popup before), islands 2 and 3 are
// under construction. Choosing an open island stores it as "CurrentIsland" and opens its level
// map. The screen carries the free-gold advertisement button and the money display. The scene
// builder fills the references; a missing one is skipped.
#include <array>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "src/frame/Singleton.h"
#include "src/menus/FreeGoldAdButton.h"
#include "src/menus/IslandIndex.h"
#include "src/menus/OkPopup.h"

namespace ff {

class WorldMapManager : public Singleton<WorldMapManager> {
public:
    static constexpr float kFloatSeconds = 5.0f;
    static constexpr float kIslandsFloat = -20.0f;  // canvas units
    static constexpr float kCloudsFloat = 20.0f;
    static constexpr float kCloudsSwayDelay = 1.5f;
    static constexpr float kClouds1Sway = -7.0f;
    static constexpr float kClouds2Sway = -13.0f;

    std::array<Ref<Button>, IslandIndex::kWorldMapIslands> islandBtns;
    Ref<Button> backBtn;
    Ref<Button> dailyRewardsBtn;  // hidden while the daily rewards are not in the game
    Ref<Button> goldBtn;
    Ref<Button> gemsBtn;
    Ref<FreeGoldAdButton> adButton;
    Ref<RectTransform> islands;
    std::vector<Ref<RectTransform>> clouds1;
    std::vector<Ref<RectTransform>> clouds2;
    std::vector<Ref<GameObject>> island2LockedItems;
    Ref<GameObject> handOnSeason2;
    Ref<OkPopup> lockedIslandPopup;
    Ref<OkPopup> underConstructionPopup;

    // A stored or bound index outside 0 to 3 counts as island 0.
    void ChooseIsland(int index);
    // The island and money buttons follow; the ads button only where its cooldown allows.
    void ButtonsSetInteractable(bool interactable);
    void ActivateAdTimer();
    bool activateTimer() const { return adButton && adButton->activateTimer(); }

    void Start() override;

private:
    void LeaveWorldMap(int scene);
    void Float();
    void OpenPopup(const Ref<OkPopup>& popup);
    static bool SecondIslandOpen();

    std::vector<Subscription> clicks;
};

}  // namespace ff
