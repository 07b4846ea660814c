// Physics2D's queries and the collider queries built on the same helpers.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/WorldState.h"

namespace ff {

namespace {

using detail::ColliderProxy;
using detail::QueryAdapter;
using detail::World;

// Answers overlap, ray and cast queries in two stages: Box2D's tree proposes fixtures, then each
// is mapped to its collider, filtered and tested exactly. Overlaps and shape casts call SyncDirty
// first so that pending collider changes are included. A collider can own several fixtures, and a
// fixture several child shapes, so results are reduced to one entry per collider. Rays and casts
// treat a start inside a collider as a separate case with distance 0, which comes before any hit
// further along.
b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

// The queries' filter: a contact filter that also skips colliders destroyed this frame.
struct Filter {
    ContactFilter2D contact;

    // The trigger setting is read for each query, so a change applies from the next call on.
    // Filters supplied by the caller do not consult it.
    static Filter FromMask(int mask) { return {{Physics2D::settings().queriesHitTriggers, true, mask}}; }
    static Filter FromContactFilter(const ContactFilter2D& f) { return {f}; }

    bool Accepts(const ColliderProxy* proxy) const {
        const Collider2D* collider = proxy->owner;
        // A destroyed collider can still have fixtures in the world, so it is rejected here.
        return !collider->IsDestroyed() &&
               contact.Accepts(collider->gameObject()->layer, collider->isTrigger());
    }
};

RaycastHit2D MakeHit(const ColliderProxy* proxy, Vec2 point, Vec2 normal, float distance, float fullDistance,
                     Vec2 centroid) {
    RaycastHit2D hit;
    hit.collider = proxy->owner;
    hit.rigidbody = World().RigidbodyOf(proxy);
    hit.transform = proxy->owner->transform();
    hit.point = point;
    hit.normal = normal;
    hit.centroid = centroid;
    hit.distance = distance;
    // A hit 5 units along a cast of 20 has fraction 0.25; a cast of length zero gives 0 instead of
    // dividing by zero.
    hit.fraction = fullDistance > 0 ? distance / fullDistance : 0.0f;
    return hit;
}

// Visits each accepted fixture whose shape overlaps `shape` at `xf`; visit returns false to stop.
template <class Visit>
void VisitOverlaps(const b2Shape& shape, const b2Transform& xf, const Filter& filter, Visit&& visit) {
    detail::WorldState& state = World();
    state.SyncDirty();
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    auto report = [&](b2Fixture* fixture) {
        ColliderProxy* proxy = state.ColliderOf(fixture);
        // Returning true skips this fixture and lets the query go on.
        if (!proxy || !filter.Accepts(proxy)) return true;
        const b2Shape* other = fixture->GetShape();
        for (int child = 0; child < other->GetChildCount(); ++child) {
            if (b2TestOverlap(&shape, 0, other, child, xf, fixture->GetBody()->GetTransform()))
                return visit(proxy);
        }
        return true;
    };
    QueryAdapter<b2QueryCallback, decltype(report)> query(report);
    state.world->QueryAABB(&query, box);
}

// Stops at the first overlap in the tree's order, which need not be the nearest collider.
Collider2D* FirstOverlap(const b2Shape& shape, const b2Transform& xf, const Filter& filter) {
    Collider2D* found = nullptr;
    VisitOverlaps(shape, xf, filter, [&](ColliderProxy* proxy) {
        found = proxy->owner;
        return false;
    });
    return found;
}

std::vector<Collider2D*> AllOverlaps(const b2Shape& shape, const b2Transform& xf, const Filter& filter) {
    std::vector<Collider2D*> found;
    VisitOverlaps(shape, xf, filter, [&](ColliderProxy* proxy) {
        // One collider can be reported repeatedly, through several fixtures or through the
        // children of one chain, so the list is searched before adding.
        if (std::find(found.begin(), found.end(), proxy->owner) == found.end()) found.push_back(proxy->owner);
        return true;
    });
    return found;
}

int CappedOverlaps(const b2Shape& shape, const b2Transform& xf, const Filter& filter,
                   std::span<Collider2D*> results) {
    size_t count = 0;
    // The visitor writes before it checks for space, so an empty span must never reach it.
    if (results.empty()) return 0;
    VisitOverlaps(shape, xf, filter, [&](ColliderProxy* proxy) {
        // Only the part already written is searched; the entries after it are still the caller's
        // old contents.
        auto written = results.first(count);
        if (std::find(written.begin(), written.end(), proxy->owner) == written.end())
            results[count++] = proxy->owner;
        // Returning false once the span is full ends the query early.
        return count < results.size();
    });
    return static_cast<int>(count);
}

b2CircleShape Circle(float radius) {
    b2CircleShape circle;
    // A negative radius becomes 0, and a circle of radius 0 serves as the point shape for point
    // queries.
    circle.m_radius = std::max(0.0f, radius);
    return circle;
}

b2PolygonShape Box(Vec2 size) {
    b2PolygonShape box;
    // SetAsBox takes half extents. A negative size is folded to positive, and a flat side is given
    // b2_linearSlop so that the polygon keeps an area: size (4, 0) gives half extents of 2 and
    // b2_linearSlop.
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, b2_linearSlop),
                 std::max(std::fabs(size.y) * 0.5f, b2_linearSlop));
    return box;
}

