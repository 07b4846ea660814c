#pragma once
// The visible shape of a sprite as triangles, in units where the sprite is 1 high, centred on the
// sprite's middle (x from -w/2h to w/2h, y from -0.5 to 0.5).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace ff {

class Sprite;

struct SpriteMeshTriangles {
    std::vector<uint16_t> triangleIndices;  // three per triangle, into meshVertices
    std::vector<Vec2> meshVertices;

    // Our sprites carry no mesh of their own, so the shape is traced from the picture's alpha: the
    // cells of a grid of at most kMaxCellsPerSide per side that hold any visible pixel, two
    // triangles each. A sprite without pixels gives an empty shape.
    static constexpr int kMaxCellsPerSide = 32;
    static SpriteMeshTriangles FromSprite(const Sprite& sprite);
};

}  // namespace ff
