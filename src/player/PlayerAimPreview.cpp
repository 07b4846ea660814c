// What the gunner draws while aiming: the shrinking dots of the coming shot, the marching
// aim-assist dots with their crosshair, the tutorial's force and direction window, and the
// markers of the last shot's path that appear as its projectile passes them.
#include "engine/core/Templates.h"
#include "engine/platform/Input.h"
#include "src/frame/RoutineHost.h"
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

// ---- creation ----

void PlayerController::CreateTrajectoryDots() {
    if (!trajectoryParent || trajectoryParent->transform()->childCount() > 0) return;
    if (entryState == PlayerEntryState::revive) return;
    for (int i = 0; i < dotCount; ++i) {
        GameObject* dot = CreateUnder(trajectoryPoint, trajectoryParent->transform());
        if (!dot) return;
        float scale = 1.0f - 0.6f * static_cast<float>(i) / static_cast<float>(dotCount);
        dot->transform()->SetLocalScale({scale, scale});
    }
    trajectoryPoints.clear();
    for (SpriteRenderer* dot : trajectoryParent->GetComponentsInChildren<SpriteRenderer>(true)) {
        trajectoryPoints.push_back(dot);
    }
}

void PlayerController::CreateAimAssistDots() {
    if (!aimAssistTrajectoryParent || aimAssistTrajectoryParent->transform()->childCount() > 0) return;
    if (entryState == PlayerEntryState::revive) return;
    for (int i = 0; i < pointsAmount; ++i) {
        GameObject* dot = CreateUnder(aimAssistTrajectoryPoint, aimAssistTrajectoryParent->transform());
        if (!dot) return;
        dot->transform()->SetLocalScale({0.5f, 0.5f});
    }
    // The dots are the sprites shown now; the glows are the hidden ones inside them.
    aimAssistTrajectoryPoints.clear();
    aimAssistTrajectoryGlows.clear();
    bool shown = aimAssistTrajectoryParent->activeSelf();
    aimAssistTrajectoryParent->SetActive(true);
    for (SpriteRenderer* dot : aimAssistTrajectoryParent->GetComponentsInChildren<SpriteRenderer>(false)) {
        aimAssistTrajectoryPoints.push_back(dot);
    }
    for (SpriteRenderer* sprite : aimAssistTrajectoryParent->GetComponentsInChildren<SpriteRenderer>(true)) {
        if (std::find(aimAssistTrajectoryPoints.begin(), aimAssistTrajectoryPoints.end(), sprite) !=
            aimAssistTrajectoryPoints.end())
            continue;
        sprite->gameObject()->SetActive(true);
        aimAssistTrajectoryGlows.push_back(sprite);
    }
    aimAssistTrajectoryParent->SetActive(shown);
}

void PlayerController::CreatePreviousTrajectory() {
    if (previousTrajectory) return;
    GameObject* container = GameObject::Create("PreviousTrajectory");
    previousTrajectory = container;
    previousTrajectoryPoints.clear();
    for (int i = 0; i < previousTrajectoryPointCount; ++i) {
        GameObject* marker = CreateUnder(pastTrajectoryPoint, container->transform());
        if (!marker) return;
        marker->SetActive(false);
        previousTrajectoryPoints.push_back(marker);
    }
}

// ---- the path ----

int PlayerController::ComputePath(std::span<Vec2> buffer, int count, bool aimAssist) {
    const Vec2 start = DragLinePoint(0), end = DragLinePoint(1);
    const Vec2 direction = start.x < end.x ? Vec2{0.0f, start.y - end.y} : start - end;
    const int slot = ActiveSlot();
    if (slot < 0) return 0;
    const WeaponRef& weapon = Weapons[static_cast<size_t>(slot)];
    Transform* spawnPoint = projectileSpawnPsns[static_cast<size_t>(slot)].Get();
    const ShotFlight* flight = ShotFlightOf(slot);
    if (!weapon || !spawnPoint || !flight) return 0;
    const float speed = ShootingManager::LaunchSpeed(*weapon, ComputeShotForce(start, end));
    return ShootingManager::DrawTrajectory(buffer, *flight, ShootingManager::ShotStart(*weapon, *spawnPoint),
                                           direction.Normalized() * speed, count, aimAssist,
                                           transform()->root());
}

bool PlayerController::PreviewAllowed() const {
    return ComputeShotForce(DragLinePoint(0), DragLinePoint(1)) >= minForce && !isDead &&
           Input::GetMouseButton(0);
}

bool PlayerController::InsideTutorialWindow(float force, float maxForce, Vec2 dragDirection) {
    const Vec2 d = dragDirection.Normalized();
    return force >= kTutorialForceShare * maxForce && d.x > 0.8f && d.x < 0.9f && d.y > 0.49f && d.y < 0.54f;
}