b2Transform Pose(Vec2 position, float degrees) {
    return b2Transform(ToB2(position), b2Rot(degrees * kDeg2Rad));
}

// Hits of colliders that contain the origin, reported at distance 0 against the direction.
template <class Report>
void StartInsideHits(Vec2 origin, Vec2 direction, const Filter& filter, Report&& report) {
    if (!Physics2D::settings().queriesStartInColliders) return;
    b2CircleShape point = Circle(0.0f);
    VisitOverlaps(point, Pose(origin, 0), filter, [&](ColliderProxy* proxy) {
        // No surface is crossed at the start, so the normal is simply the reverse of the direction
        // and the point is the origin itself.
        report(MakeHit(proxy, origin, -direction, 0.0f, 1.0f, origin));
        return true;
    });
}

struct RayHit {
    ColliderProxy* proxy;
    Vec2 point;
    Vec2 normal;
    // The share of the way from the ray's origin to its end, from 0 to 1.
    float fraction;
};

// With closestOnly the ray is clipped at each hit, so the last one reported is the nearest.
template <class Report>
void CastRay(Vec2 origin, Vec2 end, const Filter& filter, bool closestOnly, Report&& report) {
    struct Callback final : b2RayCastCallback {
        Callback(const Filter& filter, bool closestOnly, Report& report)
            : filter(filter), closestOnly(closestOnly), report(report) {}
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            ColliderProxy* proxy = World().ColliderOf(fixture);
            // Box2D takes -1 as an instruction to ignore this fixture and leave the ray's length
            // alone.
            if (!proxy || !filter.Accepts(proxy)) return -1.0f;
            RayHit hit{proxy, detail::FromLibrary(point), detail::FromLibrary(normal), fraction};
            if (!closestOnly) {
                report(hit);
                // Returning 1 keeps the full ray, so farther fixtures are reported too, in no
                // particular order.
                return 1.0f;
            }
            nearest = hit;
            found = true;
            // Returning the fraction shortens the ray to this hit, so a later report can only be
            // nearer and may overwrite it.
            return fraction;
        }
        const Filter& filter;
        bool closestOnly;
        Report& report;
        RayHit nearest{};
        bool found = false;
    } callback(filter, closestOnly, report);
    World().world->RayCast(&callback, ToB2(origin), ToB2(end));
    // In closest mode the report is made once, after the cast, when the nearest hit is settled.
    if (callback.found) report(callback.nearest);
}

