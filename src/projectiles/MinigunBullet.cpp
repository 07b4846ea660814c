/*
 * Lets a newly enabled bullet pass through the active player by switching off collisions between
 * the two, then restores them through a delayed call.
 */
#include "src/projectiles/MinigunBullet.h"

#include "src/player/PlayerController.h"
#include "src/player/PlayerDynamicHolder.h"

namespace ff {

MinigunBullet::MinigunBullet() {
    // OnEnable passes this same string to Invoke, so the two must stay identical for the delayed
    // call to find its method.
    BindMethod("RestorePlayerCollision", &MinigunBullet::RestorePlayerCollision);
}

void MinigunBullet::OnEnable() {
    BasicRocketController::OnEnable();
    PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance();
    if (holder && holder->ActivePlayer) {
        IgnorePlayer(true);
        Invoke("RestorePlayerCollision", kPlayerPassSeconds);
    }
}

void MinigunBullet::OnDisable() {
    BasicRocketController::OnDisable();
    StopAllCoroutines();
}

void MinigunBullet::RestorePlayerCollision() {
    IgnorePlayer(false);
}

void MinigunBullet::IgnorePlayer(bool ignore) {
    PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance();
    // The player is looked up anew on each call, so nothing happens if none is active by then.
    if (!holder || !holder->ActivePlayer || !colliderObj) return;
    if (auto* collider = colliderObj->GetComponent<Collider2D>())
        holder->ActivePlayer->Health().IgnoreCollisionWith(collider, ignore);
}

}  // namespace ff
