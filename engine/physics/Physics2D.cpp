/*
 * Entry points to the shared physics world for its settings, ignore rules, transform syncing and
 * debug drawing. The ignore functions change the world's tables first and then refilter the
 * proxies concerned, so the order matters. Drawing syncs the transforms, then walks the Box2D
 * bodies, their fixtures and the joints, and hands world-space lines to the caller's sink.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/physics/WorldState.h"

namespace ff {

using detail::World;

Physics2DSettings& Physics2D::settings() {
    return World().settings;
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // Shifting a 32-bit value by 32 or more, or by a negative count, is undefined, so other
    // numbers stop here.
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) return;
    detail::WorldState& state = World();
    // Edits the world's copy of the matrix, not the project's LayerTable. Ignoring layers 2 and 5
    // clears bit 5 in row 2 and bit 2 in row 5.
    if (ignore) {
        state.layerCollides[layerA] &= ~(1u << layerB);
        state.layerCollides[layerB] &= ~(1u << layerA);
    } else {
        state.layerCollides[layerA] |= 1u << layerB;
        state.layerCollides[layerB] |= 1u << layerA;
    }
    state.colliders.ForEach([&](detail::ColliderProxy& proxy) {
        if (proxy.layer == layerA || proxy.layer == layerB) state.Refilter(&proxy);
    });
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    // A number out of range reads as "not ignored".
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) return false;
    return !((World().layerCollides[layerA] >> layerB) & 1u);
}

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b || a == b) return;
    detail::WorldState& state = World();
    auto key = detail::WorldState::IgnoreKey(a, b);
    bool changed = false;
    // The insert fails for a pair that is already ignored, so repeated calls do not raise the
    // counts twice.
    if (ignore && state.ignoredPairs.insert(key).second) {
        ++state.ignoreCounts[a->InstanceId()];
        ++state.ignoreCounts[b->InstanceId()];
        changed = true;
    } else if (!ignore && state.ignoredPairs.erase(key) > 0) {
        for (const Collider2D* c : {a, b}) {
            // The count is the number of ignored pairs a collider is in, and entries go at zero. A
            // collider ignoring two others drops from 2 to 1 when one is released and keeps its
            // entry.
            if (--state.ignoreCounts[c->InstanceId()] <= 0) state.ignoreCounts.erase(c->InstanceId());
        }
        changed = true;
    }
    if (!changed) return;
    for (Collider2D* c : {a, b}) {
        // A collider without a proxy has nothing to refilter, but its pair is recorded above all
        // the same.
        if (detail::ColliderProxy* proxy = state.Find(c)) {
            // Set before Refilter, so that the flag already matches the new rule when the proxy is
            // filtered again.
            proxy->hasIgnores = state.ignoreCounts.count(c->InstanceId()) > 0;
            state.Refilter(proxy);
        }
    }
}

bool Physics2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) {
    return a && b && World().Ignored(a, b);
}

void Physics2D::SyncTransforms() {
    World().SyncTransforms();
}

void Physics2D::DrawShapes(const LineSink& line) {
    // Without a sink the sync is skipped as well.
    if (!line) return;
    detail::WorldState& state = World();
    state.SyncTransforms();  // draw what the next step will see, shapes added since included
    const Color dynamicColor{0.9f, 0.7f, 0.7f, 1}, sleepingColor{0.6f, 0.6f, 0.6f, 1},
        kinematicColor{0.5f, 0.5f, 0.9f, 1}, staticColor{0.5f, 0.9f, 0.5f, 1},
        triggerColor{0.9f, 0.9f, 0.3f, 1}, jointColor{0.5f, 0.8f, 0.8f, 1};
    auto world = [](const b2Transform& xf, const b2Vec2& p) { return detail::FromLibrary(b2Mul(xf, p)); };
    for (const b2Body* body = state.world->GetBodyList(); body; body = body->GetNext()) {
        if (!body->IsEnabled()) continue;
        const b2Transform& xf = body->GetTransform();
        // The type is tested before the sleep state, so only dynamic bodies take the sleeping
        // colour.
        Color bodyColor = body->GetType() == b2_staticBody      ? staticColor
                          : body->GetType() == b2_kinematicBody ? kinematicColor
                          : body->IsAwake()                     ? dynamicColor
                                                                : sleepingColor;
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            Color color = fixture->IsSensor() ? triggerColor : bodyColor;
            const b2Shape* shape = fixture->GetShape();
            switch (shape->GetType()) {
                case b2Shape::e_polygon: {
                    auto* polygon = static_cast<const b2PolygonShape*>(shape);
                    for (int i = 0; i < polygon->m_count; ++i) {
                        // The modulo closes the outline: with four vertices the last line runs
                        // from 3 back to 0.
                        line(world(xf, polygon->m_vertices[i]),
                             world(xf, polygon->m_vertices[(i + 1) % polygon->m_count]), color);
                    }
                    break;
                }
                case b2Shape::e_circle: {
                    auto* circle = static_cast<const b2CircleShape*>(shape);
                    constexpr int kSegments = 16;
                    Vec2 centre = world(xf, circle->m_p);
                    for (int i = 0; i < kSegments; ++i) {
                        // Each of the 16 segments spans 22.5 degrees. The body's rotation is left
                        // out, since it does not change a circle's outline.
                        float a0 = 2 * kPi * static_cast<float>(i) / kSegments;
                        float a1 = 2 * kPi * static_cast<float>(i + 1) / kSegments;
                        Vec2 p0 = centre + Vec2{std::cos(a0), std::sin(a0)} * circle->m_radius;
                        Vec2 p1 = centre + Vec2{std::cos(a1), std::sin(a1)} * circle->m_radius;
                        line(p0, p1, color);
                    }
                    // A spoke along the body's local x axis makes the circle's rotation visible.
                    line(centre, world(xf, circle->m_p + circle->m_radius * b2Vec2(1, 0)), color);
                    break;
                }
                case b2Shape::e_edge: {
                    auto* edge = static_cast<const b2EdgeShape*>(shape);
                    line(world(xf, edge->m_vertex1), world(xf, edge->m_vertex2), color);
                    break;
                }
                case b2Shape::e_chain: {
                    auto* chain = static_cast<const b2ChainShape*>(shape);
                    // No wrap-around is needed, because Box2D stores a closed loop with its first
                    // vertex repeated at the end. Five stored vertices give four lines.
                    for (int i = 0; i + 1 < chain->m_count; ++i) {
                        line(world(xf, chain->m_vertices[i]), world(xf, chain->m_vertices[i + 1]), color);
                    }
                    break;
                }
                // Only the enum's count, not a real shape.
                case b2Shape::e_typeCount:
                    break;
            }
        }
    }
    for (b2Joint* joint = state.world->GetJointList(); joint; joint = joint->GetNext()) {
        if (!joint->GetUserData().pointer) continue;  // the hidden locks of frozen axes
        // Box2D returns joint anchors in world space, so no body transform is applied.
        line(detail::FromLibrary(joint->GetAnchorA()), detail::FromLibrary(joint->GetAnchorB()), jointColor);
    }
}

}  // namespace ff
