/*
 * Velocity is never stored: it is the gap between posNow and posOld. Step integrates first and
 * constrains afterwards, and since Constrain moves posNow alone, its corrections carry over into
 * the next step's velocity.
 */
#include "src/world/VerletChain.h"

namespace ff {

void VerletChain::Integrate(float step) {
    for (size_t i = 1; i < segments.size(); ++i) {
        RopeSegment& segment = segments[i];
        const Vec2 velocity = segment.posNow - segment.posOld;
        segment.posOld = segment.posNow;
        // The velocity is a distance per step, so the motion depends on the step length staying
        // constant.
        segment.posNow = segment.posNow + velocity + force * step;
    }
}

void VerletChain::Kick(Vec2 from, Vec2 offset, float step) {
    for (size_t i = 1; i < segments.size(); ++i) {
        segments[i].posOld = from;
        // The gap to posOld becomes the velocity of the next Integrate.
        segments[i].posNow = from + offset + force * step;
    }
}

void VerletChain::Constrain(Vec2 pinned) {
    if (segments.empty()) return;
    for (int pass = 0; pass < kConstraintPasses; ++pass) {
        segments[0].posNow = pinned;
        for (size_t i = 0; i + 1 < segments.size(); ++i) {
            Vec2& near = segments[i].posNow;
            Vec2& far = segments[i + 1].posNow;
            const Vec2 apart = near - far;
            const float distance = apart.Length();
            // Coincident points have no direction to part along; the next integration moves them.
            if (distance <= 0.0f) continue;
            // Toward each other when too far apart, away when too close: the same expression.
            const Vec2 change = apart * ((distance - segmentLength) / distance);
            // The pinned point must not move, so its neighbour takes the whole correction.
            // Elsewhere both share it: at segment length 1 and distance 3, change is 2 long and
            // each point moves 1.
            if (i == 0) {
                far = far + change;
            } else {
                near = near - change * 0.5f;
                far = far + change * 0.5f;
            }
        }
    }
}

void VerletChain::Step(Vec2 pinned, float step) {
    Integrate(step);
    Constrain(pinned);
}

std::vector<Vec2> VerletChain::Positions() const {
    std::vector<Vec2> points;
    points.reserve(segments.size());
    for (const RopeSegment& segment : segments) points.push_back(segment.posNow);
    return points;
}

float VerletChain::PathLength(const std::vector<Vec2>& points) {
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) length += (points[i] - points[i - 1]).Length();
    return length;
}

}  // namespace ff
