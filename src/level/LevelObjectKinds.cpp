/*
 * Keeps one table of object kinds per category and answers look-ups by name. Find and Names first
 * run RegisterGameKinds, which fills the tables once through Register. Everything shares the
 * static tables behind Tables().
 */
#include "src/level/LevelObjectKinds.h"

#include <array>
#include <map>

#include "src/enemies/EnemyTemplates.h"
#include "src/level/TrainingDummy.h"
#include "src/vehicles/TankTemplates.h"
#include "src/vehicles/VehicleKinds.h"
#include "src/world/MechanismKinds.h"
#include "src/world/PowerKinds.h"
#include "src/world/ShieldKinds.h"

namespace ff {

namespace {
using KindTable = std::map<std::string, LevelObjectKind, std::less<>>;

// The index is the category's enum value, so a fifth category needs a larger array.
std::array<KindTable, 4>& Tables() {
    static std::array<KindTable, 4> tables;
    return tables;
}

// The game's kinds, registered before the first look-up. A subsystem with kinds of its own adds
// its registration here.
void RegisterGameKinds() {
    static bool registered = false;
    if (registered) return;
    // Set before the calls below, so a look-up made during registration does not start it over. A
    // kind registered earlier under a game kind's name is replaced here.
    registered = true;
    LevelObjectKinds::Register(LevelObjectCategory::Enemy,
                               {TrainingDummy::kKind,
                                {{"width", TrainingDummy::kSizeRange}, {"height", TrainingDummy::kSizeRange}},
                                TrainingDummy::Build});
    EnemyTemplates::RegisterLevelKinds();
    MechanismKinds::RegisterLevelKinds();
    PowerKinds::RegisterLevelKinds();
    ShieldKinds::RegisterLevelKinds();
    VehicleKinds::RegisterLevelKinds();
    TankTemplates::RegisterLevelKinds();
}
}  // namespace

void LevelObjectKinds::Register(LevelObjectCategory category, LevelObjectKind kind) {
    // The name is copied out because kind is moved from. Replacing assigns into the existing map
    // node, so pointers from Find stay valid and show the new kind.
    std::string name = kind.name;
    Tables()[static_cast<size_t>(category)][name] = std::move(kind);
}

const LevelObjectKind* LevelObjectKinds::Find(LevelObjectCategory category, std::string_view name) {
    RegisterGameKinds();
    const KindTable& table = Tables()[static_cast<size_t>(category)];
    // std::less<> lets the map compare a string_view without building a string.
    auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

std::vector<std::string> LevelObjectKinds::Names(LevelObjectCategory category) {
    RegisterGameKinds();
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, kind] : Tables()[static_cast<size_t>(category)]) names.push_back(name);
    return names;
}

const char* LevelObjectKinds::CategoryName(LevelObjectCategory category) {
    switch (category) {
        case LevelObjectCategory::Enemy:
            return "enemy";
        case LevelObjectCategory::Barrel:
            return "barrel";
        case LevelObjectCategory::Shield:
            return "shield";
        case LevelObjectCategory::Prop:
            return "prop";
    }
    // Reached for a value outside the enumeration.
    return "object";
}

}  // namespace ff
