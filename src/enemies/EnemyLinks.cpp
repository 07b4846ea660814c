/*
 * Gives enemies static access to the active player, the camera and the sounds, holding no state of
 * its own. The player questions all go through PlayerHolder and then ActivePlayer, so one null
 * test at each step covers a scene without a player.
 */
#include "src/enemies/EnemyLinks.h"

#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/player/CameraController.h"
#include "src/player/PlayerDynamicHolder.h"

namespace ff {

PlayerDynamicHolder* EnemyLinks::PlayerHolder() {
    return PlayerDynamicHolder::Instance();
}

PlayerController* EnemyLinks::ActivePlayer() {
    PlayerDynamicHolder* holder = PlayerHolder();
    return holder ? holder->ActivePlayer.Get() : nullptr;
}

// Null for a dead player and for a missing one alike. A null here therefore does not mean that
// ActivePlayerIsDead is true.
PlayerController* EnemyLinks::LivingPlayer() {
    PlayerController* player = ActivePlayer();
    return player && !player->Health().IsDead() ? player : nullptr;
}

bool EnemyLinks::ActivePlayerIsDead() {
    PlayerController* player = ActivePlayer();
    return player && player->Health().IsDead();
}

bool EnemyLinks::PlayerTarget(Vec2& target) {
    if (PlayerController* player = ActivePlayer()) {
        Transform* chest = player->Health().BloodSpawnPosition();
        target = chest ? chest->position() : player->transform()->position();
        return true;
    }
    // Reached when the holder exists but has no active player, so shots still have a point to aim
    // at. On a false return the target is left untouched.
    if (PlayerDynamicHolder* holder = PlayerHolder()) {
        target = holder->transform()->position();
        return true;
    }
    return false;
}

void EnemyLinks::RaiseAttackedCastle() {
    PlayerController* player = LivingPlayer();
    CameraController* camera = CameraController::Instance();
    // A missing camera does not block the event; only one that is moving does.
    if (!player || (camera && camera->isCameraMoving)) return;
    player->attackedCastleEvent.Raise();
}

void EnemyLinks::Play(AudioEventType type) {
    Required<SoundManager>([&](SoundManager& sound) { sound.PlayEvent(type); });
}

void EnemyLinks::PlayDistant(Vec2 position, AudioEventType type) {
    Required<SoundManager>([&](SoundManager& sound) { sound.PlayDistantAudio(position, type); });
}

void EnemyLinks::PlayScared() {
    Required<SoundManager>([&](SoundManager& sound) { sound.PlayScaredSound(); });
}

}  // namespace ff
