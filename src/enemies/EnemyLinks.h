#pragma once
// Where the enemies reach the player's side and the sound service. Every answer tests its single
// instance first; without it (menus, tests) the answer is the absent one and nothing is played.
#include "engine/core/Math.h"
#include "src/frame/AudioEventType.h"

namespace ff {

class PlayerController;
class PlayerDynamicHolder;

class EnemyLinks {
public:
    static PlayerDynamicHolder* PlayerHolder();
    // The active player, alive or dead; null between a death and a revival.
    static PlayerController* ActivePlayer();
    static PlayerController* LivingPlayer();
    // True only when there is an active player and it has died.
    static bool ActivePlayerIsDead();
    // The point shots aim at: the active player's blood spawn point, else its position, else the
    // platform's. False when there is none of them.
    static bool PlayerTarget(Vec2& target);

    // The fire on an enemy wakes everyone: the active player's attackedCastleEvent, raised while
    // that player lives and the level camera (when there is one) is not moving between stages.
    static void RaiseAttackedCastle();

    static void Play(AudioEventType type);
    // Silenced beyond 100 units from the level camera.
    static void PlayDistant(Vec2 position, AudioEventType type);
    static void PlayScared();
};

}  // namespace ff
