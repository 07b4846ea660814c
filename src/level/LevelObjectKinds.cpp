#include "src/level/LevelObjectKinds.h"

#include <array>
#include <map>

#include "src/level/TrainingDummy.h"

namespace ff {

namespace {
using KindTable = std::map<std::string, LevelObjectKind, std::less<>>;

void AddKinds(std::array<KindTable, 4>& tables) {
    auto add = [&](LevelObjectCategory category, LevelObjectKind kind) {
        tables[static_cast<size_t>(category)][kind.name] = std::move(kind);
    };
    add(LevelObjectCategory::Enemy, {TrainingDummy::kKind, {"width", "height"}, TrainingDummy::Build});
}

const std::array<KindTable, 4>& Tables() {
    static const std::array<KindTable, 4> tables = [] {
        std::array<KindTable, 4> built;
        AddKinds(built);
        return built;
    }();
    return tables;
}
}  // namespace

const LevelObjectKind* LevelObjectKinds::Find(LevelObjectCategory category, std::string_view name) {
    const KindTable& table = Tables()[static_cast<size_t>(category)];
    auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

std::vector<std::string> LevelObjectKinds::Names(LevelObjectCategory category) {
    std::vector<std::string> names;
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
    return "object";
}

}  // namespace ff
