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

// Puts the islands into map.islands in their order (largest first; of the same size, the one
// found first in row order) and returns each one's new index.
std::vector<int32_t> Rank(IslandMap& map, const std::vector<Island>& found) {
    std::vector<int32_t> order(found.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        if (found[a].texelCount != found[b].texelCount) return found[a].texelCount > found[b].texelCount;
        return found[a].first < found[b].first;
    });
    std::vector<int32_t> rank(found.size());
    map.islands.clear();
    for (size_t i = 0; i < order.size(); ++i) {
        rank[order[i]] = static_cast<int32_t>(i);
        map.islands.push_back(found[order[i]]);
    }
    return rank;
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
    const std::vector<int32_t> rank = Rank(map, found);
    for (int32_t& label : map.labels) {
        if (label >= 0) label = rank[label];
    }
    return map;
}

namespace {

// An island a cut took off another or a heal made, walked whole; its texels do not hold its
// label yet.
struct Piece {
    Island island;
    std::vector<int64_t> texels;
};

// Ranks the islands left (their old labels in `keptLabels`, their new measures in `islands`)
// with the new pieces. The islands left are relabelled only when
// their order changed; pieces are relabelled from their texels.
void Reorder(IslandMap& map, const std::vector<Island>& islands, const std::vector<int32_t>& keptLabels,
             const std::vector<Piece>& pieces) {
    const int32_t oldCount = static_cast<int32_t>(islands.size());
    std::vector<Island> found;
    for (int32_t label : keptLabels) found.push_back(islands[label]);
    for (const Piece& piece : pieces) found.push_back(piece.island);
    const std::vector<int32_t> rank = Rank(map, found);
    std::vector<int32_t> renamed(oldCount, -1);
    bool moved = false;
    for (size_t k = 0; k < keptLabels.size(); ++k) {
        renamed[keptLabels[k]] = rank[k];
        moved = moved || rank[k] != keptLabels[k];
    }
    if (moved) {
        for (int32_t& label : map.labels) {
            if (label >= 0 && label < oldCount) label = renamed[label];
        }
    }
    for (size_t p = 0; p < pieces.size(); ++p) {
        for (int64_t t : pieces[p].texels) map.labels[static_cast<size_t>(t)] = rank[keptLabels.size() + p];
    }
}

// The pieces of island `label` after a cut, flooded from one texel of each of its groups at once,
// a texel per group in turn; groups that meet join. The flood ends as soon as no more than one
// group is still growing: that one is the island's bulk, which keeps its label and is never
// walked whole. `island` (its size after the cut) loses the pieces; true when a bulk is left.
bool SplitIsland(const AlphaMask& mask, IslandMap& map, int32_t label,
                 const std::vector<std::pair<int, int>>& seeds, int32_t tempBase, Island& island,
                 std::vector<Piece>& pieces) {
    const size_t groups = seeds.size();
    std::vector<size_t> parent(groups);
    std::iota(parent.begin(), parent.end(), size_t{0});
    auto root = [&](size_t g) {
        while (parent[g] != g) g = parent[g] = parent[parent[g]];
        return g;
    };
    std::vector<TexelStack> frontier(groups);
    std::vector<std::vector<int64_t>> walked(groups);
    std::vector<bool> finished(groups, false);
    auto index = [&](int x, int y) { return static_cast<int64_t>(y) * map.width + x; };
    for (size_t g = 0; g < groups; ++g) {
        auto [x, y] = seeds[g];
        map.labels[static_cast<size_t>(index(x, y))] = tempBase + static_cast<int32_t>(g);
        frontier[g].push_back({x, y});
        walked[g].push_back(index(x, y));
    }
    size_t growing = groups;
    auto join = [&](size_t a, size_t b) {
        if (walked[a].size() < walked[b].size()) std::swap(a, b);
        parent[b] = a;
        frontier[a].insert(frontier[a].end(), frontier[b].begin(), frontier[b].end());
        walked[a].insert(walked[a].end(), walked[b].begin(), walked[b].end());
        frontier[b] = {};
        walked[b] = {};
        --growing;
        return a;
    };
    while (growing > 1) {
        for (size_t g = 0; g < groups && growing > 1; ++g) {
            if (parent[g] != g || finished[g]) continue;
            size_t current = g;
            auto [x, y] = frontier[current].back();
            frontier[current].pop_back();
            ForEachTouching(mask, x, y, [&](int nx, int ny) {
                if (!mask.IsSolid(nx, ny)) return;
                const int32_t seen = map.LabelAt(nx, ny);
                if (seen == label) {
                    map.labels[static_cast<size_t>(index(nx, ny))] = tempBase + static_cast<int32_t>(current);
                    frontier[current].push_back({nx, ny});
                    walked[current].push_back(index(nx, ny));
                } else if (seen >= tempBase && seen < tempBase + static_cast<int32_t>(groups)) {
                    size_t other = root(static_cast<size_t>(seen - tempBase));
                    if (other != current) current = join(current, other);
                }
            });
            if (frontier[current].empty()) {
                finished[current] = true;
                --growing;
            }
        }
    }
    int64_t carved = 0;
    for (size_t g = 0; g < groups; ++g) {
        if (parent[g] != g) continue;
        if (!finished[g]) {
            // The bulk: its walked texels take the island's label back.
            for (int64_t t : walked[g]) map.labels[static_cast<size_t>(t)] = label;
            continue;
        }
        Piece piece;
        piece.texels = std::move(walked[g]);
        piece.island.texelCount = static_cast<int64_t>(piece.texels.size());
        piece.island.first = *std::min_element(piece.texels.begin(), piece.texels.end());
        for (int64_t t : piece.texels) {
            int x = static_cast<int>(t % map.width), y = static_cast<int>(t / map.width);
            piece.island.bounds = TexelRect::Union(piece.island.bounds, {x, y, x + 1, y + 1});
        }
        carved += piece.island.texelCount;
        pieces.push_back(std::move(piece));
    }
    island.texelCount -= carved;
    return island.texelCount > 0;
}

}  // namespace

