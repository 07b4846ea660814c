#pragma once
// The weapon bar of a battle: up to three slots built from the equipped weapons, the list handed
// to the player, every shot counted off its slots and off the stored ammunition, and the buttons
// kept locked while a switch, the victory pose, a minigun burst or a move is under way.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Task.h"
#include "src/frame/PooledObjectType.h"
#include "src/level/WeaponSlot.h"

namespace ff {

class LevelPlayer;

class WeaponsUI : public Component {
public:
    Ref<WeaponSlot> weapon_1;
    Ref<WeaponSlot> weapon_2;
    Ref<WeaponSlot> weapon_3;
    Ref<GameObject> tutorialHandSwitchWeapon;
    std::vector<WeaponRef> weapons;
    int tutorialShots = 0;

    static WeaponsUI* Instance();

    void DisableWeaponBtns();
    // Now when nothing blocks; otherwise once the blocking states clear (while the bar is active).
    void EnableWeaponBtns();
    void SetSwitchWeapons(bool value) { switchWeapons = value; }
    void SetPlayerVictory(bool value) { playerVictory = value; }
    void SetMinigunShooting(bool value) { minigunShooting = value; }
    void SetPlayerMoving(bool value) { playerMoving = value; }
    void ResetWeapons();
    bool CanEnableWeapon() const {
        return !switchWeapons && !playerVictory && !minigunShooting && !playerMoving;
    }
    // Waits until nothing blocks, then makes the slot's button interactable.
    static Routine EnableWeapon(Ref<WeaponSlot> slot);
    void ShakeWeapon(const WeaponRef& weapon);
    // Loads the extra templates a projectile kind spawns.
    static Task<> GetProjectileReferences(PooledObjectType kind);

    void Start() override;
    void OnDestroy() override;

private:
    std::vector<WeaponSlot*> Slots() const;
    void SetupWeapons();
    void OnShotFired(const WeaponRef& weapon);
    void SubscribeShotFired(LevelPlayer& player);
    void OnSwitchWeapon(int slot);

    bool switchWeapons = false;
    bool playerVictory = false;
    bool minigunShooting = false;
    bool playerMoving = false;
    Subscription shotFired;
    Subscription respawned;
    std::vector<Subscription> switchListeners;
    static inline Ref<WeaponsUI> cached;
};

}  // namespace ff
