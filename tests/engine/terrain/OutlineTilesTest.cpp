// Collision outlines traced per tile: a table of random stamps never yields an outline Box2D would
// refuse, the incremental update matches a full re-trace, and the outlines still describe the mask.
#include <gtest/gtest.h>

#include <random>

#include "engine/physics/ShapeGeometry.h"
#include "engine/terrain/MaskStamp.h"
#include "engine/terrain/OutlineTiles.h"

namespace ff {
namespace {

// Lattice points at 16 texels per unit, as the sprites use them.
constexpr float kUnitsPerLattice = 1.0f / 32.0f;

// There are two lattice points to a texel, hence 32 to a unit: (64, 32) becomes (2, 1). Scaling by
// a power of two is exact for these small integers, so distinct points stay distinct.
std::vector<Vec2> ToUnits(const std::vector<OutlinePoint>& ring) {
    std::vector<Vec2> out;
    for (OutlinePoint p : ring) out.push_back({p.x * kUnitsPerLattice, p.y * kUnitsPerLattice});
    return out;
}

// The convex pieces a polygon collider makes of a ring.
std::vector<std::vector<Vec2>> ColliderPieces(const std::vector<OutlinePoint>& ring) {
    // Only the pieces are passed on; the error text of Decompose is checked in ExpectTileValid.
    std::vector<Vec2> points = ToUnits(ring);
    return ShapeGeometry::Decompose(points).pieces;
}

// Needs a convex piece wound counter-clockwise: the point must not lie to the right of any edge.
// For the edge (0,0) to (2,0), the point (1,1) gives 2 and passes, (1,-1) gives -2 and fails. A
// point on an edge counts as inside.
bool InsidePiece(const std::vector<Vec2>& piece, double x, double y) {
    for (size_t i = 0; i < piece.size(); ++i) {
        Vec2 a = piece[i], b = piece[(i + 1) % piece.size()];
        if ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x) < 0) return false;
    }
    return true;
}

// Which texels are clearly solid or clearly empty: their whole (2r+1)^2 neighbourhood agrees.
bool ClearlyIs(const AlphaMask& mask, int x, int y, bool solid, int r) {
    // With r = 2 this looks at 25 texels, and one that differs is enough to fail. Near an edge of
    // the solid the answer is therefore false for both values of solid.
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            if (mask.IsSolid(x + dx, y + dy) != solid) return false;
        }
    }
    return true;
}

// Serves both kinds of outline, since a loop over chains or rings does nothing where the tile
// holds none.
void ExpectTileValid(const OutlineTiles& tiles, int index) {
    const TileOutline& tile = tiles.Tile(index);
    TexelRect cells = tiles.TileCells(index);
    // The tile's limits as lattice lines, with points on the lines themselves belonging to the
    // tile; neighbouring tiles meet there.
    int lowX = CellBorderLow(cells.xMin), highX = CellBorderHigh(cells.xMax);
    int lowY = CellBorderLow(cells.yMin), highY = CellBorderHigh(cells.yMax);
    auto inTile = [&](OutlinePoint p) { return p.x >= lowX && p.x <= highX && p.y >= lowY && p.y <= highY; };
    auto onBorder = [&](OutlinePoint p) {
        return p.x == lowX || p.x == highX || p.y == lowY || p.y == highY;
    };
    std::vector<Contour> contours;
    for (const OutlineChain& chain : tile.chains) {
        // The chains of a tile are gathered and judged together below, unlike the rings, which are
        // passed one at a time.
        contours.push_back({chain.points, chain.loop});
        for (OutlinePoint p : chain.points) EXPECT_TRUE(inTile(p));
        // An open chain may stop only where a neighbour can take it up, on the tile's border. A
        // loop has no ends and needs no ghosts.
        if (!chain.loop) {
            EXPECT_TRUE(onBorder(chain.points.front()) && onBorder(chain.points.back())) << "tile " << index;
            // A ghost lying on the end point would make an edge without length, and so without
            // direction.
            EXPECT_NE(chain.ghostPrev, chain.points.front());
            EXPECT_NE(chain.ghostNext, chain.points.back());
        }
    }
    EXPECT_TRUE(ContoursAreValid(contours)) << "tile " << index;
    // Rings of one tile may share points on the lines where the tile was halved around a hole.
    for (const auto& ring : tile.rings) {
        EXPECT_TRUE(ContoursAreValid({{ring, true}})) << "tile " << index;
        EXPECT_GT(OutlineMath::RingArea2(ring), 0)
            << "tile " << index << " holds a hole or an inside-out ring";
        for (OutlinePoint p : ring) EXPECT_TRUE(inTile(p));
        std::vector<Vec2> points = ToUnits(ring);
        ShapeGeometry::Decomposition pieces = ShapeGeometry::Decompose(points);
        EXPECT_EQ(pieces.error, "") << "tile " << index;
        // Both sides of the comparison are doubled areas, so no halving is needed.
        float covered = 0;
        for (const auto& piece : pieces.pieces) covered += ShapeGeometry::SignedDoubleArea(piece);
        // The physics welds points and drops slivers within its tolerance: no edge may move further.
        float perimeter = 0;
        for (size_t i = 0; i < points.size(); ++i)
            perimeter += Vec2::Distance(points[i], points[(i + 1) % points.size()]);
        // Moving every edge by t changes the area by about t times the perimeter, and the doubled
        // area by twice that. A square of side 1 may thus be off by 8 * kMinThickness.
        float allowed = 2.0f * ShapeGeometry::kMinThickness * perimeter;
        EXPECT_NEAR(covered, ShapeGeometry::SignedDoubleArea(points), allowed) << "tile " << index;
    }
}

