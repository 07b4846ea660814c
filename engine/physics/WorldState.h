#pragma once
// Shared state of the physics world, for the engine/physics sources only (game code uses the
// component headers and Physics2D). Box2D types appear here only as forward declarations.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/ProxyPool.h"
#include "engine/physics/Rigidbody2D.h"

class b2Body;
class b2Contact;
class b2Fixture;
class b2Joint;
class b2World;

namespace ff {
class PointEffector2D;
}

namespace ff::detail {

struct PairRecord;

// Adapts a callable to the library's AABB query callback interface.
template <class Interface, class Callable>
struct QueryAdapter final : Interface {
    explicit QueryAdapter(Callable callable) : call(std::move(callable)) {}
    bool ReportFixture(b2Fixture* fixture) override { return call(fixture); }
    Callable call;
};

inline Vec2 FromLibrary(const auto& v) {
    return {v.x, v.y};
}

// Whether an object carries components that may want contact callbacks (anything besides the
// transform and physics components), refreshed when its component list changes.
struct ListenerCache {
    uint64_t componentsVersion = std::numeric_limits<uint64_t>::max();  // of the object, when learned
    bool listens = false;
};

// Proxies name each other by id: their pools move when they grow. The library's user data holds
// the packed id of a body's, fixture's or joint's proxy.
struct BodyProxy {
    BodyId self;
    Rigidbody2D* owner = nullptr;
    Transform* transform = nullptr;  // the owner's, kept at hand for the per-step syncs
    b2Body* body = nullptr;
    b2Joint* axisLock = nullptr;  // holds a frozen x and/or y position
    std::vector<ColliderId> colliders;
    uint64_t syncedVersion = 0;  // transform version that matches the body's pose
    bool nested = false;         // an ancestor object carries a body too: written after the others
    bool massPending = false;    // its fixtures' densities are held at 0 until ReleaseMass
};

struct ColliderProxy {
    ColliderId self;
    Collider2D* owner = nullptr;
    GameObject* object = nullptr;  // the owner's object and transform, for the per-step syncs
    Transform* transform = nullptr;
    uint32_t serial = 0;  // order of creation, never reused: a pair's side a is the older one
    BodyId body;          // none: the collider has its own static body
    b2Body* ownBody = nullptr;
    std::vector<b2Fixture*> fixtures;
    std::vector<PairRecord*> pairs;
    Affine2 shapeToBody;         // collider space to body space at the last build
    uint64_t syncedVersion = 0;  // transform version at the last placement check
    int layer = 0;               // as seen by the contact filter
    bool needsBuild = true;
    bool hasIgnores = false;
    bool inTriggerPass = false;
    bool listening = false;  // Interested(), refreshed before every step
    ListenerCache objectListeners;
    ListenerCache bodyListeners;
};

// Two colliders that touch: through one or more library contacts and/or the engine's overlap pass.
struct PairRecord {
    ColliderId a;  // the lower serial
    ColliderId b;
    uint64_t key = 0;
    std::vector<b2Contact*> contacts;
    bool passTouching = false;
    uint32_t passStep = 0;
    uint32_t beganStep = 0;
    // Kept for a step while its shapes are rebuilt or its body changes type, so that contacts
    // that come straight back do not look like an exit and a new enter.
    bool held = false;
    uint32_t heldSince = 0;
    bool trigger = false;

    bool Touching() const { return !contacts.empty() || passTouching || held; }
};

struct JointProxy {
    JointId self;
    Joint2D* owner = nullptr;
    b2Joint* joint = nullptr;
    bool needsBuild = true;
    bool broken = false;
    bool lostConnectedBody = false;  // the connected body went away: hold on to the world instead
    Vec2 reactionForce;
    float reactionTorque = 0.0f;
};

enum class ContactPhase { Enter, Stay, Exit };

struct ContactEvent {
    ContactPhase phase = ContactPhase::Enter;
    bool trigger = false;
    Ref<Collider2D> a, b;
    Collider2D* rawA = nullptr;  // used only when the event is delivered at once
    Collider2D* rawB = nullptr;
    uint32_t firstPoint = 0;  // contact points seen from a, in EventBuffer::points
    uint32_t pointCount = 0;
    Vec2 velocityBMinusA;
};

struct EventBuffer {
    std::vector<ContactEvent> events;
    std::vector<ContactPoint2D> points;
    void Clear() {
        events.clear();
        points.clear();
    }
};

struct WorldState {
    WorldState();
    ~WorldState();
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    // Registers the system with the engine; a world left empty (after an engine restart or a
    // scene change that kept no physics objects) is first made afresh, with compact pools.
    void EnsureRegistered();
    void CreateLibraryWorld();

    // The live proxy of a component, or null while it is not in the world.
    BodyProxy* Find(const Rigidbody2D* rigidbody) { return bodies.Get(rigidbody->link.id); }
    ColliderProxy* Find(const Collider2D* collider) { return colliders.Get(collider->link.id); }
    JointProxy* Find(const Joint2D* joint) { return joints.Get(joint->link.id); }
    // The proxy a fixture was made for; null for fixtures of no collider.
    ColliderProxy* ColliderOf(b2Fixture* fixture);
    BodyProxy* BodyOf(const ColliderProxy* proxy) { return bodies.Get(proxy->body); }
    Rigidbody2D* RigidbodyOf(const ColliderProxy* proxy);

