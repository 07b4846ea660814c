#pragma once
// A physics body. Colliders on its object and on child objects without a body of their own belong
// to it. Its Transform follows the simulation after every step; moving the Transform moves the body.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsLink.h"

namespace ff {

namespace detail {
struct WorldState;
}  // namespace detail

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

enum class ForceMode2D {
    Force,    // N, spread over the coming step
    Impulse,  // N*s, applied at once
};

// Bit flags for Rigidbody2D::SetConstraints.
enum RigidbodyConstraints2D : int {
    kConstraintsNone = 0,
    kFreezePositionX = 1,
    kFreezePositionY = 2,
    kFreezePosition = 3,
    kFreezeRotation = 4,
    kFreezeAll = 7,
};

class Rigidbody2D : public Component {
public:
    // Changing the type keeps mass, drag and the other settings; joints on the body are rebuilt.
    RigidbodyType2D bodyType() const { return settings.type; }
    void SetBodyType(RigidbodyType2D type);

    float mass() const;  // kg
    void SetMass(float kilograms);
    // When set, the mass comes from the colliders' densities and areas instead of mass().
    bool useAutoMass() const { return settings.useAutoMass; }
    void SetUseAutoMass(bool value);

    float gravityScale() const { return settings.gravityScale; }
    void SetGravityScale(float scale);
    float drag() const { return settings.drag; }  // linear damping, 1/s
    void SetDrag(float value);
    float angularDrag() const { return settings.angularDrag; }  // 1/s
    void SetAngularDrag(float value);

    Vec2 velocity() const;  // units/s
    void SetVelocity(Vec2 value);
    float angularVelocity() const;  // degrees/s, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);

    int constraints() const { return settings.constraints; }
    void SetConstraints(int flags);
    bool freezeRotation() const { return (settings.constraints & kFreezeRotation) != 0; }
    void SetFreezeRotation(bool value);

    // A body that is not simulated keeps its state but takes no part in contacts or queries.
    bool simulated() const { return settings.simulated; }
    void SetSimulated(bool value);

    Vec2 position() const;   // world position of the body's origin
    float rotation() const;  // degrees
    Vec2 worldCenterOfMass() const;

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPosition, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);  // N*m (or N*m*s), CCW

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct detail::WorldState;

    struct Settings {
        RigidbodyType2D type = RigidbodyType2D::Dynamic;
        float mass = 1.0f;
        bool useAutoMass = false;
        float gravityScale = 1.0f;
        float drag = 0.0f;
        float angularDrag = 0.05f;
        Vec2 velocity;
        float angularVelocity = 0.0f;  // degrees/s
        int constraints = kConstraintsNone;
        bool simulated = true;
    };

    Settings settings;
    detail::PhysicsLink<detail::BodyProxy> link;
};

}  // namespace ff
