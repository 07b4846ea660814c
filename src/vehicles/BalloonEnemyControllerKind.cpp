// The balloon carrier as a level enemy kind. A placement is refused when the balloon would start
// outside the heights it bobs between, or when its drift would carry it over the player: it stops
// only once within keepDistanceFromPlayer of the stand, which at the top of its bob must leave it
// still to the right of the player.
#include <charconv>
#include <cmath>
#include <string>

#include "src/level/LevelObjectKinds.h"
#include "src/level/PlacementTuning.h"
#include "src/vehicles/BalloonEnemyController.h"
#include "src/vehicles/VehicleKinds.h"

namespace ff {

namespace {
// Bounds both hp and maxDamagePerSecond, so neither can be tuned below 1.
constexpr ValueRange kHealth{1.0f, 50.0f};
constexpr ValueRange kRespawnWait{0.5f, 60.0f};  // s
constexpr ValueRange kDrift{0.0f, 10.0f};        // units/s
constexpr ValueRange kBob{0.1f, 5.0f};           // units/s, climbing at the start
// The range alone does not make a distance acceptable: with the stand at y = 0.5, a value of 10 is
// in range but shorter than the 15 units up to the top of the bob, so CheckBalloon weighs it
// again.
constexpr ValueRange kKeepDistance{10.0f, 100.0f};

// Built on the first call and kept for the whole run, so the returned reference stays valid. Each
// name must match the one read in TuneBalloon.
const std::vector<TuningKey>& BalloonKeys() {
    static const std::vector<TuningKey> keys = {{"hp", kHealth},
                                                {"maxDamagePerSecond", kHealth},
                                                {"horisontalSpeed", kDrift},
                                                {"verticalSpeed", kBob},
                                                {"keepDistanceFromPlayer", kKeepDistance},
                                                {"archerRespawnTime", kRespawnWait},
                                                {"crossbowmanRespawnTime", kRespawnWait}};
    return keys;
}

// One decimal for the refusal texts: 11.5 gives "11.5". to_chars writes no terminating zero, so
// the string is cut at written.ptr.
std::string Units(float value) {
    char text[32];
    auto written = std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed, 1);
    return std::string(text, written.ptr);
}

void TuneBalloon(const PlacementTuning& tuning, BalloonEnemyController& balloon) {
    tuning.Read("hp", balloon.hp);
    tuning.Read("maxDamagePerSecond", balloon.maxDamagePerSecond);
    tuning.Read("horisontalSpeed", balloon.horisontalSpeed);
    tuning.Read("verticalSpeed", balloon.verticalSpeed);
    tuning.Read("keepDistanceFromPlayer", balloon.keepDistanceFromPlayer);
    tuning.Read("archerRespawnTime", balloon.archerRespawnTime);
    tuning.Read("crossbowmanRespawnTime", balloon.crossbowmanRespawnTime);
}

// The controller is fetched without a null test, so BuildBalloonCarrier, which adds it, has to run
// before the tuning.
GameObject* BuildPlacedBalloon(const PlacedObjectDef& placement, Transform* parent) {
    GameObject* root = GameObject::Create(VehicleKinds::kBalloonCarrier, parent);
    VehicleKinds::BuildBalloonCarrier(*root);
    root->transform()->SetPosition(placement.position);
    TuneBalloon(PlacementTuning(placement), *root->GetComponent<BalloonEnemyController>());
    return root;
}

// Returns the reason for refusing the placement, or an empty string to accept it. Both turn
// heights themselves are accepted.
std::string CheckBalloon(const PlacedObjectDef& placement, const StageDef& stage) {
    const float y = placement.position.y;
    if (y < BalloonEnemyController::kClimbHeight || y > BalloonEnemyController::kTurnHeight)
        return "the balloon starts at y = " + Units(y) + ", outside the heights it bobs between (" +
               Units(BalloonEnemyController::kClimbHeight) + " to " +
               Units(BalloonEnemyController::kTurnHeight) + ")";
    // Starts from the same default as the controller's field and reads the same key, so the check
    // judges the distance the built balloon will use.
    float keep = BalloonEnemyController::kDefaultKeepDistance;
    PlacementTuning(placement).Read("keepDistanceFromPlayer", keep);
    const float rise = BalloonEnemyController::kTurnHeight - stage.standPosition.y;
    // The keep distance is the slanted side of a right triangle and the rise its upright side.
    // With the stand at y = 0.5 the rise is 15, so a distance of 30 leaves about 26 units sideways
    // and 17 leaves 8. A distance no longer than the rise gives 0, which also keeps the root from
    // a negative number.
    const float stopOffset = keep > rise ? std::sqrt(keep * keep - rise * rise) : 0.0f;
    if (stopOffset < VehicleKinds::kPlayerClearance)
        return "keepDistanceFromPlayer " + Units(keep) + " would let the balloon drift to within " +
               Units(stopOffset) + " units of the player's stand at its highest (make it at least " +
               Units(
                   std::sqrt(rise * rise + VehicleKinds::kPlayerClearance * VehicleKinds::kPlayerClearance)) +
               ")";
    return {};
}
}  // namespace

void VehicleKinds::RegisterBalloonCarrier() {
    LevelObjectKind balloon{kBalloonCarrier, BalloonKeys(), BuildPlacedBalloon};
    // Has to be set before the kind is moved into the registry, since the local is spent
    // afterwards.
    balloon.checkPlacement = CheckBalloon;
    LevelObjectKinds::Register(LevelObjectCategory::Enemy, std::move(balloon));
}

}  // namespace ff
