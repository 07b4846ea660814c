#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/WorldState.h"

namespace ff {

void Collider2D::OnEnable() {
    detail::World().AddCollider(this);
}

void Collider2D::OnDisable() {
    detail::World().RemoveCollider(this);
}

void Collider2D::OnDestroy() {
    detail::World().ForgetIgnores(this);
}

void Collider2D::MarkShapeChanged() {
    if (link) detail::World().MarkForBuild(link.get());
}

void Collider2D::SetIsTrigger(bool value) {
    if (material.isTrigger == value) return;
    material.isTrigger = value;
    if (!link) return;
    // Solid contacts end and trigger overlaps begin (or the reverse): not a pair to keep.
    detail::WorldState& state = detail::World();
    detail::ColliderProxy* proxy = link.get();
    state.WithImmediateExits([&] { state.DestroyFixtures(proxy, false); });
    if (link) state.MarkForBuild(proxy);
}

void Collider2D::SetFriction(float value) {
    material.friction = std::max(0.0f, value);
    if (link) detail::World().RefreshMaterial(link.get());
}

void Collider2D::SetBounciness(float value) {
    material.bounciness = std::clamp(value, 0.0f, 1.0f);
    if (link) detail::World().RefreshMaterial(link.get());
}

void Collider2D::SetDensity(float value) {
    material.density = std::max(0.0f, value);
    if (link) detail::World().RefreshMaterial(link.get());
}

void Collider2D::SetOffset(Vec2 value) {
    shapeOffset = value;
    MarkShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    detail::World().SyncDirty();
    return link && link->body ? link->body->owner : nullptr;
}

int Collider2D::shapeCount() const {
    detail::World().SyncDirty();
    return link ? static_cast<int>(link->fixtures.size()) : 0;
}

Rect Collider2D::bounds() const {
    detail::World().SyncDirty();
    if (!link || link->fixtures.empty()) {
        Vec2 p = transform()->position();
        return {p.x, p.y, 0, 0};
    }
    b2AABB total;
    total.lowerBound.Set(INFINITY, INFINITY);
    total.upperBound.Set(-INFINITY, -INFINITY);
    for (b2Fixture* fixture : link->fixtures) {
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            b2AABB box;
            fixture->GetShape()->ComputeAABB(&box, fixture->GetBody()->GetTransform(), child);
            total.Combine(box);
        }
    }
    return {total.lowerBound.x, total.lowerBound.y, total.upperBound.x - total.lowerBound.x,
            total.upperBound.y - total.lowerBound.y};
}

bool Collider2D::IsTouching(const Collider2D* other) const {
    if (!link || !other || !other->link) return false;
    const detail::PairRecord* pair = detail::World().FindPair(link.get(), other->link.get());
    return pair && pair->Touching();
}

bool Collider2D::IsTouchingLayers(int layerMask) const {
    if (!link) return false;
    for (const detail::PairRecord* pair : link->pairs) {
        if (!pair->Touching()) continue;
        const detail::ColliderProxy* other = pair->a == link.get() ? pair->b : pair->a;
        if (LayerMask::Contains(layerMask, other->owner->gameObject()->layer)) return true;
    }
    return false;
}

}  // namespace ff
