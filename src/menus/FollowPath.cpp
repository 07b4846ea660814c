/*
 * Places the player's figure on the level map and walks it along the island's waypoints. Start
 * picks the path and the start level, then Place puts the figure down and may send it on to the
 * next level through MoveTo. MoveTo keeps a single Walk routine running; Walk goes from waypoint
 * to waypoint, may pause in OpenChest, and ends in Arrive, which stores the level. These steps
 * share the waypoint index, the walker state and the running sound, while Update reads state and
 * position to bob the body and show the edge arrows.
 */
#include "src/menus/FollowPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "src/frame/SoundManager.h"
#include "src/level/Provider.h"
#include "src/menus/Level.h"
#include "src/menus/LevelChestScreen.h"
#include "src/menus/LevelInfoPanel.h"
#include "src/menus/LevelMapManager.h"
#include "src/menus/UIEffects.h"
#include "src/progress/GameSession.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"

namespace ff {

namespace {
// A squared distance, so the limit is 0.00001 canvas units. So tight a test works because
// MoveTowards returns the target itself on its last step.
constexpr float kAtSquared = 1e-10f;
constexpr float kViewHalfHeight = 360.0f;  // canvas units: the map view is 720 high
constexpr float kArrowTravel = 0.6f * FollowPath::kMapUnit;
constexpr float kArrowSeconds = 0.3f;
// About 1.78, which makes kIndicatorReach (8.89 + 0.3) * 64, about 588 units, a little inside the
// view's half width of 640.
constexpr float kAspect = 1280.0f / 720.0f;  // the map view's width / height
// The arrow shows once the figure is this far from the screen centre, near the screen's edge.
constexpr float kIndicatorReach = (kAspect * 5.0f + 0.3f) * FollowPath::kMapUnit;
constexpr float kBobHeight = 5.0f;
constexpr float kBobRate = 16.0f;  // radians per second

bool At(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y < kAtSquared;
}

// Does not overshoot: from 0 to 10 in steps of 4 it gives 4, 8, 10. The zero-length test guards
// the division.
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const Vec2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= maxStep || length == 0.0f) return to;
    return from + d * (maxStep / length);
}

SoundManager* Sounds() {
    return SoundManager::Instance();
}

void OpenPanel() {
    if (LevelInfoPanel* panel = LevelInfoPanel::Instance()) panel->StartCoroutine(panel->ShowLevelInfo());
}

const LevelChest* ChestRowAfter(int globalLevel) {
    PlayerProgress* progress = PlayerProgress::Instance();
    if (!progress) return nullptr;
    for (const LevelChest& row : progress->RewardsManager().levelChests) {
        if (row.unlockAfterLevel == globalLevel) return &row;
    }
    return nullptr;
}

// Levels count from 1 and the button list from 0. The Level component sits on the button's parent;
// a gap anywhere in that chain gives null.
Level* NodeOf(int level) {
    LevelMapManager* map = LevelMapManager::Instance();
    if (!map || level < 1 || level > static_cast<int>(map->levels.size())) return nullptr;
    Button* button = map->levels[static_cast<size_t>(level - 1)].Get();
    Transform* node = button ? button->transform()->parent() : nullptr;
    return node ? node->GetComponent<Level>() : nullptr;
}
}  // namespace

Vec2 FollowPath::Position() const {
    auto* rect = GetComponent<RectTransform>();
    return rect ? rect->anchoredPosition() : Vec2{};
}

void FollowPath::SetPosition(Vec2 position) {
    if (auto* rect = GetComponent<RectTransform>()) rect->SetAnchoredPosition(position);
}

// The content scrolls under a fixed view, so the centre in the content's frame is the negated
// offset: content at -500 puts x = 500 in the middle.
float FollowPath::ViewCentreX() const {
    LevelMapManager* map = LevelMapManager::Instance();
    return map ? -map->ContentX() : 0.0f;
}

void FollowPath::Start() {
    LevelMapManager* map = LevelMapManager::Instance();
    island = map ? map->islandIndex : 0;
    path = &PathOfIsland(island);
    if (body) bodyRest = body->anchoredPosition();
    start = ChooseMapStart(ReadMapPlacementInput(island));
    walkerState = WalkerState::None;
    // levelWaypoints is indexed by the level number itself, with no minus one.
    waypoint = path->levelWaypoints[static_cast<size_t>(start.startLevel)];
    StartCoroutine(Place());
    auto scrollBack = [] {
        if (LevelMapManager* manager = LevelMapManager::Instance()) manager->GoToPlayer(kScrollBackSeconds);
    };
    if (leftBtn) leftClick = leftBtn->onClick.Subscribe(scrollBack);
    if (rightBtn) rightClick = rightBtn->onClick.Subscribe(scrollBack);
}

