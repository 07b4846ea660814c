/*
 * Turns level placements into tuned heavy enemies. RegisterLevelKinds ties each kind's name to its
 * list of tuning keys, a builder and a placement check. A builder creates the object from its
 * template, moves it to the placement, reads the tuning over the template's values and, for
 * flyers, sets the fly area from the placement's path. The builders repeat none of the checks, so
 * a placement has to pass its check before it is built. A key that a builder reads belongs in the
 * kind's list as well, with its range.
 */
#include "src/vehicles/VehicleKinds.h"

#include <charconv>

#include "src/enemies/EnemyCommonTuning.h"
#include "src/level/LevelObjectKinds.h"
#include "src/level/PlacementTuning.h"
#include "src/vehicles/ArmoredCar.h"
#include "src/vehicles/CopterBoss.h"
#include "src/vehicles/FlyArea.h"
#include "src/vehicles/FlyingGunner.h"
#include "src/vehicles/FlyingMachine.h"

namespace ff {

namespace {
constexpr ValueRange kPercent{0.0f, 100.0f};
constexpr ValueRange kLaunchSpeed{1.0f, 100.0f};  // units/s the physics step carries
constexpr ValueRange kWait{0.0f, 60.0f};          // s
constexpr ValueRange kHealth{1.0f, 50.0f};
constexpr ValueRange kShortestMove{1.0f, 100.0f};  // units
constexpr ValueRange kPatrolReach{15.0f, 100.0f};  // units, either way from the start
// Sizes both the key names and the list of chances that ReadHitChances fills, so a further shot
// needs a new name here and a new entry in each key list.
constexpr int kHitChanceKeys = 3;
const char* const kHitChanceKey[kHitChanceKeys] = {"hitProbability1", "hitProbability2", "hitProbability3"};

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. The ranges limit each value by itself; how the three distances fit together is left
// to CheckArmoredCar.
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

// The flyers' ballistic aim: launch speed and the hit chance of each volley.
const std::vector<TuningKey>& FlyerAimKeys() {
    static const std::vector<TuningKey> keys = {{"maxShootingForce", kLaunchSpeed},
                                                {kHitChanceKey[0], kPercent},
                                                {kHitChanceKey[1], kPercent},
                                                {kHitChanceKey[2], kPercent}};
    return keys;
}

const std::vector<TuningKey>& FlyingGunnerKeys() {
    static const std::vector<TuningKey> keys =
        EnemyCommonTuning::Keys({&EnemyCommonTuning::DamageKeys(), &FlyerAimKeys()});
    return keys;
}
const std::vector<std::string> kFlyingGunnerRequired = {"maxShootingForce", kHitChanceKey[0]};

// Hit chances by shot: the later keys default to the one before, so one value serves every shot.
void ReadHitChances(const PlacementTuning& tuning, BallisticTuning& aim) {
    // The template's first chance fills all three entries, and an empty list starts from 100; any
    // different second or third chance in the template is dropped. The conditional yields a copy
    // of the first entry, so assign does not read from the list it is overwriting.
    aim.hitProbabilities.assign(kHitChanceKeys, aim.hitProbabilities.empty() ? 100 : aim.hitProbabilities.front());
    for (int i = 0; i < kHitChanceKeys; ++i) {
        // The previous entry is copied after its own key was read, so the order of the loop
        // matters. With hitProbability1 = 20 and hitProbability3 = 80 given, the chances become
        // 20, 20, 80.
        if (i > 0) aim.hitProbabilities[i] = aim.hitProbabilities[i - 1];
        tuning.Read(kHitChanceKey[i], aim.hitProbabilities[i]);
    }
}

GameObject* BuildPlacedFlyingGunner(const PlacedObjectDef& placement, Transform* parent) {
    GameObject* figure = nullptr;
    GameObject* root = EnemyCommonTuning::Place(VehicleKinds::kFlyingGunner, VehicleKinds::BuildFlyingGunner,
                                                placement, parent, figure);
    // The component sits on the figure that Place hands back through its last argument, not on the
    // returned root.
    auto* gunner = figure->GetComponent<FlyingGunner>();
    const PlacementTuning tuning(placement);
    EnemyCommonTuning::TuneCommon(tuning, *gunner);
    tuning.Read("maxShootingForce", gunner->aim.maxSpeed);
    ReadHitChances(tuning, gunner->aim);
    // The path holds offsets from the placement, so the area is built around the placed position,
    // and moving the placement moves the whole area with it.
    gunner->flyArea = FlyArea::FromOffsets(placement.position, placement.path);
    return root;
}

const std::vector<TuningKey>& CopterBossKeys() {
    static const std::vector<TuningKey> keys = {{"health", kHealth},
                                                {"playerDamageMain", EnemyCommonTuning::kDamage},
                                                {"maxDamagePerSecond", kHealth},
                                                {"damagePerEngineHit", kHealth},
                                                {"maxShootingForce", kLaunchSpeed},
                                                {kHitChanceKey[0], kPercent},
                                                {kHitChanceKey[1], kPercent},
                                                {kHitChanceKey[2], kPercent},
                                                {"beforeOpen", kWait},
                                                {"beforeGunShow", kWait},
                                                {"afterGunShow", kWait},
                                                {"beforeGunHide", kWait},
                                                {"beforeClose", kWait},
                                                {"beforeFlyAway", kWait}};
    return keys;
}

// Its hit rule knows two points only: any other health would make it unbeatable.
constexpr ValueRange kFlyingMachineHealth{1.0f, static_cast<float>(FlyingMachine::kFullHealth)};

const std::vector<TuningKey>& FlyingMachineKeys() {
    // The health range gets a named static list of its own because Keys takes pointers to lists.
    static const std::vector<TuningKey> healthKeys = {{"health", kFlyingMachineHealth}};
    static const std::vector<TuningKey> keys =
        EnemyCommonTuning::Keys({&EnemyCommonTuning::DamageKeys(), &healthKeys, &FlyerAimKeys()});
    return keys;
}

GameObject* BuildPlacedFlyingMachine(const PlacedObjectDef& placement, Transform* parent) {
    GameObject* root = GameObject::Create(VehicleKinds::kFlyingMachine, parent);
    VehicleKinds::BuildFlyingMachine(*root);
    root->transform()->SetPosition(placement.position);
    // The component is searched for from the root down, since the template makes the root a holder
    // for the machine.
    auto* machine = root->GetComponentInChildren<FlyingMachine>(true);
    const PlacementTuning tuning(placement);
    EnemyCommonTuning::TuneCommon(tuning, *machine);
    tuning.Read("health", machine->health);
    tuning.Read("maxShootingForce", machine->aim.maxSpeed);
    ReadHitChances(tuning, machine->aim);
    machine->flyArea = FlyArea::FromOffsets(placement.position, placement.path);
    return root;
}

// The car's three patrol distances, with the car's defaults where the placement gives none.
// TuneArmoredCar and CheckArmoredCar both read them through this type, so the check judges the
// same numbers the car will drive with.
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

// Formats a distance for the messages with one decimal, so 20 becomes "20.0". std::to_chars
// ignores the locale and writes no terminating zero, which is why the string is cut at
// written.ptr.
std::string Units(float value) {
    char text[32];
    auto written = std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed, 1);
    return std::string(text, written.ptr);
}

void TuneArmoredCar(const PlacementTuning& tuning, ArmoredCar& car) {
    tuning.Read("health", car.health);
    tuning.Read("maxShotSpeed", car.aim.maxSpeed);
    ReadHitChances(tuning, car.aim);
    tuning.Read("shootDelay", car.shootDelay);
    tuning.Read("moveDelay", car.moveDelay);
    const Patrol patrol(tuning);
    car.minMoveDistance = patrol.minMoveDistance;
    car.moveDistanceForward = patrol.moveDistanceForward;
    car.moveDistanceBack = patrol.moveDistanceBack;
}

// Reads over the values the template has set, so it has to run after BuildCopterBoss; a key left
// out keeps the template's value, apart from the hit chances, which follow ReadHitChances.
void TuneCopterBoss(const PlacementTuning& tuning, CopterBoss& boss) {
    tuning.Read("health", boss.health);
    tuning.Read("playerDamageMain", boss.playerDamageMain);
    tuning.Read("maxDamagePerSecond", boss.maxDamagePerSecond);
    tuning.Read("damagePerEngineHit", boss.damagePerEngineHit);
    tuning.Read("maxShootingForce", boss.aim.maxSpeed);
    ReadHitChances(tuning, boss.aim);
    tuning.Read("beforeOpen", boss.beforeOpen);
    tuning.Read("beforeGunShow", boss.beforeGunShow);
    tuning.Read("afterGunShow", boss.afterGunShow);
    tuning.Read("beforeGunHide", boss.beforeGunHide);
    tuning.Read("beforeClose", boss.beforeClose);
    tuning.Read("beforeFlyAway", boss.beforeFlyAway);
}

GameObject* BuildPlacedCopterBoss(const PlacedObjectDef& placement, Transform* parent) {
    GameObject* root = GameObject::Create(VehicleKinds::kCopterBoss, parent);
    VehicleKinds::BuildCopterBoss(*root);
    root->transform()->SetPosition(placement.position);
    auto* boss = root->GetComponent<CopterBoss>();
    TuneCopterBoss(PlacementTuning(placement), *boss);
    // Set apart from the tuning because it comes from the placement's position and path, not from
    // its keys.
    boss->flyArea = FlyArea::FromOffsets(placement.position, placement.path);
    return root;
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
    // The braces matter: with round ones this line would declare a function named patrol. The
    // temporary tuning may go at once, as Patrol keeps only the numbers.
    const Patrol patrol{PlacementTuning(placement)};
    // The key ranges allow this clash: a shortest move of 30 and a reach of 15 are each in range,
    // yet no move of that length fits on that side. Equal values pass.
    if (patrol.minMoveDistance > patrol.moveDistanceForward ||
        patrol.minMoveDistance > patrol.moveDistanceBack)
        return "minMoveDistance " + Units(patrol.minMoveDistance) +
               " is longer than the patrol reaches (moveDistanceForward " +
               Units(patrol.moveDistanceForward) + ", moveDistanceBack " + Units(patrol.moveDistanceBack) +
               ")";
    // Forward is toward smaller x, where the player stands, so only that reach counts here. With
    // the stand at x = 0, a car at 40 with a forward reach of 28 brings its nose to 40 - 28 - 3.5
    // = 8.5 and passes; a reach of 29 gives 7.5 and is refused. Exactly 8 is still accepted.
    const float nearestNose = placement.position.x - patrol.moveDistanceForward - kArmoredCarNose;
    if (nearestNose < stage.standPosition.x + kPlayerClearance)
        return "the rocket car would drive to x = " + Units(nearestNose) + ", within " +
               Units(kPlayerClearance) +
               " units of the player's stand at x = " + Units(stage.standPosition.x) +
               " (move it right or shorten moveDistanceForward)";
    return {};
}

// Missing keys are reported before the path is looked at, and only the first one is named, so a
// placement with several problems shows them one at a time.
std::string VehicleKinds::CheckFlyer(const PlacedObjectDef& placement, const std::vector<std::string>& required) {
    for (const std::string& key : required) {
        if (!placement.tuning.contains(key)) return "the required tuning value \"" + key + "\" is missing";
    }
    return FlyArea::Problem(placement.path);
}

void VehicleKinds::RegisterLevelKinds() {
    LevelObjectKind gunner{kFlyingGunner, FlyingGunnerKeys(), BuildPlacedFlyingGunner};
    gunner.maxPathPoints = FlyArea::kMaxPoints;
    gunner.checkPlacement = [](const PlacedObjectDef& placement, const StageDef&) {
        // The flying gunner must be given its launch speed as well as its first hit chance; the
        // other two flyers here need only the chance. The later chances may be left out, as they
        // follow the first.
        return CheckFlyer(placement, kFlyingGunnerRequired);
    };
    LevelObjectKinds::Register(LevelObjectCategory::Enemy, std::move(gunner));

    LevelObjectKind car{kArmoredCar, ArmoredCarKeys(), BuildPlacedArmoredCar};
    // The car's check needs the stage for the player's stand, which the flyers' checks ignore. The
    // car takes no path, so maxPathPoints is left alone.
    car.checkPlacement = CheckArmoredCar;
    LevelObjectKinds::Register(LevelObjectCategory::Enemy, std::move(car));
    LevelObjectKind copter{kCopterBoss, CopterBossKeys(), BuildPlacedCopterBoss};
    copter.maxPathPoints = FlyArea::kMaxPoints;
    copter.checkPlacement = [](const PlacedObjectDef& placement, const StageDef&) {
        // The helicopter has no sound default for its first hit chance.
        return CheckFlyer(placement, {kHitChanceKey[0]});
    };
    LevelObjectKinds::Register(LevelObjectCategory::Enemy, std::move(copter));
    LevelObjectKind machine{kFlyingMachine, FlyingMachineKeys(), BuildPlacedFlyingMachine};
    machine.maxPathPoints = FlyArea::kMaxPoints;
    machine.checkPlacement = [](const PlacedObjectDef& placement, const StageDef&) {
        return CheckFlyer(placement, {kHitChanceKey[0]});
    };
    LevelObjectKinds::Register(LevelObjectCategory::Enemy, std::move(machine));
    // The remaining kinds register themselves through their own functions; a new kind added that
    // way needs its call here to reach the level's kinds.
    RegisterRobotBoss();
    RegisterSiegeTower();
    RegisterBalloonCarrier();
    RegisterBatteringRam();
}

}  // namespace ff