void PlayerController::UpdateTrajectoryDots() {
    if (!PreviewAllowed()) return;
    const Vec2 dragVector = DragLinePoint(0) - DragLinePoint(1);
    const int n = ComputePath(pathBuffer, pointsAmount, false);
    pathPointCount = n;
    if (n == 0) return;
    if (tutorialAiming) aimAllowed = true;

    const int dots = static_cast<int>(trajectoryPoints.size());
    const int signDot = dots / 6;
    const bool inside =
        InsideTutorialWindow(ComputeShotForce(DragLinePoint(0), DragLinePoint(1)), maxForce, dragVector);
    for (int i = 0; i < dots; ++i) {
        SpriteRenderer* dot = trajectoryPoints[static_cast<size_t>(i)].Get();
        if (!dot) continue;
        const int k = 1 + 3 * i;
        if (k >= n) {
            if (tutorialAiming) aimAllowed = false;
            dot->color = Color::Clear();
            continue;
        }
        dot->transform()->SetPosition(pathBuffer[static_cast<size_t>(k)]);
        if (!tutorialAiming) {
            dot->color = Color::White();
            continue;
        }
        dot->color = inside ? kGreen : kRed;
        aimAllowed = inside;
        SpriteRenderer* sign =
            signDot < dots ? trajectoryPoints[static_cast<size_t>(signDot)].Get() : nullptr;
        if (!sign) continue;
        if (inside) {
            sign->sprite = circleSprite;
            if (signDot > 0 && signDot < dots - 1 && trajectoryPoints[static_cast<size_t>(signDot - 1)] &&
                trajectoryPoints[static_cast<size_t>(signDot + 1)]) {
                float scale =
                    (trajectoryPoints[static_cast<size_t>(signDot - 1)]->transform()->localScale().x +
                     trajectoryPoints[static_cast<size_t>(signDot + 1)]->transform()->localScale().x) /
                    2.0f;
                sign->transform()->SetLocalScale({scale, scale});
            }
        } else {
            sign->sprite = xSprite;
            sign->transform()->SetLocalScale({2.5f, 2.5f});
        }
    }
}

void PlayerController::ShowAimAssistTrajectory() {
    if (!PreviewAllowed()) return;
    if (trajectoryParent && trajectoryParent->activeSelf()) {
        trajectoryParent->SetActive(false);
        if (aimAssistTrajectoryParent) aimAssistTrajectoryParent->SetActive(true);
    }
    if (!crosshair && trajectoryShown) crosshair = Templates::Create(aimAssistCrosshair);

    const int n = ComputePath(pathBuffer, pointsAmount * 10, true);
    pathPointCount = n;
    if (n == 0) return;
    if (crosshair) crosshair->transform()->SetPosition(pathBuffer[static_cast<size_t>(n - 1)]);
    aimAssistPhase += 0.5f;
    if (aimAssistPhase >= 10.0f) aimAssistPhase = 0.0f;

    for (size_t j = 0; j < aimAssistTrajectoryPoints.size(); ++j) {
        SpriteRenderer* dot = aimAssistTrajectoryPoints[j].Get();
        SpriteRenderer* glow =
            j < aimAssistTrajectoryGlows.size() ? aimAssistTrajectoryGlows[j].Get() : nullptr;
        const int k = 10 * static_cast<int>(j) + static_cast<int>(aimAssistPhase);
        const bool onPath = k < n;
        if (dot) {
            if (onPath) dot->transform()->SetPosition(pathBuffer[static_cast<size_t>(k)]);
            dot->color = onPath ? Color::White() : Color::Clear();
        }
        if (glow) glow->color = onPath ? kRed : Color::Clear();
    }
}

void PlayerController::DestroyCrosshair() {
    if (crosshair) Destroy(crosshair.Get());
    crosshair.Reset();
}

// ---- the last shot's path ----

void PlayerController::PlacePreviousTrajectory(GameObject* projectile) {
    if (!showPreviousTrajectory) return;
    if (!previousTrajectory) {
        CreatePreviousTrajectory();
    } else {
        for (Ref<GameObject>& marker : previousTrajectoryPoints) {
            if (marker) marker->SetActive(false);
        }
    }
    const int n = ComputePath(pathBuffer, pointsAmount * 10, false);
    pathPointCount = n;
    if (n < 1) return;
    int lastShown = 0;
    for (size_t m = 0; m < previousTrajectoryPoints.size(); ++m) {
        const size_t p = 1 + 10 * m;
        if (p >= static_cast<size_t>(n)) break;
        if (previousTrajectoryPoints[m]) previousTrajectoryPoints[m]->transform()->SetPosition(pathBuffer[p]);
        lastShown = static_cast<int>(m);
    }
    RoutineHost* host = RoutineHost::CreateIfMissing();
    host->StopCoroutine(previousTrajectoryRoutine);
    previousTrajectoryRoutine =
        host->StartCoroutine(ShowPreviousTrajectory(projectile, previousTrajectoryPoints, lastShown));
}

Routine PlayerController::ShowPreviousTrajectory(Ref<GameObject> projectile,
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
        if (Gone(projectile)) co_return;
        if (marker) marker->SetActive(true);
    }
}

}  // namespace ff