Routine FollowPath::Place() {
    co_await EndOfFrame();
    SetPosition(path->LevelPosition(start.startLevel));
    if (LevelMapManager* map = LevelMapManager::Instance()) map->LevelBtnsSetInteractable(false);
    // Until here indicatorShown is true and placed is false, so no arrow points at a figure that
    // still has its scene position. Both change only after SetPosition.
    indicatorShown = false;
    placed = true;
    co_await WaitForSeconds(kPlacementSeconds);

    // From island-local to global: level 3 on island 2 is 3 + 2 * 50 = 103, with islands counted
    // from 0.
    const int global = start.startLevel + island * kLevelsPerIsland;
    if (!start.walksOn) {
        if (start.chestWaiting) co_await WaitForSeconds(kChestButtonsSeconds);
        if (LevelMapManager* map = LevelMapManager::Instance()) map->ButtonsSetActive(true);
        co_return;
    }
    if (LevelMapManager* map = LevelMapManager::Instance(); map && start.chestWaiting)
        map->ButtonsSetActive(false);
    // After the island's last level there is no next node, so the figure stays. MoveTo only
    // launches the walk, so CurrentLevel is set at once, while LastLevel waits for Arrive.
    if (start.startLevel + 1 <= kLevelsPerIsland) {
        MoveTo(start.startLevel + 1, false, start.chestWaiting);
        GameSession::CurrentLevel = global + 1;
    }
    if (start.chestWaiting) co_await WaitForSeconds(kChestButtonsSeconds);
    if (LevelMapManager* map = LevelMapManager::Instance()) map->ButtonsSetActive(true);
}

// Levels outside 1 to 50 are ignored. A figure already on the node does not walk: the level is
// stored and the panel opened if asked for.
void FollowPath::MoveTo(int level, bool openLevelPanel, bool hasChest) {
    if (!path || level < 1 || level > kLevelsPerIsland) return;
    const int target = path->levelWaypoints[static_cast<size_t>(level)];
    if (At(Position(), path->waypoints[static_cast<size_t>(target)])) {
        Storage::SetInt(SaveKeys::LastLevel, level + island * kLevelsPerIsland);
        if (openLevelPanel) OpenPanel();
        return;
    }
    walkerState = WalkerState::Run;
    // The order of waypoints along the path, not their x, decides the facing; an equal index keeps
    // it.
    if (target < waypoint && facingRight) Face(false);
    if (target > waypoint && !facingRight) Face(true);
    // A new target replaces the walk under way. Position and waypoint keep their values, so the
    // next walk goes on from where this one broke off.
    if (walk.IsRunning()) StopCoroutine(walk);
    walk = StartCoroutine(Walk(level, target, openLevelPanel, hasChest));
}

void FollowPath::Face(bool right) {
    facingRight = right;
    if (body) body->transform()->SetLocalScale({right ? 1.0f : -1.0f, 1.0f});
}

Routine FollowPath::Walk(int level, int targetWaypoint, bool openLevelPanel, bool hasChest) {
    // A figure far off the screen is brought to the screen's edge first.
    const float centre = ViewCentreX();
    // 2.5 * 360 = 900 units to either side of the centre. With the centre at 1000, a figure at
    // 3000 is put on the waypoint whose x is nearest to 1900.
    const float reach = 2.5f * kViewHalfHeight;
    const float x = Position().x;
    if (x > centre + reach || x < centre - reach) {
        const float edge = x > centre + reach ? centre + reach : centre - reach;
        float nearest = std::numeric_limits<float>::max();
        for (size_t i = 0; i < path->waypoints.size(); ++i) {
            const float distance = std::fabs(path->waypoints[i].x - edge);
            if (distance < nearest) {
                nearest = distance;
                // The index must move with the figure, because the walk below counts its steps
                // from it.
                waypoint = static_cast<int>(i);
            }
        }
        SetPosition(path->waypoints[static_cast<size_t>(waypoint)]);
    }
    StartRunningSound();
    const Vec2 target = path->waypoints[static_cast<size_t>(targetWaypoint)];
    const float chestX = path->ChestMarker(start.startLevel).x;
    while (!At(Position(), target)) {
        // waypoint is the point being walked to. Broken off between 4 and 5 it is 5, so a new walk
        // to 2 heads for 4 first, and one to 5 takes a step of 0 and just finishes the stretch.
        const bool forward = waypoint < targetWaypoint;
        waypoint += forward ? 1 : (targetWaypoint < waypoint ? -1 : 0);
        const Vec2 next = path->waypoints[static_cast<size_t>(waypoint)];
        while (!At(Position(), next)) {
            // At 60 frames a second a step is 11 * 64 / 60, about 11.7 units, so the marker may be
            // passed between frames and is tested with >=. The flag is cleared before waiting, so
            // one walk opens the chest once.
            if (forward && hasChest && Position().x >= chestX) {
                hasChest = false;
                co_await OpenChest();
            }
            SetPosition(MoveTowards(Position(), next, kSpeed * kMapUnit * Time::deltaTime()));
            co_await NextFrame();
        }
    }
    Arrive(level, openLevelPanel);
}

