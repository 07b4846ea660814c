#pragma once
// The predicted path of a strike released from the sky: fixed steps of stepSeconds, each adding the
// step's share of gravity to the step, until a probe at a step's end meets something that stops
// the strike. The planes and the target choosers put their aim marks on the last point, so the
// marks stand where the real body, flying the same steps under the same gravity, lands.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace ff {

struct StrikePathDef {
    Vec2 start;
    Vec2 velocity;                         // units/s at the start
    float gravityScale = 0.0f;             // times the physics gravity; 0 is a straight line
    float probeRadius = 0.0f;              // units; 0 probes the point itself
    int layerMask = 0;                     // layers that stop the path
    std::vector<std::string> ignoredTags;  // colliders so tagged never stop it
    int maxPoints = 160;
    float stepSeconds = 0.02f;
};

class StrikePath {
public:
    // The path's points, at least one; the last is where the strike stops, or the last step when
    // nothing stops it.
    static std::vector<Vec2> Simulate(const StrikePathDef& def);
    // Whether a probe at the point meets a collider on the mask that carries none of the ignored
    // tags.
    static bool HitsObstacle(Vec2 point, const StrikePathDef& def);
};

}  // namespace ff
