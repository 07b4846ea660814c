#include "engine/terrain/IslandLabeler.h"

#include <algorithm>
#include <numeric>

namespace ff {

namespace {

using TexelStack = std::vector<std::pair<int, int>>;

// Diagonal neighbours a (x, y) and b (x + 1, y + dy) touch through their shared cell corner when
// the two other texels of that cell are empty and the cell's mean alpha counts as solid.
bool DiagonalJoined(const AlphaMask& mask, int x, int y, int dy) {
    if (mask.IsSolid(x + 1, y) || mask.IsSolid(x, y + dy)) return false;  // joined through a side anyway
    int sum = mask.At(x, y) + mask.At(x + 1, y) + mask.At(x + 1, y + dy) + mask.At(x, y + dy);
    return sum >= 4 * AlphaMask::kSolidAlpha;
}

// Every texel the solid texel (x, y) touches is offered to `visit`, which checks it is solid.
template <class Visit>
void ForEachTouching(const AlphaMask& mask, int x, int y, Visit&& visit) {
    visit(x + 1, y);
    visit(x - 1, y);
    visit(x, y + 1);
    visit(x, y - 1);
    // Corners: the cell to the upper right, lower right, upper left and lower left.
    if (DiagonalJoined(mask, x, y, 1)) visit(x + 1, y + 1);
    if (DiagonalJoined(mask, x, y, -1)) visit(x + 1, y - 1);
    if (DiagonalJoined(mask, x - 1, y + 1, -1)) visit(x - 1, y + 1);
    if (DiagonalJoined(mask, x - 1, y - 1, 1)) visit(x - 1, y - 1);
}

// Gives `label` to the island of the solid texel (x0, y0) within the texels whose label is
// `unvisited`, and measures it.
Island Flood(const AlphaMask& mask, IslandMap& map, int x0, int y0, int32_t unvisited, int32_t label,
             TexelStack& stack) {
    Island island;
    island.bounds = {x0, y0, x0 + 1, y0 + 1};
    island.first = static_cast<int64_t>(y0) * map.width + x0;
    map.labels[static_cast<size_t>(y0) * map.width + x0] = label;
    stack.push_back({x0, y0});
    while (!stack.empty()) {
        auto [x, y] = stack.back();
        stack.pop_back();
        ++island.texelCount;
        island.bounds = TexelRect::Union(island.bounds, {x, y, x + 1, y + 1});
        island.first = std::min(island.first, static_cast<int64_t>(y) * map.width + x);
        ForEachTouching(mask, x, y, [&](int nx, int ny) {
            if (!mask.IsSolid(nx, ny) || map.LabelAt(nx, ny) != unvisited) return;
            map.labels[static_cast<size_t>(ny) * map.width + nx] = label;
            stack.push_back({nx, ny});
        });
    }
    return island;
}

// Largest first; of the same size, first found in row order. Labels follow the new order.
void SortIslands(IslandMap& map, std::vector<Island> found) {
    std::vector<int32_t> order(found.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        if (found[a].texelCount != found[b].texelCount) return found[a].texelCount > found[b].texelCount;
        return found[a].first < found[b].first;
    });
    std::vector<int32_t> rank(found.size());
    bool identity = true;
    map.islands.clear();
    for (size_t i = 0; i < order.size(); ++i) {
        rank[order[i]] = static_cast<int32_t>(i);
        identity = identity && order[i] == static_cast<int32_t>(i);
        map.islands.push_back(found[order[i]]);
    }
    if (identity) return;
    for (int32_t& label : map.labels) {
        if (label >= 0) label = rank[label];
    }
}

// Drops the rows and columns at the edges of the island's bounds that no longer hold it.
void ShrinkBounds(const IslandMap& map, int32_t label, TexelRect& b) {
    auto rowHolds = [&](int y) {
        for (int x = b.xMin; x < b.xMax; ++x) {
            if (map.LabelAt(x, y) == label) return true;
        }
        return false;
    };
    auto columnHolds = [&](int x) {
        for (int y = b.yMin; y < b.yMax; ++y) {
            if (map.LabelAt(x, y) == label) return true;
        }
        return false;
    };
    while (b.yMin < b.yMax && !rowHolds(b.yMin)) ++b.yMin;
    while (b.yMax > b.yMin && !rowHolds(b.yMax - 1)) --b.yMax;
    while (b.xMin < b.xMax && !columnHolds(b.xMin)) ++b.xMin;
    while (b.xMax > b.xMin && !columnHolds(b.xMax - 1)) --b.xMax;
}

}  // namespace

IslandMap LabelIslands(const AlphaMask& mask) {
    IslandMap map;
    map.width = mask.width();
    map.height = mask.height();
    map.labels.assign(static_cast<size_t>(map.width) * map.height, -1);
    std::vector<Island> found;
    TexelStack stack;
    for (int y0 = 0; y0 < map.height; ++y0) {
        for (int x0 = 0; x0 < map.width; ++x0) {
            if (!mask.IsSolid(x0, y0) || map.LabelAt(x0, y0) >= 0) continue;
            found.push_back(Flood(mask, map, x0, y0, -1, static_cast<int32_t>(found.size()), stack));
        }
    }
    SortIslands(map, std::move(found));
    return map;
}

