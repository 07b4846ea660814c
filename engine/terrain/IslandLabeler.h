#pragma once
// Connected groups of solid texels. Texels touch through a side, and through a corner exactly
// when marching squares joins them (the saddle rule of ContourTracer), so every island has its
// own outline.
#include <cstdint>
#include <vector>

#include "engine/terrain/AlphaMask.h"
#include "engine/terrain/TexelRect.h"

namespace ff {

struct Island {
    int64_t texelCount = 0;
    TexelRect bounds;
    int64_t first = 0;  // y * width + x of its first texel in row order, bottom row first
};

struct IslandMap {
    int width = 0;
    int height = 0;
    std::vector<int32_t> labels;  // per texel, rows from the bottom: an index into islands, or -1
    std::vector<Island> islands;  // largest first; of the same size, the one found first in row order

    int32_t LabelAt(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height ? labels[static_cast<size_t>(y) * width + x] : -1;
    }
};

IslandMap LabelIslands(const AlphaMask& mask);

// Brings `map`, the labelling of the mask before a cut, up to date with the mask after it, when
// the cut only lowered texels inside `changed`. The result equals LabelIslands(mask), but only
// the texels around the cut are looked at, unless the cut split an island: that island is
// flooded again whole.
void RelabelAfterCut(IslandMap& map, const AlphaMask& mask, const TexelRect& changed);

// The same for a heal that only raised texels inside `changed`: texels it made solid join the
// island they touch or form a new one, and islands it joined become one; only the texels around
// the heal and those of the smaller islands of a join are looked at.
void RelabelAfterHeal(IslandMap& map, const AlphaMask& mask, const TexelRect& changed);

// The labelling of the mask once every solid texel of the other islands is cleared from it (faint
// texels count for no island, so they may stay or go): island `index` alone, as island 0.
IslandMap KeepOnlyIsland(const IslandMap& map, int index);

}  // namespace ff
