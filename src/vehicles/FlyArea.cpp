/*
 * Holds a polygon of sky with its bounding box, and moves flyers about inside it with tweens. The
 * constructor derives the box, its centre and the least hop length once, and the later methods
 * only read them, so an area does not change while flyers use it. DrawHopTarget picks a point with
 * Contains, and Hop then carries a transform there along HopCurve.
 */
#include "src/vehicles/FlyArea.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/ShapeGeometry.h"
#include "src/enemies/EnemyController.h"

namespace ff {

FlyArea::FlyArea(std::vector<Vec2> outline_) : outline(std::move(outline_)) {
    if (outline.empty()) return;
    lower = upper = outline.front();
    for (Vec2 point : outline) {
        lower = {std::min(lower.x, point.x), std::min(lower.y, point.y)};
        upper = {std::max(upper.x, point.x), std::max(upper.y, point.y)};
    }
    // This is the centre of the bounding box, not the centroid of the polygon. A box of 30 by 40
    // units has a diagonal of 50, so its hops are at least 12.5 long.
    middle = (lower + upper) * 0.5f;
    hopDistance = kHopDistanceShare * Vec2::Distance(lower, upper);
}

FlyArea FlyArea::FromOffsets(Vec2 origin, const std::vector<Vec2>& offsets) {
    std::vector<Vec2> points;
    points.reserve(offsets.size());
    for (Vec2 offset : offsets) points.push_back(origin + offset);
    return FlyArea(std::move(points));
}

std::string FlyArea::Problem(const std::vector<Vec2>& offsets) {
    if (offsets.size() < kMinPoints || offsets.size() > kMaxPoints)
        return "the fly area needs " + std::to_string(kMinPoints) + " to " + std::to_string(kMaxPoints) +
               " points, it has " + std::to_string(offsets.size());
    const ShapeGeometry::Decomposition pieces = ShapeGeometry::Decompose(offsets);
    if (!pieces.error.empty()) return "the fly area is no usable polygon: " + pieces.error;
    return {};
}

bool FlyArea::Contains(Vec2 point) const {
    if (empty()) return false;
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[j];
        // Each edge that a ray from point towards positive x crosses flips inside. The first test
        // passes only when the edge's ends lie on different sides of point.y, so a.y and b.y
        // differ and the division never meets a zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

Vec2 FlyArea::DrawHopTarget(Vec2 from) const {
    if (empty()) return middle;
    // Points are drawn in the bounding box and rejected until one fits, which keeps the accepted
    // ones evenly spread whatever the shape of the outline.
    for (int draw = 0; draw < kMaxTargetDraws; ++draw) {
        const Vec2 point{Random::Range(lower.x, upper.x), Random::Range(lower.y, upper.y)};
        if (Contains(point) && Vec2::Distance(point, from) >= hopDistance) return point;
    }
    return middle;
}

std::array<Vec2, 4> FlyArea::HopCurve(Vec2 start, Vec2 target) const {
    // Normalizing fixes the handle length: a start 20 units left of the centre gets its handle 10
    // units to its right, and so does one 50 units left.
    return {start, start + (middle - start).Normalized() * kBowLength,
            target + (middle - target).Normalized() * kBowLength, target};
}

Tween FlyArea::Hop(GameObject* owner, Transform* moved, Vec2 target, std::function<void()> arrived) const {
    const std::array<Vec2, 4> curve = HopCurve(moved->position(), target);
    // The tween reads and writes the curve parameter, not a position, so both lambdas share this
    // one float, which lives as long as they do.
    auto progress = std::make_shared<float>(0.0f);
    Ref<Transform> movedRef(moved);
    return Tweens::To(
               owner, [progress] { return *progress; },
               [progress, movedRef, curve](float t) {
                   *progress = t;
                   if (movedRef)
                       movedRef->SetPosition(EnemyController::Bezier(curve[0], curve[1], curve[2], curve[3], t));
               },
               1.0f, kHopTime)
        .SetEase(Ease::InOutQuad)
        .OnComplete(std::move(arrived));
}

Tween FlyArea::FlyToCentre(GameObject* owner, Transform* moved, std::function<void()> arrived) const {
    Ref<Transform> movedRef(moved);
    const Vec2 start = moved->position();
    // Here the tween runs on the position itself; start stands in for the reading once the
    // transform is gone.
    return Tweens::To(
               owner, [movedRef, start] { return movedRef ? movedRef->position() : start; },
               [movedRef](Vec2 point) {
                   if (movedRef) movedRef->SetPosition(point);
               },
               middle, kToCentreTime)
        .SetEase(Ease::InOutQuad)
        .OnComplete(std::move(arrived));
}

}  // namespace ff
