/*
 * Keeps the motor and limit settings in the component and copies them to the Box2D joint while one
 * exists. Each setter stores its value and then applies the whole set, so no rebuild is requested.
 */
#include "engine/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include "engine/physics/WorldState.h"

namespace ff {

namespace {
// Null while the hinge has no proxy or its joint is not built; callers must check.
b2RevoluteJoint* Revolute(const HingeJoint2D* hinge) {
    const detail::JointProxy* proxy = detail::World().Find(hinge);
    return proxy && proxy->joint ? static_cast<b2RevoluteJoint*>(proxy->joint) : nullptr;
}
}  // namespace

void HingeJoint2D::SetUseMotor(bool value) {
    hinge.useMotor = value;
    ApplyLiveSettings();
}

void HingeJoint2D::SetMotor(JointMotor2D value) {
    hinge.motor = value;
    ApplyLiveSettings();
}

void HingeJoint2D::SetUseLimits(bool value) {
    hinge.useLimits = value;
    ApplyLiveSettings();
}

void HingeJoint2D::SetLimits(JointAngleLimits2D value) {
    hinge.limits = value;
    ApplyLiveSettings();
}

void HingeJoint2D::ApplyLiveSettings() {
    b2RevoluteJoint* joint = Revolute(this);
    if (!joint) return;
    joint->EnableMotor(hinge.useMotor);
    // Box2D works in radians: 90 degrees/s becomes about 1.571 rad/s.
    joint->SetMotorSpeed(hinge.motor.motorSpeed * kDeg2Rad);
    joint->SetMaxMotorTorque(hinge.motor.maxMotorTorque);
    // SetLimits requires lower <= upper, so limits given as 30 and -30 are sorted first.
    float lower = std::min(hinge.limits.min, hinge.limits.max) * kDeg2Rad;
    float upper = std::max(hinge.limits.min, hinge.limits.max) * kDeg2Rad;
    joint->SetLimits(lower, upper);
    joint->EnableLimit(hinge.useLimits);
}

float HingeJoint2D::jointAngle() const {
    b2RevoluteJoint* joint = Revolute(this);
    return joint ? joint->GetJointAngle() * kRad2Deg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    b2RevoluteJoint* joint = Revolute(this);
    return joint ? joint->GetJointSpeed() * kRad2Deg : 0.0f;
}

}  // namespace ff
