#pragma once
// The level camera. It fits the view to the current stage, zooms out for a high shot and back as
// the shot comes down, moves to the next stage, zooms out for the strike skills (one after the
// other), makes scripted close-ups and shakes for heavy impacts. Sizes are orthographic sizes
// (half the view height, units); in the Level scene a stage's size fixes the view's half-width.
#include <deque>
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/time/Tween.h"
#include "src/level/Provider.h"

namespace ff {

class CameraController : public Component {
public:
    using Action = std::function<void()>;
    static constexpr float kDefaultSize = 18.0f;     // units, when no stage gives one
    static constexpr float kFollowHeadroom = 10.0f;  // units a follow zoom may add to the stage size
    static constexpr float kMoveSeconds = 2.0f;      // a stage move
    static constexpr float kZoomSeconds = 1.0f;      // each half of a skill zoom-out

    // The scene's camera controller (looked up when none is stored or it was destroyed).
    static CameraController* Instance();

    Ref<GameObject> transitionParticle;  // shown while the camera moves to another stage
    Ref<GameObject> followedProjectile;  // the projectile the current follow zoom belongs to
    float baseSize = kDefaultSize;       // the stage's size: follow zooms start above it and return to it
    float maxFollowSize = kDefaultSize + kFollowHeadroom;
    bool isZoomedOut = false;             // a skill zoom-out (out and back) runs
    float currentStageCameraSize = 0.0f;  // the stage's size in use
    bool isCameraMoving = false;          // a stage move runs
    // Raised once at the end of every skill zoom-out cycle; a cycle cut short by a stage move
    // ends when the move does.
    Event<> zoomOutCompleted;
    Event<> movingCompleted;  // raised when a stage move ends

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Starts the follow zoom for a new shot whose preview peaked at highestY (units).
    void FollowProjectile(float highestY, GameObject* projectile);
    // Moves to a stage at x with its size; onComplete runs when the move ends, then the player
    // takes the stage's stand when it has not yet.
    void MoveCamera(float x, float stageSize, int stageIndex, Action onComplete);
    // Widens the view by distance for a skill, holds delay seconds and comes back; waits its turn
    // while a stage move or another skill zoom-out runs.
    void ZoomOutForSkill(float delay, float distance, Action onStart, Action onComplete);
    // A scripted close-up: after delay, moves to position and sizes the view over time seconds.
    void ZoomPosition(Vec2 position, float size, float time, float delay);
    void ShakeCamera();

    // The size a follow zoom grows to for a shot peaking at highestY.
    float SizeForHeight(float highestY) const;
    Camera* camera() const { return cameraComponent.Get(); }

private:
    struct ZoomRequest {
        float delay = 0.0f;
        float distance = 0.0f;
        Action onStart;
        Action onComplete;
    };
    // One skill zoom-out cycle; cut short when a stage move starts or the stage ends meanwhile.
    struct ZoomCycle {
        float bottom = 0.0f;
        bool stageEnded = false;
        bool cancelled = false;
        bool finished = false;
    };

    float Size() const;
    void SetSize(float size);
    void SetStageSize(float size);
    float FitSize(float stageSize) const;
    Routine ResizeCamera(float highestY, Ref<GameObject> projectile);
    Routine ResetCameraSize(Ref<GameObject> projectile);
    void StartZoomOut(ZoomRequest request);
    void ZoomBack(std::shared_ptr<ZoomCycle> cycle, float delay);
    void FinishZoomCycle(const std::shared_ptr<ZoomCycle>& cycle);
    void ServePendingZoom();

    static inline Ref<CameraController> stored;
    Ref<Camera> cameraComponent;
    RoutineHandle followRoutine;
    Tween followTween;
    std::shared_ptr<ZoomCycle> zoomCycle;      // the running or last cycle
    std::shared_ptr<ZoomCycle> cutShortCycle;  // a cycle waiting for the stage move to end
    std::deque<ZoomRequest> pendingZooms;
    ProviderToken levelLink;  // the level flow moves this camera while it lives
};

}  // namespace ff
