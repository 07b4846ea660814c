#pragma once
// What the field gun and the mortar share: a gun that stands beside its crew on the crew's holder
// body, turned by its own animator ("Aim" blend, "Shoot" bool). It breaks once: when its carriage
// takes hard blows (a budget of relative speed x mass), when a part is struck by a fast piece or
// an explosion, when a carriage half is gone, when its crew dies, or when the holder drops; then
// the carriage halves break into pieces, the loose pieces fall away, every part dissolves, and a
// crew that still stands dies with it. When the group falls freely the gun separates instead and
// tumbles on a body of its own. CannonController and MortarCannonController say what differs.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace ff {

class EnemyController;
class Explodable;
class GunCrew;

class CrewGun : public Component {
public:
    static constexpr float kImpulseBudget = 80.0f;   // relative speed x mass the gun takes
    static constexpr float kPartHitSpeed = 6.0f;     // units/s of a piece that breaks a part
    static constexpr float kHolderDropSpeed = 5.0f;  // units/s of the holder's fall that frees the barrel
    static constexpr float kSeparatedMass = 30.0f;
    static constexpr float kSeparatedGravityScale = 2.0f;
    static constexpr const char* kGrenadeName = "grenade(Clone)";  // grenades never spend the budget

    Ref<GunCrew> crew;
    Ref<GameObject> holder;  // what the gun stands on; it goes when the gun breaks
    Ref<Transform> cannon;   // the barrel
    Ref<Explodable> baseForward;
    Ref<Explodable> baseAft;
    std::vector<Ref<Transform>> loosePieces;  // levers and crank, or wheels: they fall away
    Ref<Collider2D> gunCollider;              // the gun's own collider, when it has one
    Ref<Animator> cannonAnim;

    // Once: the holder goes, the player's side hears it, a standing crew dies, the barrel and the
    // loose pieces fall away, the carriage halves break and every part dissolves.
    void DestroyCannon();
    // Once, unless destroyed: the gun leaves the holder on a body of its own.
    void SeparateCannon();
    // The pieces fly apart without the rest of DestroyCannon (the crew's own break of the gun).
    void BreakApart();
    // A part's contact or trigger (CrewGunPart).
    void CollisionEnter2DChild(const Collision2D& collision);
    void TriggerEnter2DChild(Collider2D* other);

    bool isDestroyed() const { return destroyed; }
    bool isSeparated() const { return separated; }
    float impulseBudget() const { return budget; }

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

protected:
    // True when the crew is not knocked about and so dies with the gun.
    virtual bool CrewStandsFirm() const;

private:
    void DropBarrel();
    Rigidbody2D* HolderBody() const;

    bool destroyed = false;
    bool separated = false;
    bool dropped = false;
    bool broken = false;
    float budget = kImpulseBudget;
};

// On each piece of the gun: hands hard contacts and explosion triggers to the gun, dissolves once
// the gun or the piece's stand is gone.
class CrewGunPart : public Component {
public:
    static constexpr float kDissolveMinDelay = 2.0f;  // s
    static constexpr float kDissolveMaxDelay = 4.0f;
    static constexpr float kDissolveDuration = 2.0f;

    Ref<CrewGun> parent;
    Ref<GameObject> cannonHolder;

    void DissolveParts();
    bool isDissolved() const { return dissolved; }

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    bool dissolved = false;
};

}  // namespace ff
