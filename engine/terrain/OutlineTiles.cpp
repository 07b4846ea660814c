/*
 * Splits a mask's cell grid into square tiles and keeps each tile's collision outline, so that a
 * change re-traces just the tiles it touches. Update maps changed texels to tiles, traces those,
 * links open chains to their neighbours through ResolveGhosts, and reports the tiles that differ
 * from copies taken at the start. All touched tiles must be traced before ghosts are resolved,
 * because ghosts are read from the neighbours' points.
 */
#include "engine/terrain/OutlineTiles.h"

#include <algorithm>

namespace ff {

OutlineTiles::OutlineTiles(int maskWidth, int maskHeight, OutlineKind kind, const OutlineDef& def_)
    : outlineKind(kind), def(def_) {
    // The tile size is a divisor here and in Update, so zero must not get through.
    def.tileCells = std::max(def.tileCells, 2);
    // Cells run from -1, so there is one more of them than texels: a width of 64 gives 65 cells
    // and, at 32 per tile, 3 tiles, the last one cell wide.
    cellsX = std::max(maskWidth, 0) + 1;
    cellsY = std::max(maskHeight, 0) + 1;
    tilesX = (cellsX + def.tileCells - 1) / def.tileCells;
    tilesY = (cellsY + def.tileCells - 1) / def.tileCells;
    tiles.resize(static_cast<size_t>(tilesX) * tilesY);
}

TexelRect OutlineTiles::TileCells(int index) const {
    int tx = index % tilesX, ty = index / tilesX, n = def.tileCells;
    // The -1 shifts tile 0 to start at cell -1: at 32 cells per tile, tile 0 spans cells -1 to 30
    // and tile 1 spans 31 to 62.
    return {tx * n - 1, ty * n - 1, std::min((tx + 1) * n, cellsX) - 1, std::min((ty + 1) * n, cellsY) - 1};
}

std::vector<int> OutlineTiles::Update(const AlphaMask& mask, const TexelRect& changedTexels) {
    TexelRect changed = TexelRect::Intersect(changedTexels, mask.Bounds());
    if (changed.IsEmpty() || tiles.empty()) return {};
    // Texel x is a corner of cells x - 1 and x; cell c belongs to tile (c + 1) / tileCells.
    int n = def.tileCells;
    // At 32 cells per tile, a change to texel 31 alone (xMin 31, xMax 32) gives tiles 0 and 1,
    // since its cells 30 and 31 lie on either side of the tile border.
    int tx0 = changed.xMin / n, tx1 = std::min(changed.xMax / n, tilesX - 1);
    int ty0 = changed.yMin / n, ty1 = std::min(changed.yMax / n, tilesY - 1);
    // Chains also hold ghost points taken from the tiles around them.
    int ring = outlineKind == OutlineKind::SurfaceChains ? 1 : 0;
    int ax0 = std::max(tx0 - ring, 0), ax1 = std::min(tx1 + ring, tilesX - 1);
    int ay0 = std::max(ty0 - ring, 0), ay1 = std::min(ty1 + ring, tilesY - 1);
    std::vector<std::pair<int, TileOutline>> before;
    for (int ty = ay0; ty <= ay1; ++ty) {
        for (int tx = ax0; tx <= ax1; ++tx) before.push_back({TileIndex(tx, ty), tiles[TileIndex(tx, ty)]});
    }
    for (int ty = ty0; ty <= ty1; ++ty) {
        for (int tx = tx0; tx <= tx1; ++tx)
            tiles[TileIndex(tx, ty)] = Trace(mask, TileCells(TileIndex(tx, ty)));
    }
    // Freshly traced chains still hold default ghosts, so this has to run before the comparison,
    // or unchanged tiles would be reported as different.
    if (ring > 0) {
        for (auto& [index, old] : before) ResolveGhosts(index);
    }
    std::vector<int> differ;
    for (auto& [index, old] : before) {
        if (!(tiles[index] == old)) differ.push_back(index);
    }
    return differ;
}

TileOutline OutlineTiles::Trace(const AlphaMask& mask, const TexelRect& cells) const {
    TileOutline tile;
    if (outlineKind == OutlineKind::SolidRings) {
        AddRings(mask, cells, tile.rings);
        return tile;
    }
    for (Contour& contour :
         SimplifyContours(TraceContours(mask, cells, ContourMode::Surface), def.simplify, cells)) {
        OutlineChain chain;
        chain.points = std::move(contour.points);
        chain.loop = contour.closed;
        tile.chains.push_back(std::move(chain));
    }
    return tile;
}

void OutlineTiles::AddRings(const AlphaMask& mask, const TexelRect& cells,
                            std::vector<std::vector<OutlinePoint>>& out) const {
    std::vector<Contour> rings = TraceContours(mask, cells, ContourMode::Region);
    // Ring areas here are doubled and in half-texel units, 4 to a square texel, hence the factor
    // 8: a minimum of 1.5 becomes 12.
    double minArea2 = std::max(0.0f, def.simplify.minRingArea) * 8.0;
    // Holes have negative area. One below the minimum does not force a split, because
    // simplification drops it anyway.
    bool hasHole = std::any_of(rings.begin(), rings.end(), [&](const Contour& ring) {
        int64_t area2 = OutlineMath::RingArea2(ring.points);
        return area2 < 0 && static_cast<double>(-area2) >= minArea2;
    });
    // Polygon colliders take no holes: halve the rectangle until no hole is left inside one part
    // (a single cell never holds one).
    if (hasHole && (cells.Width() > 1 || cells.Height() > 1)) {
        // The longer side is cut and is at least 2 cells long here, so neither part is empty and
        // the recursion ends: 32 by 32 becomes two parts of 16 by 32, then 16 by 16.
        TexelRect a = cells, b = cells;
        if (cells.Width() >= cells.Height())
            a.xMax = b.xMin = cells.xMin + cells.Width() / 2;
        else
            a.yMax = b.yMin = cells.yMin + cells.Height() / 2;
        AddRings(mask, a, out);
        AddRings(mask, b, out);
        return;
    }
    for (Contour& ring : SimplifyContours(rings, def.simplify, cells)) {
        if (OutlineMath::RingArea2(ring.points) > 0) out.push_back(std::move(ring.points));
    }
}

// Gives -1 for a point inside the tile or on the outer edge of the grid; ResolveGhosts then keeps
// the straight continuation.
int OutlineTiles::NeighbourAt(int index, OutlinePoint p) const {
    TexelRect cells = TileCells(index);
    int tx = index % tilesX, ty = index / tilesX;
    if (p.x == CellBorderLow(cells.xMin) && tx > 0) return TileIndex(tx - 1, ty);
    if (p.x == CellBorderHigh(cells.xMax) && tx + 1 < tilesX) return TileIndex(tx + 1, ty);
    if (p.y == CellBorderLow(cells.yMin) && ty > 0) return TileIndex(tx, ty - 1);
    if (p.y == CellBorderHigh(cells.yMax) && ty + 1 < tilesY) return TileIndex(tx, ty + 1);
    return -1;
}

void OutlineTiles::ResolveGhosts(int index) {
    for (OutlineChain& chain : tiles[index].chains) {
        if (chain.loop) continue;
        const auto& p = chain.points;
        // Without a matching neighbour the chain is continued straight on.
        chain.ghostPrev = {2 * p[0].x - p[1].x, 2 * p[0].y - p[1].y};
        // Mirrors the last point but one through the end: (4, 6) followed by (6, 8) gives the
        // ghost (8, 10).
        chain.ghostNext = {2 * p.back().x - p[p.size() - 2].x, 2 * p.back().y - p[p.size() - 2].y};
        int before = NeighbourAt(index, p.front());
        if (before >= 0) {
            // Chains keep solid on their left, so the one leading into this chain ends where this
            // one starts, and its last point but one is the ghost. The index relies on chains
            // having at least 2 points.
            for (const OutlineChain& other : tiles[before].chains) {
                if (!other.loop && other.points.back() == p.front())
                    chain.ghostPrev = other.points[other.points.size() - 2];
            }
        }
        int after = NeighbourAt(index, p.back());
        if (after >= 0) {
            for (const OutlineChain& other : tiles[after].chains) {
                if (!other.loop && other.points.front() == p.back()) chain.ghostNext = other.points[1];
            }
        }
    }
}

}  // namespace ff
