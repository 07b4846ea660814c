#pragma once
// The record of the running game: the level being played and what the remote configuration
// supplied (level list, aiming values, weapon variant). It lives in memory only, apart from the
// weapon variant, which is kept in Storage so a player keeps the variant of the first start.
#include <optional>
#include <string_view>

#include "src/progress/RemoteData.h"

namespace ff {

class GameSession {
public:
    // The global number of the level being played: island index x 50 + level on the island.
    static inline int CurrentLevel = 0;
    // The level list and aiming values of the last remote configuration; none until one applied.
    static inline std::optional<RemoteLevelData> RemoteLevels;
    static inline std::optional<RemoteAimingData> RemoteAiming;
    // Set by the inventory before it leaves for the older shop screen, which reads and clears it.
    static inline bool OpenPacksOnShopEnter = false;

    static const std::optional<RemoteWeaponData>& WeaponData();
    // Keeps the record (none: the default record), then stores "WeaponDBIndex" and "FreeProjectiles".
    static void SetWeaponData(const std::optional<RemoteWeaponData>& data);
    // Keeps variant 3 with free projectiles and caches its JSON as "cachedWeaponData"; it stores
    // neither "WeaponDBIndex" nor "FreeProjectiles".
    static void UseDefaultWeaponData();
    // Picks this run's weapon data once a remote fetch attempt has ended: the cached variant when
    // there is one; else, for a player who has not begun the tutorial, the remote text (cached
    // unchanged when it is a valid record); else the default.
    static void ChooseWeaponData(std::string_view remoteWeaponText);

    // The level subsystem names its built-in levels here; remote level lists are checked by it.
    static void SetBuiltInLevelCheck(LevelNameCheck check);
    // Store the record read from a remote text longer than one character; a text that is too short
    // or does not validate leaves the current record as it was.
    static void ApplyRemoteLevelText(std::string_view json);
    static void ApplyRemoteAimingText(std::string_view json);

    // Back to the state at process start.
    static void Reset();
};

}  // namespace ff
