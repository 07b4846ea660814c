/*
 * Runs the island map after the scene is built: places the scroll, opens the reachable levels,
 * shows hints and prompts, and leaves for other scenes. Start does this in a fixed order, with
 * scroll placement depending on a finished canvas layout. A tap on a banner goes through
 * GoToLevel, which records the chosen level and sends the walking figure there. LoadScene stores
 * map offsets that PlaceContent can read on a later visit. Those offsets share one convention: the
 * negated map x at the middle of the view.
 */
#include "src/menus/LevelMapManager.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "src/frame/FadeManager.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/SoundManager.h"
#include "src/menus/FollowPath.h"
#include "src/menus/GreyLook.h"
#include "src/menus/LevelInfoPanel.h"
#include "src/menus/LevelMapPath.h"
#include "src/progress/GameSession.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"
#include "src/services/AnalyticsManager.h"

namespace ff {

namespace {
constexpr float kBannerJumpHeight = 30.0f;
constexpr float kBannerJumpSeconds = 1.0f;
constexpr float kBannerPressScale = 0.9f;
constexpr float kBannerPressSeconds = 0.1f;

// Accepts unset references, so callers can pass optional buttons without checking them.
void SetInteractable(const Ref<Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}
}  // namespace

// The layout names the banners with this same function, so a name built here matches the object in
// the scene.
std::string LevelMapManager::LevelButtonName(int globalLevel) {
    return "LevelBtn" + std::to_string(globalLevel);
}

// Static, so it cannot use Passed(). Without a PlayerProgress it names level 1, and once an island
// is finished the name belongs to a level of the next one.
std::string LevelMapManager::NextLevelButtonName() {
    PlayerProgress* progress = PlayerProgress::Instance();
    return LevelButtonName((progress ? progress->NumberPassedLevels() : 0) + 1);
}

int LevelMapManager::Passed() const {
    PlayerProgress* progress = PlayerProgress::Instance();
    return progress ? progress->NumberPassedLevels() : 0;
}

// Turns the content's left edge into the offset convention. In a view 1280 wide, a left edge at
// -360 gives -1000, meaning map x 1000 is in the middle.
float LevelMapManager::ContentX() const {
    if (!mapContent || !scroll) return 0.0f;
    return mapContent->anchoredPosition().x - scroll->GetComponent<RectTransform>()->rect().width * 0.5f;
}

// Inverse of ContentX, but kept within the map's ends. With a view of 1280 and a map of 3000,
// -1000 puts the left edge at -360, while -3000 would put it at -2360 and stops at -1720. Levels
// near either end therefore cannot reach the middle.
void LevelMapManager::SetContentX(float x) {
    if (!mapContent || !scroll) return;
    const float viewWidth = scroll->GetComponent<RectTransform>()->rect().width;
    // The min keeps the lower bound from exceeding 0 when the map is narrower than the view;
    // std::clamp requires ordered bounds.
    const float farEnd = std::min(0.0f, viewWidth - mapContent->sizeDelta().x);
    const float left = std::clamp(x + viewWidth * 0.5f, farEnd, 0.0f);
    mapContent->SetAnchoredPosition({left, mapContent->anchoredPosition().y});
}

// The figure's distance from the middle of the view, positive to the right. ContentX() - PlayerX()
// is then the offset that centres it: -1000 with the figure at 1200 gives 200, and so -1200.
float LevelMapManager::PlayerX() const {
    return ContentX() + (player ? player->anchoredPosition().x : 0.0f);
}

// index counts from 0 and LevelPosition from 1, hence the + 1.
float LevelMapManager::OffsetOfLevelButton(int index) const {
    return -PathOfIsland(islandIndex).LevelPosition(index + 1).x;
}

// Reads mapContent without a check, so the caller must have made sure it is set, as PlaceContent
// does.
float LevelMapManager::StoredOffsetOr(const char* key, float fallback) const {
    if (!Storage::HasKey(key)) return fallback;
    const float stored = Storage::GetFloat(key);
    // A usable offset lies between minus the map's width and 0. The finite test also turns away
    // NaN and infinities before they reach the scroll position.
    if (std::isfinite(stored) && stored <= 0.0f && stored >= -mapContent->sizeDelta().x) return stored;
    Log::Warning("LevelMapManager: stored map offset ", key, " = ", stored, " lies off the map; ignored");
    return fallback;
}

void LevelMapManager::Start() {
    Canvas::ForceUpdateCanvases();  // the scroll view's width is needed at once
    PlaceContent();
    WireButtons();
    ShowShopOrKeeper();
    ShowHints();
    SetupTotem();
    PromptRating();
    // Comes last, so the map is already placed and its hints set when the fade begins.
    FadeManager::FadeOutDelayed(this, ScenesLoader::kFadeSeconds * 0.5f);
}

void LevelMapManager::PlaceContent() {
    if (!mapContent) return;
    const int passed = Passed();
    const MapPlacementInput in = ReadMapPlacementInput(islandIndex);
    // Level to centre when no stored offset applies. The clamp keeps it on this island: a finished
    // island gives its last level, and one beyond the player's progress gives level 1.
    const int next = std::clamp(passed + 1 - islandIndex * kLevelsPerIsland, 1, kLevelsPerIsland);
    const float centreNext = OffsetOfLevelButton(next - 1);
    switch (ChooseMapScroll(in)) {
        case MapScroll::PlayerPosition:
            SetContentX(StoredOffsetOr(SaveKeys::MapPlayerPosition, centreNext));
            break;
        case MapScroll::FarEnd:
            // Deliberately past the end; SetContentX stops it at the last full view of the map.
            SetContentX(-mapContent->sizeDelta().x);
            break;
        case MapScroll::ProgressNext:
            SetContentX(StoredOffsetOr(SaveKeys::MapProgressNext, centreNext));
            break;
        case MapScroll::Progress:
            SetContentX(StoredOffsetOr(SaveKeys::MapProgress, centreNext));
            break;
    }
}

void LevelMapManager::ShowShopOrKeeper() {
    PlayerProgress* progress = PlayerProgress::Instance();
    // Without a PlayerProgress the shop counts as locked and the keeper is shown.
    const bool unlocked = progress && progress->IsShopUnlocked();
    if (shopBtn) shopBtn->gameObject()->SetActive(unlocked);
    if (shopKeeper) shopKeeper->SetActive(!unlocked);
}

void LevelMapManager::ShowHints() {
    const int passed = Passed();
    if (handOnLevel2) handOnLevel2->SetActive(passed == 1);
    PlayerProgress* progress = PlayerProgress::Instance();
    if (handOnWorldMapBtn)
        handOnWorldMapBtn->SetActive(progress && !progress->HintOpenWorldMap() && passed >= kLevelsPerIsland);
}

// With 4 levels passed, banners 1 to 5 get a click handler, 5 also hops, and 6 onwards turn grey.
// On a fully passed island no banner hops, because the next level is not on it.
void LevelMapManager::WireButtons() {
    const int passed = Passed();
    for (size_t i = 0; i < levels.size(); ++i) {
        Button* button = levels[i].Get();
        if (!button) continue;
        const int level = static_cast<int>(i) + 1;
        const int global = islandIndex * kLevelsPerIsland + level;
        auto* banner = button->GetComponent<Image>();
        if (global > passed + 1) {
            if (banner) banner->sprite = GreyLookOf(banner->sprite);
            // Skipping the subscription is what locks a level: GoToLevel does not compare the
            // level with the player's progress.
            continue;
        }
        clicks.push_back(button->onClick.Subscribe([this, level] { GoToLevel(level); }));
        if (global == passed + 1) StartCoroutine(JumpNextBanner(button->GetComponent<RectTransform>()));
    }
    if (backBtn)
        clicks.push_back(backBtn->onClick.Subscribe([this] { LoadScene(ScenesLoader::Main_Menu_Index); }));
    if (worldMapBtn) {
        clicks.push_back(
            worldMapBtn->onClick.Subscribe([this] { LoadScene(ScenesLoader::World_Map_Index); }));
    }
    if (shopBtn)
        clicks.push_back(shopBtn->onClick.Subscribe([this] { LoadScene(ScenesLoader::Shop_Scene_Index); }));
    if (rateUsBtn) {
        clicks.push_back(rateUsBtn->onClick.Subscribe([this] {
            SoundManager::PlayButtonClick();
            if (rateUsController) rateUsController->OpenPanel(RateUsController::kFromButton);
        }));
    }
}

void LevelMapManager::SetupTotem() {
    PlayerProgress* progress = PlayerProgress::Instance();
    if (totem && progress) totem->Setup(progress->ManaTimer(), progress->CurrentMana(), progress->MaxMana());
}

// Once at 5 and once at 10 passed levels, never after the player went to the store page.
void LevelMapManager::PromptRating() {
    PlayerProgress* progress = PlayerProgress::Instance();
    if (!progress || !rateUsController) return;
    const int passed = Passed();
    if (!RateUsController::PromptsAt(passed, progress->RateUsAfterLevel5(), progress->RateUsAfterLevel10(),
                                     progress->RateUsClicked()))
        return;
    // The flag is saved as soon as the panel opens, whatever the player answers. The else branch
    // treats any count other than 5 as 10, so another prompting count in PromptsAt would need a
    // branch of its own.
    rateUsController->OpenPanel(passed);
    if (passed == 5) {
        AnalyticsManager::RateUsLevel5();
        progress->SetRateUsAfterLevel5(true);
    } else {
        AnalyticsManager::RateUsLevel10();
        progress->SetRateUsAfterLevel10(true);
    }
}

Routine LevelMapManager::JumpNextBanner(Ref<RectTransform> banner) {
    while (banner) {
        co_await WaitForSeconds(kBannerJumpEvery);
        auto panelClosed = [] {
            return !LevelInfoPanel::Instance() || !LevelInfoPanel::Instance()->isPanelOpen;
        };
        // Holds the hop back while the level panel is open; a missing panel counts as closed.
        co_await WaitUntil(panelClosed);
        // The banner may have been destroyed during either wait, so the reference is tested again
        // before use.
        if (!banner) co_return;
        // Hops in the content's frame, so a scroll during the jump carries the banner along.
        const Vec2 rest = banner->anchoredPosition();
        // The absolute sine over one full turn makes two hops: 30 units up at t = 0.25 and 0.75,
        // back on the ground at 0.5 and 1.
        Tweens::To(
            banner->gameObject(), [] { return 0.0f; },
            [banner, rest](float t) {
                if (banner)
                    banner->SetAnchoredPosition(
                        {rest.x, rest.y + kBannerJumpHeight * std::fabs(std::sin(t * 2.0f * kPi))});
            },
            1.0f, kBannerJumpSeconds);
        co_await WaitForSeconds(kBannerJumpSeconds);
        // Returns to the exact rest position, so that small leftovers cannot add up from one round
        // to the next.
        if (banner) banner->SetAnchoredPosition(rest);
    }
}

// level counts from 1 on this island. Taps are ignored while the panel is open, for numbers
// without a button, and while the banner is resting from an earlier tap.
void LevelMapManager::GoToLevel(int level) {
    LevelInfoPanel* panel = LevelInfoPanel::Instance();
    if (panel && panel->isPanelOpen) return;
    if (level < 1 || level > static_cast<int>(levels.size())) return;
    Button* button = levels[static_cast<size_t>(level - 1)].Get();
    if (!button || !button->IsInteractable()) return;
    SoundManager::PlayIfPresent(AudioEventType::LevelBanner);
    StartCoroutine(RestLevelButton(button));
    Sequence::Create(button->gameObject())
        .Append(Tweens::Scale(button->transform(), kBannerPressScale, kBannerPressSeconds))
        .Append(Tweens::Scale(button->transform(), 1.0f, kBannerPressSeconds));
    const int global = islandIndex * kLevelsPerIsland + level;
    GameSession::CurrentLevel = global;
    // True for a first attempt, false for a replay: with 4 passed, level 5 stores true and level 4
    // false. This and CurrentLevel are set before the figure is told to walk.
    Storage::SetBool(SaveKeys::IsPlayingNextUnlocked, Passed() < global);
    if (FollowPath* walker = FollowPath::Instance()) walker->MoveTo(level, true, false);
}

// Uses the button at once, so it must be valid on entry; only after the wait can it be gone.
Routine LevelMapManager::RestLevelButton(Ref<Button> button) {
    button->interactable = false;
    co_await WaitForSeconds(kRetapSeconds);
    if (button) button->interactable = true;
}

void LevelMapManager::LoadScene(int sceneIndex) {
    SoundManager::PlayButtonClick();
    ButtonsSetActive(false);
    LevelBtnsSetInteractable(false);
    if (sceneIndex == ScenesLoader::Level_Scene_Index) {
        Storage::SetBool(SaveKeys::ContinueAfterLevel, false);
        // Stores the offset that centres the figure, not the current scroll, so the player may
        // have scrolled elsewhere before leaving.
        Storage::SetFloat(SaveKeys::MapPlayerPosition, ContentX() - PlayerX());
    }
    const int count = static_cast<int>(levels.size());
    // Index of the next level within its island. With k = 4 the offsets of levels 5 and 6 are
    // stored; at the last button only MapProgress is written and MapProgressNext keeps its earlier
    // value.
    const int k = Passed() % kLevelsPerIsland;
    if (k < count) {
        Storage::SetFloat(SaveKeys::MapProgress, OffsetOfLevelButton(k));
        if (k + 1 < count) Storage::SetFloat(SaveKeys::MapProgressNext, OffsetOfLevelButton(k + 1));
    } else if (k >= 1) {
        Storage::SetFloat(SaveKeys::MapProgress, OffsetOfLevelButton(k - 1));
        Storage::SetFloat(SaveKeys::MapProgressNext, OffsetOfLevelButton(k - 1));
    }
    ScenesLoader::LoadScene(sceneIndex, true);
}

void LevelMapManager::FadeMenu(bool show, std::function<void()> onComplete) {
    // Changes when the fade starts, not when it ends, so a repeated HideMenu or ShowMenu during
    // the fade is ignored.
    menuShown = show;
    // The caged shopkeeper stands in the world, over which the money shop opens.
    if (shopKeeper && PlayerProgress::Instance() && !PlayerProgress::Instance()->IsShopUnlocked())
        shopKeeper->SetActive(show);
    // Input stops as soon as hiding begins but returns only when showing has finished, so a half
    // visible menu cannot be pressed.
    if (menuGroup && !show) menuGroup->interactable = false;
    Ref<CanvasGroup> group = menuGroup;
    Ref<CanvasGroup> info = levelInfoCanvas;
    const float from = show ? 0.0f : 1.0f;
    Tweens::To(
        gameObject(), [from] { return from; },
        [group, info](float alpha) {
            if (group) group->alpha = alpha;
            if (info) info->alpha = alpha;
        },
        show ? 1.0f : 0.0f, kMenuFadeSeconds)
        .OnComplete([group, show, onComplete = std::move(onComplete)] {
            if (group && show) group->interactable = true;
            if (onComplete) onComplete();
        });
}

// When the menu is already hidden, onComplete is dropped without being called, so a caller must
// not wait for it. ShowMenu does the same when the menu is already shown.
void LevelMapManager::HideMenu(std::function<void()> onComplete) {
    if (!menuShown) return;
    FadeMenu(false, std::move(onComplete));
}

void LevelMapManager::ShowMenu(std::function<void()> onComplete) {
    if (menuShown) return;
    FadeMenu(true, std::move(onComplete));
}

void LevelMapManager::HideUI() {
    if (footer) footer->SetActive(false);
    if (backBtn) backBtn->gameObject()->SetActive(false);
    if (handOnLevel2) handOnLevel2->SetActive(false);
}

void LevelMapManager::ShowUI() {
    if (footer) footer->SetActive(true);
    if (backBtn) backBtn->gameObject()->SetActive(true);
    // The condition from ShowHints is repeated here, or the hand would appear for players past
    // level 2.
    if (handOnLevel2 && Passed() == 1) handOnLevel2->SetActive(true);
}

// Changes whether the buttons respond, not whether they are visible. The rating and advertisement
// buttons are not in the list and keep their state.
void LevelMapManager::ButtonsSetActive(bool active) {
    for (const Ref<Button>& button : {addGoldBtn, addGemsBtn, worldMapBtn, backBtn, shopBtn})
        SetInteractable(button, active);
    LevelBtnsSetInteractable(active);
}

void LevelMapManager::LevelBtnsSetInteractable(bool interactable) {
    for (const Ref<Button>& button : levels) SetInteractable(button, interactable);
}

// Scrolls until the figure is in the middle, or as near as the map's ends allow. The target is
// worked out once at the start, so a figure that keeps walking is not followed.
void LevelMapManager::GoToPlayer(float duration) {
    SoundManager::PlayIfPresent(AudioEventType::Pop_up);
    if (!scroll) return;
    // Dragging and leftover momentum would move the content against the tween, so both are stopped
    // here and allowed again once it completes.
    scroll->inertia = false;
    scroll->horizontal = false;
    scroll->StopMovement();
    const float from = ContentX();
    Ref<ScrollRect> view = scroll;
    Tweens::To(
        gameObject(), [from] { return from; }, [this](float x) { SetContentX(x); }, ContentX() - PlayerX(),
        duration)
        .OnComplete([view] {
            if (!view) return;
            view->inertia = true;
            view->horizontal = true;
        });
}

}  // namespace ff
