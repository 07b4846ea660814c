#include "engine/terrain/IslandLabeler.h"

#include <algorithm>
#include <numeric>

namespace ff {

namespace {

// Diagonal neighbours a (x, y) and b (x + 1, y + dy) touch through their shared cell corner when
// the two other texels of that cell are empty and the cell's mean alpha counts as solid.
bool DiagonalJoined(const AlphaMask& mask, int x, int y, int dy) {
    if (mask.IsSolid(x + 1, y) || mask.IsSolid(x, y + dy)) return false;  // joined through a side anyway
    int sum = mask.At(x, y) + mask.At(x + 1, y) + mask.At(x + 1, y + dy) + mask.At(x, y + dy);
    return sum >= 4 * AlphaMask::kSolidAlpha;
}

}  // namespace

IslandMap LabelIslands(const AlphaMask& mask) {
    IslandMap map;
    map.width = mask.width();
    map.height = mask.height();
    map.labels.assign(static_cast<size_t>(map.width) * map.height, -1);
    std::vector<Island> found;
    std::vector<std::pair<int, int>> stack;
    for (int y0 = 0; y0 < map.height; ++y0) {
        for (int x0 = 0; x0 < map.width; ++x0) {
            if (!mask.IsSolid(x0, y0) || map.LabelAt(x0, y0) >= 0) continue;
            int32_t label = static_cast<int32_t>(found.size());
            Island island;
            island.bounds = {x0, y0, x0 + 1, y0 + 1};
            map.labels[static_cast<size_t>(y0) * map.width + x0] = label;
            stack.push_back({x0, y0});
            while (!stack.empty()) {
                auto [x, y] = stack.back();
                stack.pop_back();
                ++island.texelCount;
                island.bounds = TexelRect::Union(island.bounds, {x, y, x + 1, y + 1});
                auto visit = [&](int nx, int ny) {
                    if (!mask.IsSolid(nx, ny) || map.LabelAt(nx, ny) >= 0) return;
                    map.labels[static_cast<size_t>(ny) * map.width + nx] = label;
                    stack.push_back({nx, ny});
                };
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
            found.push_back(island);
        }
    }
    // Largest first, so the biggest piece can stay with the original object.
    std::vector<int32_t> order(found.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int32_t a, int32_t b) { return found[a].texelCount > found[b].texelCount; });
    std::vector<int32_t> rank(found.size());
    for (size_t i = 0; i < order.size(); ++i) {
        rank[order[i]] = static_cast<int32_t>(i);
        map.islands.push_back(found[order[i]]);
    }
    for (int32_t& label : map.labels) {
        if (label >= 0) label = rank[label];
    }
    return map;
}

}  // namespace ff
