/*
 * Gives the strikes one place to reach the player and the cameras, looked up anew at each call,
 * with a fallback for each lookup that finds nothing.
 */
#include "src/player/StrikeLinks.h"

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "src/player/CameraController.h"
#include "src/player/PlayerController.h"
#include "src/player/PlayerDynamicHolder.h"

namespace ff {

void StrikeLinks::RestoreShooting() {
    PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance();
    if (holder && holder->ActivePlayer) holder->ActivePlayer->Gate().SetCanShoot(true);
}

// The callbacks are moved into the camera's call, so that branch must return before the lines
// below, which would otherwise test emptied functions.
void StrikeLinks::ZoomOutForStrike(float delay, float distance, std::function<void()> onStart,
                                   std::function<void()> onComplete) {
    if (CameraController* camera = CameraController::Instance()) {
        camera->ZoomOutForSkill(delay, distance, std::move(onStart), std::move(onComplete));
        return;
    }
    if (onStart) onStart();
    if (onComplete) onComplete();
}

Vec2 StrikeLinks::ViewToWorld(Vec2 viewPoint) {
    const Camera* camera = Camera::main();
    return camera ? camera->ViewportToWorldPoint(viewPoint) : viewPoint;
}

// Without a main camera the result is the raw screen x, in pixels rather than world units.
float StrikeLinks::PointerWorldX() {
    const Camera* camera = Camera::main();
    const Vec2 pointer = Input::mousePosition();
    return camera ? camera->ScreenToWorldPoint(pointer).x : pointer.x;
}

// A stage size of zero or less counts as not set and falls through to the main camera, then to the
// default size.
float StrikeLinks::StageCameraSize() {
    if (const CameraController* controller = CameraController::Instance()) {
        if (controller->currentStageCameraSize > 0.0f) return controller->currentStageCameraSize;
    }
    const Camera* camera = Camera::main();
    return camera ? camera->orthographicSize : CameraController::kDefaultSize;
}

}  // namespace ff
