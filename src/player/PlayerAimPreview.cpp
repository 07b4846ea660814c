/*
 * Draws where a shot would go while the player drags, and afterwards reveals the path of the last
 * one. FixedStep chooses between a plain row of dots and the animated aim assistance; both have
 * ComputePath trace the current drag into pathBuffer and lay their sprites along its points.
 * PlacePreviousTrajectory reuses that buffer for its markers, so LastPathEnd describes whichever
 * computation ran last. Containers and settings must be set before the dots are created.
 */
#include "src/player/PlayerAimPreview.h"

#include "engine/core/Templates.h"
#include "engine/platform/Input.h"
#include "src/frame/DebugManager.h"
#include "src/frame/RoutineHost.h"
#include "src/player/LevelLinks.h"
#include "src/player/PlayerController.h"
#include "src/player/ShootingManager.h"

namespace ff {

namespace {
constexpr Color kGreen{0.25f, 0.85f, 0.3f, 1.0f};
constexpr Color kRed{0.9f, 0.2f, 0.15f, 1.0f};

GameObject* CreateUnder(const std::string& key, Transform* parent) {
    GameObject* copy = Templates::Create(key);
    if (copy && parent) copy->transform()->SetParent(parent, false);
    return copy;
}

bool Gone(const Ref<GameObject>& object) {
    return !object;
}
}  // namespace

void PlayerAimPreview::SetContainers(Ref<GameObject> normal, Ref<GameObject> aimAssist) {
    trajectoryParent = std::move(normal);
    aimAssistTrajectoryParent = std::move(aimAssist);
}

void PlayerAimPreview::SetDotSettings(int count, bool showPrevious) {
    dotCount = count;
    showPreviousTrajectory = showPrevious;
    if (showPrevious) CreatePreviousTrajectory();
}

// The two dot builders return early during a revive entry; dots kept from before come in here
// instead.
void PlayerAimPreview::AdoptDots(const Dots& kept) {
    dots = kept;
    if (dots.previousTrajectory) dots.previousTrajectory->SetActive(true);
}

// ---- creation ----

void PlayerAimPreview::CreateTrajectoryDots() {
    if (!trajectoryParent || trajectoryParent->transform()->childCount() > 0) return;
    if (owner->EntryState() == PlayerEntryState::revive) return;
    for (int i = 0; i < dotCount; ++i) {
        GameObject* dot = CreateUnder(trajectoryPoint, trajectoryParent->transform());
        if (!dot) return;
        // The dots shrink along the path: with dotCount 10 the first has scale 1 and the last 1 -
        // 0.6 * 9 / 10 = 0.46.
        float scale = 1.0f - 0.6f * static_cast<float>(i) / static_cast<float>(dotCount);
        dot->transform()->SetLocalScale({scale, scale});
    }
    dots.trajectoryPoints.clear();
    for (SpriteRenderer* dot : trajectoryParent->GetComponentsInChildren<SpriteRenderer>(true)) {
        dots.trajectoryPoints.push_back(dot);
    }
}

void PlayerAimPreview::CreateAimAssistDots() {
    if (!aimAssistTrajectoryParent || aimAssistTrajectoryParent->transform()->childCount() > 0) return;
    if (owner->EntryState() == PlayerEntryState::revive) return;
    for (int i = 0; i < pointsAmount; ++i) {
        GameObject* dot = CreateUnder(aimAssistTrajectoryPoint, aimAssistTrajectoryParent->transform());
        if (!dot) return;
        dot->transform()->SetLocalScale({0.5f, 0.5f});
    }
    // The dots are the sprites shown now; the glows are the hidden ones inside them.
    dots.aimAssistTrajectoryPoints.clear();
    dots.aimAssistTrajectoryGlows.clear();
    bool shown = aimAssistTrajectoryParent->activeSelf();
    // The search below skips inactive objects, so a hidden container would yield no dots; it is
    // shown for the search and put back afterwards.
    aimAssistTrajectoryParent->SetActive(true);
    for (SpriteRenderer* dot : aimAssistTrajectoryParent->GetComponentsInChildren<SpriteRenderer>(false)) {
        dots.aimAssistTrajectoryPoints.push_back(dot);
    }
    // This search includes inactive sprites, and those the first one missed are the glows. They
    // are activated only now, since an active glow would have passed for a dot; from here on
    // colour alone hides them.
    for (SpriteRenderer* sprite : aimAssistTrajectoryParent->GetComponentsInChildren<SpriteRenderer>(true)) {
        if (std::find(dots.aimAssistTrajectoryPoints.begin(), dots.aimAssistTrajectoryPoints.end(), sprite) !=
            dots.aimAssistTrajectoryPoints.end())
            continue;
        sprite->gameObject()->SetActive(true);
        dots.aimAssistTrajectoryGlows.push_back(sprite);
    }
    aimAssistTrajectoryParent->SetActive(shown);
}

void PlayerAimPreview::CreatePreviousTrajectory() {
    if (dots.previousTrajectory) return;
    GameObject* container = GameObject::Create("PreviousTrajectory");
    dots.previousTrajectory = container;
    dots.previousTrajectoryPoints.clear();
    for (int i = 0; i < previousTrajectoryPointCount; ++i) {
        GameObject* marker = CreateUnder(pastTrajectoryPoint, container->transform());
        if (!marker) return;
        marker->SetActive(false);
        dots.previousTrajectoryPoints.push_back(marker);
    }
}

// ---- the path ----

int PlayerAimPreview::ComputePath(std::span<Vec2> buffer, int count, bool aimAssist) const {
    const PlayerAiming& aiming = owner->Aiming();
    const Vec2 start = aiming.DragStart(), end = aiming.DragEnd();
    // The shot flies opposite to the drag. A drag ending to the right of its start would fire
    // backwards, so its horizontal part is dropped: from (0, 0) to (-4, -3) gives (4, 3), but to
    // (2, -3) gives (0, 3).
    const Vec2 direction = start.x < end.x ? Vec2{0.0f, start.y - end.y} : start - end;
    const WeaponRack& rack = owner->Rack();
    const int slot = rack.ActiveSlot();
    // A missing slot, weapon, spawn point or flight gives 0 points, which the callers take as
    // nothing to draw; the slot is checked before it is used as an index.
    if (slot < 0) return 0;
    const WeaponRef& weapon = rack.WeaponIn(slot);
    Transform* spawnPoint = rack.LauncherOf(slot).spawnPoint.Get();
    const ShotFlight* flight = rack.ShotFlightOf(slot);
    if (!weapon || !spawnPoint || !flight) return 0;
    const float speed = ShootingManager::LaunchSpeed(*weapon, aiming.ComputeShotForce(start, end));
    return ShootingManager::DrawTrajectory(buffer, *flight, ShootingManager::ShotStart(*weapon, *spawnPoint),
                                           direction.Normalized() * speed, count, aimAssist,
                                           owner->transform()->root());
}

std::optional<Vec2> PlayerAimPreview::LastPathEnd() const {
    if (pathPointCount <= 0) return std::nullopt;
    return pathBuffer[static_cast<size_t>(pathPointCount - 1)];
}

bool PlayerAimPreview::PreviewAllowed() const {
    return owner->Aiming().DragForce() >= owner->Aiming().MinForce() && !owner->Health().IsDead() &&
           Input::GetMouseButton(0);
}

bool PlayerAimPreview::AimAssistShown() {
    return LevelLinks::IsAimAssistOn() || DebugManager::ShowFullTrajectory();
}

void PlayerAimPreview::FixedStep() {
    if (AimAssistShown()) {
        ShowAimAssistTrajectory();
    } else {
        UpdateTrajectoryDots();
    }
}

bool PlayerAimPreview::InsideTutorialWindow(float force, float maxForce, Vec2 dragDirection) {
    // The drag is normalized, so these bounds test its angle alone. A drag of (1.7, 1.0) becomes
    // about (0.86, 0.51) and is inside; (1, 1) becomes about (0.71, 0.71) and is not.
    const Vec2 d = dragDirection.Normalized();
    return force >= kTutorialForceShare * maxForce && d.x > 0.8f && d.x < 0.9f && d.y > 0.49f && d.y < 0.54f;
}

void PlayerAimPreview::UpdateTrajectoryDots() {
    if (!PreviewAllowed()) return;
    PlayerAiming& aiming = owner->Aiming();
    const bool tutorial = aiming.IsTutorialAiming();
    const Vec2 dragVector = aiming.DragStart() - aiming.DragEnd();
    const int n = ComputePath(pathBuffer, pointsAmount, false);
    // Stored before the test for 0, so that LastPathEnd does not return the end of an older path.
    pathPointCount = n;
    if (n == 0) return;
    // Only a starting value: the loop below overwrites it, and the last dot it handles decides
    // whether the aim is allowed.
    if (tutorial) aiming.SetAimAllowed(true);

    const int count = static_cast<int>(dots.trajectoryPoints.size());
    const bool inside = InsideTutorialWindow(aiming.DragForce(), aiming.MaxForce(), dragVector);
    for (int i = 0; i < count; ++i) {
        SpriteRenderer* dot = dots.trajectoryPoints[static_cast<size_t>(i)].Get();
        if (!dot) continue;
        // Dots use every third path point, beginning after the start: with 20 points, dot 6 sits
        // at point 19, while dot 7 would need point 22 and turns clear. In the tutorial a path too
        // short for the whole row thus leaves the aim disallowed.
        const int k = 1 + 3 * i;
        if (k >= n) {
            if (tutorial) aiming.SetAimAllowed(false);
            dot->color = Color::Clear();
            continue;
        }
        dot->transform()->SetPosition(pathBuffer[static_cast<size_t>(k)]);
        if (!tutorial) {
            dot->color = Color::White();
            continue;
        }
        dot->color = inside ? kGreen : kRed;
        aiming.SetAimAllowed(inside);
        MarkTutorialSign(inside, count);
    }
}

// The dot a sixth along the row shows a circle for an aim inside the window, a cross outside it.
void PlayerAimPreview::MarkTutorialSign(bool inside, int count) {
    const int signDot = count / 6;
    auto dotAt = [this](int index) { return dots.trajectoryPoints[static_cast<size_t>(index)].Get(); };
    SpriteRenderer* sign = signDot < count ? dotAt(signDot) : nullptr;
    if (!sign) return;
    if (!inside) {
        sign->sprite = xSprite;
        sign->transform()->SetLocalScale({2.5f, 2.5f});
        return;
    }
    sign->sprite = circleSprite;
    // Undoes the cross's enlargement. Sizes fall evenly along the row, so the mean of the
    // neighbours is the dot's own size: of 12 dots the sign is dot 2, and 0.95 and 0.85 give 0.9.
    if (signDot > 0 && signDot < count - 1 && dotAt(signDot - 1) && dotAt(signDot + 1)) {
        const float scale = (dotAt(signDot - 1)->transform()->localScale().x +
                             dotAt(signDot + 1)->transform()->localScale().x) /
                            2.0f;
        sign->transform()->SetLocalScale({scale, scale});
    }
}

void PlayerAimPreview::ShowAimAssistTrajectory() {
    if (!PreviewAllowed()) return;
    // The containers are swapped only if the plain one is showing, so a preview that has not been
    // shown stays hidden.
    if (trajectoryParent && trajectoryParent->activeSelf()) {
        trajectoryParent->SetActive(false);
        if (aimAssistTrajectoryParent) aimAssistTrajectoryParent->SetActive(true);
    }
    if (!crosshair && owner->Aiming().TrajectoryShown()) crosshair = Templates::Create(aimAssistCrosshair);

    const int n = ComputePath(pathBuffer, pointsAmount * 10, true);
    pathPointCount = n;
    if (n == 0) return;
    if (crosshair) crosshair->transform()->SetPosition(pathBuffer[static_cast<size_t>(n - 1)]);
    // Moves the dots forward one path point every second call and starts over after 20 calls. They
    // are ten points apart, so at the restart each has nearly reached the next one's place and the
    // row seems to flow on. At phase 3.5 dot 2 sits at point 23.
    aimAssistPhase += 0.5f;
    if (aimAssistPhase >= 10.0f) aimAssistPhase = 0.0f;

    for (size_t j = 0; j < dots.aimAssistTrajectoryPoints.size(); ++j) {
        SpriteRenderer* dot = dots.aimAssistTrajectoryPoints[j].Get();
        SpriteRenderer* glow =
            j < dots.aimAssistTrajectoryGlows.size() ? dots.aimAssistTrajectoryGlows[j].Get() : nullptr;
        const int k = 10 * static_cast<int>(j) + static_cast<int>(aimAssistPhase);
        const bool onPath = k < n;
        if (dot) {
            if (onPath) dot->transform()->SetPosition(pathBuffer[static_cast<size_t>(k)]);
            dot->color = onPath ? Color::White() : Color::Clear();
        }
        if (glow) glow->color = onPath ? kRed : Color::Clear();
    }
}

// ---- the containers ----

void PlayerAimPreview::ShowContainer(bool aimAssist) {
    GameObject* container = aimAssist ? aimAssistTrajectoryParent.Get() : trajectoryParent.Get();
    if (container) container->SetActive(true);
}

void PlayerAimPreview::SetContainersShown(bool shown) {
    if (trajectoryParent) trajectoryParent->SetActive(shown);
    if (aimAssistTrajectoryParent) aimAssistTrajectoryParent->SetActive(shown);
}

void PlayerAimPreview::KeepLastTrajectory() {
    GameObject* inUse = aimAssistTrajectoryParent && aimAssistTrajectoryParent->activeSelf()
                            ? aimAssistTrajectoryParent.Get()
                            : trajectoryParent.Get();
    if (!inUse) return;
    // The copy is made before the container is hidden, and dots that were clear keep their colour,
    // so the part beyond the path's end does not appear.
    GameObject* copy = Instantiate(inUse, inUse->transform()->position(), inUse->transform()->rotation());
    for (SpriteRenderer* dot : copy->GetComponentsInChildren<SpriteRenderer>()) {
        if (dot->color.a > 0.0f) dot->color = lastTrajectoryColor;
    }
    inUse->SetActive(false);
}

void PlayerAimPreview::DestroyCrosshair() {
    if (crosshair) Destroy(crosshair.Get());
    crosshair.Reset();
}

// ---- the last shot's path ----

void PlayerAimPreview::PlacePreviousTrajectory(GameObject* projectile) {
    if (!showPreviousTrajectory) return;
    if (!dots.previousTrajectory) {
        CreatePreviousTrajectory();
    } else {
        for (Ref<GameObject>& marker : dots.previousTrajectoryPoints) {
            if (marker) marker->SetActive(false);
        }
    }
    const int n = ComputePath(pathBuffer, pointsAmount * 10, false);
    pathPointCount = n;
    if (n < 1) return;
    int lastShown = 0;
    for (size_t m = 0; m < dots.previousTrajectoryPoints.size(); ++m) {
        // There is one marker for every ten path points: with 25 points, markers 0, 1 and 2 go to
        // points 1, 11 and 21, and marker 3 would need 31, so lastShown is 2.
        const size_t p = 1 + 10 * m;
        if (p >= static_cast<size_t>(n)) break;
        if (dots.previousTrajectoryPoints[m])
            dots.previousTrajectoryPoints[m]->transform()->SetPosition(pathBuffer[p]);
        lastShown = static_cast<int>(m);
    }
    RoutineHost* host = RoutineHost::CreateIfMissing();
    // A reveal still running for the earlier shot would go on activating these same markers.
    host->StopCoroutine(previousTrajectoryRoutine);
    previousTrajectoryRoutine =
        host->StartCoroutine(ShowPreviousTrajectory(projectile, dots.previousTrajectoryPoints, lastShown));
}

// The arguments are taken by value because the coroutine can outlive the call that starts it.
Routine PlayerAimPreview::ShowPreviousTrajectory(Ref<GameObject> projectile,
                                                 std::vector<Ref<GameObject>> markers, int lastPointShown) {
    auto x = [&projectile] { return projectile->transform()->position().x; };
    auto y = [&projectile] { return projectile->transform()->position().y; };
    for (int i = 0; i < static_cast<int>(markers.size()); ++i) {
        if (i > lastPointShown) continue;
        Ref<GameObject> marker = markers[static_cast<size_t>(i)];
        if (!marker) continue;
        const Vec2 at = marker->transform()->position();
        const Ref<GameObject> previous = i >= 1 ? markers[static_cast<size_t>(i - 1)] : nullptr;
        std::function<bool()> passed;
        if (Gone(projectile)) co_return;
        // With a horizontal gap of 0.01 or more, x decides, which presumes flight to the right: a
        // projectile at 3 shows the marker at 5 once x reaches 5. On a nearly vertical path height
        // decides, rising or falling as seen from the marker before; without a difference in
        // height the marker is skipped.
        if (std::fabs(x() - at.x) >= 0.01f) {
            passed = [&] { return Gone(projectile) || x() >= at.x; };
        } else if (previous && at.y > previous->transform()->position().y) {
            passed = [&] { return Gone(projectile) || y() >= at.y; };
        } else if (previous && at.y < previous->transform()->position().y) {
            passed = [&] { return Gone(projectile) || y() <= at.y; };
        } else {
            continue;
        }
        const WaitUntil passing{passed};  // named: a co_await's temporary would be destroyed twice
        if (!passed()) co_await passing;
        // A vanished projectile also counts as passed, which ends the wait; this test then stops
        // the reveal, so the markers it had not reached remain hidden.
        if (Gone(projectile)) co_return;
        if (marker) marker->SetActive(true);
    }
}

}  // namespace ff
