#pragma once
// Turns the remote configuration into the game's remote records (level list, aiming values,
// weapon variant) and keeps a local copy, the preference "RD_" + key, of every known remote key
// for runs in which the fetch fails. Only the keys listed in kKnownKeys are read or cached.
#include <array>
#include <string>

#include "engine/core/Event.h"
#include "src/services/ServiceComponent.h"

namespace ff {

class RemoteConfigManager : public ServiceComponent {
public:
    static constexpr const char* kLevelData = "levelData";
    static constexpr const char* kAimData = "aimData";
    static constexpr const char* kWeaponData = "weaponData";
    static constexpr const char* kInterTime = "interTime";
    static constexpr std::array<const char*, 4> kKnownKeys = {kLevelData, kAimData, kWeaponData, kInterTime};

    // The last fetch notification was a success: only then are values read from the service.
    static bool SettingsLoaded() { return settingsLoaded; }
    // Raised at the end of every fetch notification.
    static inline Event<> OnFetchComplete;

    // The fetched value when loaded and not empty, else the local copy ("" when none).
    static std::string GetString(const std::string& key);
    // True for "1", "true", "t", "yes", "y" and "on", in any case.
    static bool GetBool(const std::string& key);
    // 0 for an empty or malformed text; values beyond 32 bits are narrowed to the nearest bound.
    static int GetInt(const std::string& key);
    // 0 for an empty or malformed text.
    static float GetFloat(const std::string& key);

    void FetchCompleteHandle(bool success) override;

    // Back to the state of a fresh start (tests).
    static void Reset();

private:
    static bool IsKnown(const std::string& key);
    static void CacheRemoteValues(bool success);
    static void ApplyRemoteData();
    static void ApplyLevelData();
    static void ApplyAimData();
    static void ApplyWeaponData();

    static inline bool settingsLoaded = false;
};

}  // namespace ff