// Every chain crossing into a neighbour tile continues there, and its ghosts are the
// neighbour's points, so the pieces join into closed outlines.
void ExpectChainsJoin(const OutlineTiles& tiles) {
    // A chain's start is stored with the point after it, its end with the point before it. Where
    // one chain ends and the next begins at the same point, these are just the ghosts each should
    // hold: after a chain ending (30,10), (32,12), the one starting at (32,12) must have ghostPrev
    // (30,10).
    std::vector<std::pair<OutlinePoint, OutlinePoint>> starts, ends;  // (point, ghost)
    for (int t = 0; t < tiles.TileCount(); ++t) {
        for (const OutlineChain& chain : tiles.Tile(t).chains) {
            if (chain.loop) continue;
            starts.push_back({chain.points.front(), chain.points[1]});
            ends.push_back({chain.points.back(), chain.points[chain.points.size() - 2]});
        }
    }
    ASSERT_EQ(starts.size(), ends.size());
    for (int t = 0; t < tiles.TileCount(); ++t) {
        for (const OutlineChain& chain : tiles.Tile(t).chains) {
            if (chain.loop) continue;
            auto end = std::find_if(ends.begin(), ends.end(),
                                    [&](auto& e) { return e.first == chain.points.front(); });
            // Must end the helper on failure, as the next line reads through the iterator.
            ASSERT_NE(end, ends.end());
            EXPECT_EQ(chain.ghostPrev, end->second);
            auto start = std::find_if(starts.begin(), starts.end(),
                                      [&](auto& s) { return s.first == chain.points.back(); });
            ASSERT_NE(start, starts.end());
            EXPECT_EQ(chain.ghostNext, start->second);
        }
    }
}

// Parity of the outline crossings above a point: odd inside the solid.
bool InsideChains(const OutlineTiles& tiles, double x, double y) {
    // Gathered over all tiles, because the edges above a point may belong to tiles other than its
    // own.
    int crossings = 0;
    for (int t = 0; t < tiles.TileCount(); ++t) {
        for (const OutlineChain& chain : tiles.Tile(t).chains) {
            // A loop has one more edge than an open chain, from its last point back to the first;
            // the modulo below is needed only for that one.
            size_t n = chain.points.size(), count = chain.loop ? n : n - 1;
            for (size_t i = 0; i < count; ++i) {
                OutlinePoint a = chain.points[i], b = chain.points[(i + 1) % n];
                // An edge counts when exactly one of its ends lies left of x. So a point shared by
                // two edges, or by chains of two tiles, is not counted twice, and vertical edges
                // are skipped, which keeps the division below from being by zero.
                if ((a.x < x) == (b.x < x)) continue;
                double yAt = a.y + (b.y - a.y) * (x - a.x) / static_cast<double>(b.x - a.x);
                crossings += yAt > y ? 1 : 0;
            }
        }
    }
    return crossings % 2 == 1;
}

