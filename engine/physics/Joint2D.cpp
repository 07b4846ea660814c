/*
 * Stores the joint settings in the component and reaches the built joint through a proxy that is
 * added on enable and removed on disable. Changes to the bodies, anchors or collision flag the
 * proxy for rebuilding, whereas the break limits are only stored.
 */
#include "engine/physics/Joint2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WorldState.h"

namespace ff {

void Joint2D::OnEnable() {
    detail::World().AddJoint(this);
}

void Joint2D::OnDisable() {
    detail::World().RemoveJoint(this);
}

void Joint2D::MarkJointChanged() {
    if (detail::JointProxy* proxy = detail::World().Find(this)) proxy->needsBuild = true;
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    connected = body;
    // Choosing a body by hand, even null, clears the lost mark before the rebuild is requested.
    if (detail::JointProxy* proxy = detail::World().Find(this)) proxy->lostConnectedBody = false;
    MarkJointChanged();
}

Rigidbody2D* Joint2D::attachedRigidbody() const {
    return GetComponent<Rigidbody2D>();
}

void Joint2D::SetAnchor(Vec2 value) {
    settings.anchor = value;
    MarkJointChanged();
}

void Joint2D::SetConnectedAnchor(Vec2 value) {
    settings.connectedAnchor = value;
    // An explicit anchor switches automatic placement off, or the next build would replace it.
    settings.autoConfigureConnectedAnchor = false;
    MarkJointChanged();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool value) {
    settings.autoConfigureConnectedAnchor = value;
    MarkJointChanged();
}

void Joint2D::SetEnableCollision(bool value) {
    settings.enableCollision = value;
    MarkJointChanged();
}

void Joint2D::SetBreakForce(float value) {
    settings.breakForce = value;
}

void Joint2D::SetBreakTorque(float value) {
    settings.breakTorque = value;
}

Vec2 Joint2D::reactionForce() const {
    const detail::JointProxy* proxy = detail::World().Find(this);
    // The force is kept in the proxy, so a joint without one reports zero.
    return proxy ? proxy->reactionForce : Vec2{};
}

float Joint2D::reactionTorque() const {
    const detail::JointProxy* proxy = detail::World().Find(this);
    return proxy ? proxy->reactionTorque : 0.0f;
}

}  // namespace ff