    // Bodies (PhysicsWorld.cpp).
    void AddBody(Rigidbody2D* rigidbody);
    void RemoveBody(Rigidbody2D* rigidbody);
    void ApplyBodyType(BodyProxy* proxy);
    void ApplyMass(BodyProxy* proxy);
    void HoldMass(BodyProxy* proxy);
    void ReleaseMass(BodyProxy* proxy);
    void ApplyConstraints(BodyProxy* proxy);
    void SetSimulated(BodyProxy* proxy, bool value);
    void TeleportBody(BodyProxy* proxy);
    bool IsDynamic(const ColliderProxy* proxy);

    // Colliders (PhysicsWorld.cpp).
    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider);
    void MarkForBuild(ColliderProxy* proxy);
    void BuildCollider(ColliderProxy* proxy);
    // With holdPairs, touching pairs wait a step for their contacts to come back.
    void DestroyFixtures(ColliderProxy* proxy, bool holdPairs);
    void CreateFixtures(ColliderProxy* proxy, b2Body* host);
    b2Body* HostOf(const ColliderProxy* proxy);
    void RefreshMaterial(ColliderProxy* proxy);
    void Refilter(ColliderProxy* proxy);
    BodyProxy* LinkedBodyOn(const GameObject* object);
    BodyProxy* FindOwnerBody(const Collider2D* collider);
    Affine2 ShapeToBody(const Collider2D* collider, const BodyProxy* body) const;
    void CheckPlacement(ColliderProxy* proxy);
    void WakeOverlapping(ColliderProxy* proxy);

    // Stepping (PhysicsWorld.cpp).
    void SyncDirty();
    void SyncTransforms();
    void Step(float deltaSeconds);
    void WriteTransforms();
    void ApplyEffectors();

    // Contacts (PhysicsContacts.cpp).
    bool ShouldCollide(const ColliderProxy* a, const ColliderProxy* b) const;
    ColliderProxy& SideA(const PairRecord* pair) { return *colliders.Get(pair->a); }
    ColliderProxy& SideB(const PairRecord* pair) { return *colliders.Get(pair->b); }
    PairRecord* FindPair(const ColliderProxy* a, const ColliderProxy* b) const;
    PairRecord* FindOrCreatePair(ColliderProxy* a, ColliderProxy* b);
    void OnContactBegan(b2Contact* contact);
    void OnContactEnded(b2Contact* contact);
    void BeginPair(PairRecord* pair, b2Contact* contact);
    void EndPair(PairRecord* pair);
    void RemovePair(PairRecord* pair);
    void LoseTouch(PairRecord* pair);  // ends the pair, or holds it while holdingPairs
    void ReleaseHeldPairs();
    void EndPassPairs(ColliderProxy* proxy);
    void UpdateTriggerPass(ColliderProxy* proxy);
    void RunTriggerPass();
    void CollectStays();
    void DispatchEvents();
    bool Interested(ColliderProxy* proxy);
    void RecordEvent(PairRecord* pair, ContactPhase phase, b2Contact* only);
    void Deliver(const EventBuffer& buffer, const ContactEvent& event, bool immediate);
    // Runs removal work and delivers the exits it causes at once, while both sides still exist.
    template <class Work>
    void WithImmediateExits(Work&& work) {
        EventBuffer local;
        EventBuffer* outer = exitSink;
        exitSink = &local;
        work();
        exitSink = outer;
        for (const ContactEvent& event : local.events) Deliver(local, event, true);
    }

    // Joints (PhysicsJoints.cpp).
    void AddJoint(Joint2D* joint);
    void RemoveJoint(Joint2D* joint);
    void DestroyJoint(JointProxy* proxy);
    void BuildJoint(JointProxy* proxy);
    void MarkJointsOf(const Rigidbody2D* rigidbody);
    void BuildJoints();
    void CheckJointBreaks(float inverseStep);
    void DeliverJointBreaks();

    // Pair ignores by collider identity, so they survive disabling.
    static std::pair<uint64_t, uint64_t> IgnoreKey(const Collider2D* a, const Collider2D* b);
    bool Ignored(const Collider2D* a, const Collider2D* b) const;
    void ForgetIgnores(const Collider2D* collider);

    b2World* world = nullptr;
    b2Body* anchorBody = nullptr;  // static body at the origin for world-anchored joints
    std::shared_ptr<void> relay;   // the library's contact filter and listener
    Physics2DSettings settings;
    bool appliedAllowSleeping = true;
    bool worldUsed = false;
    std::array<uint32_t, 32> layerCollides{};

    ProxyPool<BodyProxy> bodies;
    ProxyPool<ColliderProxy> colliders;
    ProxyPool<JointProxy> joints;
    std::vector<ColliderId> toBuild;  // ids of colliders gone since are skipped
    // While colliders are rebuilt, a body's mass may wait to be worked out once after the last.
    bool deferringMass = false;
    std::vector<BodyId> massPending;
    std::vector<ColliderId> triggerPass;
    std::vector<PointEffector2D*> effectors;
    std::vector<Ref<Joint2D>> brokenJoints;
    uint32_t nextColliderSerial = 1;
    uint32_t stepCount = 0;

    // A pair lives as long as its two colliders touch; both are in the world while it does.
    std::unordered_map<uint64_t, std::unique_ptr<PairRecord>> pairIndex;
    std::vector<PairRecord*> passPairs;
    std::vector<PairRecord*> heldPairs;
    bool holdingPairs = false;

    std::set<std::pair<uint64_t, uint64_t>> ignoredPairs;
    std::unordered_map<uint64_t, int> ignoreCounts;  // collider instance id -> pairs it is in

    EventBuffer pending;     // filled during a step and by changes between steps
    EventBuffer delivering;  // the batch being delivered
    EventBuffer* exitSink = nullptr;
    Collision2D scratchCollision;
    int deliveryDepth = 0;
};

WorldState& World();

}  // namespace ff::detail
