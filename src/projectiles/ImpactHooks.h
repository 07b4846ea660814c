#pragma once
// Where the shots and the damage kit reach level objects that other subsystems build and that
// have no header of their own yet: the enemy shield bubbles of the level, explosive barrels, the
// caged mage, generators, fans, turrets and chests. Each hook is set by its owner while it lives (and
// cleared when it goes); an empty hook reads as "that part is absent", the way the damage kit
// treats a missing single instance.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace ff {

class Collider2D;

struct ImpactHooks {
    // One active enemy shield as a damage source sees it: EnemyShield.IsInsideShield(point, margin).
    using ShieldTest = std::function<bool(Vec2 point, float margin)>;
    using ColliderAction = std::function<void(Collider2D*)>;

    // LevelProgression.GetActiveShields: the inside tests of the level's still active shields, in
    // list order; empty when there are none (or no level progression).
    std::function<std::vector<ShieldTest>()> activeShields;
    // Where a strike falling onto the point meets the active shield bubble that covers it (the
    // bubble's top above the point, its hit effect played); empty when none covers the point.
    std::function<std::optional<Vec2>(Vec2 point)> shieldEdgeAbove;

    // ExplosiveBarrel.Explode of the collider's barrel (a collider tagged "Barrel").
    ColliderAction explodeBarrel;
    // MageWomanController.DamageCage and DamageCannon of the mage found in the collider's parents
    // ("FrostCage" and "FrostCannon").
    ColliderAction damageCage;
    ColliderAction damageCannon;
    // ShieldGenerator.DisableGenerator of the collider's generator, with the explosion's centre.
    std::function<void(Collider2D*, Vec2 centre)> disableGenerator;
    // FanController.DestroyFan of the fan whose body the collider belongs to (a body tagged "Fan"),
    // and TurretController.DestroyTurret of the collider's turret (a collider tagged "Turret").
    ColliderAction destroyFan;
    ColliderAction destroyTurret;
    // Chest.GetReward of the collider's chest (a collider tagged "Chest").
    ColliderAction chestReward;

    static ImpactHooks& Get() {
        static ImpactHooks hooks;
        return hooks;
    }
    // Empties every hook (tests, scene loads).
    static void Reset() { Get() = {}; }

    static void Call(const ColliderAction& action, Collider2D* collider) {
        if (action) action(collider);
    }
};

}  // namespace ff
