/*
 * Reaches the player and camera singletons for world objects, which must expect a null body or an
 * event that is silently dropped.
 */
#include "src/world/WorldLinks.h"

#include "engine/physics/Rigidbody2D.h"
#include "src/player/CameraController.h"
#include "src/player/PlayerDynamicHolder.h"

namespace ff {

Rigidbody2D* WorldLinks::PlatformBody() {
    PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance();
    return holder ? holder->GetComponent<Rigidbody2D>() : nullptr;
}

void WorldLinks::RaiseAttackedCastle() {
    PlayerController* player = PlayerDynamicHolder::Gunner();
    CameraController* camera = CameraController::Instance();
    // Nothing is raised for a dead player or while the camera moves.
    if (!player || player->Health().IsDead() || !camera || camera->isCameraMoving) return;
    player->attackedCastleEvent.Raise();
}

}  // namespace ff
