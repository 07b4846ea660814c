/*
 * Builds a chain of points below the start point, advances it on each physics step once the rope
 * is no longer static, and copies the result into the line renderer.
 */
#include "src/world/Rope.h"

#include "engine/time/Time.h"

namespace ff {

void Rope::Start() {
    const Vec2 top = startPoint ? startPoint->position() : transform()->position();
    rope.segments.clear();
    // With the default 16 segments the last point starts 15 * 0.5 = 7.5 units below the top.
    for (int i = 0; i < segmentCount; ++i)
        rope.segments.emplace_back(top - Vec2{0.0f, kSegmentLength * static_cast<float>(i)});
    rope.segmentLength = kSegmentLength;
    if (line) line->startWidth = line->endWidth = lineWidth;
}

void Rope::FixedUpdate() {
    const Vec2 top = startPoint ? startPoint->position() : transform()->position();
    rope.force = force;
    if (!isStatic) {
        // The kick takes the place of integration for one step; Constrain follows either way.
        if (kicked) {
            rope.Integrate(Time::fixedDeltaTime());
        } else {
            rope.Kick(top, initialDynamicPosition, Time::fixedDeltaTime());
            kicked = true;
        }
        rope.Constrain(top);
    }
    if (!line) return;
    if (isStatic) {
        // Without an end point both ends coincide, so the line has no length.
        line->SetPositions({top, endPoint ? endPoint->position() : top});
    } else {
        line->SetPositions(rope.Positions());
    }
}

Vec2 Rope::GetRopeEdge() const {
    return line && line->positionCount() > 0 ? line->positions.back() : transform()->position();
}

}  // namespace ff
