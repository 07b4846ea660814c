#pragma once
// The collision outlines of a destructible sprite, kept per tile of cells so that a stamp
// re-traces only the tiles it touches. Two kinds:
// - surface chains (static ground): only the solid/empty boundary. A chain that crosses into the
//   next tile ends on the shared border and carries the neighbour's next point as its ghost, so
//   Box2D's chain collision runs smoothly across tiles (no snagging on tile seams);
// - solid rings (dynamic bodies): the solid part of each tile as simple counter-clockwise rings
//   without holes (a tile holding a hole is halved until none is left), ready for polygon
//   colliders, which split them into convex pieces.
#include <vector>

#include "engine/terrain/AlphaMask.h"
#include "engine/terrain/OutlineSimplifier.h"
#include "engine/terrain/TexelRect.h"

namespace ff {

enum class OutlineKind { SurfaceChains, SolidRings };

struct OutlineDef {
    int tileCells = 32;  // cells along each side of a tile
    OutlineSimplifyDef simplify;
};

// Points on the half-texel lattice of the mask (see OutlinePoint.h), solid on the left.
struct OutlineChain {
    std::vector<OutlinePoint> points;
    bool loop = false;
    // Open chains only: the points just before the first and after the last.
    OutlinePoint ghostPrev;
    OutlinePoint ghostNext;
    bool operator==(const OutlineChain&) const = default;
};

struct TileOutline {
    std::vector<OutlineChain> chains;
    std::vector<std::vector<OutlinePoint>> rings;
    bool operator==(const TileOutline&) const = default;
};

class OutlineTiles {
public:
    OutlineTiles() = default;
    OutlineTiles(int maskWidth, int maskHeight, OutlineKind kind, const OutlineDef& def);

    // Re-traces every tile whose cells use a texel of `changedTexels` and returns the tiles whose
    // outlines now differ (for chains, also neighbours whose ghost points moved).
    std::vector<int> Update(const AlphaMask& mask, const TexelRect& changedTexels);
    std::vector<int> Rebuild(const AlphaMask& mask) { return Update(mask, mask.Bounds()); }

    OutlineKind kind() const { return outlineKind; }
    int TileCount() const { return static_cast<int>(tiles.size()); }
    const TileOutline& Tile(int index) const { return tiles[index]; }
    TexelRect TileCells(int index) const;

private:
    int TileIndex(int tx, int ty) const { return ty * tilesX + tx; }
    TileOutline Trace(const AlphaMask& mask, const TexelRect& cells) const;
    void AddRings(const AlphaMask& mask, const TexelRect& cells,
                  std::vector<std::vector<OutlinePoint>>& out) const;
    void ResolveGhosts(int index);
    // The neighbouring tile across the border that `p` (a point on tile `index`'s border) lies on.
    int NeighbourAt(int index, OutlinePoint p) const;

    OutlineKind outlineKind = OutlineKind::SurfaceChains;
    OutlineDef def;
    int cellsX = 0;  // cells -1 .. width - 1
    int cellsY = 0;
    int tilesX = 0;
    int tilesY = 0;
    std::vector<TileOutline> tiles;
};

}  // namespace ff
