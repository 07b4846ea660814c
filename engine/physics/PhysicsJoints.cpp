// Joints: built once both bodies exist, rebuilt when either changes, broken by force.
#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/WorldState.h"

namespace ff::detail {

namespace {

// Keeps a JointProxy for each Joint2D and builds the matching Box2D joint from it. A change to a
// body only flags its joints through MarkJointsOf, and BuildJoints later rebuilds the flagged
// ones. CheckJointBreaks compares reactions with the limits and queues broken joints, and
// DeliverJointBreaks then tells listeners and destroys the component.
b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

}  // namespace

// Creates only the proxy and links it; the Box2D joint is made by BuildJoint.
void WorldState::AddJoint(Joint2D* joint) {
    EnsureRegistered();
    JointProxy& proxy = joints.Create();
    proxy.owner = joint;
    joint->link.id = proxy.self;
}

void WorldState::RemoveJoint(Joint2D* joint) {
    JointProxy* proxy = Find(joint);
    if (!proxy) return;
    DestroyJoint(proxy);
    joints.Destroy(proxy->self);
    // Clearing the id makes a second removal find no proxy and return.
    joint->link.id = {};
}

void WorldState::DestroyJoint(JointProxy* proxy) {
    if (!proxy->joint) return;
    world->DestroyJoint(proxy->joint);
    proxy->joint = nullptr;
}

void WorldState::MarkJointsOf(const Rigidbody2D* rigidbody) {
    joints.ForEach([&](JointProxy& proxy) {
        Joint2D* joint = proxy.owner;
        // A joint depends on the body of its own object and on the connected one, so a change to
        // either flags it.
        if (joint->gameObject() == rigidbody->gameObject() || joint->connected.Get() == rigidbody) {
            proxy.needsBuild = true;
        }
    });
}

void WorldState::BuildJoints() {
    joints.ForEach([&](JointProxy& proxy) {
        if (proxy.needsBuild) BuildJoint(&proxy);
    });
}

void WorldState::BuildJoint(JointProxy* proxy) {
    DestroyJoint(proxy);
    // Cleared before the early returns, so a joint that cannot be built now is not retried on each
    // call but waits until it is flagged again.
    proxy->needsBuild = false;
    if (proxy->broken) return;
    Joint2D* joint = proxy->owner;
    Rigidbody2D* own = joint->attachedRigidbody();
    BodyProxy* ownProxy = own ? Find(own) : nullptr;
    if (!ownProxy) {
        Log::Warning("Joint on \"", joint->gameObject()->name,
                     "\" needs a simulated Rigidbody2D on its object");
        return;
    }
    Rigidbody2D* other = joint->connected.Get();
    BodyProxy* otherProxy = other ? Find(other) : nullptr;
    if (other && !otherProxy) return;  // built once the connected body is in the world
    Joint2D::Settings& s = joint->settings;
    // The old anchor was local to a body that is gone and means nothing in world space, so it is
    // worked out afresh from the joint's own anchor.
    if (proxy->lostConnectedBody && !other) s.autoConfigureConnectedAnchor = true;
    proxy->lostConnectedBody = false;

    b2Body* bodyB = ownProxy->body;
    b2Body* bodyA = otherProxy ? otherProxy->body : anchorBody;
    Vec2 anchorWorld = own->transform()->TransformPoint(s.anchor);
    if (s.autoConfigureConnectedAnchor) {
        // Makes both anchors coincide. With the own anchor at world (3, 3) and an unrotated,
        // unscaled connected body at (5, 3), the result is (-2, 0); with no connected body it is
        // the world point (3, 3).
        s.connectedAnchor = other ? other->transform()->InverseTransformPoint(anchorWorld) : anchorWorld;
    }
    Vec2 connectedWorld = other ? other->transform()->TransformPoint(s.connectedAnchor) : s.connectedAnchor;
    b2Vec2 localA = bodyA->GetLocalPoint(ToB2(connectedWorld));
    b2Vec2 localB = bodyB->GetLocalPoint(ToB2(anchorWorld));
    // The bodies' present relative angle becomes the joint's zero: B at 30 degrees and A at 10
    // give 20, held in radians.
    float referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();

    // Hinges and fixed joints share every field they are built from.
    auto create = [&](auto def) {
        def.bodyA = bodyA;
        def.bodyB = bodyB;
        def.localAnchorA = localA;
        def.localAnchorB = localB;
        def.referenceAngle = referenceAngle;
        def.collideConnected = s.enableCollision;
        def.userData.pointer = proxy->self.Packed();
        proxy->joint = world->CreateJoint(&def);
    };
    if (auto* hinge = dynamic_cast<HingeJoint2D*>(joint)) {
        create(b2RevoluteJointDef{});
        // Runs after create, once proxy->joint is set.
        hinge->ApplyLiveSettings();
        return;
    }
    create(b2WeldJointDef{});
}

void WorldState::CheckJointBreaks(float inverseStep) {
    joints.ForEach([&](JointProxy& proxy) {
        if (!proxy.joint) return;
        // Box2D stores impulses, and the inverse step turns them into forces: an impulse of 2 at
        // 50 steps per second is a force of 100.
        proxy.reactionForce = FromLibrary(proxy.joint->GetReactionForce(inverseStep));
        proxy.reactionTorque = proxy.joint->GetReactionTorque(inverseStep);
        const Joint2D::Settings& s = proxy.owner->settings;
        // A reaction equal to its limit still holds; exceeding either limit breaks the joint.
        if (proxy.reactionForce.Length() <= s.breakForce &&
            std::fabs(proxy.reactionTorque) <= s.breakTorque) {
            return;
        }
        DestroyJoint(&proxy);
        // Keeps BuildJoint from recreating the joint before its component is destroyed.
        proxy.broken = true;
        brokenJoints.push_back(proxy.owner);
    });
}

void WorldState::DeliverJointBreaks() {
    if (brokenJoints.empty()) return;
    std::vector<Ref<Joint2D>> broken;
    // Breaks queued while listeners run land in the emptied list and wait for the next call.
    broken.swap(brokenJoints);
    for (const Ref<Joint2D>& handle : broken) {
        Joint2D* joint = handle.Get();
        if (!joint) continue;
        const auto& components = joint->gameObject()->AllComponents();
        for (size_t i = 0; i < components.size(); ++i) {
            Component* component = components[i].get();
            if (component->IsDestroyed()) continue;
            if (auto* listener = dynamic_cast<JointBreakListener*>(component))
                listener->OnJointBreak2D(joint);
        }
        // Comes after the listeners, so that they still receive a live joint.
        Destroy(joint);
    }
}

}  // namespace ff::detail
