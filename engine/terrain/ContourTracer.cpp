#include "engine/terrain/ContourTracer.h"

#include <algorithm>

namespace ff {

namespace {

struct Segment {
    OutlinePoint from;
    OutlinePoint to;
};

uint64_t Key(OutlinePoint p) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(p.x)) << 32) | static_cast<uint32_t>(p.y);
}

OutlinePoint TexelPoint(int x, int y) {
    return {2 * x + 1, 2 * y + 1};
}
OutlinePoint Midpoint(OutlinePoint a, OutlinePoint b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// The saddle cells decide by the mean of their four alphas, so diagonal neighbours are joined
// exactly when the island labelling joins them too.
bool SaddleCentreSolid(const AlphaMask& mask, int x, int y) {
    int sum = mask.At(x, y) + mask.At(x + 1, y) + mask.At(x + 1, y + 1) + mask.At(x, y + 1);
    return sum >= 4 * AlphaMask::kSolidAlpha;
}

void AddCellSegments(const AlphaMask& mask, int x, int y, const bool (&solid)[4], std::vector<Segment>& out) {
    // Corners counter-clockwise from bottom-left; edge k runs from corner k to corner k + 1.
    const OutlinePoint corners[4] = {TexelPoint(x, y), TexelPoint(x + 1, y), TexelPoint(x + 1, y + 1),
                                     TexelPoint(x, y + 1)};
    int exits[2], exitCount = 0;
    for (int k = 0; k < 4; ++k) {
        if (solid[k] && !solid[(k + 1) % 4]) exits[exitCount++] = k;
    }
    if (exitCount == 0) return;
    auto mid = [&](int k) { return Midpoint(corners[k], corners[(k + 1) % 4]); };
    if (exitCount == 1) {
        int exit = exits[0], entry = exit;
        while (!(!solid[entry] && solid[(entry + 1) % 4])) entry = (entry + 1) % 4;
        out.push_back({mid(exit), mid(entry)});
        return;
    }
    // Saddle: transitions alternate round the cell. A solid centre joins the two solid corners
    // (each exit meets the next entry), an empty one keeps them apart (the previous entry).
    int step = SaddleCentreSolid(mask, x, y) ? 1 : 3;
    for (int exit : exits) out.push_back({mid(exit), mid((exit + step) % 4)});
}

// One side of the rectangle's border, going counter-clockwise round it from texel (x, y) through
// `steps` texels in direction (dx, dy): its solid part. A run of solid texels is one segment,
// since every point along it would be dropped as collinear anyway.
void AddBorderSide(const AlphaMask& mask, int x, int y, int dx, int dy, int steps, std::vector<Segment>& out) {
    bool runOpen = false;
    bool a = mask.IsSolid(x, y);
    for (int i = 0; i < steps; ++i, x += dx, y += dy) {
        bool b = mask.IsSolid(x + dx, y + dy);
        OutlinePoint pa = TexelPoint(x, y), pb = TexelPoint(x + dx, y + dy);
        if (a && b) {
            if (runOpen)
                out.back().to = pb;
            else
                out.push_back({pa, pb});
            runOpen = true;
        } else {
            runOpen = false;
            if (a)
                out.push_back({pa, Midpoint(pa, pb)});
            else if (b)
                out.push_back({Midpoint(pa, pb), pb});
        }
        a = b;
    }
}

// Joins segments end to start. Sorted keys instead of a hash map: a tile has a few dozen segments.
std::vector<Contour> Link(const std::vector<Segment>& segments, bool allClosed) {
    std::vector<std::pair<uint64_t, int>> byStart;
    byStart.reserve(segments.size());
    for (int i = 0; i < static_cast<int>(segments.size()); ++i) byStart.push_back({Key(segments[i].from), i});
    std::sort(byStart.begin(), byStart.end());
    auto startingAt = [&](OutlinePoint p) {
        auto it = std::lower_bound(byStart.begin(), byStart.end(), std::make_pair(Key(p), -1));
        return it != byStart.end() && it->first == Key(p) ? it->second : -1;
    };
    std::vector<bool> used(segments.size(), false);
    std::vector<Contour> contours;
    auto follow = [&](int first, bool closed) {
        Contour contour;
        contour.closed = closed;
        for (int i = first; i >= 0 && !used[i];) {
            used[i] = true;
            contour.points.push_back(segments[i].from);
            int next = startingAt(segments[i].to);
            if (next < 0 && !closed) contour.points.push_back(segments[i].to);
            i = next;
        }
        contours.push_back(std::move(contour));
    };
    if (!allClosed) {
        // A chain starts where no segment ends.
        std::vector<uint64_t> ends;
        ends.reserve(segments.size());
        for (const Segment& segment : segments) ends.push_back(Key(segment.to));
        std::sort(ends.begin(), ends.end());
        for (int i = 0; i < static_cast<int>(segments.size()); ++i) {
            if (!std::binary_search(ends.begin(), ends.end(), Key(segments[i].from))) follow(i, false);
        }
    }
    for (int i = 0; i < static_cast<int>(segments.size()); ++i) {
        if (!used[i]) follow(i, true);
    }
    return contours;
}

// Solid flags of texels x0..x1 (inclusive) of row y, outside the mask empty; returns how many are solid.
int SolidRow(const AlphaMask& mask, int y, int x0, int x1, std::vector<uint8_t>& out) {
    out.assign(static_cast<size_t>(x1 - x0 + 1), 0);
    if (y < 0 || y >= mask.height()) return 0;
    const uint8_t* row = mask.Row(y);
    int count = 0;
    for (int x = std::max(x0, 0), last = std::min(x1, mask.width() - 1); x <= last; ++x) {
        uint8_t solid = row[x] >= AlphaMask::kSolidAlpha;
        out[static_cast<size_t>(x - x0)] = solid;
        count += solid;
    }
    return count;
}

}  // namespace

