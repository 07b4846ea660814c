/*
 * Computes the two islands' paths from two wave shapes and hands them out as shared constants.
 * PathOfIsland builds both on its first call; Build samples PathY along the map and records which
 * waypoint is each level's node, and ChestMarker reads those indices later.
 */
#include "src/menus/LevelMapPath.h"

#include <cmath>

#include "src/menus/MapPlacement.h"

namespace ff {

namespace {
constexpr float kMargin = 300.0f;       // room before the first and after the last node
constexpr int kStepsBetweenLevels = 3;  // waypoints from one node to the next, the node included

struct Wave {
    float amplitude, frequency, phase, ripple;
};
constexpr Wave kWaves[2] = {{150.0f, 0.55f, 0.0f, 25.0f}, {140.0f, 0.45f, 1.3f, 35.0f}};

// The height of the path at a fractional node number t (0 for level 1).
float PathY(const Wave& wave, float t) {
    return wave.amplitude * std::sin(t * wave.frequency + wave.phase) + wave.ripple * std::cos(t * 1.1f) -
           10.0f;
}

IslandPath Build(const Wave& wave) {
    IslandPath path;
    const float spacing = (IslandPath::kWidth - 2.0f * kMargin) / static_cast<float>(kLevelsPerIsland - 1);
    path.levelWaypoints.assign(kLevelsPerIsland + 1, 0);
    for (int level = 1; level <= kLevelsPerIsland; ++level) {
        // The last level adds only its node, since no path goes on from it: 49 * 3 + 1 = 148
        // waypoints, with level 2 at index 3 and level 50 at index 147, x = 7380.
        const int steps = level == kLevelsPerIsland ? 1 : kStepsBetweenLevels;
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(level - 1) + static_cast<float>(step) / kStepsBetweenLevels;
            if (step == 0)
                path.levelWaypoints[static_cast<size_t>(level)] = static_cast<int>(path.waypoints.size());
            path.waypoints.push_back({kMargin + t * spacing, PathY(wave, t)});
        }
    }
    path.levelWaypoints[0] = path.levelWaypoints[1];
    return path;
}
}  // namespace

Vec2 IslandPath::ChestMarker(int level) const {
    const size_t at = static_cast<size_t>(levelWaypoints[static_cast<size_t>(level)]);
    // The last node has no waypoint after it, so its marker is the node itself. Elsewhere 0.6 of
    // one waypoint step is a fifth of the way to the next node.
    if (at + 1 >= waypoints.size()) return waypoints[at];
    return waypoints[at] + (waypoints[at + 1] - waypoints[at]) * 0.6f;
}

const IslandPath& PathOfIsland(int islandIndex) {
    static const IslandPath paths[2] = {Build(kWaves[0]), Build(kWaves[1])};
    return paths[islandIndex == 1 ? 1 : 0];
}

}  // namespace ff
