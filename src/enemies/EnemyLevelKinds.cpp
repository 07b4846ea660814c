// The foot enemies as level object kinds: the templates placed by level files, with the tuning
// keys each kind reads (numbers; flags are 0 or 1, enumerations their value) and the range each
// can take: damage within the player's hearts, impulses and speeds the physics step can carry,
// waits a player would sit through.
#include <algorithm>

#include "engine/core/Templates.h"
#include "src/enemies/CrossbowmanController.h"
#include "src/enemies/EnemyCommonTuning.h"
#include "src/enemies/EnemyTemplates.h"
#include "src/enemies/GretchinArcher.h"
#include "src/enemies/GretchinSwordsman.h"
#include "src/enemies/HoleCheckerTrigger.h"
#include "src/enemies/InfantryTemplates.h"
#include "src/level/LevelObjectKinds.h"
#include "src/level/PlacementTuning.h"

namespace ff {

namespace {
using Tuning = PlacementTuning;
using namespace EnemyCommonTuning;

// Both the archer and the crossbowman get this list in Kinds(). The last value given for idleType
// must match the one TuneBowTroop hands to ReadEnum, so a new idle type at the end of the
// enumeration has to be entered in both places.
const std::vector<TuningKey> kBowKeys = {{"idleType", LastOf(BowIdleType::Standing)},
                                         {"minMissShots", kShotCount},
                                         {"maxMissShots", kShotCount},
                                         {"minMissAngle", kAimBlend},
                                         {"maxMissAngle", kAimBlend},
                                         {"minAimAngle", kAimBlend},
                                         {"maxAimAngle", kAimBlend},
                                         {"force", kImpulse}};
// Only what a crossbowman has on top of kBowKeys; TuneCrossbowman reads the two lists in the same
// split.
const std::vector<TuningKey> kCrossbowKeys = {{"deviationSize", {0.0f, 100.0f}},  // percent
                                              {"arrowsToShoot", {0.0f, 20.0f}},
                                              {"waitAfterShot", kWait},
                                              {"waitAfterAim", kWait}};
// Both enumeration limits are repeated in TuneSwordsman and must change together with it.
// startWithSpears is listed with the swordsman's keys although its field is on a child probe.
const std::vector<TuningKey> kSwordsmanKeys = {{"idleType", LastOf(SwordsmanIdleType::Talking)},
                                               {"levelState", LastOf(SwordsmanLevelState::RunToPosition)},
                                               {"speed", {0.0f, 50.0f}},  // units/s
                                               {"minMissShots", kShotCount},
                                               {"maxMissShots", kShotCount},
                                               {"minMissForce", kImpulse},
                                               {"maxMissForce", kImpulse},
                                               {"minForce", kImpulse},
                                               {"maxForce", kImpulse},
                                               {"disableScaredAnimation", kFlag},
                                               {"startWithSpears", kFlag}};

// Takes the base type so that TuneCrossbowman can run the same reads before its own. A field read
// here needs its key in kBowKeys, or in the common or protection lists that Kinds() joins to it.
void TuneBowTroop(const Tuning& tuning, BowTroop& troop) {
    TuneCommon(tuning, troop);
    tuning.Read("hasProtection", troop.hasProtection);
    tuning.ReadEnum("idleType", troop.idleType, static_cast<int>(BowIdleType::Standing));
    tuning.Read("minMissShots", troop.minMissShots);
    tuning.Read("maxMissShots", troop.maxMissShots);
    tuning.Read("minMissAngle", troop.minMissAngle);
    tuning.Read("maxMissAngle", troop.maxMissAngle);
    tuning.Read("minAimAngle", troop.minAimAngle);
    tuning.Read("maxAimAngle", troop.maxAimAngle);
    tuning.Read("force", troop.force);
    // The clamp runs whether or not the placement names a force, so the troop ends with zero or
    // more: -3 becomes 0 and 12 stays 12.
    troop.force = std::max(0.0f, troop.force);
}

void TuneCrossbowman(const Tuning& tuning, CrossbowmanController& crossbowman) {
    TuneBowTroop(tuning, crossbowman);
    tuning.Read("deviationSize", crossbowman.deviationSize);
    tuning.Read("arrowsToShoot", crossbowman.arrowsToShoot);
    tuning.Read("waitAfterShot", crossbowman.waitAfterShot);
    tuning.Read("waitAfterAim", crossbowman.waitAfterAim);
}

// Unlike the bow troops, the swordsman has a range of forces for hits and another for misses, each
// end a key of its own. All but one of the values land on the controller itself.
void TuneSwordsman(const Tuning& tuning, GretchinSwordsman& swordsman) {
    TuneCommon(tuning, swordsman);
    tuning.Read("hasProtection", swordsman.hasProtection);
    tuning.ReadEnum("idleType", swordsman.idleType, static_cast<int>(SwordsmanIdleType::Talking));
    tuning.ReadEnum("levelState", swordsman.levelState, static_cast<int>(SwordsmanLevelState::RunToPosition));
    tuning.Read("speed", swordsman.speed);
    tuning.Read("minMissShots", swordsman.minMissShots);
    tuning.Read("maxMissShots", swordsman.maxMissShots);
    tuning.Read("minMissForce", swordsman.minMissForce);
    tuning.Read("maxMissForce", swordsman.maxMissForce);
    tuning.Read("minForce", swordsman.minForce);
    tuning.Read("maxForce", swordsman.maxForce);
    tuning.Read("disableScaredAnimation", swordsman.disableScaredAnimation);
    // startWithSpears belongs to the hole checker under the triggers object, not to the swordsman.
    // The search is told to take in inactive children too, and a swordsman with no triggers or no
    // such probe simply skips the key.
    if (swordsman.triggers) {
        if (auto* probe = swordsman.triggers->GetComponentInChildren<HoleCheckerTrigger>(true)) {
            tuning.Read("startWithSpears", probe->startWithSpears);
        }
    }
}

// One row serves both registrations and the placing of a kind, so its name, keys and builder
// cannot drift apart. The name is a bare pointer and must outlive the table, as the constants of
// EnemyTemplates do.
struct KindEntry {
    const char* name;
    std::vector<TuningKey> keys;
    void (*build)(GameObject&);
};

// Built on the first call and kept for the rest of the run. The joined lists are made from the key
// vectors above, so the first call has to come after this file's static objects are constructed,
// not from another file's static initialiser.
const std::vector<KindEntry>& Kinds() {
    static const std::vector<KindEntry> kinds = {
        {EnemyTemplates::kSwordsman, Keys({&CommonKeys(), &ProtectionKeys(), &kSwordsmanKeys}),
         EnemyTemplates::BuildSwordsman},
        {EnemyTemplates::kArcher, Keys({&CommonKeys(), &ProtectionKeys(), &kBowKeys}),
         EnemyTemplates::BuildArcher},
        {EnemyTemplates::kCrossbowman, Keys({&CommonKeys(), &ProtectionKeys(), &kBowKeys, &kCrossbowKeys}),
         EnemyTemplates::BuildCrossbowman},
    };
    return kinds;
}
}  // namespace

// The sword is registered by itself because it has no row in Kinds(); a row would also offer it to
// level files as an enemy. The infantry templates add their own set last.
void EnemyTemplates::RegisterAll() {
    for (const KindEntry& kind : Kinds()) Templates::Register(kind.name, kind.build);
    Templates::Register(kSword, BuildSword);
    InfantryTemplates::RegisterAll();
}

void EnemyTemplates::RegisterLevelKinds() {
    for (const KindEntry& kind : Kinds()) {
        std::string name = kind.name;
        // The builder captures the name by value, since it is called long after this loop's string
        // is gone. It goes back through BuildPlaced, which looks the row up again by that name.
        LevelObjectKinds::Register(
            LevelObjectCategory::Enemy,
            {name, kind.keys, [name](const PlacedObjectDef& placement, Transform* parent) {
                 return BuildPlaced(name, placement, parent);
             }});
    }
    InfantryTemplates::RegisterLevelKinds();
}

// Finds the row, lets Place build the object with the row's builder, then writes the placement's
// tuning onto the controller. Tuning comes after the build so that the level's values replace
// those the builder set.
GameObject* EnemyTemplates::BuildPlaced(const std::string& kind, const PlacedObjectDef& placement,
                                        Transform* parent) {
    // The comparison is of text, not of pointers, because one side is a std::string. Both ends of
    // the range come from the same static vector, which keeps the iterator valid after the search.
    auto entry =
        std::find_if(Kinds().begin(), Kinds().end(), [&](const KindEntry& k) { return kind == k.name; });
    // A name outside this table goes to the infantry with the same arguments, and their answer is
    // returned as it is.
    if (entry == Kinds().end()) return InfantryTemplates::BuildPlaced(kind, placement, parent);
    GameObject* figure = nullptr;
    GameObject* root = Place(kind, entry->build, placement, parent, figure);
    const Tuning tuning(placement);
    // The controllers sit on the figure, not on the root that is returned, and Place must have set
    // the figure by now. Exactly one branch runs, the first that matches. A new row in Kinds()
    // with another controller needs a branch here, or its placements keep the builder's values.
    if (auto* crossbowman = figure->GetComponent<CrossbowmanController>()) {
        TuneCrossbowman(tuning, *crossbowman);
    } else if (auto* archer = figure->GetComponent<GretchinArcher>()) {
        TuneBowTroop(tuning, *archer);
    } else if (auto* swordsman = figure->GetComponent<GretchinSwordsman>()) {
        TuneSwordsman(tuning, *swordsman);
    }
    return root;
}

}  // namespace ff
