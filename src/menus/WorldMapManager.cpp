/*
 * Runs the world map screen from its start to the change of scene. Start hooks up the clicks,
 * shows the second island as open or locked by the number of passed levels, sets the floating
 * tweens going and lifts the curtain. A tap on an island goes through ChooseIsland, which either
 * opens a popup, with the screen's buttons switched off until it is closed, or stores the island
 * and leaves through LeaveWorldMap. The back button leaves by the same path without storing
 * anything.
 */
#include "src/menus/WorldMapManager.h"

#include "engine/time/Tween.h"
#include "src/frame/FadeManager.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/SoundManager.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"
#include "src/services/AnalyticsManager.h"

namespace ff {

namespace {
constexpr int kFirstIslandWithoutMap = IslandIndex::kIslandsWithLevelMap;

// Floats the rectangle to its local y + dy and back, for ever.
void FloatY(const Ref<RectTransform>& rect, float dy, float delay) {
    if (!rect) return;
    Transform* transform = rect->transform();
    // The target is fixed from the position at this call. One yoyo leg takes kFloatSeconds, so
    // with 5 seconds the rectangle is back at its start after 10.
    Tweens::LocalMove(transform, transform->localPosition() + Vec2{0.0f, dy}, WorldMapManager::kFloatSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetDelay(delay);
}
}  // namespace

bool WorldMapManager::SecondIslandOpen() {
    // Without a progress object the island counts as locked. With 50 levels to an island, 49
    // passed keep it shut and the 50th opens it.
    PlayerProgress* progress = PlayerProgress::Instance();
    return progress && progress->NumberPassedLevels() >= IslandIndex::kLevelsPerIsland;
}

void WorldMapManager::Start() {
    if (adButton) {
        adButton->clickSound = false;
        adButton->rewardEvent = AnalyticsManager::AdsButtonWorldMap;
    }
    for (int i = 0; i < IslandIndex::kWorldMapIslands; ++i) {
        // The index is captured by value, so each button keeps its own island after the loop has
        // ended.
        if (islandBtns[i]) clicks.push_back(islandBtns[i]->onClick.Subscribe([this, i] { ChooseIsland(i); }));
    }
    const bool secondOpen = SecondIslandOpen();
    if (secondOpen) {
        for (const Ref<GameObject>& item : island2LockedItems) {
            if (item) item->SetActive(false);
        }
    }
    if (backBtn) {
        clicks.push_back(
            backBtn->onClick.Subscribe([this] { LeaveWorldMap(ScenesLoader::Level_Map_Index); }));
    }
    // Either way out of a popup turns the buttons back on that OpenPopup turned off.
    for (const Ref<OkPopup>& popup : {lockedIslandPopup, underConstructionPopup}) {
        if (!popup) continue;
        for (const Ref<Button>& button : {popup->closeBtn, popup->okBtn}) {
            if (button) clicks.push_back(button->onClick.Subscribe([this] { ButtonsSetInteractable(true); }));
        }
    }
    Float();
    PlayerProgress* progress = PlayerProgress::Instance();
    if (secondOpen && progress) {
        if (!progress->HintOpenWorldMap()) progress->SetHintOpenWorldMap(true);
        // The hand shows until HintNewSeason is set, which ChooseIsland does on the first entry to
        // an island above 0.
        if (handOnSeason2) handOnSeason2->SetActive(!progress->HintNewSeason());
    }
    FadeManager::FadeOutDelayed(this, 0.075f);
}

void WorldMapManager::Float() {
    FloatY(islands, kIslandsFloat, 0.0f);
    for (const Ref<RectTransform>& cloud : clouds1) FloatY(cloud, kCloudsFloat, 0.0f);
    for (const Ref<RectTransform>& cloud : clouds2) FloatY(cloud, kCloudsFloat, 0.0f);
    for (const Ref<RectTransform>& cloud : clouds1) FloatY(cloud, kClouds1Sway, kCloudsSwayDelay);
    for (const Ref<RectTransform>& cloud : clouds2) FloatY(cloud, kClouds2Sway, kCloudsSwayDelay);
}

void WorldMapManager::ChooseIsland(int index) {
    const int island = IslandIndex::Checked(index, IslandIndex::kWorldMapIslands, "World map");
    // Islands without a level map are sorted out first, so they get the construction popup
    // whatever the number of passed levels.
    if (island >= kFirstIslandWithoutMap) {
        OpenPopup(underConstructionPopup);
        return;
    }
    if (island == 1 && !SecondIslandOpen()) {
        OpenPopup(lockedIslandPopup);
        return;
    }
    // Saved ahead of the scene load, so the choice is in place when the level map opens.
    Storage::SetInt(SaveKeys::CurrentIsland, island);
    PlayerProgress* progress = PlayerProgress::Instance();
    if (island > 0 && progress && !progress->HintNewSeason()) progress->SetHintNewSeason(true);
    LeaveWorldMap(ScenesLoader::Level_Map_Index);
}

void WorldMapManager::OpenPopup(const Ref<OkPopup>& popup) {
    ButtonsSetInteractable(false);
    if (popup) popup->OpenPopup(false, nullptr);
}

void WorldMapManager::LeaveWorldMap(int scene) {
    // The loader refuses a change while the curtain still lifts; the buttons stay usable for it.
    if (ScenesLoader::isChangingScene) return;
    SoundManager::PlayButtonClick();
    ButtonsSetInteractable(false);
    ScenesLoader::LoadScene(scene, true);
}

void WorldMapManager::ButtonsSetInteractable(bool interactable) {
    for (const Ref<Button>& button : islandBtns) {
        if (button) button->interactable = interactable;
    }
    for (const Ref<Button>& button : {backBtn, dailyRewardsBtn, goldBtn, gemsBtn}) {
        if (button) button->interactable = interactable;
    }
    if (adButton) adButton->FollowScreenButtons(interactable);
}

void WorldMapManager::ActivateAdTimer() {
    if (adButton) adButton->ActivateAdTimer();
}

}  // namespace ff
