#pragma once
// Cutting and healing a stamp shape into an alpha mask. Only the texels under the stamp's
// rectangle are visited, so the cost follows the stamp's area, never the mask's.
#include "engine/core/Math.h"
#include "engine/terrain/AlphaMask.h"
#include "engine/terrain/StampShape.h"
#include "engine/terrain/TexelRect.h"

namespace ff {

enum class StampMode { Cut, Heal };

// Where a stamp lands, in texel coordinates of one mask (texel (i, j) has its centre at
// (i + 0.5, j + 0.5)): the stamp covers centre +- axisU / 2 +- axisV / 2, so the axes carry the
// stamp's width and height, its rotation and any scale or mirror of the sprite.
struct StampPlacement {
    Vec2 centre;
    Vec2 axisU;
    Vec2 axisV;

    // width and height in texels, angle in degrees counter-clockwise.
    static StampPlacement Rotated(Vec2 centre, float width, float height, float angleDegrees);
    // The texels whose centres the rectangle may cover, clipped to `bounds`.
    TexelRect TexelBounds(const TexelRect& bounds) const;
};

// A cut lowers each texel's alpha by the coverage, a heal raises it by the coverage but never above
// the texel's alpha in `original`; so a heal with the same stamp undoes a cut of an untouched area
// exactly. Returns the rectangle of texels that changed (empty when none did). A placement that is
// not finite or has no area changes nothing. When given, `solidChange` gains the change in the
// number of solid texels (AlphaMask::kSolidAlpha), counted as they change.
TexelRect ApplyStamp(AlphaMask& mask, const AlphaMask& original, const StampShape& shape,
                     const StampPlacement& placement, StampMode mode, int64_t* solidChange = nullptr);

}  // namespace ff