Routine FollowPath::OpenChest() {
    LevelChestScreen* screen = Provider<LevelChestScreen>::Current();
    const int global = start.startLevel + island * kLevelsPerIsland;
    const LevelChest* row = ChestRowAfter(global);
    // Without a chest screen the chest keeps waiting on its node.
    if (!screen || !row) co_return;
    StopRunningSound();
    if (SoundManager* sound = Sounds()) sound->PlayEvent(AudioEventType::Player_Stop_Running);
    walkerState = WalkerState::StopRun;
    co_await WaitForSeconds(kChestStopSeconds);
    // The map and the screen are looked up again, as either may have gone during the wait.
    LevelMapManager* map = LevelMapManager::Instance();
    screen = Provider<LevelChestScreen>::Current();
    if (!map || !screen) co_return;
    // Copied because the completion below runs later, once the menu has hidden.
    const LevelChest chestRow = *row;
    // A menu hidden already (the money shop over the map) would never run the completion.
    if (map->isMenuShown()) {
        map->HideMenu([chestRow] {
            if (LevelChestScreen* current = Provider<LevelChestScreen>::Current())
                current->OpenLevelChest(chestRow);
        });
    } else {
        screen->OpenLevelChest(chestRow);
    }
    if (Level* node = NodeOf(start.startLevel)) node->RemoveChest();
    // Cleared before the wait as well as in Arrive, so leaving the map while the chest is open
    // does not leave it set.
    Storage::SetBool(SaveKeys::ContinueAfterLevel, false);
    // A screen that has gone counts as opened; otherwise the walk would wait for ever.
    auto opened = [] {
        LevelChestScreen* current = Provider<LevelChestScreen>::Current();
        return !current || current->LevelChestOpened();
    };
    co_await WaitUntil(opened);
    co_await WaitForSeconds(kAfterChestSeconds);
    StartRunningSound();
    walkerState = WalkerState::Run;
    if (LevelMapManager* manager = LevelMapManager::Instance()) manager->ButtonsSetActive(true);
}

void FollowPath::Arrive(int level, bool openLevelPanel) {
    Storage::SetBool(SaveKeys::ContinueAfterLevel, false);
    Storage::SetInt(SaveKeys::LastLevel, level + island * kLevelsPerIsland);
    StopRunningSound();
    if (SoundManager* sound = Sounds()) sound->PlayEvent(AudioEventType::Player_Stop_Running);
    walkerState = WalkerState::StopRun;
    if (openLevelPanel) OpenPanel();
}

// Ends the earlier sound first: MoveTo can stop a walk before Arrive silences it, and the old
// source would then be left without a reference.
void FollowPath::StartRunningSound() {
    StopRunningSound();
    if (SoundManager* sound = Sounds()) runningSound = sound->PlayEvent(AudioEventType::Player_Running, true);
}

void FollowPath::StopRunningSound() {
    if (runningSound) Destroy(runningSound->gameObject());
    runningSound.Reset();
}

// Only the body inside the figure bobs, so Position and the walk are unaffected. The absolute sine
// lifts but never sinks it: a sine of -0.5 raises it 2.5 units. Off the run the offset is 0, which
// puts it back at rest.
void FollowPath::Update() {
    if (body) {
        const bool running = walkerState == WalkerState::Run;
        const float bob =
            running ? kBobHeight * std::fabs(std::sin(static_cast<float>(Time::time()) * kBobRate)) : 0.0f;
        body->SetAnchoredPosition({bodyRest.x, bodyRest.y + bob});
    }
    UpdateIndicators();
}

// One flag serves both arrows. It lets the opening transition start once when the figure leaves
// the reach, not on each frame it stays outside.
void FollowPath::UpdateIndicators() {
    if (!placed) return;
    const float reach = kIndicatorReach;
    const float centre = ViewCentreX();
    const float x = Position().x;
    if (!indicatorShown && x > centre + reach) {
        ShowIndicator(rightIndicator.Get(), rightArrow.Get(), -kArrowTravel);
    } else if (!indicatorShown && x < centre - reach) {
        ShowIndicator(leftIndicator.Get(), leftArrow.Get(), kArrowTravel);
    } else if (indicatorShown && x >= centre - reach && x <= centre + reach) {
        for (const Ref<GameObject>& indicator : {leftIndicator, rightIndicator}) {
            if (indicator) indicator->SetActive(false);
        }
        indicatorShown = false;
    }
}

void FollowPath::ShowIndicator(GameObject* indicator, RectTransform* arrow, float towards) {
    // Set even when the indicator is missing, or UpdateIndicators would call this again each
    // frame.
    indicatorShown = true;
    if (!indicator) return;
    UIEffects::PanelOpenTransition(indicator, 1);
    if (!arrow) return;
    Tweens::Kill(arrow->gameObject());
    const Vec2 rest{};  // arrows rest at their indicator's centre
    Ref<RectTransform> moving = arrow;
    // Swings between 0 and towards without end, 0.3 seconds each way. The right arrow gets -38.4
    // and the left 38.4, so both swing towards the middle of the screen.
    Tweens::To(
        arrow->gameObject(), [] { return 0.0f; },
        [moving, rest](float t) {
            if (moving) moving->SetAnchoredPosition({rest.x + t, rest.y});
        },
        towards, kArrowSeconds)
        .SetLoops(-1, LoopType::Yoyo);
}

}  // namespace ff
