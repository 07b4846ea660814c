#pragma once
// An arrow, a crossbow bolt or a thrown spear. The shooter places and turns it, sets oldPosition to
// the spawn point and arrowDamage, activates it, gives it an impulse and sets isForceApplied;
// from then on it turns along its flight every physics step. Its trigger sticks it into the ground
// (frozen, with dust at the tip), into a barrel (sparks) or into the player (hurting him, doubled on
// the head). An explosion's killer radius touching an arrow stuck in the ground frees it when at
// most one ground piece still holds it.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace ff {

class ArrowController : public Component {
public:
    static constexpr int kReleaseQueryRoom = 10;  // ground colliders looked at for a release
    static constexpr float kDustTurn = 45.0f;     // degrees, the ground dust at the tip

    Vec2 oldPosition;  // units, the position at the previous alignment step
    bool isForceApplied = false;
    int arrowDamage = 10;
    Ref<Transform> arrowHead;  // the tip: sparks and dust appear here
    Ref<GameObject> trail;     // switched off when the arrow sticks

    bool isStuck() const { return stuck; }
    bool isReleasing() const { return releasing; }

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void StickInGround(Collider2D* ground);
    void StickInBarrel(Collider2D* barrel);
    void StickInPlayer(Collider2D* hit);
    void Stick(Collider2D* other);
    void SwitchTrailOff();
    Vec2 TipPosition() const;
    Routine Release();

    Ref<Rigidbody2D> body;
    Ref<Collider2D> collider;
    bool stuck = false;
    bool releasing = false;
    bool skipFirstAlign = true;
    float angle = 0.0f;  // degrees
};

}  // namespace ff
