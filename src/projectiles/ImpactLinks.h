#pragma once
// The questions every shot and every part of the damage kit asks of the rest of the level, in one
// place: is a point spared by an active enemy shield, is there a living player to hurt, and the
// attack event that wakes the enemies. Each tests its single instance first; without it (menus,
// tests) the answer is the absent one.
#include <vector>

#include "engine/core/Math.h"
#include "src/frame/AudioEventType.h"
#include "src/projectiles/ImpactHooks.h"

namespace ff {

class PlayerController;

class ImpactLinks {
public:
    // The level's active shields, in list order; empty without any.
    static std::vector<ImpactHooks::ShieldTest> ActiveShields();
    // True when an active enemy shield holds the point (margin 0 for point tests).
    static bool IsShielded(Vec2 point, float margin = 0.0f);

    // The active player while it exists and is alive; null otherwise.
    static PlayerController* LivingPlayer();
    // Raises the active player's attackedCastleEvent, only while that player exists and is alive,
    // a level camera exists and it is not moving between stages.
    static void RaiseAttackedCastle();

    // Sound events through the sound service, when there is one: at once, or silenced beyond
    // 100 units from the level camera.
    static void PlaySound(AudioEventType type);
    static void PlayDistantSound(Vec2 position, AudioEventType type);
};

}  // namespace ff