// Only islands with a texel within one of the changed texels can change: every edge between
// texels farther out reads no changed texel. A cut only takes edges away (a corner join it makes
// stands for a side path that was there), so each piece of an island it cuts still reaches into
// that area; texels joined within the area are in the same piece. An island whose remaining
// texels there form one group is therefore still whole.
void RelabelAfterCut(IslandMap& map, const AlphaMask& mask, const TexelRect& changed) {
    const TexelRect area = TexelRect::Intersect(changed.Expanded(1), mask.Bounds());
    if (area.IsEmpty()) return;
    auto index = [&](int x, int y) { return static_cast<size_t>(y) * map.width + x; };

    std::vector<Island> islands = map.islands;
    std::vector<bool> affected(islands.size(), false), edgeCut(islands.size(), false);
    for (int y = area.yMin; y < area.yMax; ++y) {
        for (int x = area.xMin; x < area.xMax; ++x) {
            int32_t& label = map.labels[index(x, y)];
            if (label < 0) continue;
            affected[label] = true;
            if (mask.IsSolid(x, y)) continue;
            Island& island = islands[label];
            --island.texelCount;
            const TexelRect& b = island.bounds;
            if (x == b.xMin || y == b.yMin || x == b.xMax - 1 || y == b.yMax - 1) edgeCut[label] = true;
            label = -1;
        }
    }

    // The groups each affected island's remaining texels form within the area.
    std::vector<int32_t> group(static_cast<size_t>(area.Area()), -1);
    auto groupAt = [&](int x, int y) -> int32_t& {
        return group[static_cast<size_t>(y - area.yMin) * area.Width() + (x - area.xMin)];
    };
    std::vector<std::vector<std::pair<int, int>>> seeds(islands.size());
    TexelStack stack;
    int32_t groups = 0;
    for (int y0 = area.yMin; y0 < area.yMax; ++y0) {
        for (int x0 = area.xMin; x0 < area.xMax; ++x0) {
            const int32_t label = map.labels[index(x0, y0)];
            if (label < 0 || groupAt(x0, y0) >= 0) continue;
            seeds[label].push_back({x0, y0});
            groupAt(x0, y0) = groups;
            stack.push_back({x0, y0});
            while (!stack.empty()) {
                auto [x, y] = stack.back();
                stack.pop_back();
                ForEachTouching(mask, x, y, [&](int nx, int ny) {
                    if (!area.Contains(nx, ny) || map.labels[index(nx, ny)] != label || groupAt(nx, ny) >= 0)
                        return;
                    groupAt(nx, ny) = groups;
                    stack.push_back({nx, ny});
                });
            }
            ++groups;
        }
    }

    // Whole islands keep their label; a cut one is flooded again from each of its groups.
    bool relabel = false;
    std::vector<Island> kept;
    std::vector<int32_t> survivors;
    for (size_t label = 0; label < islands.size(); ++label) {
        Island& island = islands[label];
        if (!affected[label] || seeds[label].size() == 1) {
            if (affected[label]) {
                if (edgeCut[label]) ShrinkBounds(map, static_cast<int32_t>(label), island.bounds);
                while (map.labels[static_cast<size_t>(island.first)] != static_cast<int32_t>(label)) ++island.first;
            }
            kept.push_back(island);
            continue;
        }
        relabel = true;  // gone, or in pieces
    }
    if (!relabel) {
        SortIslands(map, std::move(kept));
        return;
    }
    // Labels must be dense again: whole islands first, under their new index, then the pieces.
    std::vector<int32_t> renamed(islands.size(), -1);
    for (size_t label = 0, next = 0; label < islands.size(); ++label) {
        if (!affected[label] || seeds[label].size() == 1) renamed[label] = static_cast<int32_t>(next++);
    }
    const int32_t pieceBase = static_cast<int32_t>(islands.size());
    std::vector<Island> pieces;
    for (size_t label = 0; label < islands.size(); ++label) {
        if (renamed[label] >= 0 || seeds[label].empty()) continue;
        for (auto [x, y] : seeds[label]) {
            if (map.labels[index(x, y)] != static_cast<int32_t>(label)) continue;  // reached from another group
            pieces.push_back(Flood(mask, map, x, y, static_cast<int32_t>(label),
                                   pieceBase + static_cast<int32_t>(pieces.size()), stack));
        }
    }
    const int32_t wholeCount = static_cast<int32_t>(kept.size());
    for (int32_t& label : map.labels) {
        if (label < 0) continue;
        label = label >= pieceBase ? wholeCount + (label - pieceBase) : renamed[label];
    }
    kept.insert(kept.end(), pieces.begin(), pieces.end());
    SortIslands(map, std::move(kept));
}

}  // namespace ff
