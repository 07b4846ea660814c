/*
 * Translates between the names in level data and the structure enums, and turns a placed structure
 * into its world outline or its build definition. Both directions of the name lookup walk the same
 * two tables and take spellings from StructureArt, so a material or shape missing from its table
 * can be neither read nor listed.
 */
#include "src/level/LevelStructures.h"

#include <array>

#include "src/world/StructureArt.h"

namespace ff {

namespace {
constexpr std::array kMaterials = {StructureMaterial::Wood, StructureMaterial::Stone,
                                   StructureMaterial::Metal};
constexpr std::array kShapes = {StructureShape::Beam, StructureShape::Plank,  StructureShape::Block,
                                StructureShape::Slab, StructureShape::Pillar, StructureShape::Triangle};
}  // namespace

// The match is exact, including case; an unknown name gives nullopt, so the caller decides what to
// do with it.
std::optional<StructureMaterial> LevelStructures::MaterialNamed(std::string_view name) {
    for (StructureMaterial material : kMaterials) {
        if (name == StructureArt::Tag(material)) return material;
    }
    return std::nullopt;
}

std::optional<StructureShape> LevelStructures::ShapeNamed(std::string_view name) {
    for (StructureShape shape : kShapes) {
        if (name == StructureArt::ShapeName(shape)) return shape;
    }
    return std::nullopt;
}

std::vector<std::string> LevelStructures::MaterialNames() {
    std::vector<std::string> names;
    for (StructureMaterial material : kMaterials) names.emplace_back(StructureArt::Tag(material));
    return names;
}

std::vector<std::string> LevelStructures::ShapeNames() {
    std::vector<std::string> names;
    for (StructureShape shape : kShapes) names.emplace_back(StructureArt::ShapeName(shape));
    return names;
}

std::vector<Vec2> LevelStructures::Outline(const StructurePlacement& structure) {
    const Vec2 drawn = StructureArt::DrawnSize(structure.shape);
    // The art outline has its own drawn size, so each axis gets its own factor: a shape drawn 4 x
    // 1 and placed at 2 x 1 is scaled by 0.5 and 1.
    const Vec2 scale{structure.size.x / drawn.x, structure.size.y / drawn.y};
    std::vector<Vec2> outline = StructureArt::Outline(structure.shape);
    // Scaling comes first, along the shape's own axes; after the rotation it would skew a tilted
    // structure.
    for (Vec2& point : outline)
        point = structure.position + Vec2::Rotate(Vec2::Scale(point, scale), structure.rotation);
    return outline;
}

StructureDef LevelStructures::ToStructureDef(const StructurePlacement& structure, uint32_t fractureSeed) {
    StructureDef def{structure.material, structure.shape, structure.size, structure.position};
    def.rotation = structure.rotation;
    def.isStatic = structure.isStatic;
    def.fractureSeed = fractureSeed;
    return def;
}

}  // namespace ff