// Only islands with a texel within one of the changed texels can change: every edge between
// texels farther out reads no changed texel. A cut only takes edges away (a corner join it makes
// stands for a side path that was there), so each piece of an island it cuts still reaches into
// that area; texels joined within the area are in the same piece. An island whose remaining
// texels there form one group is therefore still whole; one with several is split by SplitIsland.
void RelabelAfterCut(IslandMap& map, const AlphaMask& mask, const TexelRect& changed) {
    const TexelRect area = TexelRect::Intersect(changed.Expanded(1), mask.Bounds());
    if (area.IsEmpty()) return;
    auto index = [&](int x, int y) { return static_cast<size_t>(y) * map.width + x; };
    const int32_t oldCount = static_cast<int32_t>(map.islands.size());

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

    // The groups each affected island's remaining texels form within the area: one seed each.
    std::vector<bool> grouped(static_cast<size_t>(area.Area()), false);
    auto groupedAt = [&](int x, int y) {
        return grouped[static_cast<size_t>(y - area.yMin) * area.Width() + (x - area.xMin)];
    };
    std::vector<std::vector<std::pair<int, int>>> seeds(islands.size());
    TexelStack stack;
    for (int y0 = area.yMin; y0 < area.yMax; ++y0) {
        for (int x0 = area.xMin; x0 < area.xMax; ++x0) {
            const int32_t label = map.labels[index(x0, y0)];
            if (label < 0 || groupedAt(x0, y0)) continue;
            seeds[label].push_back({x0, y0});
            groupedAt(x0, y0) = true;
            stack.push_back({x0, y0});
            while (!stack.empty()) {
                auto [x, y] = stack.back();
                stack.pop_back();
                ForEachTouching(mask, x, y, [&](int nx, int ny) {
                    if (!area.Contains(nx, ny) || map.labels[index(nx, ny)] != label || groupedAt(nx, ny))
                        return;
                    groupedAt(nx, ny) = true;
                    stack.push_back({nx, ny});
                });
            }
        }
    }

    // Every island that is left keeps its label for now; pieces hold labels from oldCount on.
    std::vector<Piece> pieces;
    std::vector<int32_t> keptLabels;
    for (int32_t label = 0; label < oldCount; ++label) {
        Island& island = islands[label];
        bool left = !affected[label];
        if (affected[label] && !seeds[label].empty()) {
            left = true;
            if (seeds[label].size() > 1) {
                const int32_t tempBase = oldCount + static_cast<int32_t>(pieces.size());
                left = SplitIsland(mask, map, label, seeds[label], tempBase, island, pieces);
                edgeCut[label] = true;
            }
            if (left) {
                if (edgeCut[label]) ShrinkBounds(map, label, island.bounds);
                while (map.labels[static_cast<size_t>(island.first)] != label) ++island.first;
            }
        }
        if (left) keptLabels.push_back(label);
    }

    Reorder(map, islands, keptLabels, pieces);
}

