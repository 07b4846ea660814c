/*
 * Keeps a Box2D world in step with the engine's rigidbodies, colliders and joints, and carries the
 * simulated poses back to their transforms. Components enter through AddBody and AddCollider as
 * pooled proxies linked by id; collider shapes are only queued there, and SyncDirty builds them
 * later. Step pulls outside edits into Box2D, applies effectors, runs the library in substeps,
 * writes poses back and then dispatches events. Change versions kept on the proxies tell an
 * outside move from the step's own write. Callbacks can add or remove components and move the
 * pools, so proxy pointers must be looked up again after them.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/LayerTable.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/ShapeValidation.h"
#include "engine/physics/WorldState.h"

namespace ff {

namespace detail {

void InstallContactRelay(WorldState& state);

namespace {

// Caps the cost of a step. Travel above 8 * 1.8 = 14.4 units still gets 8 substeps, and past 16
// units Box2D's own limit shortens the motion.
constexpr int kMaxSubsteps = 8;
// Box2D moves a body at most 2 units per step; stay a little below that.
constexpr float kSafeTranslationPerStep = 1.8f;

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    // Dynamic shares this return, so a value outside the enum also gives a dynamic body.
    return b2_dynamicBody;
}

// [0, 360), the range game code reads rotations in.
float WrapDegrees(float degrees) {
    // fmod keeps the sign of its input, so -30 stays -30 here and becomes 330 on the next line.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // A tiny negative such as -1e-6 rounds to exactly 360 when 360 is added, which would fall
    // outside the half-open range.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

bool Near(const Affine2& x, const Affine2& y) {
    // The tolerance is absolute near zero and relative for large values: 0.0001 around 0, about
    // 0.01 around 100. It absorbs the rounding of an offset worked out again from world poses.
    auto close = [](float p, float q) { return std::fabs(p - q) <= 1e-4f * (1.0f + std::fabs(p)); };
    return close(x.a, y.a) && close(x.b, y.b) && close(x.c, y.c) && close(x.d, y.d) && close(x.tx, y.tx) &&
           close(x.ty, y.ty);
}

template <class T>
void EraseValue(std::vector<T>& list, const T& value) {
    // Removes the first match only and keeps the order of the rest; a value that is not in the
    // list is ignored.
    auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end()) list.erase(found);
}

GameObject* ParentObject(const GameObject* object) {
    Transform* parent = object->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

// Exact test between two fixtures at their bodies' present poses. Tree queries report overlapping
// boxes only, so callers use this to confirm a hit. A chain has one child per edge, hence the
// loops over children.
bool FixturesOverlap(b2Fixture* a, b2Fixture* b) {
    const b2Transform& xa = a->GetBody()->GetTransform();
    const b2Transform& xb = b->GetBody()->GetTransform();
    for (int i = 0; i < a->GetShape()->GetChildCount(); ++i) {
        for (int j = 0; j < b->GetShape()->GetChildCount(); ++j) {
            if (b2TestOverlap(a->GetShape(), i, b->GetShape(), j, xa, xb)) return true;
        }
    }
    return false;
}

std::string ObjectName(const Component* component) {
    return component->gameObject() ? component->gameObject()->name : std::string("?");
}

}  // namespace

WorldState& World() {
    return PhysicsWorld::Instance().state();
}

WorldState::WorldState() {
    layerCollides = LayerTable::Project().collides;
    CreateLibraryWorld();
}

// Deleting a b2World frees every body, fixture and joint in it, so no proxy may still point into
// the old one. The world member must be null or valid on entry, also on the first call from the
// constructor.
void WorldState::CreateLibraryWorld() {
    delete world;
    world = new b2World(ToB2(settings.gravity));
    world->SetAutoClearForces(false);  // forces must last over every substep of a step
    world->SetAllowSleeping(settings.allowSleeping);
    appliedAllowSleeping = settings.allowSleeping;
    // A default definition gives a static body at the origin. It is the fixed end of the axis
    // locks made in ApplyConstraints.
    b2BodyDef anchorDef;
    anchorBody = world->CreateBody(&anchorDef);
    // Takes the state as an argument because World() cannot be used yet: on the first call the
    // PhysicsWorld instance is still being constructed.
    InstallContactRelay(*this);
    worldUsed = false;
}

WorldState::~WorldState() {
    delete world;
}

// When the last component has gone, the next one to arrive starts in a fresh library world, with
// nothing left over from the earlier bodies. Must run before the caller creates its proxy, since a
// new proxy would make the pools look occupied.
void WorldState::EnsureRegistered() {
    if (worldUsed && bodies.empty() && colliders.empty() && joints.empty()) {
        pending.Clear();
        CreateLibraryWorld();
    }
    // Set after the replacement, because CreateLibraryWorld clears it.
    worldUsed = true;
    Engine::AddSystem(&PhysicsWorld::Instance());
}

Rigidbody2D* WorldState::RigidbodyOf(const ColliderProxy* proxy) {
    BodyProxy* body = BodyOf(proxy);
    return body ? body->owner : nullptr;
}

// ---- bodies ----

void WorldState::AddBody(Rigidbody2D* rigidbody) {
    EnsureRegistered();
    BodyProxy* proxy = &bodies.Create();
    proxy->owner = rigidbody;
    proxy->transform = rigidbody->transform();
    // The component keeps an id and not the pointer, since the pool may move its proxies when it
    // grows.
    rigidbody->link.id = proxy->self;

    Transform* transform = proxy->transform;
    const Rigidbody2D::Settings& s = rigidbody->settings;
    b2BodyDef def;
    def.type = ToB2(s.type);
    def.position = ToB2(transform->position());
    // Transforms and settings use degrees, Box2D uses radians.
    def.angle = transform->rotation() * kDeg2Rad;
    def.linearVelocity = ToB2(s.velocity);
    def.angularVelocity = (s.constraints & kFreezeRotation) ? 0.0f : s.angularVelocity * kDeg2Rad;
    def.linearDamping = s.drag;
    def.angularDamping = s.angularDrag;
    def.gravityScale = s.gravityScale;
    def.fixedRotation = (s.constraints & kFreezeRotation) != 0;
    def.enabled = s.simulated;
    def.userData.pointer = proxy->self.Packed();
    proxy->body = world->CreateBody(&def);
    // The body was just made from this pose, so recording the version keeps SyncTransforms from
    // teleporting it to where it already is.
    proxy->syncedVersion = transform->changeVersion();
    // A body with another body anywhere above it is nested, and WriteTransforms writes it later
    // than the others.
    for (GameObject* above = ParentObject(rigidbody->gameObject()); above; above = ParentObject(above)) {
        if (LinkedBodyOn(above)) proxy->nested = true;
    }
    ApplyMass(proxy);
    ApplyConstraints(proxy);

    // The same relation seen from above: bodies already registered below this one become nested
    // now.
    for (Rigidbody2D* below : rigidbody->GetComponentsInChildren<Rigidbody2D>(true)) {
        BodyProxy* belowProxy = below != rigidbody ? Find(below) : nullptr;
        if (belowProxy) belowProxy->nested = true;
    }
    // Colliders that so far belonged to a body higher up, or to none, may now have this one as
    // their nearest. Those with a closer body in between are left alone.
    for (Collider2D* collider : rigidbody->GetComponentsInChildren<Collider2D>()) {
        ColliderProxy* colliderProxy = Find(collider);
        if (colliderProxy && FindOwnerBody(collider) == proxy) MarkForBuild(colliderProxy);
    }
    MarkJointsOf(rigidbody);
}

void WorldState::RemoveBody(Rigidbody2D* rigidbody) {
    BodyProxy* proxy = Find(rigidbody);
    if (!proxy) return;
    b2Body* body = proxy->body;
    Rigidbody2D::Settings& s = rigidbody->settings;
    // Saved while the body still exists, so that AddBody can start a later body with the same
    // motion.
    s.velocity = FromLibrary(body->GetLinearVelocity());
    s.angularVelocity = body->GetAngularVelocity() * kRad2Deg;

    WithImmediateExits([&] {
        for (ColliderId collider : proxy->colliders) DestroyFixtures(colliders.Get(collider), false);
    });
    // The exit callbacks may have made bodies (moving the pool) or taken colliders away.
    proxy = Find(rigidbody);
    if (!proxy) return;
    for (ColliderId id : proxy->colliders) {
        // The colliders outlive the body. Detached and queued, each finds its next owner in
        // BuildCollider: a body further up, or a static body of its own.
        if (ColliderProxy* collider = colliders.Get(id)) {
            collider->body = {};
            MarkForBuild(collider);
        }
    }
    proxy->colliders.clear();

    // Box2D takes the joints down with the body; ours are rebuilt once a body is back.
    for (b2JointEdge* edge = body->GetJointList(); edge;) {
        b2Joint* joint = edge->joint;
        // The edge is stored inside the joint, so the next one has to be read before DestroyJoint
        // frees it.
        edge = edge->next;
        if (JointProxy* jointProxy = joints.Get(JointId::FromPacked(joint->GetUserData().pointer))) {
            // Body A is the connected side of a joint; the flag records that this end, and not the
            // joint's own body, went away.
            if (joint->GetBodyA() == body) jointProxy->lostConnectedBody = true;
            jointProxy->joint = nullptr;
            jointProxy->needsBuild = true;
        }
        world->DestroyJoint(joint);
    }
    world->DestroyBody(body);
    bodies.Destroy(proxy->self);
    rigidbody->link.id = {};
}

void WorldState::ApplyBodyType(BodyProxy* proxy) {
    // SetType destroys the body's contacts. The flag is raised around it so that those endings are
    // held rather than treated as real separations; Step settles them in ReleaseHeldPairs.
    holdingPairs = true;
    proxy->body->SetType(ToB2(proxy->owner->settings.type));
    holdingPairs = false;
    // SetType also recomputes mass from density, which discards a set mass, and axis locks exist
    // only on dynamic bodies. Both are therefore applied again for the new type.
    ApplyMass(proxy);
    ApplyConstraints(proxy);
    bool dynamic = proxy->body->GetType() == b2_dynamicBody;
    if (dynamic) proxy->body->SetAwake(true);
    for (ColliderId id : proxy->colliders) {
        ColliderProxy* collider = colliders.Get(id);
        UpdateTriggerPass(collider);
        if (!dynamic) WakeOverlapping(collider);
    }
    MarkJointsOf(proxy->owner);
}

// Mass comes from the colliders' densities; without auto mass it is scaled to the set mass,
// keeping the centre of mass and the shape of the inertia.
void WorldState::ApplyMass(BodyProxy* proxy) {
    b2Body* body = proxy->body;
    if (body->GetType() != b2_dynamicBody) return;
    if (proxy->massPending) return;  // worked out once the rebuilds are done
    // Starting from the densities each time keeps the scaling below from compounding over repeated
    // calls.
    body->ResetMassData();
    const Rigidbody2D::Settings& s = proxy->owner->settings;
    if (s.useAutoMass) return;
    b2MassData data;
    body->GetMassData(&data);
    // Box2D reports inertia about the body origin, so the offset part is removed before scaling
    // and added back for the new mass. With mass 2, centre (1, 0) and I = 5, the central inertia
    // is 3; a set mass of 4 doubles it to 6 and gives I = 6 + 4 = 10.
    float centreInertia = data.I - data.mass * b2Dot(data.center, data.center);
    // Without any density the ratio is 0: the body gets the set mass but no inertia, so torques do
    // not turn it.
    float ratio = data.mass > 0 ? s.mass / data.mass : 0.0f;
    data.mass = s.mass;
    data.I = std::max(0.0f, centreInertia * ratio) + s.mass * b2Dot(data.center, data.center);
    body->SetMassData(&data);
}

// Frozen rotation is the library's fixed rotation; frozen x or y is a joint to the world that
// lets the body move only along the free axis.
void WorldState::ApplyConstraints(BodyProxy* proxy) {
    b2Body* body = proxy->body;
    int flags = proxy->owner->settings.constraints;
    bool fixedRotation = (flags & kFreezeRotation) != 0;
    if (body->IsFixedRotation() != fixedRotation) {
        body->SetFixedRotation(fixedRotation);
        // SetFixedRotation recomputes the mass data from density, so a set mass has to be put
        // back.
        ApplyMass(proxy);
    }
    // The old lock is dropped even when the flags are unchanged, because its anchor belongs to the
    // position at which it was made. Calling this after a teleport pins the body at its new place.
    if (proxy->axisLock) {
        world->DestroyJoint(proxy->axisLock);
        proxy->axisLock = nullptr;
    }
    int position = flags & kFreezePosition;
    if (position == 0 || body->GetType() != b2_dynamicBody) return;
    if (position == kFreezePosition) {
        // A revolute joint holds the body's origin in both axes but leaves it free to turn; frozen
        // rotation was handled above.
        b2RevoluteJointDef def;
        def.Initialize(anchorBody, body, body->GetPosition());
        proxy->axisLock = world->CreateJoint(&def);
        return;
    }
    b2WheelJointDef def;
    // Freezing x leaves y free, so the joint's axis is (0, 1), and the other way round. A wheel
    // joint holds the body across this axis without stopping its rotation.
    b2Vec2 freeAxis = position == kFreezePositionX ? b2Vec2(0, 1) : b2Vec2(1, 0);
    def.Initialize(anchorBody, body, body->GetPosition(), freeAxis);
    // No suspension spring, so nothing pulls the body back along the free axis.
    def.stiffness = 0.0f;
    def.damping = 0.0f;
    proxy->axisLock = world->CreateJoint(&def);
}

void WorldState::SetSimulated(BodyProxy* proxy, bool value) {
    if (proxy->body->IsEnabled() == value) return;
    if (value) {
        proxy->body->SetEnabled(true);
        for (ColliderId id : proxy->colliders) {
            ColliderProxy* collider = colliders.Get(id);
            if (!IsDynamic(collider)) WakeOverlapping(collider);
        }
        return;
    }
    // Both the contacts lost by disabling the body and the pairs ended by EndPassPairs fall inside
    // this scope, so their exits do not wait for the next step.
    WithImmediateExits([&] {
        proxy->body->SetEnabled(false);
        for (ColliderId id : proxy->colliders) EndPassPairs(colliders.Get(id));
    });
}

void WorldState::TeleportBody(BodyProxy* proxy) {
    b2Body* body = proxy->body;
    Transform* transform = proxy->transform;
    // Keep the library's angle continuous so that joint angles do not jump by whole turns.
    float current = body->GetAngle();
    // Takes the shortest turn from the current angle. A body at 710 degrees given a rotation of 10
    // goes to 730, not back by almost two turns.
    float target = current + Mathf::DeltaAngle(current * kRad2Deg, transform->rotation()) * kDeg2Rad;
    body->SetTransform(ToB2(transform->position()), target);
    proxy->syncedVersion = transform->changeVersion();
    if (body->GetType() == b2_dynamicBody) {
        body->SetAwake(true);
        // The lock is still anchored at the old position and would drag the body back there.
        if (proxy->axisLock) ApplyConstraints(proxy);
        return;
    }
    if (body->GetType() == b2_kinematicBody) body->SetAwake(true);
    // SetTransform has already moved the fixtures' boxes in the broadphase, so the query sees the
    // new place.
    for (ColliderId id : proxy->colliders) WakeOverlapping(colliders.Get(id));
}

// A collider without a Rigidbody2D sits on a static body of its own and so counts as not dynamic.
bool WorldState::IsDynamic(const ColliderProxy* proxy) {
    const BodyProxy* body = BodyOf(proxy);
    return body && body->body->GetType() == b2_dynamicBody;
}

// ---- colliders ----

void WorldState::AddCollider(Collider2D* collider) {
    EnsureRegistered();
    ColliderProxy& proxy = colliders.Create();
    proxy.owner = collider;
    proxy.object = collider->gameObject();
    proxy.transform = collider->transform();
    proxy.serial = nextColliderSerial++;
    // MarkForBuild returns early for a proxy already flagged, so the flag must start clear for the
    // new collider to reach the queue.
    proxy.needsBuild = false;
    proxy.hasIgnores = ignoreCounts.count(collider->InstanceId()) > 0;
    collider->link.id = proxy.self;
    MarkForBuild(&proxy);
}

void WorldState::RemoveCollider(Collider2D* collider) {
    ColliderProxy* proxy = Find(collider);
    if (!proxy) return;
    WithImmediateExits([&] {
        DestroyFixtures(proxy, false);
        // Pairs held over from a rebuild have no fixture left to end them.
        std::vector<PairRecord*> remaining = proxy->pairs;
        // Walks a copy, so that EndPair can take records out of the proxy's own list.
        for (PairRecord* pair : remaining) EndPair(pair);
    });
    // The exit callbacks may have made colliders, moving the pool.
    proxy = Find(collider);
    // Null when an exit callback has already removed this same collider.
    if (!proxy) return;
    // Kept until here because DestroyFixtures needs it as the host of the fixtures.
    if (proxy->ownBody) world->DestroyBody(proxy->ownBody);
    if (BodyProxy* body = BodyOf(proxy)) EraseValue(body->colliders, proxy->self);
    if (proxy->inTriggerPass) EraseValue(triggerPass, proxy->self);
    colliders.Destroy(proxy->self);
    collider->link.id = {};
}

// The flag keeps a collider from being queued twice between builds. The queue holds ids, so a
// collider removed before the next sync is simply skipped.
void WorldState::MarkForBuild(ColliderProxy* proxy) {
    if (proxy->needsBuild) return;
    proxy->needsBuild = true;
    toBuild.push_back(proxy->self);
}

// Null for a collider without a body that has not been built yet, since its own body is made in
// BuildCollider.
b2Body* WorldState::HostOf(const ColliderProxy* proxy) {
    const BodyProxy* body = BodyOf(proxy);
    return body ? body->body : proxy->ownBody;
}

// The Rigidbody2D of an object that is live in the world, destroyed-but-not-yet-removed included.
BodyProxy* WorldState::LinkedBodyOn(const GameObject* object) {
    for (const auto& component : object->AllComponents()) {
        if (auto* body = dynamic_cast<Rigidbody2D*>(component.get())) {
            if (BodyProxy* proxy = Find(body)) return proxy;
        }
    }
    return nullptr;
}

// The nearest body wins: the search starts on the collider's own object and climbs through its
// parents.
BodyProxy* WorldState::FindOwnerBody(const Collider2D* collider) {
    for (const GameObject* object = collider->gameObject(); object; object = ParentObject(object)) {
        if (BodyProxy* body = LinkedBodyOn(object)) return body;
    }
    return nullptr;
}

Affine2 WorldState::ShapeToBody(const Collider2D* collider, const BodyProxy* body) const {
    Transform* frame = body ? body->owner->transform() : collider->transform();
    // Box2D bodies have no scale, so the frame uses scale 1 and the object's scale ends up in the
    // shape points. For a body at (10, 0) scaled by 2, local point (1, 0) is (12, 0) in the world
    // and (2, 0) in the body.
    Affine2 pose = Affine2::FromTRS(frame->position(), frame->rotation(), {1, 1});
    return pose.Inverse() * collider->transform()->localToWorld();
}

void WorldState::BuildCollider(ColliderProxy* proxy) {
    proxy->needsBuild = false;
    Collider2D* collider = proxy->owner;
    BodyProxy* body = FindOwnerBody(collider);
    // Mass is held on both the new and the previous owner before any fixture changes, as each
    // removal or creation would otherwise recompute it.
    if (body && deferringMass) HoldMass(body);
    if (BodyProxy* previous = BodyOf(proxy); previous && previous != body && deferringMass)
        HoldMass(previous);
    // Must come before the owner changes below, because HostOf reads the present owner to find the
    // body holding the old fixtures. Pairs are held, so a rebuild in place need not look like an
    // exit and a new enter.
    DestroyFixtures(proxy, true);
    BodyId bodyId = body ? body->self : BodyId{};
    if (proxy->body != bodyId) {
        if (BodyProxy* previous = BodyOf(proxy)) EraseValue(previous->colliders, proxy->self);
        proxy->body = bodyId;
        if (body) body->colliders.push_back(proxy->self);
    }
    Transform* transform = collider->transform();
    b2Body* host = nullptr;
    if (body) {
        host = body->body;
        // The collider has come under a rigidbody, and its former static body is now empty.
        if (proxy->ownBody) {
            world->DestroyBody(proxy->ownBody);
            proxy->ownBody = nullptr;
        }
    } else if (proxy->ownBody) {
        host = proxy->ownBody;
        host->SetTransform(ToB2(transform->position()), transform->rotation() * kDeg2Rad);
    } else {
        b2BodyDef def;
        def.position = ToB2(transform->position());
        def.angle = transform->rotation() * kDeg2Rad;
        host = proxy->ownBody = world->CreateBody(&def);
    }
    // CreateFixtures reads this transform, and CheckPlacement later compares against it to decide
    // whether a rebuild is needed.
    proxy->shapeToBody = ShapeToBody(collider, body);
    CreateFixtures(proxy, host);
    proxy->syncedVersion = transform->changeVersion();
    int layer = collider->gameObject()->layer;
    // Layers outside 0 to 31 are treated as layer 0 here, so the stored value always fits the
    // range.
    proxy->layer = layer >= 0 && layer < 32 ? layer : 0;
    if (body) {
        ApplyMass(body);
        if (host->GetType() == b2_dynamicBody) host->SetAwake(true);
    }
    if (!IsDynamic(proxy)) WakeOverlapping(proxy);
    UpdateTriggerPass(proxy);
}

void WorldState::CreateFixtures(ColliderProxy* proxy, b2Body* host) {
    const Collider2D* collider = proxy->owner;
    std::vector<LocalShape> local;
    collider->AppendShapes(local);
    ShapeValidation::Result checked = ShapeValidation::Validate(local, proxy->shapeToBody);
    // A rejected shape is only logged; the accepted ones still become fixtures.
    for (const ShapeValidation::Rejection& rejection : checked.rejected) {
        Log::Warning("Collider on \"", ObjectName(collider), "\": ", rejection.what,
                     " left out: ", rejection.reason);
    }

    b2FixtureDef def;
    def.friction = collider->material.friction;
    def.restitution = collider->material.bounciness;
    def.isSensor = collider->material.isTrigger;
    // Fixtures carry the packed id and not a pointer, since the proxy may move within its pool.
    def.userData.pointer = proxy->self.Packed();
    // On a body whose mass waits, without density, which would have Box2D work the mass out again
    // after every fixture; the density comes back when the mass is worked out.
    const BodyProxy* body = BodyOf(proxy);
    def.density = body && body->massPending ? 0.0f : collider->material.density;
    auto add = [&](const b2Shape& shape) {
        // CreateFixture clones the shape, so the caller's local shape may go out of scope
        // afterwards.
        def.shape = &shape;
        proxy->fixtures.push_back(host->CreateFixture(&def));
    };
    std::vector<b2Vec2> vertices;
    for (const ShapeValidation::BodyShape& shape : checked.shapes) {
        vertices.clear();
        for (Vec2 p : shape.points) vertices.push_back(ToB2(p));
        switch (shape.kind) {
            case LocalShape::Kind::Polygon: {
                b2PolygonShape polygon;
                // Set builds a convex hull and takes at most b2_maxPolygonVertices points, so
                // larger outlines must be split before they get here.
                polygon.Set(vertices.data(), static_cast<int32>(vertices.size()));
                add(polygon);
                break;
            }
            case LocalShape::Kind::Circle: {
                b2CircleShape circle;
                circle.m_p = ToB2(shape.center);
                circle.m_radius = shape.radius;
                add(circle);
                break;
            }
            case LocalShape::Kind::Chain: {
                b2ChainShape chain;
                if (shape.loop) {
                    // CreateLoop joins the last point to the first itself; the first point must
                    // not be repeated at the end.
                    chain.CreateLoop(vertices.data(), static_cast<int32>(vertices.size()));
                } else {
                    // Ghost points straight on, so that the ends catch nothing.
                    b2Vec2 before = 2.0f * vertices[0] - vertices[1];
                    // With the last two points at (2, 0) and (3, 0) this gives (4, 0), in line
                    // with the final edge.
                    b2Vec2 after = 2.0f * vertices.back() - vertices[vertices.size() - 2];
                    chain.CreateChain(vertices.data(), static_cast<int32>(vertices.size()), before, after);
                }
                add(chain);
                break;
            }
            case LocalShape::Kind::Segments: {
                // Needs at least one point. Four points make 3 edges when open and 4 when looped,
                // where the modulo below leads the last edge back to point 0.
                size_t segments = shape.loop ? vertices.size() : vertices.size() - 1;
                for (size_t i = 0; i < segments; ++i) {
                    b2EdgeShape edge;
                    edge.SetTwoSided(vertices[i], vertices[(i + 1) % vertices.size()]);
                    add(edge);
                }
                break;
            }
        }
    }
}

void WorldState::DestroyFixtures(ColliderProxy* proxy, bool holdPairs) {
    if (proxy->fixtures.empty() && proxy->pairs.empty()) return;
    b2Body* host = HostOf(proxy);
    // Raised before the fixtures go, because DestroyFixture ends their contacts at once, while the
    // flag is being read.
    holdingPairs = holdPairs;
    for (b2Fixture* fixture : proxy->fixtures) host->DestroyFixture(fixture);
    proxy->fixtures.clear();
    EndPassPairs(proxy);
    holdingPairs = false;
    // DestroyFixture recomputes the mass from the densities left, so a set mass must be applied
    // again.
    if (BodyProxy* body = BodyOf(proxy)) ApplyMass(body);
    UpdateTriggerPass(proxy);
}

void WorldState::RefreshMaterial(ColliderProxy* proxy) {
    const Collider2D::Material& m = proxy->owner->material;
    for (b2Fixture* fixture : proxy->fixtures) {
        fixture->SetFriction(m.friction);
        fixture->SetRestitution(m.bounciness);
        // SetDensity alone leaves the body's mass as it was; ApplyMass at the end brings it up to
        // date.
        fixture->SetDensity(m.density);
    }
    b2Body* host = HostOf(proxy);
    if (!host) return;
    // Contacts keep the mixed friction and restitution from when they began, so touching pairs
    // would go on using the old material. The list covers the whole host body, hence the test for
    // this collider.
    for (b2ContactEdge* edge = host->GetContactList(); edge; edge = edge->next) {
        if (ColliderOf(edge->contact->GetFixtureA()) == proxy ||
            ColliderOf(edge->contact->GetFixtureB()) == proxy) {
            edge->contact->ResetFriction();
            edge->contact->ResetRestitution();
        }
    }
    if (BodyProxy* body = BodyOf(proxy)) ApplyMass(body);
}

void WorldState::Refilter(ColliderProxy* proxy) {
    for (b2Fixture* fixture : proxy->fixtures) fixture->Refilter();
}

void WorldState::CheckPlacement(ColliderProxy* proxy) {
    Collider2D* collider = proxy->owner;
    // A body on the collider's own object is always the nearest one.
    BodyProxy* current = BodyOf(proxy);
    BodyProxy* body =
        current && current->owner->gameObject() == collider->gameObject() ? current : FindOwnerBody(collider);
    // The offset stays equal while body and collider move together, so only a change of owner,
    // relative pose or scale costs a rebuild.
    if (body != current || !Near(ShapeToBody(collider, body), proxy->shapeToBody)) {
        MarkForBuild(proxy);
        return;
    }
    // Under a rigidbody the fixtures move with it, and TeleportBody deals with that. Only a
    // collider on its own static body is moved below.
    if (body || !proxy->ownBody) return;
    Transform* transform = collider->transform();
    b2Vec2 position = ToB2(transform->position());
    float angle = transform->rotation() * kDeg2Rad;
    const b2Transform& pose = proxy->ownBody->GetTransform();
    if (position == pose.p && std::fabs(angle - pose.q.GetAngle()) < 1e-6f) return;
    proxy->ownBody->SetTransform(position, angle);
    WakeOverlapping(proxy);
}

// Box2D never updates a contact whose dynamic body sleeps, so a new or moved non-dynamic shape
// wakes the sleeping bodies it overlaps.
void WorldState::WakeOverlapping(ColliderProxy* proxy) {
    for (b2Fixture* fixture : proxy->fixtures) {
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            auto visit = [&](b2Fixture* other) {
                b2Body* body = other->GetBody();
                // The cheap tests come first; the exact one is needed because the tree's boxes are
                // larger than the shapes.
                if (body->GetType() == b2_dynamicBody && !body->IsAwake() &&
                    FixturesOverlap(fixture, other)) {
                    body->SetAwake(true);
                }
                // Returning true keeps the query going, so every sleeper in reach is visited.
                return true;
            };
            QueryAdapter<b2QueryCallback, decltype(visit)> query(visit);
            world->QueryAABB(&query, fixture->GetAABB(child));
        }
    }
}

// ---- stepping ----

void WorldState::SyncDirty() {
    if (toBuild.empty()) return;
    deferringMass = true;
    // Builds may queue further colliders. Swapping the queue out keeps this iteration valid, and
    // the outer loop picks up the new entries.
    while (!toBuild.empty()) {
        std::vector<ColliderId> batch;
        batch.swap(toBuild);
        for (ColliderId id : batch) {
            ColliderProxy* proxy = colliders.Get(id);
            if (proxy && proxy->needsBuild) BuildCollider(proxy);
        }
    }
    // Cleared before the masses are released, once no build is left that could hold another.
    deferringMass = false;
    std::vector<BodyId> pending;
    pending.swap(massPending);
    for (BodyId id : pending) {
        // Held by id, so a body that has gone in the meantime is skipped.
        if (BodyProxy* body = bodies.Get(id)) ReleaseMass(body);
    }
}

// Box2D works a body's mass out again after every fixture made or destroyed, which makes a
// rebuild of k colliders cost O(k^2). While they are rebuilt, the body's fixtures carry no density,
// so those passes are cheap, and its mass is worked out once after the last one. Only for a body
// that does not spin: every pass moves a spinning body's velocity by its turn about the shifted
// centre of mass, so skipping passes would round its motion differently.
void WorldState::HoldMass(BodyProxy* proxy) {
    b2Body* body = proxy->body;
    if (proxy->massPending || body->GetType() != b2_dynamicBody || body->GetAngularVelocity() != 0.0f) return;
    proxy->massPending = true;
    massPending.push_back(proxy->self);
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        // SetDensity triggers no mass pass itself, so the body keeps its last mass until a fixture
        // is next made or destroyed.
        if (ColliderOf(fixture)) fixture->SetDensity(0.0f);
    }
}

void WorldState::ReleaseMass(BodyProxy* proxy) {
    // Must be cleared first, since ApplyMass returns at once while it is set. The densities are
    // restored before that call for the same reason: the mass is summed from them.
    proxy->massPending = false;
    for (b2Fixture* fixture = proxy->body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (ColliderProxy* collider = ColliderOf(fixture))
            fixture->SetDensity(collider->owner->material.density);
    }
    ApplyMass(proxy);
}

// Queued builds go first so that bodies have their current colliders, then bodies move, then
// colliders are checked against those bodies. The checks can queue more builds, hence the second
// SyncDirty; joints come last, when bodies and shapes are in place.
void WorldState::SyncTransforms() {
    SyncDirty();
    bodies.ForEach([&](BodyProxy& proxy) {
        if (proxy.transform->changeVersion() != proxy.syncedVersion) TeleportBody(&proxy);
    });
    colliders.ForEach([&](ColliderProxy& proxy) {
        if (proxy.needsBuild) return;
        int layer = proxy.object->layer;
        // An out-of-range layer is ignored and the last valid one stays in force. This runs
        // whether or not the transform has changed.
        if (layer != proxy.layer && layer >= 0 && layer < 32) {
            proxy.layer = layer;
            Refilter(&proxy);
        }
        uint64_t version = proxy.transform->changeVersion();
        if (version != proxy.syncedVersion) {
            proxy.syncedVersion = version;
            CheckPlacement(&proxy);
        }
        proxy.listening = Interested(&proxy);
    });
    SyncDirty();
    BuildJoints();
}

void WorldState::ApplyEffectors() {
    // Bodies already handled by the current effector, so that a body with several colliders, or
    // one touching several areas, is pushed once. It is cleared for each effector, so the pushes
    // of different effectors add up.
    std::vector<BodyProxy*> pushed;
    for (PointEffector2D* effector : effectors) {
        if (!effector->isActiveAndEnabled() || effector->IsDestroyed()) continue;
        Vec2 centre = effector->transform()->position();
        pushed.clear();
        for (const auto& component : effector->gameObject()->AllComponents()) {
            auto* area = dynamic_cast<Collider2D*>(component.get());
            // Only triggers on the effector's own object mark out its area.
            ColliderProxy* source = area && area->isTrigger() ? Find(area) : nullptr;
            if (!source) continue;
            for (b2Fixture* fixture : source->fixtures) {
                for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
                    auto visit = [&](b2Fixture* other) {
                        ColliderProxy* target = ColliderOf(other);
                        // Leaves out the area itself, anything that is not dynamic, and other
                        // colliders on the effector's own body.
                        if (!target || target == source || !IsDynamic(target) || target->body == source->body)
                            return true;
                        BodyProxy* body = BodyOf(target);
                        if (std::find(pushed.begin(), pushed.end(), body) != pushed.end()) return true;
                        if (!LayerMask::Contains(effector->colliderMask, target->layer)) return true;
                        if (!ShouldCollide(source, target) || !FixturesOverlap(fixture, other)) return true;
                        pushed.push_back(body);
                        b2Vec2 away = body->body->GetWorldCenter() - ToB2(centre);
                        float distance = away.Length();
                        if (distance < 1e-6f) return true;  // no direction at the centre itself
                        float magnitude = effector->forceMagnitude;
                        if (effector->forceVariation != 0) {
                            // One draw per pushed body; without variation the random sequence is
                            // not advanced.
                            magnitude += Random::Range(-effector->forceVariation, effector->forceVariation);
                        }
                        // Dividing by the distance makes the direction a unit vector, so the force
                        // does not weaken with range. Magnitude 10 and offset (3, 4) give (10 / 5)
                        // * (3, 4) = (6, 8). A negative magnitude pulls, and true wakes a sleeping
                        // body.
                        body->body->ApplyForceToCenter((magnitude / distance) * away, true);
                        return true;
                    };
                    QueryAdapter<b2QueryCallback, decltype(visit)> query(visit);
                    world->QueryAABB(&query, fixture->GetAABB(child));
                }
            }
        }
    }
}

void WorldState::WriteTransforms() {
    // Bodies under other bodies go last, so that their own pose wins over the one their
    // parent's move gave them.
    std::vector<BodyProxy*> nestedBodies;
    auto write = [&](BodyProxy& proxy) {
        b2Body* body = proxy.body;
        // Sleeping, disabled and static bodies keep their transforms untouched, so their versions
        // do not change either.
        if (!body->IsAwake() || !body->IsEnabled() || body->GetType() == b2_staticBody) return;
        Transform* transform = proxy.transform;
        transform->SetPosition(FromLibrary(body->GetPosition()));
        transform->SetRotation(WrapDegrees(body->GetAngle() * kRad2Deg));
        // Read after both writes, so that the next SyncTransforms does not take this move for an
        // outside edit and teleport the body.
        proxy.syncedVersion = transform->changeVersion();
        for (ColliderId id : proxy.colliders) {
            ColliderProxy* collider = colliders.Get(id);
            // Moving the body also moved its child colliders. Recording their versions spares them
            // a placement check on the next sync.
            collider->syncedVersion =
                collider->transform == transform ? proxy.syncedVersion : collider->transform->changeVersion();
        }
    };
    bodies.ForEach([&](BodyProxy& proxy) {
        if (proxy.nested) {
            nestedBodies.push_back(&proxy);
        } else {
            write(proxy);
        }
    });
    for (BodyProxy* proxy : nestedBodies) write(*proxy);
}

void WorldState::Step(float deltaSeconds) {
    SyncTransforms();
    ++stepCount;
    // Applied only on a change, since turning sleeping off wakes every body in the world.
    if (settings.allowSleeping != appliedAllowSleeping) {
        world->SetAllowSleeping(settings.allowSleeping);
        appliedAllowSleeping = settings.allowSleeping;
    }
    world->SetGravity(ToB2(settings.gravity));
    ApplyEffectors();

    float fastest = 0.0f;
    bodies.ForEach([&](const BodyProxy& proxy) {
        const b2Body* body = proxy.body;
        if (body->IsAwake() && body->GetType() != b2_staticBody) {
            // Holds squared speeds; the one square root is taken after the loop.
            fastest = std::max(fastest, body->GetLinearVelocity().LengthSquared());
        }
    });
    float travel = std::sqrt(fastest) * deltaSeconds;
    // At 100 units per second and 0.05 s the travel is 5, and 5 / 1.8 rounds up to 3 substeps. A
    // world at rest gives 0 and is raised to 1.
    int substeps = std::clamp(static_cast<int>(std::ceil(travel / kSafeTranslationPerStep)), 1, kMaxSubsteps);
    float substep = deltaSeconds / static_cast<float>(substeps);
    for (int i = 0; i < substeps; ++i) {
        world->Step(substep, settings.velocityIterations, settings.positionIterations);
        // Joint reactions describe only the latest substep, so they are checked after each one.
        // Box2D turns its impulses into forces with the inverse of the substep time.
        CheckJointBreaks(1.0f / substep);
    }
    // Automatic clearing is off, so forces left here would act again in the next step.
    world->ClearForces();

    // Poses are written before events go out, so that callbacks read transforms from after the
    // step. Held pairs are settled before stays are collected, and joint breaks are delivered
    // last.
    WriteTransforms();
    RunTriggerPass();
    ReleaseHeldPairs();
    CollectStays();
    DispatchEvents();
    DeliverJointBreaks();
}

}  // namespace detail

PhysicsWorld& PhysicsWorld::Instance() {
    // Never destroyed: components may still leave the world while the program shuts down.
    static PhysicsWorld* instance = new PhysicsWorld();
    return *instance;
}

PhysicsWorld::PhysicsWorld() : worldState(std::make_unique<detail::WorldState>()) {}

// Defined here, where WorldState is a complete type, as the unique_ptr needs that to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnPhysicsStep(float deltaSeconds) {
    worldState->Step(deltaSeconds);
}

void PhysicsWorld::OnSceneUnloaded() {
    // Drops only what is still queued. Bodies and colliders stay registered until their components
    // are removed.
    worldState->pending.Clear();
}

}  // namespace ff
