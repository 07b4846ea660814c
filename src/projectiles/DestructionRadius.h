#pragma once
// The part of an explosion that breaks structures: a trigger circle whose uniform scale is its
// radius. On its first contacts that no enemy shield spares it breaks the wood, stone and metal it
// overlaps (through Explodable and the material's Barricade): every contact of that physics step
// is handled, later ones are not. It removes itself once the next step has run, since the pieces
// it broke off change bodies and the physics world carries their contacts with it over to that
// step. It lives at most 0.1 s.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "src/projectiles/DestructionType.h"
#include "src/projectiles/ScorchType.h"

namespace ff {

class DestructionRadius : public Component {
public:
    static constexpr float kLifetime = 0.1f;       // s
    static constexpr float kConeBreakSize = 0.2f;  // units, the break of a cone-shaped radius
    static constexpr int kDefaultMetalDamage = 300;
    static constexpr float kLooseDrag = 0.1f;     // of pieces broken off a "Parent" root
    static constexpr float kLooseGravity = 3.6f;  // times gravity; the mass is the material's
    static constexpr float kDissolveMin = 2.0f;   // s until a loose piece crumbles
    static constexpr float kDissolveMax = 5.0f;

    DestructionRadius();

    // Stores the type, scorch and metal damage and sets the uniform scale (the radius, units).
    virtual void Setup(float radius, ScorchType scorch, DestructionType type, int metalDamage);
    float GetRadius() const;
    DestructionType destructionKind() const { return destructionType; }
    virtual void Deactivate();

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

protected:
    virtual void HitWood(Collider2D* other);
    virtual void HitStone(Collider2D* other);
    virtual void HitMetal(Collider2D* other);
    // The "Parent" rule: a structure remainder body hit by the radius loses its loose parts.
    void BreakParentRoot(Collider2D* other);
    virtual void BreakLooseParts(Transform* root);
    // Where a wooden or stone piece breaks and how wide: the piece's bounds point nearest the
    // centre and 0.2 for a cone-shaped radius, the centre and the radius otherwise.
    Vec2 BreakPoint(const Collider2D* other) const;
    float BreakSize() const;

    DestructionType destructionType = DestructionType::Regular;
    ScorchType scorchType = ScorchType::Fire;
    int metalDamage = kDefaultMetalDamage;

private:
    Ref<Collider2D> trigger;
    std::vector<Ref<Transform>> handledRoots;
    bool endRequested = false;
    double contactStep = 0.0;  // s, the physics step of the first unshielded contact
};

}  // namespace ff
