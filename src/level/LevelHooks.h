#pragma once
// Where the level flow reaches the parts of the Level scene that other subsystems build: the
// player figure and its platform, the level camera, the end panel, the scripted rescue actors of
// levels 3 and 16, the money shop and the extra-ammunition offer. Each hook is set by its owner
// while it lives (and cleared when it goes); an empty hook is treated as "that part is absent",
// the way the level flow treats a missing single instance.
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "src/progress/RemoteData.h"
#include "src/progress/WeaponsManager.h"

namespace ff {

class Collider2D;

struct LevelHooks {
    using Action = std::function<void()>;
    using Query = std::function<bool()>;

    // PlayerDynamicHolder.Instance.ActivePlayer, the current PlayerController (read afresh each call).
    Query playerExists;
    Query playerIsDead;
    std::function<int()> playerHealthPoints;
    std::function<void(bool)> activateVictoryAnim;            // PlayerController.ActivateVictoryAnim
    std::function<void(bool)> setPlayerGodMode;               // PlayerController.GOD_MODE
    Action resetShooting;                                     // PlayerController.ResetShooting
    std::function<void(const RemoteAimingData&)> setAimData;  // PlayerController.SetAimData
    std::function<void(const std::vector<WeaponRef>&)> setPlayerWeapons;     // PlayerController.SetWeapons
    std::function<void(const WeaponRef&, bool preview)> changePlayerWeapon;  // PlayerController.ChangeWeapon
    // Subscriptions to the active player's inPosition and shotFired, and the platform's respawnPlayer.
    std::function<Subscription(Action)> onPlayerInPosition;
    std::function<Subscription(std::function<void(const WeaponRef&)>)> onShotFired;
    std::function<Subscription(Action)> onPlayerRespawned;

    // PlayerDynamicHolder, the player's platform.
    Action jumpToNextIsland;
    Query respawnInitiated;
    Query hasRespawned;
    Action hideSpeechInstantly;

    // CameraController.MoveCamera (x, stage size, stage index, on complete).
    std::function<void(float, float, int, Action)> moveCamera;

    // EndGamePanel.
    Query endPanelShown;                            // wasShown
    std::function<bool(bool)> callContinueOptions;  // CallContinueOptions: true when the revive offer opened
    std::function<void(bool, float)> showLevelCompletedPanel;
    Action hideEndPanelPlayer;  // HidePlayer
    Action showEndPanelPlayer;  // ShowPlayer

    // ShopKeeper (level 3) and MageWomanController (level 16).
    Query shopKeeperExists;
    Query shopKeeperActive;
    Action freeShopKeeper;    // ShopKeeper.Free
    Action removeShopKeeper;  // destroys the shopkeeper's object
    Query mageExists;
    Query mageAnimationSet;    // womanAnim is set
    Action removeMageObjects;  // MageWomanController.RemoveObjects

    // CrystalsMenuController, the money shop.
    Action openCrystalsShop;  // Instance.OpenPopup(true, none)
    Query colletedFreeSupply;

    // KillerRadius: a collider tagged "impact" is the creature-damage radius of an explosion.
    std::function<bool(const Collider2D*)> isKillerRadius;

    // PopupExtraAmmo of a weapon slot: Setup(weapon) then OpenPopup(true, none).
    std::function<void(const WeaponRef&)> openExtraAmmo;

    static LevelHooks& Get() {
        static LevelHooks hooks;
        return hooks;
    }
    // Empties every hook (tests).
    static void Reset() { Get() = {}; }

    // Helpers for the calls that read a value: an absent part answers the absent way.
    static bool Ask(const Query& query) { return query && query(); }
    static void Call(const Action& action) {
        if (action) action();
    }
};

}  // namespace ff
