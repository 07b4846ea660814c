#pragma once
// The winding path of an island's map: where its 50 level nodes stand and the waypoints the
// figure walks between them, in the map content's frame (canvas units, x from the map's left
// edge, y from its middle).
#include <vector>

#include "engine/core/Math.h"

namespace ff {

struct IslandPath {
    static constexpr float kTileWidth = 2560.0f;  // one background tile
    static constexpr int kTileCount = 3;
    static constexpr float kHeight = 720.0f;
    static constexpr float kWidth = kTileWidth * kTileCount;

    std::vector<Vec2> waypoints;  // in walking order
    std::vector<int>
        levelWaypoints;  // entry n (1 to 50): index in waypoints of level n's node; entry 0 as entry 1

    Vec2 LevelPosition(int level) const {
        return waypoints[static_cast<size_t>(levelWaypoints[static_cast<size_t>(level)])];
    }
    // Where the chest that waits after level n stands: a short way along the path towards n + 1.
    Vec2 ChestMarker(int level) const;
};

// The path of island 0 or 1 (any other index gets island 0's).
const IslandPath& PathOfIsland(int islandIndex);

}  // namespace ff
