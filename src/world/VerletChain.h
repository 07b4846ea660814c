#pragma once
// A hanging line as a chain of points moved by position-based (Verlet) integration and held to a
// segment length by distance constraints, its first point pinned. Cables, their cut-off pieces and
// the decorative ropes each own one and step it in the physics step.
#include <vector>

#include "engine/core/Math.h"

namespace ff {

struct RopeSegment {
    Vec2 posNow;
    Vec2 posOld;

    explicit RopeSegment(Vec2 at) : posNow(at), posOld(at) {}
};

class VerletChain {
public:
    static constexpr int kConstraintPasses = 50;

    std::vector<RopeSegment> segments;
    Vec2 force;                  // velocity change per second given to every free point
    float segmentLength = 1.0f;  // units between neighbouring points

    // Moves every point but the first by its own velocity plus force over the step (seconds).
    void Integrate(float step);
    // The kick of a released rope: every free point starts at `from` moving by `offset` plus force
    // over the step.
    void Kick(Vec2 from, Vec2 offset, float step);
    // The constraint passes, each pinning the first point first.
    void Constrain(Vec2 pinned);
    // Integrate, then Constrain.
    void Step(Vec2 pinned, float step);

    std::vector<Vec2> Positions() const;
    // The sum of the distances between neighbouring points.
    static float PathLength(const std::vector<Vec2>& points);
};

}  // namespace ff
