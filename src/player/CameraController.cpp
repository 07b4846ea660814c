/*
 * Drives the level camera: it follows high shots, moves between stages and zooms out for skills.
 * These motions run as separate tweens on the same size and position, so they give way to each
 * other through shared state: isCameraMoving, isZoomedOut and followedProjectile are tested inside
 * the tween setters. A stage move has priority; skill zooms asked for meanwhile wait in
 * pendingZooms and are served when the move or the running zoom ends. baseSize is the resting size
 * that follow and skill zooms return to.
 */
#include "src/player/CameraController.h"

#include <cmath>

#include "src/frame/ScenesLoader.h"
#include "src/frame/SoundManager.h"
#include "src/player/LevelLinks.h"
#include "src/player/PlayerDynamicHolder.h"

namespace ff {

CameraController* CameraController::Instance() {
    // The found camera is cached; the search runs again once the cached one is gone.
    if (!stored) stored = GameObject::FindObjectOfType<CameraController>();
    return stored.Get();
}

void CameraController::Awake() {
    cameraComponent = GetComponent<Camera>();
    SoundManager::levelCamera = transform();
    levelLink = LevelLinks::ProvideCamera();
}

void CameraController::OnDestroy() {
    // Cleared only while it is still this camera, so that another one registered meanwhile is not
    // dropped.
    if (SoundManager::levelCamera == transform()) SoundManager::levelCamera.Reset();
    levelLink.Reset();
}

void CameraController::Start() {
    float size = kDefaultSize;
    if (LevelLinks::HasProgression() && LevelLinks::StageCameraSize(0) > 0.0f)
        size = LevelLinks::StageCameraSize(0);
    // Stage sizes are fitted to the screen's shape in the level scene; elsewhere the size is used
    // as it is.
    if (ScenesLoader::CurrentScene() == ScenesLoader::Level_Scene_Index) size = FitSize(size);
    SetSize(size);
    SetStageSize(size);
}

float CameraController::Size() const {
    // Without a camera component the resting size stands in, so the tweens still have a start
    // value.
    return cameraComponent ? cameraComponent->orthographicSize : baseSize;
}

void CameraController::SetSize(float size) {
    if (cameraComponent) cameraComponent->orthographicSize = size;
}

void CameraController::SetStageSize(float size) {
    currentStageCameraSize = baseSize = size;
    maxFollowSize = size + kFollowHeadroom;
}

// Keeps the visible width the same on every screen: an orthographic size is half the view's
// height, so the width comes to 4 x stageSize. A stage size of 8 at 16:9 gives 16 / 1.778 = 9,
// which shows 32 units across.
float CameraController::FitSize(float stageSize) const {
    float aspect = cameraComponent ? cameraComponent->aspect() : 16.0f / 9.0f;
    return 2.0f * stageSize / aspect;
}

// With a baseSize of 9, a peak of 8 keeps 9 and a peak of 12 asks for 13, one unit of air above
// the shot, unless maxFollowSize is lower.
float CameraController::SizeForHeight(float highestY) const {
    if (highestY < baseSize) return baseSize;
    return std::min(highestY + 1.0f, maxFollowSize);
}

// ---- follow zoom ----

void CameraController::FollowProjectile(float highestY, GameObject* projectile) {
    if (LevelLinks::HasProgression() && !LevelLinks::CanFollowProjectile()) return;
    if (!projectile || !(highestY > baseSize)) return;
    // A new shot replaces the follow that is still waiting for an earlier one.
    StopCoroutine(followRoutine);
    followRoutine = StartCoroutine(ResizeCamera(highestY, projectile));
}

namespace {
// A shot that is merely deactivated counts as gone too, not just a destroyed one.
bool Gone(const Ref<GameObject>& projectile) {
    return !projectile || !projectile->activeInHierarchy();
}
float HeightOf(const Ref<GameObject>& projectile) {
    return projectile ? projectile->transform()->position().y : 0.0f;
}
}  // namespace

Routine CameraController::ResizeCamera(float highestY, Ref<GameObject> projectile) {
    const float target = SizeForHeight(highestY);
    // A named wait: the compiler destroys a co_await's temporary condition twice.
    const WaitUntil rising{
        [this, projectile] { return Gone(projectile) || HeightOf(projectile) > baseSize - 10.0f; }};
    co_await rising;
    // Tested after the wait, since a stage move or a skill zoom may have begun during it.
    if (Gone(projectile) || isCameraMoving || isZoomedOut) co_return;

    followedProjectile = projectile;
    const bool stageEnded = LevelLinks::StageEnded();
    followTween.Kill();
    followTween = Tweens::To(
                      gameObject(), [this] { return Size(); },
                      [this, projectile](float value) {
                          // A later shot takes over followedProjectile, which silences the setters
                          // still running for this one.
                          if (Gone(projectile) || !(followedProjectile == projectile) || isCameraMoving)
                              return;
                          SetSize(value);
                          // Keeps the view's lower edge at -baseSize while it grows: with a
                          // baseSize of 9 and a value of 13 the centre goes to 4, and 4 - 13 is
                          // -9.
                          transform()->SetPosition({transform()->position().x, value - baseSize});
                      },
                      target, 1.0f)
                      .OnComplete([this, projectile, stageEnded] {
                          if (followedProjectile == projectile && LevelLinks::StageEnded() == stageEnded) {
                              StartCoroutine(ResetCameraSize(projectile));
                          }
                      });
}

Routine CameraController::ResetCameraSize(Ref<GameObject> projectile) {
    const WaitUntil falling{
        [this, projectile] { return Gone(projectile) || HeightOf(projectile) < baseSize; }};
    co_await falling;
    // Two heights one physics step apart give the fall speed. A drop of 0.8 brings the view back
    // in 1 / (0.8 + 0.2) = 1 second, no movement in 5; a height of exactly 0, which HeightOf also
    // returns for a destroyed shot, takes 2.
    const float oldY = HeightOf(projectile);
    co_await WaitForFixedUpdate{};
    const float newY = HeightOf(projectile);

    const float fromY = transform()->position().y;
    const float fromSize = Size();
    const bool stageEnded = LevelLinks::StageEnded();
    // The faster the shot falls, the faster the view comes back.
    const float duration = (oldY == 0.0f || newY == 0.0f) ? 2.0f : 1.0f / (std::fabs(oldY - newY) + 0.2f);
    Tweens::To(
        gameObject(), [this] { return Size(); },
        [this, projectile, fromY, fromSize, stageEnded](float value) {
            if (!(followedProjectile == projectile) || isCameraMoving || isZoomedOut ||
                LevelLinks::StageEnded() != stageEnded)
                return;
            SetSize(value);
            // The centre sinks by as much as the size shrinks, so the lower edge stays put: from 4
            // at size 13, size 9 puts it at 0.
            transform()->SetPosition({transform()->position().x, fromY - (fromSize - value)});
        },
        baseSize, duration);
}

// ---- stage moves ----

void CameraController::MoveCamera(float x, float stageSize, int stageIndex, Action onComplete) {
    // Set before the tween starts, so the setters of running follows and skill zooms stop writing
    // from here on.
    isCameraMoving = true;
    if (transitionParticle) transitionParticle->SetActive(true);
    Tweens::Move(transform(), {x, 0.0f}, kMoveSeconds).OnComplete([this, stageIndex, onComplete] {
        if (transitionParticle) transitionParticle->SetActive(false);
        // Cleared before the listeners and callbacks below, so they find the camera at rest and a
        // zoom asked for there need not wait for this move.
        isCameraMoving = false;
        movingCompleted.Raise();
        if (onComplete) onComplete();
        PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance();
        if (holder && holder->currentPosition != stageIndex) holder->ChangePosition();
        // The stored cycle is taken out before it is finished, so it cannot be finished again by a
        // later move. ServePendingZoom below covers the case without such a cycle, and does
        // nothing if finishing one has already started the next zoom.
        if (std::shared_ptr<ZoomCycle> cycle = std::exchange(cutShortCycle, nullptr)) FinishZoomCycle(cycle);
        ServePendingZoom();
    });
    const float newSize = FitSize(stageSize);
    if (!Mathf::Approximately(newSize, Size())) {
        // The resting size changes at once, while the visible size catches up over the same time
        // as the move.
        SetStageSize(newSize);
        Tweens::To(
            gameObject(), [this] { return Size(); }, [this](float value) { SetSize(value); }, newSize,
            kMoveSeconds);
    }
}

// ---- skill zoom-outs ----

void CameraController::ZoomOutForSkill(float delay, float distance, Action onStart, Action onComplete) {
    ZoomRequest request{delay, distance, std::move(onStart), std::move(onComplete)};
    if (isCameraMoving || isZoomedOut) {
        pendingZooms.push_back(std::move(request));
        return;
    }
    StartZoomOut(std::move(request));
}

void CameraController::StartZoomOut(ZoomRequest request) {
    // Set before onStart runs, so a zoom requested from inside it is queued instead of started on
    // top of this one.
    isZoomedOut = true;
    auto cycle = std::make_shared<ZoomCycle>();
    // The lower edge of the view, held fixed through the zoom out and back by placing the centre
    // at bottom + size.
    cycle->bottom = transform()->position().y - Size();
    cycle->stageEnded = LevelLinks::StageEnded();
    zoomCycle = cycle;
    if (request.onStart) request.onStart();

    auto cancel = [this, cycle] {
        cycle->cancelled = true;
        // The flag is released only for the current cycle; a newer one may already own it.
        if (zoomCycle == cycle) isZoomedOut = false;
    };
    Tweens::To(
        gameObject(), [this] { return Size(); },
        [this, cycle, cancel](float value) {
            // A move cancels the cycle but does not kill the tween. It runs on without writing, so
            // the request's onComplete still comes at its usual time.
            if (isCameraMoving && !cycle->cancelled) cancel();
            if (cycle->cancelled) return;
            SetSize(value);
            transform()->SetPosition({transform()->position().x, cycle->bottom + value});
        },
        baseSize + request.distance, kZoomSeconds)
        .OnComplete([this, cycle, delay = request.delay, onComplete = request.onComplete] {
            if (onComplete) onComplete();
            // If the move is still running, the cycle is left for MoveCamera's completion to
            // finish. If the move began and ended during the zoom, the cycle is finished right
            // here, without zooming back.
            if (isCameraMoving) {
                cutShortCycle = cycle;
                return;
            }
            if (cycle->cancelled) {
                FinishZoomCycle(cycle);
                return;
            }
            ZoomBack(cycle, delay);
        });
}

void CameraController::ZoomBack(std::shared_ptr<ZoomCycle> cycle, float delay) {
    Tweens::To(
        gameObject(), [this] { return Size(); },
        [this, cycle](float value) {
            // On the way back a change of the stage's ended state cancels the cycle as well, not
            // just a move.
            if (!cycle->cancelled && (isCameraMoving || LevelLinks::StageEnded() != cycle->stageEnded)) {
                cycle->cancelled = true;
                if (zoomCycle == cycle) isZoomedOut = false;
            }
            if (cycle->cancelled) return;
            SetSize(value);
            transform()->SetPosition({transform()->position().x, cycle->bottom + value});
        },
        baseSize, kZoomSeconds)
        .SetDelay(delay)
        .OnComplete([this, cycle] {
            if (isCameraMoving) {
                cutShortCycle = cycle;
                return;
            }
            FinishZoomCycle(cycle);
        });
}

void CameraController::FinishZoomCycle(const std::shared_ptr<ZoomCycle>& cycle) {
    // Makes finishing happen once per cycle, so zoomOutCompleted is raised a single time for it.
    if (cycle->finished) return;
    cycle->finished = true;
    if (zoomCycle == cycle) isZoomedOut = false;
    zoomOutCompleted.Raise();
    ServePendingZoom();
}

void CameraController::ServePendingZoom() {
    if (isCameraMoving || isZoomedOut || pendingZooms.empty()) return;
    // Taken off the queue before it starts, because its onStart may add further requests. One
    // request starts here; the others keep their order until the next finish.
    ZoomRequest next = std::move(pendingZooms.front());
    pendingZooms.pop_front();
    StartZoomOut(std::move(next));
}

// ---- close-ups and shakes ----

void CameraController::ZoomPosition(Vec2 position, float size, float time, float delay) {
    // Leaves baseSize and the state flags alone, so a later follow or skill zoom still returns to
    // the stage's size.
    Tweens::Move(transform(), position, time).SetDelay(delay);
    Tweens::To(
        gameObject(), [this] { return Size(); }, [this](float value) { SetSize(value); }, size, time)
        .SetDelay(delay);
}

void CameraController::ShakeCamera() {
    Tweens::ShakePosition(transform(), 0.2f, {3.0f, 3.0f}, 10);
    Tweens::ShakeRotation(transform(), 0.1f, 3.0f, 10);
}

}  // namespace ff
