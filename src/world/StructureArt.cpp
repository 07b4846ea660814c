/*
 * One table, ArtOf, gives each shape its file stem, display name and drawn size, and the other
 * functions derive from it. The outline comes from the same size as the picture, so the two stay
 * matched when a row changes.
 */
#include "src/world/StructureArt.h"

#include "src/world/MaterialDef.h"

namespace ff {

namespace {

struct ShapeArt {
    const char* file;
    const char* name;
    Vec2 size;
};

ShapeArt ArtOf(StructureShape shape) {
    switch (shape) {
        case StructureShape::Beam:
            return {"beam", "Beam", {4.0f, 0.5f}};
        case StructureShape::Plank:
            return {"plank", "Plank", {3.0f, 0.375f}};
        case StructureShape::Block:
            return {"block", "Block", {1.0f, 1.0f}};
        case StructureShape::Slab:
            return {"slab", "Slab", {3.0f, 0.75f}};
        case StructureShape::Pillar:
            return {"pillar", "Pillar", {0.75f, 3.0f}};
        case StructureShape::Triangle:
            return {"triangle", "Triangle", {2.0f, 1.5f}};
    }
    // Reached only by a value outside the enum, which is then treated as a block.
    return {"block", "Block", {1.0f, 1.0f}};
}

}  // namespace

Vec2 StructureArt::DrawnSize(StructureShape shape) {
    return ArtOf(shape).size;
}

std::vector<Vec2> StructureArt::Outline(StructureShape shape) {
    // A beam of 4 x 0.5 gives half sizes 2 and 0.25, so its corners run from (-2, -0.25) to (2,
    // 0.25).
    Vec2 half = DrawnSize(shape) * 0.5f;
    if (shape == StructureShape::Triangle) return {{-half.x, -half.y}, {half.x, -half.y}, {0.0f, half.y}};
    return {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
}

std::string StructureArt::SpritePath(StructureMaterial material, StructureShape shape, bool cracked) {
    // A cracked beam's path ends in "_beam_cracked.svg"; the plain one ends in "_beam.svg".
    return std::string(kFolder) + MaterialDef::Of(material).artName + "_" + ArtOf(shape).file +
           (cracked ? "_cracked" : "") + ".svg";
}

const char* StructureArt::Tag(StructureMaterial material) {
    return MaterialDef::Of(material).name;
}

const char* StructureArt::ShapeName(StructureShape shape) {
    return ArtOf(shape).name;
}

}  // namespace ff
