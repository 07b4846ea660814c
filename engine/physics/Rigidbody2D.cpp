/*
 * Keeps the body's settings and mirrors them into the Box2D body while one exists. Setters store
 * the value first, so it is kept even outside the world, then push it to the library or hand the
 * proxy to the world state. Getters for motion and pose ask the live body and fall back to the
 * settings or the Transform. Calls that depend on mass have pending collider shapes built first.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/WorldState.h"

namespace ff {

namespace {
// SetMass clamps into this range, so a zero or negative mass becomes 1e-4 kg.
constexpr float kMinMass = 1e-4f;
constexpr float kMaxMass = 1e6f;

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

detail::BodyProxy* ProxyOf(const Rigidbody2D* rigidbody) {
    return detail::World().Find(rigidbody);
}

// The library's body, or null while the Rigidbody2D is not in the world.
b2Body* LibraryBody(const Rigidbody2D* rigidbody) {
    detail::BodyProxy* proxy = ProxyOf(rigidbody);
    return proxy ? proxy->body : nullptr;
}

// Colliders are built lazily; whatever depends on mass or inertia needs them in place first.
void BuildPendingShapes() {
    detail::World().SyncDirty();
}

// The library's body with its shapes built, or null (and nothing built) while not in the world.
b2Body* BuiltLibraryBody(const Rigidbody2D* rigidbody) {
    if (!LibraryBody(rigidbody)) return nullptr;
    BuildPendingShapes();
    // Looked up again rather than kept from the check above, so the pointer reflects the world
    // after the build.
    return LibraryBody(rigidbody);
}
}  // namespace

void Rigidbody2D::OnEnable() {
    detail::World().AddBody(this);
}

void Rigidbody2D::OnDisable() {
    detail::World().RemoveBody(this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (settings.type == type) return;
    settings.type = type;
    if (detail::BodyProxy* proxy = ProxyOf(this)) detail::World().ApplyBodyType(proxy);
}

float Rigidbody2D::mass() const {
    BuildPendingShapes();
    b2Body* body = LibraryBody(this);
    // Only auto mass reads the library's figure. Otherwise the stored setting is the answer, so a
    // static body, which has no mass in Box2D, still reports the mass it was given.
    if (body && settings.useAutoMass) return body->GetMass();
    return settings.mass;
}

void Rigidbody2D::SetMass(float kilograms) {
    settings.mass = std::clamp(kilograms, kMinMass, kMaxMass);
    if (detail::BodyProxy* proxy = ProxyOf(this)) detail::World().ApplyMass(proxy);
}

void Rigidbody2D::SetUseAutoMass(bool value) {
    settings.useAutoMass = value;
    if (detail::BodyProxy* proxy = ProxyOf(this)) detail::World().ApplyMass(proxy);
}

void Rigidbody2D::SetGravityScale(float scale) {
    settings.gravityScale = scale;
    if (b2Body* body = LibraryBody(this)) body->SetGravityScale(scale);
}

void Rigidbody2D::SetDrag(float value) {
    // A negative damping would speed the body up instead of slowing it, so it is clamped to zero.
    settings.drag = std::max(0.0f, value);
    if (b2Body* body = LibraryBody(this)) body->SetLinearDamping(settings.drag);
}

void Rigidbody2D::SetAngularDrag(float value) {
    settings.angularDrag = std::max(0.0f, value);
    if (b2Body* body = LibraryBody(this)) body->SetAngularDamping(settings.angularDrag);
}

Vec2 Rigidbody2D::velocity() const {
    b2Body* body = LibraryBody(this);
    return body ? detail::FromLibrary(body->GetLinearVelocity()) : settings.velocity;
}

void Rigidbody2D::SetVelocity(Vec2 value) {
    settings.velocity = value;
    if (b2Body* body = LibraryBody(this)) body->SetLinearVelocity(ToB2(value));
}

float Rigidbody2D::angularVelocity() const {
    b2Body* body = LibraryBody(this);
    return body ? body->GetAngularVelocity() * kRad2Deg : settings.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (freezeRotation()) degreesPerSecond = 0;  // the library would still turn a fixed-rotation body
    settings.angularVelocity = degreesPerSecond;
    // Degrees on this side, radians in the library: 180 becomes about 3.14 rad/s.
    if (b2Body* body = LibraryBody(this)) body->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::SetConstraints(int flags) {
    // Bits outside the three freeze flags are dropped, so 12 (binary 1100) is stored as 4,
    // kFreezeRotation.
    settings.constraints = flags & kFreezeAll;
    if (detail::BodyProxy* proxy = ProxyOf(this)) detail::World().ApplyConstraints(proxy);
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    // Touches the rotation bit alone: with 3 stored, true gives 7 and a later false gives 3 again,
    // so position freezes survive.
    SetConstraints(value ? settings.constraints | kFreezeRotation : settings.constraints & ~kFreezeRotation);
}

void Rigidbody2D::SetSimulated(bool value) {
    settings.simulated = value;
    if (detail::BodyProxy* proxy = ProxyOf(this)) detail::World().SetSimulated(proxy, value);
}

Vec2 Rigidbody2D::position() const {
    b2Body* body = LibraryBody(this);
    return body ? detail::FromLibrary(body->GetPosition()) : transform()->position();
}

float Rigidbody2D::rotation() const {
    b2Body* body = LibraryBody(this);
    return body ? body->GetAngle() * kRad2Deg : transform()->rotation();
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    BuildPendingShapes();
    b2Body* body = LibraryBody(this);
    return body ? detail::FromLibrary(body->GetWorldCenter()) : transform()->position();
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    b2Body* body = BuiltLibraryBody(this);
    if (!body) return;
    if (mode == ForceMode2D::Force) {
        // The true wakes a sleeping body; without it Box2D would ignore the force on a body that
        // is asleep.
        body->ApplyForceToCenter(ToB2(force), true);
    } else {
        body->ApplyLinearImpulseToCenter(ToB2(force), true);
    }
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPosition, ForceMode2D mode) {
    b2Body* body = BuiltLibraryBody(this);
    if (!body) return;
    if (mode == ForceMode2D::Force) {
        // A point away from the centre of mass adds torque too, so that centre has to be current
        // before the call.
        body->ApplyForce(ToB2(force), ToB2(worldPosition), true);
    } else {
        body->ApplyLinearImpulse(ToB2(force), ToB2(worldPosition), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* body = BuiltLibraryBody(this);
    if (!body) return;
    if (mode == ForceMode2D::Force) {
        body->ApplyTorque(torque, true);
    } else {
        body->ApplyAngularImpulse(torque, true);
    }
}

void Rigidbody2D::Sleep() {
    // In Box2D this also zeroes the velocities and pending forces, so waking the body later does
    // not resume its motion.
    if (b2Body* body = LibraryBody(this)) body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (b2Body* body = LibraryBody(this)) body->SetAwake(true);
}

bool Rigidbody2D::IsSleeping() const {
    b2Body* body = LibraryBody(this);
    // A body outside the world counts as sleeping.
    return !body || !body->IsAwake();
}

}  // namespace ff
