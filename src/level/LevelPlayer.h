#pragma once
// What the level flow asks of the player figure and its platform. Each answer is read afresh (the
// active player changes with a revive); the defaults are the answers of a figure that is absent,
// so a stand-in overrides only what it is about.
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "src/level/Provider.h"
#include "src/progress/RemoteData.h"
#include "src/progress/WeaponsManager.h"

namespace ff {

class LevelPlayer {
public:
    virtual ~LevelPlayer() = default;

    // The active player.
    virtual bool Exists() const { return false; }
    virtual bool IsDead() const { return false; }
    virtual int HealthPoints() const { return 0; }
    virtual void ActivateVictoryAnim(bool /*restore*/) {}
    virtual void SetGodMode(bool /*on*/) {}
    virtual void ResetShooting() {}
    virtual void SetAimData(const RemoteAimingData& /*aim*/) {}
    virtual void SetWeapons(const std::vector<WeaponRef>& /*weapons*/) {}
    virtual void ChangeWeapon(const WeaponRef& /*weapon*/, bool /*preview*/) {}
    // The active player's arrival on its island and its shots; the platform's respawn.
    virtual Subscription OnInPosition(std::function<void()> /*listener*/) { return {}; }
    virtual Subscription OnShotFired(std::function<void(const WeaponRef&)> /*listener*/) { return {}; }
    virtual Subscription OnRespawned(std::function<void()> /*listener*/) { return {}; }

    // The platform.
    virtual void JumpToNextIsland() {}
    virtual bool RespawnInitiated() const { return false; }
    virtual bool HasRespawned() const { return false; }
    virtual void HideSpeechInstantly() {}
};

}  // namespace ff
