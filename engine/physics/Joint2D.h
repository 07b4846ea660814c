#pragma once
// Base of the joints. A joint connects the Rigidbody2D on its own object to connectedBody, or to a
// fixed point of the world when there is none. It is rebuilt whenever either body changes type or
// is re-created. A joint whose reaction exceeds breakForce or breakTorque breaks: it raises
// OnJointBreak2D on the JointBreakListener components of its object and is destroyed.
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsLink.h"

namespace ff {

class Rigidbody2D;
class Joint2D;

namespace detail {
struct WorldState;
}  // namespace detail

// Implemented by components that want to hear of a joint on their object breaking.
class JointBreakListener {
public:
    virtual ~JointBreakListener() = default;
    virtual void OnJointBreak2D(Joint2D* brokenJoint) = 0;
};

class Joint2D : public Component {
public:
    Rigidbody2D* connectedBody() const { return connected.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    Rigidbody2D* attachedRigidbody() const;

    Vec2 anchor() const { return settings.anchor; }  // in this object's local space
    void SetAnchor(Vec2 value);
    // In the connected body's local space, or world space without a connected body.
    Vec2 connectedAnchor() const { return settings.connectedAnchor; }
    void SetConnectedAnchor(Vec2 value);
    // When set, the connected anchor is placed where the anchor is when the joint is built.
    bool autoConfigureConnectedAnchor() const { return settings.autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool value);
    bool enableCollision() const { return settings.enableCollision; }  // between the two bodies
    void SetEnableCollision(bool value);

    float breakForce() const { return settings.breakForce; }  // N
    void SetBreakForce(float value);
    float breakTorque() const { return settings.breakTorque; }  // N*m
    void SetBreakTorque(float value);

    Vec2 reactionForce() const;  // N, over the last step
    float reactionTorque() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void MarkJointChanged();
    // Pushes settings that the physics library can change on a live joint.
    virtual void ApplyLiveSettings() {}

private:
    friend struct detail::WorldState;

    struct Settings {
        Vec2 anchor;
        Vec2 connectedAnchor;
        bool autoConfigureConnectedAnchor = true;
        bool enableCollision = false;
        float breakForce = std::numeric_limits<float>::infinity();
        float breakTorque = std::numeric_limits<float>::infinity();
    };

    Settings settings;
    Ref<Rigidbody2D> connected;
    detail::PhysicsLink<detail::JointProxy> link;
};

}  // namespace ff
