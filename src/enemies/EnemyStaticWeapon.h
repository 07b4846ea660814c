#pragma once
// A weapon a dying enemy dropped (enabled by the enemy when it drops it): it sticks where it first
// meets the ground, leaving dust at its arrow head when it has one, and an explosion's radius
// knocks it loose once no ground holds it any more.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace ff {

class EnemyStaticWeapon : public Component {
public:
    static constexpr float kDustTurn = 45.0f;  // degrees

    Ref<Transform> arrowHead;

    bool isStuck() const { return stuck; }

    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    Routine Release();

    Ref<Rigidbody2D> body;
    Ref<PolygonCollider2D> polygon;
    Ref<BoxCollider2D> box;
    bool stuck = false;
    bool releasing = false;
};

}  // namespace ff
