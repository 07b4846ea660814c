/*
 * Sorts whatever the siege tower's hammer touches by its tag and decides what the blow does to it.
 * A touch that may kill the player ends in that branch; otherwise a thing that is not part of the
 * tower can be smashed or killed. The energy shield is tested after both branches, so it can hold
 * the hammer back whichever of them was taken.
 */
#include "src/vehicles/KillPlayerTrigger.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/enemies/EnemyLinks.h"
#include "src/player/PlayerController.h"
#include "src/vehicles/SiegeTower.h"
#include "src/world/Explodable.h"

namespace ff {

void KillPlayerTrigger::OnTriggerEnter2D(Collider2D* other) {
    if (!tower || !other) return;
    const Rigidbody2D* body = other->attachedRigidbody();
    if (other->CompareTag("Player1") && body && body->bodyType() != RigidbodyType2D::Static &&
        tower->CanKillPlayer()) {
        if (PlayerController* player = EnemyLinks::ActivePlayer()) player->Health().Die(true, {});
    } else if (!BelongsToTower(other)) {
        if (other->CompareTag("Wood") || other->CompareTag("Stone")) {
            if (auto* explodable = other->GetComponent<Explodable>())
                explodable->ExplodeAtPosition(other->transform()->position(), kSmashRadius, false,
                                              ScorchType::Fire);
        } else if (other->CompareTag("Enemy")) {
            HitEnemy(other);
        }
    }
    if (other->CompareTag("EnergyShield") && !tower->isHammerStopped)
        StartCoroutine(SiegeTower::StopHammer(tower));
}

// The hammer swings through the tower's own frame: its pieces and crew are not its targets.
bool KillPlayerTrigger::BelongsToTower(const Collider2D* other) const {
    return other->transform()->IsChildOf(tower->transform());
}

void KillPlayerTrigger::HitEnemy(Collider2D* other) {
    // Comes before the checks below, so the castle counts as attacked even when the struck enemy
    // is already dead or is a siege tower.
    EnemyLinks::RaiseAttackedCastle();
    EnemyController* enemy = EnemyController::FromCollider(other);
    if (!enemy || enemy->isDead || enemy->CompareTag("SiegeTower")) return;
    enemy->Die(other->transform()->position(), transform()->position(), false, false);
}

}  // namespace ff
