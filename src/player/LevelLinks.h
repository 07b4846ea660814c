#pragma once
// What the gunner, its platform and the level camera read of and tell the rest of the level: the
// stage progression, the level interface, the weapon bar, the end panel, the skills and the level
// loader. Each link tests that its object exists first; without it (menus, the shop, tests) a
// question reads its default and a notice goes nowhere, as the design asks of optional services.
#include "engine/core/Math.h"
#include "src/level/Provider.h"
#include "src/progress/WeaponsManager.h"

namespace ff {

class LevelLinks {
public:
    // Stage progression.
    static bool HasProgression();
    static int StageIndex();                  // 0 without a progression
    static int StageCount();                  // 0 without a progression
    static bool StageEnded();                 // false without a progression
    static float StageCameraSize(int stage);  // the stage's camera size; 0 when unknown
    static bool CanFollowProjectile();        // true without a progression
    static bool SecondStageActive();          // stage 1's objects are active

    // Level interface (tutorial hand and trajectory sign).
    static void ShowHand();
    static void HideHand();
    static void ShowTrajectory();
    static void HideTrajectory();
    static void HasShot();

    // Weapon bar.
    static void ShakeWeapon(const WeaponRef& weapon);
    static void DisableWeaponButtons();
    static void EnableWeaponButtons();
    static void SetMinigunShooting(bool value);
    static void SetPlayerMoving(bool value);
    static void SetPlayerVictory(bool value);
    static void ResetWeapons();

    // End panel: true when it exists and has not been shown yet.
    static bool EndPanelWaiting();
    // Skills: aim assistance, off without a skill activator.
    static bool IsAimAssistOn();
    static void SwitchOffAimAssist();
    // Level loader: hands the level's aim settings to the active player again.
    static void LoadAimData();
    // Damage kit: the revived player's blast (a killer radius of 3.8 that spares the player).
    static void SpawnReviveBlast(Vec2 position);

    // Register this side as the level flow's player and platform, or its camera, for as long as the
    // token lives; the token is empty when a stand-in already answers (tests of the level flow).
    [[nodiscard]] static ProviderToken ProvidePlayer();
    [[nodiscard]] static ProviderToken ProvideCamera();
};

}  // namespace ff
