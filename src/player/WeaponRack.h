#pragma once
// The gunner's three weapon slots: the weapon and ammunition of each, the launcher that shows it
// (picture, second part, mini-nuke dummy and gauge, scope, drop colliders), the flight each slot's
// projectile template gives the preview, and the weapon swap with its animation. The slot whose
// launcher object is active is the one in use.
#include <array>
#include <optional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "src/player/PlayerStates.h"
#include "src/progress/WeaponsManager.h"
#include "src/projectiles/ShotFlight.h"

namespace ff {

class PlayerController;

class WeaponRack {
public:
    static constexpr int kSlotCount = 3;

    // One slot's launcher, as the rig builds it.
    struct Launcher {
        Ref<Transform> spawnPoint;       // where its shots leave
        Ref<SpriteRenderer> mainSprite;  // its rotation turns the projectile
        Ref<Animator> animator;          // on the launcher object
        Ref<ParticleSystem> overheat;    // the minigun's smoke
        Ref<SpriteRenderer> secondary;
        Ref<SpriteRenderer> dummyMiniNuke;  // shown on a loaded mini-nuke launcher
        Ref<SpriteRenderer> miniNukeBarometer;
        Ref<SpriteRenderer> scope;  // shown while aim assistance is on
    };

    // What a dead figure hands to the next one.
    struct Loadout {
        std::array<WeaponRef, kSlotCount> weapons;
        WeaponRef activeWeapon;
        int activeWeaponIndex = 0;
        std::array<int, kSlotCount> ammo{};
    };

    explicit WeaponRack(PlayerController& owner) : owner(&owner) {}
    void Bind(PlayerController& copy) { owner = &copy; }

    void SetLauncher(int slot, const Launcher& launcher);
    const Launcher& LauncherOf(int slot) const { return launchers[static_cast<size_t>(slot)]; }
    // Every slot emptied (the figure wakes with none).
    void Clear();

    // ---- weapons and ammunition ----
    // Fills the slots in order, each with the stored ammunition capped at the weapon's maximum.
    void SetWeapons(const std::vector<WeaponRef>& weapons);
    // Loads a weapon (or, without one, the catalogue's weaponId) into a slot; slot 0 also makes it active.
    void SetWeapon(int slot, WeaponRef weapon, int weaponId);
    void AddAmmo(const WeaponRef& weapon, int amount);
    // One round off every slot holding the weapon: one weapon in two slots shares one count.
    void TakeRound(const WeaponRef& weapon);
    const WeaponRef& WeaponIn(int slot) const { return weapons[static_cast<size_t>(slot)]; }
    int AmmoIn(int slot) const { return ammo[static_cast<size_t>(slot)]; }
    void SetAmmo(int slot, int rounds) { ammo[static_cast<size_t>(slot)] = rounds; }
    const WeaponRef& ActiveWeapon() const { return activeWeapon; }
    int ActiveWeaponIndex() const { return activeWeaponIndex; }
    // The first slot whose launcher is shown, or -1.
    int ActiveSlot() const;
    // True with the debug panel's endless ammunition, a loaded active launcher, or outside the
    // Level scene (where the figure never runs dry).
    bool HasAmmo() const;
    bool ActiveIsMinigun() const;
    // The idle pose of the weapon in use.
    PlayerAnimState IdleState() const;
    // The flight of the slot's projectile, read from its template; null while that still loads.
    const ShotFlight* ShotFlightOf(int slot) const;
    Loadout Save() const;
    void Restore(const Loadout& loadout);

    // ---- swaps ----
    void ChangeWeapon(const WeaponRef& weapon, bool preview);
    // The shop's swap into slot 0; one at a time, never during a minigun burst.
    void SetWeaponForPreview(const WeaponRef& weapon);
    WeaponSwapState SwapState() const { return swapState; }
    bool IsPreviewSwapPending() const { return isSwitchingWeapon; }
    // The swap clip's middle: the new weapon's launcher comes out.
    void SwitchWeapons();
    // The swap clip's end: the figure may shoot again.
    void EndSwap();
    void ShowLauncher(int slot);

    // ---- launcher looks ----
    void ShowScope();
    void HideScope();
    // After a mini-nuke shot: the empty slots' dummy nukes disappear (not in the shop).
    void HideEmptyDummyNukes();
    // At death: the launcher in use falls off as a body and is gone 3 s later.
    void DropActiveLauncher();
    // During a preview swap the launcher keeps the weapon's picture over its clip's frames.
    void LateUpdate();

private:
    // The flight read from a slot's projectile template, with the kind it was read for.
    struct SlotFlight {
        PooledObjectType kind;
        ShotFlight flight;
    };

    void ApplyWeaponLook(int slot, const Weapon& weapon);
    void LoadShotFlight(int slot, PooledObjectType kind);
    void AddWeaponColliders(int slot);
    void PutPreviewWeaponInSlot0();

    PlayerController* owner;
    std::array<Launcher, kSlotCount> launchers;
    std::array<WeaponRef, kSlotCount> weapons;
    std::array<int, kSlotCount> ammo{};
    WeaponRef activeWeapon;
    int activeWeaponIndex = 0;
    std::array<Ref<PolygonCollider2D>, kSlotCount> weaponColliders;
    std::array<Ref<PolygonCollider2D>, kSlotCount> secondaryWeaponColliders;
    std::array<std::optional<SlotFlight>, kSlotCount> slotFlights;
    WeaponSwapState swapState = WeaponSwapState::none;
    bool previewSwap = false;
    bool isSwitchingWeapon = false;  // a shop preview swap is pending
    bool launcherDropped = false;
    mutable int cachedSceneIndex = -1;  // read once, the first time HasAmmo needs it
};

}  // namespace ff
