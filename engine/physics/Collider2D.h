#pragma once
// Base of every collider. A collider belongs to the nearest Rigidbody2D on its object or above it;
// without one it is static. Shape changes, re-parenting and layer changes are picked up by the
// physics world (at the latest before the next step).
// Contact and trigger callbacks are delivered after each step to every component of the
// collider's object and of its body's object, enabled or not; a destroyed side gets no more.
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/LocalShape.h"
#include "engine/physics/PhysicsLink.h"

namespace ff {

class Rigidbody2D;

namespace detail {
struct WorldState;
}  // namespace detail

class Collider2D : public Component {
public:
    bool isTrigger() const { return material.isTrigger; }
    void SetIsTrigger(bool value);
    float friction() const { return material.friction; }
    void SetFriction(float value);
    float bounciness() const { return material.bounciness; }  // 0 (no bounce) to 1
    void SetBounciness(float value);
    float density() const { return material.density; }  // kg per square unit, used with auto mass
    void SetDensity(float value);
    Vec2 offset() const { return shapeOffset; }  // in the object's local space
    void SetOffset(Vec2 value);

    Rigidbody2D* attachedRigidbody() const;
    // Convex pieces (or segments) the shape became; 0 while disabled or when it was rejected.
    int shapeCount() const;
    Rect bounds() const;  // world-aligned box around the shape

    // Touching as of the last physics step (solid contact or trigger overlap).
    bool IsTouching(const Collider2D* other) const;
    bool IsTouchingLayers(int layerMask = LayerMask::kEverything) const;
    // The position itself when it lies inside the collider.
    Vec2 ClosestPoint(Vec2 position) const;
    // Colliders of other bodies overlapping this one, at most results.size(); returns the count.
    int Overlap(const ContactFilter2D& filter, std::span<Collider2D*> results) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Shapes in the collider's own space; the world turns them into physics shapes.
    virtual void AppendShapes(std::vector<detail::LocalShape>& shapes) const = 0;

protected:
    // Subclasses call this whenever their shape changed.
    void MarkShapeChanged();

private:
    friend struct detail::WorldState;

    struct Material {
        bool isTrigger = false;
        float friction = 0.4f;
        float bounciness = 0.0f;
        float density = 1.0f;
    };

    Material material;
    Vec2 shapeOffset;
    detail::PhysicsLink<detail::ColliderProxy> link;
};

}  // namespace ff
