#pragma once
#include "engine/physics/Joint2D.h"

namespace ff {

struct JointMotor2D {
    float motorSpeed = 0.0f;          // degrees/s
    float maxMotorTorque = 10000.0f;  // N*m
};

struct JointAngleLimits2D {
    float min = 0.0f;  // degrees, relative to the angle when the joint was built
    float max = 359.0f;
};

// Lets the body turn about the anchor relative to the connected body.
class HingeJoint2D : public Joint2D {
public:
    bool useMotor() const { return hinge.useMotor; }
    void SetUseMotor(bool value);
    JointMotor2D motor() const { return hinge.motor; }
    void SetMotor(JointMotor2D value);
    bool useLimits() const { return hinge.useLimits; }
    void SetUseLimits(bool value);
    JointAngleLimits2D limits() const { return hinge.limits; }
    void SetLimits(JointAngleLimits2D value);

    float jointAngle() const;  // degrees of this body relative to the connected one
    float jointSpeed() const;  // degrees/s

private:
    friend struct detail::WorldState;
    void ApplyLiveSettings() override;

    struct Hinge {
        bool useMotor = false;
        JointMotor2D motor;
        bool useLimits = false;
        JointAngleLimits2D limits;
    };
    Hinge hinge;
};

}  // namespace ff