// Probes farther from the solid's edge than the simplification may stray.
void ExpectOutlinesDescribeMask(const OutlineTiles& tiles, const AlphaMask& mask, float tolerance) {
    std::mt19937 random(5);
    // Tolerance 1 gives a margin of 2 and a 5x5 neighbourhood, tolerance 3 gives 4 and 9x9.
    int margin = static_cast<int>(std::ceil(tolerance)) + 1;
    for (int probe = 0; probe < 400; ++probe) {
        int x = static_cast<int>(random() % mask.width()), y = static_cast<int>(random() % mask.height());
        bool solid = ClearlyIs(mask, x, y, true, margin);
        // Too close to an edge to tell, so the probe is dropped rather than counted as a failure.
        if (!solid && !ClearlyIs(mask, x, y, false, margin)) continue;
        // A quarter off the lattice, so no probe passes through an outline vertex.
        double px = 2 * x + 1.25, py = 2 * y + 1.25;
        // Texel x spans 2x to 2x + 2 on the lattice, so the probe for texel 10 sits at 21.25, a
        // little past the middle at 21.
        bool inside = false;
        if (tiles.kind() == OutlineKind::SurfaceChains) {
            inside = InsideChains(tiles, px, py);
        } else {
            // Solid rings cover their own tile only, so one piece in any tile that holds the probe
            // settles it.
            for (int t = 0; t < tiles.TileCount() && !inside; ++t) {
                for (const auto& ring : tiles.Tile(t).rings) {
                    for (const auto& piece : ColliderPieces(ring)) {
                        inside = inside || InsidePiece(piece, px * kUnitsPerLattice, py * kUnitsPerLattice);
                    }
                }
            }
        }
        EXPECT_EQ(inside, solid) << "texel " << x << "," << y;
    }
}

// Each column is solid from row 0 up to a wavy top within six texels of three quarters of the
// height. With height 90 the top lies around row 67, as the division drops the half.
AlphaMask GroundMask(int width, int height) {
    AlphaMask mask(width, height);
    for (int x = 0; x < width; ++x) {
        int top = height * 3 / 4 + static_cast<int>(6 * std::sin(x * 0.05));
        for (int y = 0; y < top; ++y) mask.Set(x, y, 255);
    }
    return mask;
}

// The name becomes part of the test's name, so it must be unique in the table and made of letters
// and digits.
struct FuzzCase {
    const char* name;
    OutlineKind kind;
    int tileCells;
    float tolerance;
    uint32_t seed;
};

class OutlineFuzz : public ::testing::TestWithParam<FuzzCase> {};

TEST_P(OutlineFuzz, RandomStampsNeverLeaveAnInvalidOutline) {
    const FuzzCase& c = GetParam();
    OutlineDef def;
    def.tileCells = c.tileCells;
    def.simplify.tolerance = c.tolerance;
    AlphaMask original = GroundMask(180, 90);
    AlphaMask mask = original;
    OutlineTiles tiles(mask.width(), mask.height(), c.kind, def);
    // The first full trace; Update below only refreshes what a stamp touched, so it needs this to
    // start from.
    tiles.Rebuild(mask);
    std::mt19937 random(c.seed);
    // Centres reach 20 texels beyond the 180x90 mask and sizes go from half a texel to 50, so
    // stamps may miss the mask, nick it or cover many tiles at once.
    std::uniform_real_distribution<float> x(-20, 200), y(-20, 110), size(0.5f, 50), angle(0, 360), unit(0, 1);
    const StampShape* shapes[] = {&StampShape::Crater(), &StampShape::Hole(), &StampShape::DigStep()};
    for (int i = 0; i < 150; ++i) {
        StampMode mode = unit(random) < 0.25f ? StampMode::Heal : StampMode::Cut;
        // About half the stamps are as high as they are wide, the rest get a height of their own.
        float w = size(random), h = unit(random) < 0.5f ? w : size(random);
        StampPlacement placement = StampPlacement::Rotated({x(random), y(random)}, w, h, angle(random));
        TexelRect changed = ApplyStamp(mask, original, *shapes[random() % 3], placement, mode);
        // The changed rectangle may be empty here, which Update has to accept. Only the tiles it
        // reports are checked at this point.
        for (int t : tiles.Update(mask, changed)) ExpectTileValid(tiles, t);
        if (HasFailure()) FAIL() << "after stamp " << i;
    }
    // Must have the same size, kind and def as the updated tiles, or the outlines could not be
    // compared one to one. A tile that Update failed to report shows up here as a difference.
    OutlineTiles fresh(mask.width(), mask.height(), c.kind, def);
    fresh.Rebuild(mask);
    for (int t = 0; t < fresh.TileCount(); ++t) {
        ExpectTileValid(fresh, t);
        EXPECT_EQ(tiles.Tile(t), fresh.Tile(t)) << "tile " << t << " differs from a full re-trace";
    }
    // Ring tiles are closed shapes of their own, with no ends to join.
    if (c.kind == OutlineKind::SurfaceChains) ExpectChainsJoin(tiles);
    ExpectOutlinesDescribeMask(tiles, mask, c.tolerance);
}

