// The ogre and the gun crews as level object kinds, with the tuning keys each reads and their ranges. Hit
// chances are given per shot as hitProbability1 to hitProbability3 (percent); the third serves
// every later shot.
#include <algorithm>
#include <string>

#include "engine/core/Templates.h"
#include "src/enemies/EnemyCommonTuning.h"
#include "src/enemies/GretchinCannoneer.h"
#include "src/enemies/Gunner.h"
#include "src/enemies/InfantryTemplates.h"
#include "src/enemies/MortarController.h"
#include "src/enemies/OgreGretchin.h"

namespace ff {

namespace {
using namespace EnemyCommonTuning;

constexpr ValueRange kPercent{0.0f, 100.0f};
constexpr ValueRange kLaunchSpeed{1.0f, 100.0f};  // units/s the physics step carries
constexpr int kHitChanceKeys = 3;
// The position in this array is also the index into hitProbabilities, so the order must stay that
// of the shots.
const char* const kHitChanceKey[kHitChanceKeys] = {"hitProbability1", "hitProbability2", "hitProbability3"};

const std::vector<TuningKey> kBallisticKeys = {{"maxShootingForce", kLaunchSpeed},
                                               {kHitChanceKey[0], kPercent},
                                               {kHitChanceKey[1], kPercent},
                                               {kHitChanceKey[2], kPercent}};
const std::vector<TuningKey> kGunnerKeys = {{"isSleeping", kFlag}};
// Shared by the cannoneer and the mortar crew. The idleType limit is the enumerator Standing,
// which TuneCrew also passes to ReadEnum, so a new last enumerator means changing both places.
const std::vector<TuningKey> kCrewKeys = {{"idleType", LastOf(BowIdleType::Standing)},
                                          {"minMissShots", kShotCount},
                                          {"maxMissShots", kShotCount},
                                          {"minMissAngle", kAimBlend},
                                          {"maxMissAngle", kAimBlend},
                                          {"minAimAngle", kAimBlend},
                                          {"maxAimAngle", kAimBlend},
                                          {"shootStrength", kImpulse},
                                          {"speedOfAiming", {0.0f, 50.0f}}};
const std::vector<TuningKey> kCannoneerKeys = {
    {"waitAfterShot", kWait}, {"startWithCannonDown", kFlag}, {"isEnemyMoving", kFlag}};
const std::vector<TuningKey> kMortarKeys = {{"shootFrequency", kWait}};
const std::vector<TuningKey> kOgreKeys = {{"minMissShots", kShotCount}, {"maxMissShots", kShotCount},
                                          {"minMissForce", kImpulse},   {"maxMissForce", kImpulse},
                                          {"minForce", kImpulse},       {"maxForce", kImpulse},
                                          {"speed", {0.0f, 50.0f}}};  // units/s

// Applies the launch-speed ceiling and the hit chances of a placement on top of what the template
// has set.
void TuneBallistic(const PlacementTuning& tuning, BallisticTuning& aim) {
    tuning.Read("maxShootingForce", aim.maxSpeed);
    // The list is brought to three entries before the loop, because Read is handed each element to
    // fill and the index must exist. Missing entries repeat the last chance: {50} becomes {50, 50,
    // 50}, and an empty list becomes three times 100. The gunner's {0, 60, 100} already has three
    // and stays as it is, while a longer list would lose its tail.
    aim.hitProbabilities.resize(kHitChanceKeys,
                                aim.hitProbabilities.empty() ? 100 : aim.hitProbabilities.back());
    for (int i = 0; i < kHitChanceKeys; ++i) tuning.Read(kHitChanceKey[i], aim.hitProbabilities[i]);
}

// Works on the figure, the object that carries the Gunner component, and not on the holder root.
// The template starts the gunner asleep with chances of 0, 60 and 100, and the reads below work on
// those values. A figure without the component is left untouched.
void TuneGunner(const PlacementTuning& tuning, GameObject& figure) {
    auto* gunner = figure.GetComponent<Gunner>();
    if (!gunner) return;
    TuneCommon(tuning, *gunner);
    tuning.Read("hasProtection", gunner->hasProtection);
    tuning.Read("isSleeping", gunner->isSleeping);
    TuneBallistic(tuning, gunner->aim);
}

// The part of the tuning that both gun crews have in common. It takes the base class, so
// TuneCannoneer and TuneMortarCrew call it first and then read their own keys.
void TuneCrew(const PlacementTuning& tuning, GunCrew& crew) {
    TuneCommon(tuning, crew);
    tuning.ReadEnum("idleType", crew.idleType, static_cast<int>(BowIdleType::Standing));
    tuning.Read("minMissShots", crew.minMissShots);
    tuning.Read("maxMissShots", crew.maxMissShots);
    tuning.Read("minMissAngle", crew.minMissAngle);
    tuning.Read("maxMissAngle", crew.maxMissAngle);
    tuning.Read("minAimAngle", crew.minAimAngle);
    tuning.Read("maxAimAngle", crew.maxAimAngle);
    tuning.Read("shootStrength", crew.shootStrength);
    tuning.Read("speedOfAiming", crew.speedOfAiming);
    // The gun is drawn facing the player on the left, so its crew faces it that way too.
    crew.transform()->SetLocalScale({-1.0f, 1.0f});
}

void TuneCannoneer(const PlacementTuning& tuning, GameObject& figure) {
    auto* cannoneer = figure.GetComponent<GretchinCannoneer>();
    if (!cannoneer) return;
    TuneCrew(tuning, *cannoneer);
    tuning.Read("waitAfterShot", cannoneer->waitAfterShot);
    tuning.Read("startWithCannonDown", cannoneer->startWithCannonDown);
    tuning.Read("isEnemyMoving", cannoneer->isEnemyMoving);
}

// The pause read here is the one MortarController puts into pickDelay after a shot.
void TuneMortarCrew(const PlacementTuning& tuning, GameObject& figure) {
    auto* crew = figure.GetComponent<MortarController>();
    if (!crew) return;
    TuneCrew(tuning, *crew);
    tuning.Read("shootFrequency", crew->shootFrequency);
}

void TuneOgre(const PlacementTuning& tuning, GameObject& figure) {
    auto* ogre = figure.GetComponent<OgreGretchin>();
    if (!ogre) return;
    TuneCommon(tuning, *ogre);
    tuning.Read("minMissShots", ogre->minMissShots);
    tuning.Read("maxMissShots", ogre->maxMissShots);
    tuning.Read("minMissForce", ogre->minMissForce);
    tuning.Read("maxMissForce", ogre->maxMissForce);
    tuning.Read("minForce", ogre->minForce);
    tuning.Read("maxForce", ogre->maxForce);
    tuning.Read("speed", ogre->speed);
}

// One row ties a level name to its accepted keys, its builder and its tuner. The builder is given
// the root that becomes the holder, the tuner the figure inside it.
struct KindEntry {
    const char* name;
    std::vector<TuningKey> keys;
    void (*build)(GameObject&);
    void (*tune)(const PlacementTuning&, GameObject& figure);
};

// The table is built on the first call, which must come after the key lists above are initialised,
// so not from another file's static initialiser. Later calls return the same vector, which lets
// BuildPlaced take begin and end from separate calls. A new row is picked up by both register
// functions and by BuildPlaced.
const std::vector<KindEntry>& Kinds() {
    static const std::vector<KindEntry> kinds = {
        {InfantryTemplates::kGunner, Keys({&CommonKeys(), &ProtectionKeys(), &kBallisticKeys, &kGunnerKeys}),
         InfantryTemplates::BuildGunner, TuneGunner},
        {InfantryTemplates::kCannoneer, Keys({&CommonKeys(), &kCrewKeys, &kCannoneerKeys}),
         InfantryTemplates::BuildCannoneer, TuneCannoneer},
        {InfantryTemplates::kMortarCrew, Keys({&CommonKeys(), &kCrewKeys, &kMortarKeys}),
         InfantryTemplates::BuildMortarCrew, TuneMortarCrew},
        {InfantryTemplates::kOgre, Keys({&DamageKeys(), &kOgreKeys}), InfantryTemplates::BuildOgre, TuneOgre},
    };
    return kinds;
}
}  // namespace

// The axe and the sword are registered outside the table because they have no tuning and are no
// level kinds; a row for them would also offer them for placement as enemies.
void InfantryTemplates::RegisterAll() {
    for (const KindEntry& kind : Kinds()) Templates::Register(kind.name, kind.build);
    Templates::Register(kOgreAxe, BuildOgreAxe);
    Templates::Register(kOgreSword, BuildOgreSword);
}

void InfantryTemplates::RegisterLevelKinds() {
    for (const KindEntry& kind : Kinds()) {
        std::string name = kind.name;
        // The callback holds its own copy of the name, since it runs after this loop has ended,
        // and BuildPlaced finds the row again by that name for each placement.
        LevelObjectKinds::Register(
            LevelObjectCategory::Enemy,
            {name, kind.keys, [name](const PlacedObjectDef& placement, Transform* parent) {
                 return BuildPlaced(name, placement, parent);
             }});
    }
}

GameObject* InfantryTemplates::BuildPlaced(const std::string& kind, const PlacedObjectDef& placement,
                                           Transform* parent) {
    // The comparison is std::string against the characters of the name, so it is exact and
    // case-sensitive: "gunner" does not find "Gunner" and yields null.
    auto entry =
        std::find_if(Kinds().begin(), Kinds().end(), [&](const KindEntry& k) { return kind == k.name; });
    if (entry == Kinds().end()) return nullptr;
    GameObject* figure = nullptr;
    // Place comes before the tuning because it hands back the figure through its last argument,
    // and the tuner dereferences that pointer. The caller gets the root, not the figure.
    GameObject* root = Place(kind, entry->build, placement, parent, figure);
    entry->tune(PlacementTuning(placement), *figure);
    return root;
}

}  // namespace ff