// A heal only adds texels and edges (a corner join it undoes is replaced by the side path
// through the texel that became solid), and every edge it adds has both ends within one texel of
// the healed ones. So islands stay whole, and they join exactly when their texels meet within
// that area; texels it made solid that meet no island there form new ones.
void RelabelAfterHeal(IslandMap& map, const AlphaMask& mask, const TexelRect& changed) {
    const TexelRect area = TexelRect::Intersect(changed.Expanded(1), mask.Bounds());
    if (area.IsEmpty()) return;
    auto index = [&](int x, int y) { return static_cast<int64_t>(y) * map.width + x; };
    const int32_t oldCount = static_cast<int32_t>(map.islands.size());

    // Islands that join point towards the largest of them, which takes the others in.
    std::vector<Island> islands = map.islands;
    std::vector<int32_t> parent(static_cast<size_t>(oldCount));
    std::iota(parent.begin(), parent.end(), 0);
    auto root = [&](int32_t label) {
        while (parent[label] != label) label = parent[label] = parent[parent[label]];
        return label;
    };
    auto join = [&](int32_t a, int32_t b) {
        a = root(a);
        b = root(b);
        if (a == b) return a;
        if (islands[a].texelCount < islands[b].texelCount) std::swap(a, b);
        parent[b] = a;
        islands[a].texelCount += islands[b].texelCount;
        islands[a].bounds = TexelRect::Union(islands[a].bounds, islands[b].bounds);
        islands[a].first = std::min(islands[a].first, islands[b].first);
        return a;
    };

    std::vector<bool> grouped(static_cast<size_t>(area.Area()), false);
    auto groupedAt = [&](int x, int y) {
        return grouped[static_cast<size_t>(y - area.yMin) * area.Width() + (x - area.xMin)];
    };
    std::vector<Piece> pieces;
    // Texels made solid that meet an island, with one of that island's labels.
    std::vector<std::pair<int32_t, std::vector<int64_t>>> grown;
    TexelStack stack;
    for (int y0 = area.yMin; y0 < area.yMax; ++y0) {
        for (int x0 = area.xMin; x0 < area.xMax; ++x0) {
            if (!mask.IsSolid(x0, y0) || groupedAt(x0, y0)) continue;
            std::vector<int64_t> fresh;
            int32_t met = -1;
            groupedAt(x0, y0) = true;
            stack.push_back({x0, y0});
            while (!stack.empty()) {
                auto [x, y] = stack.back();
                stack.pop_back();
                const int32_t label = map.labels[static_cast<size_t>(index(x, y))];
                if (label < 0)
                    fresh.push_back(index(x, y));
                else
                    met = met < 0 ? root(label) : join(met, label);
                ForEachTouching(mask, x, y, [&](int nx, int ny) {
                    if (!area.Contains(nx, ny) || !mask.IsSolid(nx, ny) || groupedAt(nx, ny)) return;
                    groupedAt(nx, ny) = true;
                    stack.push_back({nx, ny});
                });
            }
            if (fresh.empty()) continue;
            if (met >= 0) {
                grown.push_back({met, std::move(fresh)});
                continue;
            }
            Piece piece;
            piece.island.texelCount = static_cast<int64_t>(fresh.size());
            piece.island.first = *std::min_element(fresh.begin(), fresh.end());
            for (int64_t t : fresh) {
                int x = static_cast<int>(t % map.width), y = static_cast<int>(t / map.width);
                piece.island.bounds = TexelRect::Union(piece.island.bounds, {x, y, x + 1, y + 1});
            }
            piece.texels = std::move(fresh);
            pieces.push_back(std::move(piece));
        }
    }

    for (auto& [label, texels] : grown) {
        Island& island = islands[root(label)];
        for (int64_t t : texels) {
            int x = static_cast<int>(t % map.width), y = static_cast<int>(t / map.width);
            map.labels[static_cast<size_t>(t)] = root(label);
            island.bounds = TexelRect::Union(island.bounds, {x, y, x + 1, y + 1});
            island.first = std::min(island.first, t);
        }
        island.texelCount += static_cast<int64_t>(texels.size());
    }
    std::vector<int32_t> keptLabels;
    for (int32_t label = 0; label < oldCount; ++label) {
        const int32_t into = root(label);
        if (into == label) {
            keptLabels.push_back(label);
            continue;
        }
        // A joined island's own bounds still hold all of its texels.
        const TexelRect& b = map.islands[label].bounds;
        for (int y = b.yMin; y < b.yMax; ++y) {
            for (int x = b.xMin; x < b.xMax; ++x) {
                int32_t& at = map.labels[static_cast<size_t>(index(x, y))];
                if (at == label) at = into;
            }
        }
    }
    Reorder(map, islands, keptLabels, pieces);
}

IslandMap KeepOnlyIsland(const IslandMap& map, int index) {
    IslandMap kept;
    kept.width = map.width;
    kept.height = map.height;
    kept.labels.assign(map.labels.size(), -1);
    kept.islands.push_back(map.islands.at(static_cast<size_t>(index)));
    // Only its bounds hold texels of the island.
    const TexelRect& b = kept.islands[0].bounds;
    for (int y = b.yMin; y < b.yMax; ++y) {
        const size_t row = static_cast<size_t>(y) * map.width;
        for (int x = b.xMin; x < b.xMax; ++x) {
            if (map.labels[row + x] == index) kept.labels[row + x] = 0;
        }
    }
    return kept;
}

}  // namespace ff