// Tiles of 3 and 5 cells make outlines cross borders all the time, and tolerance 3 lets the
// simplification drop far more than tolerance 1. Each row has its own seed and so its own series
// of stamps.
INSTANTIATE_TEST_SUITE_P(Table, OutlineFuzz,
                         ::testing::Values(FuzzCase{"Chains", OutlineKind::SurfaceChains, 32, 1.0f, 1},
                                           FuzzCase{"ChainsSmallTiles", OutlineKind::SurfaceChains, 5, 1.0f,
                                                    2},
                                           FuzzCase{"ChainsCoarse", OutlineKind::SurfaceChains, 16, 3.0f, 3},
                                           FuzzCase{"Rings", OutlineKind::SolidRings, 32, 1.0f, 4},
                                           FuzzCase{"RingsSmallTiles", OutlineKind::SolidRings, 3, 1.0f, 5},
                                           FuzzCase{"RingsCoarse", OutlineKind::SolidRings, 24, 3.0f, 6}),
                         [](const auto& info) { return info.param.name; });

TEST(OutlineTiles, StampTouchesOnlyTheTilesUnderIt) {
    AlphaMask original = GroundMask(400, 100);
    AlphaMask mask = original;
    OutlineTiles tiles(mask.width(), mask.height(), OutlineKind::SurfaceChains, OutlineDef{});
    tiles.Rebuild(mask);
    // At x = 200 the ground's top is at row 72, so a crater 20 high around row 75 cuts into the
    // surface.
    TexelRect changed = ApplyStamp(mask, original, StampShape::Crater(),
                                   StampPlacement::Rotated({200, 75}, 20, 20, 0), StampMode::Cut);
    std::vector<int> differ = tiles.Update(mask, changed);
    ASSERT_FALSE(differ.empty());
    for (int t : differ) {
        TexelRect cells = tiles.TileCells(t);
        // The changed tiles, and at most one ring of neighbours whose ghosts moved.
        EXPECT_TRUE(TexelRect::Intersect(cells, changed.Expanded(33)) != TexelRect{}) << "tile " << t;
    }
    // An empty rectangle means the mask is as it was, so no tile may be reported.
    EXPECT_TRUE(tiles.Update(mask, {}).empty());
}

TEST(OutlineTiles, FullAndEmptyMasksHaveTheExpectedOutlines) {
    AlphaMask empty(50, 40);
    OutlineTiles chains(50, 40, OutlineKind::SurfaceChains, OutlineDef{});
    // Nothing was traced before and an empty mask has no outlines, so no tile differs.
    EXPECT_TRUE(chains.Rebuild(empty).empty());
    AlphaMask full(50, 40, 255);
    OutlineDef exact;
    // Without simplification no point moves, so the area below can be compared exactly.
    exact.simplify.tolerance = 0.0f;
    OutlineTiles rings(50, 40, OutlineKind::SolidRings, exact);
    rings.Rebuild(full);
    // Doubled areas are whole numbers, so the sum over the tiles has no rounding.
    int64_t area2 = 0;
    for (int t = 0; t < rings.TileCount(); ++t) {
        for (const auto& ring : rings.Tile(t).rings) area2 += OutlineMath::RingArea2(ring);
    }
    // Tiles meet without gap or overlap: the outline of a full mask runs along its edge, with the
    // four corners cut by half a texel.
    EXPECT_EQ(area2, 2 * 100 * 80 - 4);
}

}  // namespace
}  // namespace ff