// Casts `shape` from `origin` along `direction`; the nearest accepted hit, or none.
RaycastHit2D CastShape(const b2Shape& shape, Vec2 origin, float angle, Vec2 direction, float distance,
                       int mask) {
    Vec2 dir = direction.Normalized();
    Filter filter = Filter::FromMask(mask);
    RaycastHit2D best;
    // Without a direction there is nothing to cast. The negated comparison rejects NaN as well as
    // negative distances.
    if (dir == Vec2{} || !(distance >= 0)) return best;
    distance = std::min(distance, Physics2D::kInfinity);
    b2Transform start = Pose(origin, angle);
    // This tests only the origin point; a shape that overlaps a collider while its centre is
    // outside is handled in the loop below.
    StartInsideHits(origin, dir, filter, [&](const RaycastHit2D& hit) {
        if (!best) best = hit;
    });
    if (best) return best;

    b2Transform end = Pose(origin + dir * distance, angle);
    b2AABB from, to, swept;
    shape.ComputeAABB(&from, start, 0);
    shape.ComputeAABB(&to, end, 0);
    // The box around both ends of the path. A circle of radius 1 cast 10 units right from (0, 0)
    // searches from (-1, -1) to (11, 1). On a slanted path it also covers fixtures off to the
    // side, which the exact cast rules out.
    swept.Combine(from, to);
    // Cast fractions lie between 0 and 1, so starting at 2 accepts the first hit, even one at the
    // very end.
    float bestFraction = 2.0f;
    bool startsInside = Physics2D::settings().queriesStartInColliders;
    detail::WorldState& state = World();
    auto report = [&](b2Fixture* fixture) {
        ColliderProxy* proxy = state.ColliderOf(fixture);
        if (!proxy || !filter.Accepts(proxy)) return true;
        const b2Shape* other = fixture->GetShape();
        const b2Transform& xf = fixture->GetBody()->GetTransform();
        for (int child = 0; child < other->GetChildCount(); ++child) {
            if (b2TestOverlap(&shape, 0, other, child, start, xf)) {
                // A child already overlapped at the start counts as a hit at distance 0 if the
                // setting allows it, and is otherwise passed over. The second condition keeps the
                // first such hit, since nothing can be nearer.
                if (startsInside && bestFraction > 0) {
                    bestFraction = 0;
                    Vec2 closest = Physics2D::ClosestPoint(origin, proxy->owner);
                    best = MakeHit(proxy, closest, -dir, 0.0f, distance, origin);
                }
                continue;
            }
            b2ShapeCastInput input;
            input.proxyA.Set(other, child);
            input.proxyB.Set(&shape, 0);
            input.transformA = xf;
            input.transformB = start;
            // The fixture stays still while the cast shape moves by the whole distance, so lambda
            // is the fraction of the cast travelled.
            input.translationB = ToB2(dir * distance);
            b2ShapeCastOutput output;
            // Keeps the smallest fraction seen so far; on a tie the earlier hit stays.
            if (!b2ShapeCast(&output, &input) || output.lambda >= bestFraction) continue;
            bestFraction = output.lambda;
            Vec2 normal = detail::FromLibrary(output.normal);
            // The reported normal must face against the cast, so one that points along it is
            // flipped.
            if (Vec2::Dot(normal, dir) > 0) normal = -normal;
            float travelled = output.lambda * distance;
            // The point is where the surfaces meet, while the centroid is where the shape's origin
            // is at that moment: a lambda of 0.3 over 10 units puts it 3 units along.
            best = MakeHit(proxy, detail::FromLibrary(output.point), normal, travelled, distance,
                           origin + dir * travelled);
        }
        return true;
    };
    // Needed here as well, because StartInsideHits returns before its own sync when
    // queriesStartInColliders is off.
    state.SyncDirty();
    QueryAdapter<b2QueryCallback, decltype(report)> query(report);
    state.world->QueryAABB(&query, swept);
    return best;
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    RaycastHit2D best;
    // Normalizing makes distance count in units whatever the length of the direction: (0, 5) with
    // distance 10 ends 10 units up, not 50.
    Vec2 dir = direction.Normalized();
    if (dir == Vec2{} || !(distance >= 0)) return best;
    distance = std::min(distance, kInfinity);
    Filter filter = Filter::FromMask(layerMask);
    StartInsideHits(origin, dir, filter, [&](const RaycastHit2D& hit) {
        if (!best) best = hit;
    });
    // An inside hit at distance 0 cannot be beaten. Box2D's ray cast needs a ray with some length,
    // so a zero distance stops here too.
    if (best || distance == 0) return best;
    CastRay(origin, origin + dir * distance, filter, true, [&](const RayHit& hit) {
        best = MakeHit(hit.proxy, hit.point, hit.normal, hit.fraction * distance, distance, hit.point);
    });
    return best;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    Vec2 dir = direction.Normalized();
    if (dir == Vec2{} || !(distance >= 0)) return hits;
    distance = std::min(distance, kInfinity);
    Filter filter = Filter::FromMask(layerMask);
    // Keeps one hit per collider, the nearest: if two of its fixtures are hit at 7 and then at 4,
    // the 4 replaces the 7.
    auto keepNearest = [&](const RaycastHit2D& hit) {
        for (RaycastHit2D& kept : hits) {
            if (kept.collider != hit.collider) continue;
            if (hit.distance < kept.distance) kept = hit;
            return;
        }
        hits.push_back(hit);
    };
    // Runs first, so a collider containing the origin keeps its hit at distance 0, which no later
    // surface hit can undercut.
    StartInsideHits(origin, dir, filter, keepNearest);
    if (distance > 0) {
        CastRay(origin, origin + dir * distance, filter, false, [&](const RayHit& hit) {
            keepNearest(
                MakeHit(hit.proxy, hit.point, hit.normal, hit.fraction * distance, distance, hit.point));
        });
    }
    // The ray reports hits unordered, so they are sorted here; hits at equal distances keep the
    // order in which they were found.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& x, const RaycastHit2D& y) { return x.distance < y.distance; });
    return hits;
}

RaycastHit2D Physics2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, int layerMask) {
    return CastShape(Circle(radius), origin, 0.0f, direction, distance, layerMask);
}

