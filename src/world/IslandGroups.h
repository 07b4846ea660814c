#pragma once
// Which collider outlines hang together: two outlines are connected when they share a vertex
// after rounding to 0.01 units, and an island is a group connected through any chain of them.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace ff {

class IslandGroups {
public:
    using Key = std::pair<int64_t, int64_t>;  // a vertex in hundredths of a unit

    // Hundredths of a unit, the exact halves to the even neighbour.
    static Key Round(Vec2 point);

    // Groups of outline indices, each listing its outlines in the order they joined it. Every
    // outline is in exactly one group; outlines without a usable vertex stand alone.
    static std::vector<std::vector<int>> Find(const std::vector<std::vector<Vec2>>& worldOutlines);
};

}  // namespace ff
