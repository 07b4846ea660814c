#pragma once
// Textured, vertex-coloured triangles drawn straight into a 32-bit ARGB pixel buffer. Headless
// frames use it in place of SDL's generic software triangles, which are many times slower.
// Coordinates are pixels with y down; texture coordinates run from the texture's top-left.
#include <cstdint>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"

namespace ff {

struct RasterVertex {
    Vec2 position;  // pixels, y down
    Vec2 uv;        // 0..1 from the top-left
    Pixel32 color;  // ARGB multiplier
};

struct RasterTarget {
    Pixel32* pixels = nullptr;
    int stride = 0;  // pixels per row
    int width = 0;
    int height = 0;
    // Drawing stays inside [clipX0, clipX1) x [clipY0, clipY1).
    int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;
};

// An upright copy: the texels of `source` (a rectangle of the texture, from its top-left) stretched
// over `destination` (pixels, y down), mirrored on request, multiplied by `tint`.
struct UprightCopy {
    int sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;
    int destinationX = 0, destinationY = 0, destinationWidth = 0, destinationHeight = 0;
    bool flipX = false, flipY = false;
    Pixel32 tint = 0xffffffffu;
};

class SoftwareRasterizer {
public:
    // Texels are picked as SDL's scaling blitter picks them (nearest, from each pixel's middle);
    // opaque texels are copied and clear ones skipped, so a sprite costs little more than a copy.
    // A source reaching past the picture is cut to it first.
    static void DrawUpright(const RasterTarget& target, const Bitmap& texture, const UprightCopy& asked,
                            BlendMode blend);
    // Triangles share edges without seams or double blending (top-left fill rule).
    static void DrawTriangles(const RasterTarget& target, const Bitmap* texture,
                              std::span<const RasterVertex> vertices, std::span<const int> indices,
                              BlendMode blend);
};

}  // namespace ff
