/*
 * Stateless lookups that fetch the hook table, the player and the camera anew on each call, so no
 * pointer is kept here from one call to the next. The shield test builds on the shield list, and
 * the attack event builds on the living-player query.
 */
#include "src/projectiles/ImpactLinks.h"

#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/player/CameraController.h"
#include "src/player/PlayerDynamicHolder.h"

namespace ff {

std::vector<ImpactHooks::ShieldTest> ImpactLinks::ActiveShields() {
    const auto& activeShields = ImpactHooks::Get().activeShields;
    return activeShields ? activeShields() : std::vector<ImpactHooks::ShieldTest>{};
}

bool ImpactLinks::IsShielded(Vec2 point, float margin) {
    for (const ImpactHooks::ShieldTest& inside : ActiveShields()) {
        // An empty test counts as not covering the point, and the first shield that holds it ends
        // the search.
        if (inside && inside(point, margin)) return true;
    }
    return false;
}

PlayerController* ImpactLinks::LivingPlayer() {
    PlayerController* player = PlayerDynamicHolder::Gunner();
    // A dead player comes back as null, so callers need one check for both cases.
    return player && !player->Health().IsDead() ? player : nullptr;
}

void ImpactLinks::RaiseAttackedCastle() {
    PlayerController* player = LivingPlayer();
    CameraController* camera = CameraController::Instance();
    if (!player || !camera || camera->isCameraMoving) return;
    player->attackedCastleEvent.Raise();
}

void ImpactLinks::PlaySound(AudioEventType type) {
    Required<SoundManager>([&](SoundManager& sound) { sound.PlayEvent(type); });
}

void ImpactLinks::PlayDistantSound(Vec2 position, AudioEventType type) {
    Required<SoundManager>([&](SoundManager& sound) { sound.PlayDistantAudio(position, type); });
}

}  // namespace ff
