#pragma once
// The records the remote configuration can supply, read from its JSON texts (member names are the
// JSON keys). Remote text is outside input: each reader validates it and gives nullopt, with a
// log line, for a text it will not take, so the game goes on with its built-in values.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

// One entry of the level list; entry i belongs to level number i + 1.
struct LevelData {
    std::string name;       // display name, not read by the loader
    int Id = 0;             // entry id, not read by the loader
    std::string LevelName;  // the level's asset name
};

// Tells whether a name is one of the game's built-in levels.
using LevelNameCheck = std::function<bool(std::string_view)>;

// "levelData".
struct RemoteLevelData {
    std::vector<LevelData> Levels;

    // Every entry must name a built-in level; one that does not refuses the whole list, since
    // dropping it would shift every later level onto the wrong number.
    static std::optional<RemoteLevelData> Parse(std::string_view json, const LevelNameCheck& isBuiltInLevel);
};

// Sane bounds of the remote aiming values: shots stay slow enough for the physics step.
struct RemoteAimingLimits {
    float maxForceLow = 5.0f;
    float maxForceHigh = 45.0f;  // units/s; the fastest weapon adds its force to 1.5 x this
    float speedLow = 0.5f;
    float speedHigh = 20.0f;
    int pointsAmountLow = 1;
    int pointsAmountHigh = 100;
};

// "aimData": handed unchanged to the player's aiming set-up. A missing member keeps the
// built-in value below; values out of bounds are clamped (Min to at most Max).
struct RemoteAimingData {
    float Min = 20.0f;
    float Max = 39.9f;
    float Speed = 3.3f;
    int PointsAmount = 12;
    bool DisplayLast = true;

    static constexpr RemoteAimingLimits kLimits{};
    static std::optional<RemoteAimingData> Parse(std::string_view json);
};

// "weaponData": the weapon catalogue variant of this install and whether projectiles are free.
struct RemoteWeaponData {
    bool FreeProjectiles = false;
    int WeaponDBIndex = 0;

    // The compact JSON text: {"FreeProjectiles":true,"WeaponDBIndex":3}.
    std::string ToJson() const;
    // WeaponDBIndex must name one of the variantCount catalogue variants.
    static std::optional<RemoteWeaponData> Parse(std::string_view json, int variantCount);
};

}  // namespace ff