RaycastHit2D Physics2D::BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance,
                                int layerMask) {
    return CastShape(Box(size), origin, angle, direction, distance, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, int layerMask) {
    return FirstOverlap(Circle(radius), Pose(center, 0), Filter::FromMask(layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, int layerMask) {
    return AllOverlaps(Circle(radius), Pose(center, 0), Filter::FromMask(layerMask));
}

int Physics2D::OverlapCircle(Vec2 center, float radius, const ContactFilter2D& filter,
                             std::span<Collider2D*> results) {
    // The caller's filter alone decides about triggers here; queriesHitTriggers is not consulted.
    return CappedOverlaps(Circle(radius), Pose(center, 0), Filter::FromContactFilter(filter), results);
}

Collider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask) {
    return FirstOverlap(Box(size), Pose(center, angle), Filter::FromMask(layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angle, int layerMask) {
    return AllOverlaps(Box(size), Pose(center, angle), Filter::FromMask(layerMask));
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    return FirstOverlap(Circle(0.0f), Pose(point, 0), Filter::FromMask(layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
    return AllOverlaps(Circle(0.0f), Pose(point, 0), Filter::FromMask(layerMask));
}

Vec2 Physics2D::ClosestPoint(Vec2 position, const Collider2D* collider) {
    // With no collider, or one without fixtures, the position itself comes back, the same answer
    // as for a point inside the collider.
    if (!collider) return position;
    detail::WorldState& state = World();
    state.SyncDirty();
    ColliderProxy* proxy = state.Find(collider);
    if (!proxy || proxy->fixtures.empty()) return position;
    b2CircleShape point = Circle(0.0f);
    b2Vec2 target = ToB2(position);
    Vec2 closest = position;
    float nearest = INFINITY;
    for (b2Fixture* fixture : proxy->fixtures) {
        const b2Transform& xf = fixture->GetBody()->GetTransform();
        // Inside any one fixture the closest point is the position itself, so the others need no
        // look.
        if (fixture->TestPoint(target)) return position;
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            b2DistanceInput input;
            input.proxyA.Set(fixture->GetShape(), child);
            input.proxyB.Set(&point, 0);
            input.transformA = xf;
            input.transformB = b2Transform(target, b2Rot(0));
            // Includes the shapes' radii, so the result lies on a circle's rim and not at its
            // centre.
            input.useRadii = true;
            b2SimplexCache cache;
            // Box2D reads the cache as a starting guess, and a count of 0 tells it that there is
            // none.
            cache.count = 0;
            b2DistanceOutput output;
            b2Distance(&output, &cache, &input);
            if (output.distance < nearest) {
                nearest = output.distance;
                closest = detail::FromLibrary(output.pointA);
            }
        }
    }
    return closest;
}

int Collider2D::Overlap(const ContactFilter2D& filter, std::span<Collider2D*> results) const {
    detail::WorldState& state = World();
    state.SyncDirty();
    ColliderProxy* self = state.Find(this);
    if (!self || results.empty()) return 0;
    Filter accept = Filter::FromContactFilter(filter);
    size_t count = 0;
    for (b2Fixture* fixture : self->fixtures) {
        // The count is tested here too, because a full span ends only the current tree query, not
        // the walk over the remaining children.
        for (int child = 0; child < fixture->GetShape()->GetChildCount() && count < results.size(); ++child) {
            auto report = [&](b2Fixture* other) {
                ColliderProxy* proxy = state.ColliderOf(other);
                // Skips the collider itself and others on the same body; the null test keeps two
                // colliders without a body from counting as one body.
                if (!proxy || proxy == self || (self->body && proxy->body == self->body) ||
                    !accept.Accepts(proxy)) {
                    return true;
                }
                auto written = results.first(count);
                // A collider found through an earlier fixture or child is not written again, so
                // the returned count is of distinct colliders.
                if (std::find(written.begin(), written.end(), proxy->owner) != written.end()) return true;
                for (int j = 0; j < other->GetShape()->GetChildCount(); ++j) {
                    if (b2TestOverlap(fixture->GetShape(), child, other->GetShape(), j,
                                      fixture->GetBody()->GetTransform(), other->GetBody()->GetTransform())) {
                        results[count++] = proxy->owner;
                        // One overlapping child is enough; going on could write the same collider
                        // twice.
                        break;
                    }
                }
                return count < results.size();
            };
            QueryAdapter<b2QueryCallback, decltype(report)> query(report);
            // The stored box only narrows the candidates and may be larger than the shape, hence
            // the exact test in report.
            state.world->QueryAABB(&query, fixture->GetAABB(child));
        }
    }
    return static_cast<int>(count);
}

Vec2 Collider2D::ClosestPoint(Vec2 position) const {
    return Physics2D::ClosestPoint(position, this);
}

}  // namespace ff
