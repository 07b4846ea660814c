/*
 * Turns remote JSON texts into typed records in stages shared by the three parsers. ParseObject
 * yields a JSON object, ReadMember copies its members over the record's defaults, and checks on
 * names or ranges follow. Each Parse fills a local record and returns it after the last check, so
 * a caller doesn't see a half-read one. Aiming numbers out of bounds are clamped, while an unknown
 * level name or catalogue index refuses the text.
 */
#include "src/progress/RemoteData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataFile.h"

namespace ff {

namespace {
using Json = nlohmann::json;

std::optional<Json> ParseObject(std::string_view text, const char* record) {
    std::string problem;
    std::optional<Json> json = DataFile::ParseJson(text, problem);
    if (!json) {
        Log::Warning("Remote ", record, " ignored: the text ", problem);
    } else if (!json->is_object()) {
        // Valid JSON such as [] has to stop here: find() on a non-object reports each member as
        // missing, and the aiming and weapon readers would then accept the text with all defaults.
        Log::Warning("Remote ", record, " ignored: not a JSON record but ", json->type_name());
        json.reset();
    }
    return json;
}

bool FitsInt(const Json& value) {
    if (!value.is_number_integer()) return false;
    // The library holds large positive numbers as unsigned, so they are compared unsigned first;
    // 18446744073709551615 read as int64_t would turn into -1 and pass. 3000000000 is refused
    // here, and 3.0 already above because it is stored as a float.
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= uint64_t{INT32_MAX};
    return value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX;
}

// Reads an optional member of the expected kind into value; false when it has another kind. The
// log names the member's path and kind, never its value: that is outside text of any size.
template <class T>
bool ReadMember(const Json& object, const std::string& where, const char* member, T& value) {
    auto it = object.find(member);
    // A missing member counts as success and leaves the caller's default in value. An explicit
    // null is found, so it goes on to the kind check and fails there.
    if (it == object.end()) return true;
    bool kindMatches = false;
    const char* expected = "a text";
    if constexpr (std::is_same_v<T, bool>) {
        kindMatches = it->is_boolean();
        expected = "true or false";
    } else if constexpr (std::is_same_v<T, int>) {
        kindMatches = FitsInt(*it);
        expected = "a 32-bit whole number";
    } else if constexpr (std::is_same_v<T, float>) {
        // is_number() also takes whole numbers, so 20 serves for a float member as well as 20.0.
        kindMatches = it->is_number() && std::isfinite(it->template get<double>());
        expected = "a finite number";
    } else {
        kindMatches = it->is_string();
    }
    if (!kindMatches) {
        Log::Warning("Remote member '", where, member, "' is not ", expected, " (found ", it->type_name(),
                     ")");
        return false;
    }
    value = it->template get<T>();
    return true;
}

template <class T>
T ClampLogged(T value, T low, T high, const char* member) {
    // The same type is deduced from all three numbers, hence bounds such as 0.0f. With bounds 5
    // and 45, 60 becomes 45 and 2 becomes 5.
    const T clamped = std::max(low, std::min(value, high));
    if (clamped != value) Log::Warning("Remote aiming value ", member, " ", value, " clamped to ", clamped);
    return clamped;
}
}  // namespace

std::optional<RemoteLevelData> RemoteLevelData::Parse(std::string_view json,
                                                      const LevelNameCheck& isBuiltInLevel) {
    const std::optional<Json> root = ParseObject(json, "level list");
    if (!root) return std::nullopt;
    auto levels = root->find("Levels");
    if (levels == root->end() || !levels->is_array()) {
        Log::Warning("Remote level list ignored: no array 'Levels'");
        return std::nullopt;
    }
    RemoteLevelData data;
    for (const Json& entry : *levels) {
        LevelData level;
        // Entries are appended or end the read, so the size so far is the index of the current
        // entry: "Levels[3]." is the fourth one, level number 4.
        const std::string where = "Levels[" + std::to_string(data.Levels.size()) + "].";
        if (!entry.is_object() || !ReadMember(entry, where, "name", level.name) ||
            !ReadMember(entry, where, "Id", level.Id) ||
            !ReadMember(entry, where, "LevelName", level.LevelName)) {
            Log::Warning("Remote level list ignored: entry ", data.Levels.size(), " does not read");
            return std::nullopt;
        }
        // An empty check function refuses the list too, since calling it would throw. A missing
        // LevelName got past ReadMember and is decided here.
        if (!isBuiltInLevel || !isBuiltInLevel(level.LevelName)) {
            Log::Warning("Remote level list ignored: entry ", data.Levels.size(),
                         " names no built-in level '", level.LevelName, "'");
            return std::nullopt;
        }
        data.Levels.push_back(std::move(level));
    }
    return data;
}

std::optional<RemoteAimingData> RemoteAimingData::Parse(std::string_view json) {
    const std::optional<Json> root = ParseObject(json, "aiming data");
    if (!root) return std::nullopt;
    RemoteAimingData data;
    if (!ReadMember(*root, "", "Min", data.Min) || !ReadMember(*root, "", "Max", data.Max) ||
        !ReadMember(*root, "", "Speed", data.Speed) ||
        !ReadMember(*root, "", "PointsAmount", data.PointsAmount) ||
        !ReadMember(*root, "", "DisplayLast", data.DisplayLast)) {
        Log::Warning("Remote aiming data ignored");
        return std::nullopt;
    }
    // Max goes first because its clamped value is the upper bound for Min. Min 50 with Max 60
    // gives 45 for both; a text with just Max 10 pulls the default Min of 20 down to 10.
    data.Max = ClampLogged(data.Max, kLimits.maxForceLow, kLimits.maxForceHigh, "Max");
    data.Min = ClampLogged(data.Min, 0.0f, data.Max, "Min");
    data.Speed = ClampLogged(data.Speed, kLimits.speedLow, kLimits.speedHigh, "Speed");
    data.PointsAmount =
        ClampLogged(data.PointsAmount, kLimits.pointsAmountLow, kLimits.pointsAmountHigh, "PointsAmount");
    return data;
}

std::string RemoteWeaponData::ToJson() const {
    nlohmann::ordered_json json;
    json["FreeProjectiles"] = FreeProjectiles;
    json["WeaponDBIndex"] = WeaponDBIndex;
    return json.dump();
}

std::optional<RemoteWeaponData> RemoteWeaponData::Parse(std::string_view json, int variantCount) {
    const std::optional<Json> root = ParseObject(json, "weapon data");
    if (!root) return std::nullopt;
    RemoteWeaponData data;
    if (!ReadMember(*root, "", "FreeProjectiles", data.FreeProjectiles) ||
        !ReadMember(*root, "", "WeaponDBIndex", data.WeaponDBIndex)) {
        Log::Warning("Remote weapon data ignored");
        return std::nullopt;
    }
    // Indexes count from 0, so 4 variants accept 0 to 3. With a count of 0 even the default index
    // is refused.
    if (data.WeaponDBIndex < 0 || data.WeaponDBIndex >= variantCount) {
        Log::Warning("Remote weapon data ignored: catalogue variant ", data.WeaponDBIndex,
                     " does not exist (", variantCount, " variants)");
        return std::nullopt;
    }
    return data;
}

}  // namespace ff
