#pragma once
// The structure names level files use ("Wood", "Beam" ...), as the structure art spells them, and
// the outline a placed structure covers.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/level/LevelDef.h"
#include "src/world/StructureFactory.h"

namespace ff {

class LevelStructures {
public:
    static std::optional<StructureMaterial> MaterialNamed(std::string_view name);
    static std::optional<StructureShape> ShapeNamed(std::string_view name);
    static std::vector<std::string> MaterialNames();
    static std::vector<std::string> ShapeNames();

    // The structure's outline in world space (counter-clockwise), as the built structure's collider.
    static std::vector<Vec2> Outline(const StructurePlacement& structure);
    static StructureDef ToStructureDef(const StructurePlacement& structure, uint32_t fractureSeed);
};

}  // namespace ff
