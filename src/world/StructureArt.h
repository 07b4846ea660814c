#pragma once
// The drawn look of the structure shapes: each shape's picture size at 64 px per unit, its
// outline, and the SVG of each material (stone also has a cracked one).
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "src/world/StructureFactory.h"

namespace ff {

class StructureArt {
public:
    static constexpr const char* kFolder = "assets/art/world/";

    // Units at scale 1.
    static Vec2 DrawnSize(StructureShape shape);
    // Counter-clockwise, centred on the picture, at scale 1.
    static std::vector<Vec2> Outline(StructureShape shape);
    static std::string SpritePath(StructureMaterial material, StructureShape shape, bool cracked = false);
    static const char* Tag(StructureMaterial material);
    static const char* ShapeName(StructureShape shape);
};

}  // namespace ff
