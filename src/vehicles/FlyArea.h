#pragma once
// The stretch of sky a flyer may use, drawn per level as a polygon in world units. Once airborne
// a flyer hops from point to random point of it along a cubic curve that bows towards the middle
// of the area, and never lands closer than a quarter of the area's bounding-box diagonal to where
// it set off, so every hop is a visible move.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/time/Tween.h"

namespace ff {

class GameObject;
class Transform;

class FlyArea {
public:
    static constexpr size_t kMinPoints = 3;
    static constexpr size_t kMaxPoints = 12;
    static constexpr float kHopDistanceShare = 0.25f;  // of the bounding-box diagonal
    static constexpr float kBowLength = 10.0f;         // units from each end to its curve handle
    static constexpr float kHopTime = 3.0f;            // s
    static constexpr float kToCentreTime = 1.5f;       // s
    // Draws of a hop target before giving up on a degenerate area and using its centre.
    static constexpr int kMaxTargetDraws = 10000;

    FlyArea() = default;
    // outline: world points, either winding, first point not repeated.
    explicit FlyArea(std::vector<Vec2> outline);
    // The outline of a level placement: its path, offsets from its position.
    static FlyArea FromOffsets(Vec2 origin, const std::vector<Vec2>& offsets);
    // Why these offsets make no usable area (too few points, no area, a crossing edge), empty
    // when they do.
    static std::string Problem(const std::vector<Vec2>& offsets);

    bool empty() const { return outline.size() < kMinPoints; }
    const std::vector<Vec2>& points() const { return outline; }
    Vec2 min() const { return lower; }
    Vec2 max() const { return upper; }
    Vec2 centre() const { return middle; }
    float minHopDistance() const { return hopDistance; }

    // True when point lies inside the outline (even-odd rule; points on an edge may go either way).
    bool Contains(Vec2 point) const;
    // A uniformly drawn point inside the area at least minHopDistance from from; the centre
    // when kMaxTargetDraws draws found none (an area with no room, or none at all).
    Vec2 DrawHopTarget(Vec2 from) const;
    // The curve of a hop from start to target: start, its handle, the target's handle, target.
    std::array<Vec2, 4> HopCurve(Vec2 start, Vec2 target) const;

    // Moves moved along the hop curve to target in kHopTime with in-out quadratic easing, its
    // rotation unchanged; the tween belongs to owner and runs arrived at its end.
    Tween Hop(GameObject* owner, Transform* moved, Vec2 target, std::function<void()> arrived) const;
    // Moves moved in a straight line to the centre in kToCentreTime, in-out quadratic.
    Tween FlyToCentre(GameObject* owner, Transform* moved, std::function<void()> arrived) const;

private:
    std::vector<Vec2> outline;
    Vec2 lower;
    Vec2 upper;
    Vec2 middle;
    float hopDistance = 0.0f;
};

}  // namespace ff
