#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/WorldState.h"

namespace ff {

namespace {
constexpr float kMinMass = 1e-4f;
constexpr float kMaxMass = 1e6f;

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

// Colliders are built lazily; whatever depends on mass or inertia needs them in place first.
void BuildPendingShapes() {
    detail::World().SyncDirty();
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
    if (link) detail::World().ApplyBodyType(link.get());
}

float Rigidbody2D::mass() const {
    BuildPendingShapes();
    if (link && settings.useAutoMass) return link->body->GetMass();
    return settings.mass;
}

void Rigidbody2D::SetMass(float kilograms) {
    settings.mass = std::clamp(kilograms, kMinMass, kMaxMass);
    if (link) detail::World().ApplyMass(link.get());
}

void Rigidbody2D::SetUseAutoMass(bool value) {
    settings.useAutoMass = value;
    if (link) detail::World().ApplyMass(link.get());
}

void Rigidbody2D::SetGravityScale(float scale) {
    settings.gravityScale = scale;
    if (link) link->body->SetGravityScale(scale);
}

void Rigidbody2D::SetDrag(float value) {
    settings.drag = std::max(0.0f, value);
    if (link) link->body->SetLinearDamping(settings.drag);
}

void Rigidbody2D::SetAngularDrag(float value) {
    settings.angularDrag = std::max(0.0f, value);
    if (link) link->body->SetAngularDamping(settings.angularDrag);
}

Vec2 Rigidbody2D::velocity() const {
    return link ? detail::FromLibrary(link->body->GetLinearVelocity()) : settings.velocity;
}

void Rigidbody2D::SetVelocity(Vec2 value) {
    settings.velocity = value;
    if (link) link->body->SetLinearVelocity(ToB2(value));
}

float Rigidbody2D::angularVelocity() const {
    return link ? link->body->GetAngularVelocity() * kRad2Deg : settings.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (freezeRotation()) degreesPerSecond = 0;  // the library would still turn a fixed-rotation body
    settings.angularVelocity = degreesPerSecond;
    if (link) link->body->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::SetConstraints(int flags) {
    settings.constraints = flags & kFreezeAll;
    if (link) detail::World().ApplyConstraints(link.get());
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    SetConstraints(value ? settings.constraints | kFreezeRotation : settings.constraints & ~kFreezeRotation);
}

void Rigidbody2D::SetSimulated(bool value) {
    settings.simulated = value;
    if (link) detail::World().SetSimulated(link.get(), value);
}

Vec2 Rigidbody2D::position() const {
    return link ? detail::FromLibrary(link->body->GetPosition()) : transform()->position();
}

float Rigidbody2D::rotation() const {
    return link ? link->body->GetAngle() * kRad2Deg : transform()->rotation();
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    BuildPendingShapes();
    return link ? detail::FromLibrary(link->body->GetWorldCenter()) : transform()->position();
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!link) return;
    BuildPendingShapes();
    if (mode == ForceMode2D::Force) {
        link->body->ApplyForceToCenter(ToB2(force), true);
    } else {
        link->body->ApplyLinearImpulseToCenter(ToB2(force), true);
    }
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPosition, ForceMode2D mode) {
    if (!link) return;
    BuildPendingShapes();
    if (mode == ForceMode2D::Force) {
        link->body->ApplyForce(ToB2(force), ToB2(worldPosition), true);
    } else {
        link->body->ApplyLinearImpulse(ToB2(force), ToB2(worldPosition), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!link) return;
    BuildPendingShapes();
    if (mode == ForceMode2D::Force) {
        link->body->ApplyTorque(torque, true);
    } else {
        link->body->ApplyAngularImpulse(torque, true);
    }
}

void Rigidbody2D::Sleep() {
    if (link) link->body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (link) link->body->SetAwake(true);
}

bool Rigidbody2D::IsSleeping() const {
    return !link || !link->body->IsAwake();
}

}  // namespace ff
