/*
 * Reads configuration values by key, from the service after a successful fetch and from the stored
 * copies otherwise, and passes them to GameSession. FetchCompleteHandle drives it: it records the
 * result, refreshes the copies, applies the values and then raises OnFetchComplete. The typed
 * getters all go through GetString, so they share its fallback. The state is static and therefore
 * common to all instances.
 */
#include "src/services/RemoteConfigManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "src/progress/GameSession.h"
#include "src/progress/SaveKeys.h"
#include "src/services/OutsideServices.h"

namespace ff {

namespace {
std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // plain char can give for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The whole text must be a number: "12" gives 12, while "12abc", " 12" and "+12" give 0, as does a
// number too large for the type.
template <class Number>
Number ParseOrZero(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end ? value : Number{};
}
}  // namespace

bool RemoteConfigManager::IsKnown(const std::string& key) {
    return std::find(kKnownKeys.begin(), kKnownKeys.end(), key) != kKnownKeys.end();
}

std::string RemoteConfigManager::GetString(const std::string& key) {
    if (settingsLoaded) {
        std::string value = OutsideServices::RemoteConfig().GetValue(key);
        if (!value.empty()) return value;
    }
    return PreferenceStore::GetString(PreferenceKeys::RemoteCache(key));
}

bool RemoteConfigManager::GetBool(const std::string& key) {
    static constexpr std::array<const char*, 6> kTrue = {"1", "true", "t", "yes", "y", "on"};
    const std::string text = Lower(GetString(key));
    return std::find(kTrue.begin(), kTrue.end(), text) != kTrue.end();
}

int RemoteConfigManager::GetInt(const std::string& key) {
    // Parsing in 64 bits lets a value just beyond int be clamped instead of refused: "3000000000"
    // gives 2147483647, while a text too long even for 64 bits gives 0.
    const int64_t value = ParseOrZero<int64_t>(GetString(key));
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float RemoteConfigManager::GetFloat(const std::string& key) {
    const double value = ParseOrZero<double>(GetString(key));
    const double limit = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -limit, limit));
}

void RemoteConfigManager::FetchCompleteHandle(bool success) {
    // The flag must be set before the next calls, because GetString looks at it to choose between
    // the service and the copies. Listeners are told last, when the records are already applied.
    // After a failure only the weapon data is applied, from its stored copy.
    settingsLoaded = success;
    CacheRemoteValues(success);
    if (success) {
        ApplyRemoteData();
    } else {
        ApplyWeaponData();
    }
    OnFetchComplete.Raise();
}

void RemoteConfigManager::CacheRemoteValues(bool success) {
    if (success) {
        for (const std::string& key : OutsideServices::RemoteConfig().Keys()) {
            if (!IsKnown(key)) {
                Log::Info("Remote configuration key '", key, "' is not one of the game's; not kept");
                continue;
            }
            // GetString falls back to the stored copy when the service's value is empty, so an
            // empty value never wipes an earlier copy.
            PreferenceStore::SetString(PreferenceKeys::RemoteCache(key), GetString(key));
        }
    }
    PreferenceStore::Save();
}

void RemoteConfigManager::ApplyRemoteData() {
    ApplyLevelData();
    ApplyAimData();
    ApplyWeaponData();
}

void RemoteConfigManager::ApplyLevelData() {
    GameSession::ApplyRemoteLevelText(GetString(kLevelData));
}

void RemoteConfigManager::ApplyAimData() {
    GameSession::ApplyRemoteAimingText(GetString(kAimData));
}

void RemoteConfigManager::ApplyWeaponData() {
    GameSession::ChooseWeaponData(GetString(kWeaponData));
}

void RemoteConfigManager::Reset() {
    settingsLoaded = false;
    OnFetchComplete.Clear();
}

}  // namespace ff