std::vector<Contour> TraceContours(const AlphaMask& mask, const TexelRect& cells, ContourMode mode) {
    TexelRect domain{-1, -1, mask.width(), mask.height()};
    TexelRect r = TexelRect::Intersect(cells, domain);
    if (r.IsEmpty()) return {};
    std::vector<Segment> segments;
    // Solidity of one row of texels is reused by the next row of cells.
    std::vector<uint8_t> below, above;
    int belowCount = SolidRow(mask, r.yMin, r.xMin, r.xMax, below);
    const int rowLength = r.Width() + 1;
    for (int y = r.yMin; y < r.yMax; ++y) {
        int aboveCount = SolidRow(mask, y + 1, r.xMin, r.xMax, above);
        // Two equal rows, both all solid or all empty: no boundary in this row of cells.
        bool uniform = belowCount == aboveCount && (aboveCount == 0 || aboveCount == rowLength);
        for (int i = 0; i < r.Width() && !uniform; ++i) {
            int corners = below[i] + below[i + 1] + above[i + 1] + above[i];
            if (corners == 0 || corners == 4) continue;
            const bool solid[4] = {below[i] != 0, below[i + 1] != 0, above[i + 1] != 0, above[i] != 0};
            AddCellSegments(mask, r.xMin + i, y, solid, segments);
        }
        std::swap(below, above);
        belowCount = aboveCount;
    }
    if (mode == ContourMode::Region) {
        AddBorderSide(mask, r.xMin, r.yMin, 1, 0, r.Width(), segments);
        AddBorderSide(mask, r.xMax, r.yMin, 0, 1, r.Height(), segments);
        AddBorderSide(mask, r.xMax, r.yMax, -1, 0, r.Width(), segments);
        AddBorderSide(mask, r.xMin, r.yMax, 0, -1, r.Height(), segments);
    }
    return Link(segments, mode == ContourMode::Region);
}

}  // namespace ff
