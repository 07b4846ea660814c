#include "src/vehicles/VehicleKinds.h"

#include <charconv>

#include "src/level/LevelObjectKinds.h"
#include "src/level/PlacementTuning.h"
#include "src/vehicles/ArmoredCar.h"

namespace ff {

namespace {
constexpr ValueRange kPercent{0.0f, 100.0f};
constexpr ValueRange kLaunchSpeed{1.0f, 100.0f};  // units/s the physics step carries
constexpr ValueRange kWait{0.0f, 60.0f};          // s
constexpr ValueRange kHealth{1.0f, 50.0f};
constexpr ValueRange kShortestMove{1.0f, 100.0f};  // units
constexpr ValueRange kPatrolReach{15.0f, 100.0f};  // units, either way from the start
constexpr int kHitChanceKeys = 3;
const char* const kHitChanceKey[kHitChanceKeys] = {"hitProbability1", "hitProbability2", "hitProbability3"};

const std::vector<TuningKey>& ArmoredCarKeys() {
    static const std::vector<TuningKey> keys = {{"health", kHealth},
                                                {"maxShotSpeed", kLaunchSpeed},
                                                {kHitChanceKey[0], kPercent},
                                                {kHitChanceKey[1], kPercent},
                                                {kHitChanceKey[2], kPercent},
                                                {"shootDelay", kWait},
                                                {"moveDelay", kWait},
                                                {"minMoveDistance", kShortestMove},
                                                {"moveDistanceForward", kPatrolReach},
                                                {"moveDistanceBack", kPatrolReach}};
    return keys;
}

struct Patrol {
    float minMoveDistance = ArmoredCar::kDefaultMinMoveDistance;
    float moveDistanceForward = ArmoredCar::kDefaultMoveDistance;
    float moveDistanceBack = ArmoredCar::kDefaultMoveDistance;

    explicit Patrol(const PlacementTuning& tuning) {
        tuning.Read("minMoveDistance", minMoveDistance);
        tuning.Read("moveDistanceForward", moveDistanceForward);
        tuning.Read("moveDistanceBack", moveDistanceBack);
    }
};

std::string Units(float value) {
    char text[32];
    auto written = std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed, 1);
    return std::string(text, written.ptr);
}

void TuneArmoredCar(const PlacementTuning& tuning, ArmoredCar& car) {
    tuning.Read("health", car.health);
    tuning.Read("maxShotSpeed", car.aim.maxSpeed);
    car.aim.hitProbabilities.resize(kHitChanceKeys, car.aim.hitProbabilities.back());
    for (int i = 0; i < kHitChanceKeys; ++i) tuning.Read(kHitChanceKey[i], car.aim.hitProbabilities[i]);
    tuning.Read("shootDelay", car.shootDelay);
    tuning.Read("moveDelay", car.moveDelay);
    const Patrol patrol(tuning);
    car.minMoveDistance = patrol.minMoveDistance;
    car.moveDistanceForward = patrol.moveDistanceForward;
    car.moveDistanceBack = patrol.moveDistanceBack;
}

GameObject* BuildPlacedArmoredCar(const PlacedObjectDef& placement, Transform* parent) {
    GameObject* root = GameObject::Create(VehicleKinds::kArmoredCar, parent);
    VehicleKinds::BuildArmoredCar(*root);
    root->transform()->SetPosition(placement.position);
    TuneArmoredCar(PlacementTuning(placement), *root->GetComponent<ArmoredCar>());
    return root;
}
}  // namespace

std::string VehicleKinds::CheckArmoredCar(const PlacedObjectDef& placement, const StageDef& stage) {
    const Patrol patrol{PlacementTuning(placement)};
    if (patrol.minMoveDistance > patrol.moveDistanceForward ||
        patrol.minMoveDistance > patrol.moveDistanceBack)
        return "minMoveDistance " + Units(patrol.minMoveDistance) +
               " is longer than the patrol reaches (moveDistanceForward " +
               Units(patrol.moveDistanceForward) + ", moveDistanceBack " + Units(patrol.moveDistanceBack) +
               ")";
    const float nearestNose = placement.position.x - patrol.moveDistanceForward - kArmoredCarNose;
    if (nearestNose < stage.standPosition.x + kPlayerClearance)
        return "the rocket car would drive to x = " + Units(nearestNose) + ", within " +
               Units(kPlayerClearance) +
               " units of the player's stand at x = " + Units(stage.standPosition.x) +
               " (move it right or shorten moveDistanceForward)";
    return {};
}

void VehicleKinds::RegisterLevelKinds() {
    LevelObjectKind car{kArmoredCar, ArmoredCarKeys(), BuildPlacedArmoredCar};
    car.checkPlacement = CheckArmoredCar;
    LevelObjectKinds::Register(LevelObjectCategory::Enemy, std::move(car));
    RegisterRobotBoss();
}

}  // namespace ff
