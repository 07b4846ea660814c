// The tanks as level object kinds: the tuning keys each reads with their ranges (speeds that drive
// toward the player and that the physics step carries, points a fight can take, waits a player
// sits through), the placement check that keeps a tank off the player, and the templates.
#include <algorithm>
#include <string>

#include "engine/core/Templates.h"
#include "src/enemies/EnemyCommonTuning.h"
#include "src/frame/PooledObjectType.h"
#include "src/level/LevelObjectKinds.h"
#include "src/level/PlacementTuning.h"
#include "src/vehicles/CannonTank.h"
#include "src/vehicles/TankTemplates.h"
#include "src/vehicles/TowerTank.h"

namespace ff {

namespace {
using namespace EnemyCommonTuning;

constexpr ValueRange kPoints{1.0f, 20.0f};
constexpr ValueRange kDriveSpeed{0.5f, 20.0f};  // units/s, toward the player only
// The lower bound is the templates' own minimum, so a level cannot tune a tank to stop closer than
// that.
constexpr ValueRange kDistance{TankTemplates::kMinDistanceFromPlayer, 200.0f};
constexpr ValueRange kCooldown{0.5f, 30.0f};
constexpr ValueRange kPercent{0.0f, 100.0f};
constexpr ValueRange kLaunchSpeed{1.0f, 95.0f};  // under the 100 units/s a physics step carries
constexpr int kHitChanceKeys = 3;
const char* const kHitChanceKey[kHitChanceKeys] = {"hitProbability1", "hitProbability2", "hitProbability3"};
// The tower tank's hit chances by cannon: "hitProbability1Top" and so on.
const char* const kCannonSuffix[TowerTank::kCannons] = {"Top", "Mid", "Bottom"};

// The keys both tanks accept. TuneWagon reads the same names, so a key added or renamed here must
// change there too.
std::vector<TuningKey> WagonKeys() {
    return {{"doorHP", kPoints},
            {"speed", kDriveSpeed},
            {"fallBackSpeed", kDriveSpeed},
            {"distanceFromPlayer", kDistance},
            {"shootCooldown", kCooldown},
            {"escapeDelay", kWait},
            {"maxShotSpeed", kLaunchSpeed}};
}

// An empty suffix gives the bare names, as the cannon tank uses them, while "Mid" gives
// "hitProbability1Mid" to "hitProbability3Mid".
std::vector<TuningKey> HitChanceKeys(const std::string& suffix) {
    std::vector<TuningKey> keys;
    for (const char* key : kHitChanceKey) keys.push_back({key + suffix, kPercent});
    return keys;
}

void TuneWagon(const PlacementTuning& tuning, TankBase& tank) {
    tuning.Read("doorHP", tank.doorHP);
    tuning.Read("speed", tank.speed);
    tuning.Read("fallBackSpeed", tank.fallBackSpeed);
    tuning.Read("distanceFromPlayer", tank.distanceFromPlayer);
    tuning.Read("shootCooldown", tank.shootCooldown);
    tuning.Read("escapeDelay", tank.escapeDelay);
    tuning.Read("maxShotSpeed", tank.aim.maxSpeed);
}

// Brings the list to exactly three entries before reading, so that every index is valid. Missing
// entries repeat the last one, or take 100 when the list is empty: {80, 60} becomes {80, 60, 60}.
// Entries past the third are dropped.
void TuneHitChances(const PlacementTuning& tuning, const std::string& suffix, std::vector<int>& chances) {
    chances.resize(kHitChanceKeys, chances.empty() ? 100 : chances.back());
    for (int i = 0; i < kHitChanceKeys; ++i) tuning.Read((kHitChanceKey[i] + suffix).c_str(), chances[i]);
}

// Needs the CannonTank already on root, because the component is used without a null check; the
// level kind's factory therefore calls build before tune.
void TuneCannonTank(const PlacementTuning& tuning, GameObject& root) {
    auto* tank = root.GetComponent<CannonTank>();
    TuneWagon(tuning, *tank);
    tuning.Read("towerHP", tank->towerHP);
    TuneHitChances(tuning, "", tank->aim.hitProbabilities);
}

void TuneTowerTank(const PlacementTuning& tuning, GameObject& root) {
    auto* tank = root.GetComponent<TowerTank>();
    TuneWagon(tuning, *tank);
    tuning.Read("topTowerHP", tank->topTowerHP);
    tuning.Read("midTowerHP", tank->midTowerHP);
    tuning.Read("bottomTowerHP", tank->bottomTowerHP);
    // The suffix order fixes which cannon a key reaches: index 0 is "Top", 1 is "Mid" and 2 is
    // "Bottom".
    for (int cannon = 0; cannon < TowerTank::kCannons; ++cannon)
        TuneHitChances(tuning, kCannonSuffix[cannon], tank->hitProbabilities[static_cast<size_t>(cannon)]);
}

// One row per tank, read by both registration functions, so a new tank needs only a new row in
// Kinds.
struct TankKind {
    const char* name;
    // Supplies a second template name for the same build function.
    PooledObjectType repaired;
    std::vector<TuningKey> keys;
    void (*build)(GameObject&);
    void (*tune)(const PlacementTuning&, GameObject& root);
    // Stands in for distanceFromPlayer in the placement check when the placement does not tune it.
    float defaultDistance;
};

// The list is built on the first call and never changes afterwards, so pointers to its rows stay
// valid for the rest of the program. RegisterLevelKinds depends on that. The cannon tank ends up
// with 11 keys (7 shared, 1 tower, 3 hit chances) and the tower tank with 19 (7 shared, 3 towers,
// 9 hit chances).
const std::vector<TankKind>& Kinds() {
    static const std::vector<TankKind> kinds = [] {
        std::vector<TankKind> list;
        std::vector<TuningKey> cannon = WagonKeys();
        cannon.push_back({"towerHP", kPoints});
        for (const TuningKey& key : HitChanceKeys("")) cannon.push_back(key);
        list.push_back({TankTemplates::kCannonTank, PooledObjectType::CannonTankBoss, cannon,
                        TankTemplates::BuildCannonTank, TuneCannonTank, CannonTank::kDefaultDistance});
        std::vector<TuningKey> tower = WagonKeys();
        for (const char* key : {"topTowerHP", "midTowerHP", "bottomTowerHP"}) tower.push_back({key, kPoints});
        for (const char* suffix : kCannonSuffix) {
            for (const TuningKey& key : HitChanceKeys(suffix)) tower.push_back(key);
        }
        list.push_back({TankTemplates::kTowerTank, PooledObjectType::TowerTankBoss, tower,
                        TankTemplates::BuildTowerTank, TuneTowerTank, TowerTank::kDefaultDistance});
        return list;
    }();
    return kinds;
}

// Looks in the placement's raw tuning, because the check has only the definition and no built tank
// to ask.
float DistanceOf(const PlacedObjectDef& placement, float defaultDistance) {
    auto found = placement.tuning.find("distanceFromPlayer");
    return found == placement.tuning.end() ? defaultDistance : found->second;
}
}  // namespace

// Returns an empty string when the placement is good, otherwise the text of the complaint. With
// the stand at x = 10 and a distance of 30 the stop point is 40: a tank at 40 or more passes, and
// one at 36.5 is reported as 3 units short, since the cast drops the fraction.
std::string TankTemplates::CheckPlacement(const PlacedObjectDef& placement, const StageDef& stage,
                                          float defaultDistance) {
    const float stopX = stage.standPosition.x + DistanceOf(placement, defaultDistance);
    if (placement.position.x >= stopX) return "";
    return "the tank would start " + std::to_string(static_cast<int>(stopX - placement.position.x)) +
           " units short of its stop point (the stand's x + distanceFromPlayer = " +
           std::to_string(static_cast<int>(stopX)) +
           ") and stand on the player's side; place it at or beyond";
}

// Templates made under either name come straight from build, with no placement position and no
// tuning applied.
void TankTemplates::RegisterAll() {
    for (const TankKind& kind : Kinds()) {
        Templates::Register(kind.name, kind.build);
        Templates::Register(ToString(kind.repaired), kind.build);
    }
}

void TankTemplates::RegisterLevelKinds() {
    for (const TankKind& kind : Kinds()) {
        // The lambdas below outlive this loop, so they capture a pointer to the static row and not
        // the loop's own reference variable.
        const TankKind* entry = &kind;
        LevelObjectKind levelKind{kind.name, kind.keys,
                                  [entry](const PlacedObjectDef& placement, Transform* parent) {
                                      GameObject* root = GameObject::Create(entry->name, parent);
                                      // Build comes first because it creates the components that
                                      // tune writes to; tuning then replaces the values set during
                                      // the build.
                                      entry->build(*root);
                                      root->transform()->SetPosition(placement.position);
                                      entry->tune(PlacementTuning(placement), *root);
                                      return root;
                                  }};
        levelKind.checkPlacement = [entry](const PlacedObjectDef& placement, const StageDef& stage) {
            return CheckPlacement(placement, stage, entry->defaultDistance);
        };
        LevelObjectKinds::Register(LevelObjectCategory::Enemy, std::move(levelKind));
    }
}

}  // namespace ff
