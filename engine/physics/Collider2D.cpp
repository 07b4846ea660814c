/*
 * Connects a collider component to its proxy in the physics world, which holds the fixtures and
 * the contact pairs. Enabling adds the collider there and disabling removes it, so the other
 * methods look the proxy up and cope with finding none. Shape changes are queued for a later
 * build, while material changes refresh an existing proxy at once. Queries about shape and body
 * build what is pending first; the touching queries read the recorded pairs as they stand.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/WorldState.h"

namespace ff {

namespace {

void RefreshMaterial(const Collider2D* collider) {
    detail::WorldState& state = detail::World();
    if (detail::ColliderProxy* proxy = state.Find(collider)) state.RefreshMaterial(proxy);
}

// With pending shapes built first, so that queries answer for what the next step will see.
detail::ColliderProxy* BuiltProxy(const Collider2D* collider) {
    detail::WorldState& state = detail::World();
    state.SyncDirty();
    return state.Find(collider);
}

}  // namespace

void Collider2D::OnEnable() {
    detail::World().AddCollider(this);
}

void Collider2D::OnDisable() {
    detail::World().RemoveCollider(this);
}

void Collider2D::OnDestroy() {
    // Ignored pairs are stored in the world and not in the proxy, so they can exist for a disabled
    // collider and need their own clean-up.
    detail::World().ForgetIgnores(this);
}

void Collider2D::MarkShapeChanged() {
    detail::WorldState& state = detail::World();
    if (detail::ColliderProxy* proxy = state.Find(this)) state.MarkForBuild(proxy);
}

void Collider2D::SetIsTrigger(bool value) {
    // Setting the same value again must not destroy the fixtures and raise exit callbacks.
    if (material.isTrigger == value) return;
    material.isTrigger = value;
    detail::WorldState& state = detail::World();
    detail::ColliderProxy* proxy = state.Find(this);
    if (!proxy) return;
    // Solid contacts end and trigger overlaps begin (or the reverse): not a pair to keep.
    state.WithImmediateExits([&] { state.DestroyFixtures(proxy, false); });
    // The exit callbacks may have disabled this collider or made others (moving the pool).
    if ((proxy = state.Find(this))) state.MarkForBuild(proxy);
}

void Collider2D::SetFriction(float value) {
    material.friction = std::max(0.0f, value);
    RefreshMaterial(this);
}

void Collider2D::SetBounciness(float value) {
    material.bounciness = std::clamp(value, 0.0f, 1.0f);
    RefreshMaterial(this);
}

void Collider2D::SetDensity(float value) {
    material.density = std::max(0.0f, value);
    RefreshMaterial(this);
}

void Collider2D::SetOffset(Vec2 value) {
    shapeOffset = value;
    MarkShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    detail::ColliderProxy* proxy = BuiltProxy(this);
    return proxy ? detail::World().RigidbodyOf(proxy) : nullptr;
}

int Collider2D::shapeCount() const {
    detail::ColliderProxy* proxy = BuiltProxy(this);
    return proxy ? static_cast<int>(proxy->fixtures.size()) : 0;
}

Rect Collider2D::bounds() const {
    detail::ColliderProxy* proxy = BuiltProxy(this);
    // Without fixtures the result is a zero-size box at the object's position, with the offset
    // left out.
    if (!proxy || proxy->fixtures.empty()) {
        Vec2 p = transform()->position();
        return {p.x, p.y, 0, 0};
    }
    // Starts inside out, so the first Combine takes over that fixture's box unchanged.
    b2AABB total;
    total.lowerBound.Set(INFINITY, INFINITY);
    total.upperBound.Set(-INFINITY, -INFINITY);
    for (b2Fixture* fixture : proxy->fixtures) {
        // A chain shape has one child per edge, and each child has a box of its own.
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            b2AABB box;
            fixture->GetShape()->ComputeAABB(&box, fixture->GetBody()->GetTransform(), child);
            total.Combine(box);
        }
    }
    // Rect takes a corner and a size: bounds from (1, 2) to (4, 3) become {1, 2, 3, 1}.
    return {total.lowerBound.x, total.lowerBound.y, total.upperBound.x - total.lowerBound.x,
            total.upperBound.y - total.lowerBound.y};
}

bool Collider2D::IsTouching(const Collider2D* other) const {
    if (!other) return false;
    // Pending shapes are not built here, as the answer comes from the pairs already recorded.
    detail::WorldState& state = detail::World();
    const detail::ColliderProxy* self = state.Find(this);
    const detail::ColliderProxy* partner = state.Find(other);
    if (!self || !partner) return false;
    const detail::PairRecord* pair = state.FindPair(self, partner);
    return pair && pair->Touching();
}

bool Collider2D::IsTouchingLayers(int layerMask) const {
    detail::WorldState& state = detail::World();
    const detail::ColliderProxy* self = state.Find(this);
    if (!self) return false;
    for (const detail::PairRecord* pair : self->pairs) {
        if (!pair->Touching()) continue;
        // This collider can be either side of the pair, so the opposite side is picked by
        // comparing handles.
        const detail::ColliderProxy& other = pair->a == self->self ? state.SideB(pair) : state.SideA(pair);
        // Uses the object's current layer, not the copy kept in the proxy.
        if (LayerMask::Contains(layerMask, other.owner->gameObject()->layer)) return true;
    }
    return false;
}

}  // namespace ff
