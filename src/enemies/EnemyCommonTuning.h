#pragma once
// What every enemy level kind reads from its placement and how placements become enemies: the
// shared tuning keys with their ranges, and the placing of a built enemy (position, rotation,
// facing) that each kind's builder goes through.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "src/level/LevelObjectKinds.h"
#include "src/level/PlacementTuning.h"

namespace ff {

class EnemyController;

namespace EnemyCommonTuning {
constexpr ValueRange kFlag{0.0f, 1.0f};
constexpr ValueRange kDamage{0.0f, 100.0f};
constexpr ValueRange kShotCount{0.0f, 100.0f};
constexpr ValueRange kAimBlend{0.0f, 1.0f};   // the animator's "Aim" blend
constexpr ValueRange kImpulse{0.0f, 500.0f};  // N*s
constexpr ValueRange kWait{0.0f, 60.0f};      // s

constexpr ValueRange LastOf(auto lastValue) {
    return {0.0f, static_cast<float>(lastValue)};
}

// playerDamageMain, playerDamageSecondary.
const std::vector<TuningKey>& DamageKeys();
// The damage keys and isEnclosed, of the holder a standing kind rides on.
const std::vector<TuningKey>& CommonKeys();
// hasProtection, for the kinds that can be protected.
const std::vector<TuningKey>& ProtectionKeys();
std::vector<TuningKey> Keys(std::initializer_list<const std::vector<TuningKey>*> lists);
// The damage values and the holder's enclosure.
void TuneCommon(const PlacementTuning& tuning, EnemyController& enemy);

// Builds a kind under parent at the placement's position and rotation, its "Figure" facing as
// the placement says; returns the root and the figure.
GameObject* Place(const std::string& kind, void (*build)(GameObject&), const PlacedObjectDef& placement,
                  Transform* parent, GameObject*& figure);
}  // namespace EnemyCommonTuning

}  // namespace ff
